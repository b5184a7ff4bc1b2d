/*
 * Checks that the sight display settings are read from one comma-separated job line, the tenth
 * field being the layer that the call returns. Fields past the tenth stay as the caller had them.
 */
#include "core/defaults.h"
#include "shell/sight_settings.h"
#include "vazuv_fixture.h"

class SightSettings : public VazuvTest {};

TEST_F(SightSettings, ADisplayWithoutTheKeyTakesPens1And2AndLayer2) {
    SightDistSettings s;
    // Set beforehand to show that the reader leaves this field alone.
    s.envelopeLayer = "KEPT";
    EXPECT_EQ(ReadSightDisplaySettings(s), 2);
    EXPECT_DOUBLE_EQ(s.sightDistance, 200.0);
    EXPECT_DOUBLE_EQ(s.eyeHeight, 1.2);
    EXPECT_DOUBLE_EQ(s.objectHeight, 1.2);
    EXPECT_DOUBLE_EQ(s.eyeOffset, 0.0);
    EXPECT_EQ(s.ascendingPen, 1);
    EXPECT_EQ(s.descendingPen, 2);
    EXPECT_EQ(s.chainDirection, 0);
    EXPECT_EQ(s.checkOn, 0);
    // Only the first ten fields are the display's.
    EXPECT_EQ(s.envelopeLayer, "KEPT");
}

TEST_F(SightSettings, TheStoredLineGivesItsFieldsAndMissingOnesTheirDefaults) {
    // The 7 in tenth place is the returned layer; the 1 after it must not reach envelopeToCad.
    coreSetJobDefault("Vazuv", "SightDist", "250.0,1.05,0.6,-1.5,2.25,9,,1,1,7,1,SIGHT,3");
    SightDistSettings s;
    EXPECT_EQ(ReadSightDisplaySettings(s), 7);
    EXPECT_DOUBLE_EQ(s.sightDistance, 250.0);
    EXPECT_DOUBLE_EQ(s.eyeHeight, 1.05);
    EXPECT_DOUBLE_EQ(s.objectHeight, 0.6);
    EXPECT_DOUBLE_EQ(s.eyeOffset, -1.5);
    EXPECT_DOUBLE_EQ(s.objectOffset, 2.25);
    EXPECT_EQ(s.ascendingPen, 9);
    EXPECT_EQ(s.descendingPen, 0);  // an empty field inside the line
    EXPECT_EQ(s.chainDirection, 1);
    EXPECT_EQ(s.checkOn, 1);
    EXPECT_EQ(s.envelopeToCad, 0);

    // The same structure is read again, so the descending pen must go from 0 back to its default 2
    // and not keep the earlier value.
    coreSetJobDefault("Vazuv", "SightDist", "180");
    EXPECT_EQ(ReadSightDisplaySettings(s), 2);
    EXPECT_DOUBLE_EQ(s.sightDistance, 180.0);
    EXPECT_EQ(s.descendingPen, 2);
}
