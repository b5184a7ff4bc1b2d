/*
 * Stores the coordination settings as job default text, reads them back through LoadCoordSettings
 * and compares, once with a full line and once with a line cut short.
 */
#include "core/defaults.h"
#include "shell/walk_settings.h"
#include "vazuv_fixture.h"

class WalkSettingsTest : public VazuvTest {};

TEST_F(WalkSettingsTest, CoordSettingsRoundTripAndTheKeyChainageFieldIsReadOnlyWhenAsked) {
    WalkSettings written;
    written.chainagesFromIndex = 1;
    written.straightInterval = 12.5;
    written.leftOffset = 2.25;
    written.rightOffset = 0;
    written.placingRadius = 75;
    written.roundToInterval = 0;
    written.curveInterval = 2.5;
    written.keyChainagesOn = 1;
    EXPECT_EQ(FormatCoordSettings(written), "1,12.500,2.250,0.000,75.000,0,2.500,1");
    coreSetJobDefault("HorizCurve", "Coord", FormatCoordSettings(written).c_str());

    WalkSettings read;
    LoadCoordSettings(read, false);
    EXPECT_EQ(read.chainagesFromIndex, 1);
    EXPECT_EQ(read.straightInterval, 12.5);
    EXPECT_EQ(read.leftOffset, 2.25);
    EXPECT_EQ(read.rightOffset, 0);
    EXPECT_EQ(read.placingRadius, 75);
    EXPECT_EQ(read.roundToInterval, 0);
    EXPECT_EQ(read.curveInterval, 2.5);
    // The stored text holds 1 in field 8, yet the 0 that read started with stays, because
    // keyChainages was false.
    EXPECT_EQ(read.keyChainagesOn, 0);
    LoadCoordSettings(read, true);
    EXPECT_EQ(read.keyChainagesOn, 1);
}

TEST_F(WalkSettingsTest, MissingFieldsTakeTheDefaults) {
    coreSetJobDefault("HorizCurve", "Coord", "1,20");
    WalkSettings read;
    // Set to 1 beforehand, so the 0 that ends the text below shows that the absent field 8 was
    // reset to its default.
    read.keyChainagesOn = 1;
    LoadCoordSettings(read, true);
    EXPECT_EQ(read.chainagesFromIndex, 1);
    EXPECT_EQ(read.straightInterval, 20);
    EXPECT_EQ(FormatCoordSettings(read), "1,20.000,3.000,3.000,50.000,1,5.000,0");
}
