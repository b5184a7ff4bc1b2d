#include <gtest/gtest.h>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database_fixture.h"
#include "platform/proj/projection.h"
#include "platform/ui/modal_answers.h"

namespace {

struct DrawingParms {
    double scale = 0, unitFactor = 0, originX = 0, originY = 0;
    long units = 0, paperUnits = 0, cartesian = 0, northEast = 0, reversed = 0;
    char paper[32] = {};
};

class DrawingSetup : public DatabaseTest {
protected:
    void Project(int projection, int hemisphere) {
        coreSetJobDefaultInt("Global", "Projection", projection);
        coreSetJobDefaultInt("Global", "Hemisphere", hemisphere);
        coreSetJobDefault("Global", "Scale", "500");
        coreSetJobDefault("Global", "MidH", "1000");
        coreSetJobDefault("Global", "MidV", "2000");
        projInitGlobalConstants();
    }
    DrawingParms Parms() {
        DrawingParms p;
        Cad().gsGetDrawingParms(&p.scale, &p.units, &p.unitFactor, p.paper, &p.paperUnits, &p.cartesian,
                                &p.northEast, &p.originX, &p.originY, &p.reversed);
        return p;
    }
};

struct HemisphereCase {
    int projection;
    int hemisphere;
    long reversed;
};

class DrawingHemisphere : public DrawingSetup, public ::testing::WithParamInterface<HemisphereCase> {};

TEST_P(DrawingHemisphere, FollowsTheProjectsProjection) {
    Project(GetParam().projection, GetParam().hemisphere);
    dbfSetupDrawing(1);
    const DrawingParms p = Parms();
    EXPECT_EQ(p.reversed, GetParam().reversed);
    EXPECT_EQ(p.scale, 500);
}

INSTANTIATE_TEST_SUITE_P(Table, DrawingHemisphere,
                         ::testing::Values(HemisphereCase{0, 0, 1},    // southern Lo
                                           HemisphereCase{0, 1, 0},    // northern
                                           HemisphereCase{1, 0, 0}));  // UTM is always northern

TEST_F(DrawingSetup, AProjectWithADrawingKeepsItUnlessForced) {
    Project(0, 0);
    coreSetJobDefault("Global", "Drawing", "Site.drg");
    const DrawingParms before = Parms();
    dbfSetupDrawing(0);
    EXPECT_EQ(Parms().scale, before.scale);
    EXPECT_EQ(Parms().reversed, before.reversed);
    coreSetJobDefault("Global", "Drawing", "<none>");
    dbfSetupDrawing(0);
    EXPECT_EQ(Parms().scale, 500);
    EXPECT_EQ(Parms().reversed, 1);
}

// A site centre far out (a damaged file widened the database to it) still
// sets the drawing up in one go: the scale's macro line is not cut short,
// where the drawing would stop to ask for the centre.
TEST_F(DrawingSetup, AFarCentreSetsTheScaleWithoutAskingForIt) {
    Project(0, 0);
    coreSetJobDefault("Global", "MidH", "1e300");
    coreSetJobDefault("Global", "MidV", "-2.5e299");
    uiClearAnswers();
    dbfSetupDrawing(1);
    EXPECT_TRUE(uiModalRecords().empty());
    const DrawingParms p = Parms();
    EXPECT_EQ(p.scale, 500);
    EXPECT_LT(p.originY, 0);
}

class AxisNames : public DrawingSetup {};

TEST_F(AxisNames, FollowTheHemisphere) {
    Project(0, 0);
    EXPECT_STREQ(dbfAxisName(0), "Y Coord");
    EXPECT_STREQ(dbfAxisName(1), "X Coord");
    EXPECT_STREQ(dbfAxisName(2), "Z Coord");
    EXPECT_STREQ(dbfShortAxisName(0), "Y");
    EXPECT_STREQ(dbfShortAxisName(2), "Z");
    Project(0, 1);
    EXPECT_EQ(dbfGetHemisphere(), 1);
    EXPECT_STREQ(dbfAxisName(0), "X Coord");
    EXPECT_STREQ(dbfAxisName(1), "Y Coord");
}

TEST_F(AxisNames, AreTheUsersWhenSet) {
    coreSetDefault("Global", "NHAxis", "Easting");
    coreSetDefault("Global", "NHAxisLabel", "E,N,Elevation");
    coreSetDefault("Global", "SHAxisLabel", "LongLabel12,X");
    Project(0, 1);
    EXPECT_STREQ(dbfAxisName(0), "Easting");
    EXPECT_STREQ(dbfShortAxisName(1), "N");
    EXPECT_STREQ(dbfShortAxisName(2), "Elevation");
    Project(0, 0);
    EXPECT_STREQ(dbfShortAxisName(0), "LongLabel");  // nine characters at most
    EXPECT_STREQ(dbfShortAxisName(2), "");
}

}  // namespace
