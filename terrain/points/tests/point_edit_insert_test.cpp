// Inserting points at picked positions: the proposal's name, position,
// height and surface, with and without terrain snap and automatic height
// interpolation.

#include <string>

#include "database/points/surfaces.h"
#include "terrain/point_edit.h"
#include "terrain_command_fixture.h"

namespace {

class PointEditInsert : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        // Two lines across the grid line y = 1200 at x 2130 (height 10) and
        // 2170 (height 30): the height interpolated at x 2160 is 25.
        Line(Point("L1", 1190, 2130, 10), Point("L2", 1210, 2130, 10));
        Line(Point("R1", 1190, 2170, 30), Point("R2", 1210, 2170, 30));
        Point("P", 1200, 2160, 99);
        m_cad->gsSetSnapMode(0);
    }
    // One insertion at (h, v), the dialog answered.
    void InsertAt(double h, double v, const std::string& steps = "press 1", int result = IDOK) {
        uiQueueAnswer(result, steps);
        Click(h, v);
    }
    static SURVCOORD Stored(const std::string& name) {
        SURVCOORD rec{};
        EXPECT_TRUE(Named(name, rec)) << name;
        return rec;
    }
};

}  // namespace

TEST_F(PointEditInsert, TheProposalFollowsTheLastPointStored) {
    Start(terrainInsertPoint);
    InsertAt(1300, 2050, "type 1004 33.5; select 1005 " + std::string(dbfSurfaceName(3)) + "; press 1");
    SURVCOORD c1 = Stored("C1");
    EXPECT_EQ(c1.y, 1300);
    EXPECT_EQ(c1.x, 2050);
    EXPECT_EQ(c1.z, 33.5);
    EXPECT_EQ(c1.surface, 3);
    // The next one: the following name, the height and surface last given.
    InsertAt(1320, 2060);
    SURVCOORD c2 = Stored("C2");
    EXPECT_EQ(c2.z, 33.5);
    EXPECT_EQ(c2.surface, 3);
    // Closing the dialog stores nothing and the names stay where they were.
    InsertAt(1340, 2070, "press 2", IDCANCEL);
    InsertAt(1360, 2080);
    EXPECT_TRUE(Named("C3", c2));
    EXPECT_FALSE(Named("C4", c2));
    EXPECT_EQ(Prompt(), "Indicate position for new point");
    EXPECT_EQ(ReportLines().front(),
              "  New Point: C1                   1300.000       2050.000     33.500  3");
}

TEST_F(PointEditInsert, TerrainSnapAndInterpolationSetThePositionAndHeight) {
    const struct {
        const char* what;
        int snap, interpolate;
        double h, v;     // the click
        double y, x, z;  // the point stored
    } cases[] = {
        {"neither", 0, 0, 1200, 2150, 1200, 2150, 7.25},
        // On the point found, with the height proposed before, not the point's.
        {"snap", 1, 0, 1203, 2163, 1200, 2160, 7.25},
        {"interpolation", 0, 1, 1200, 2160, 1200, 2160, 25},
        {"both", 1, 1, 1196, 2157, 1200, 2160, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TerrainState& s = terrainState();
        s.snapMode = c.snap;
        s.autoInterp = c.interpolate;
        s.interpSurface = 1;
        s.interpDistance = 100;
        Start(terrainInsertPoint);
        // A first point sets the height the next proposal starts from.
        InsertAt(1350, 2010, "type 1004 7.25; press 1");
        InsertAt(c.h, c.v);
        SURVCOORD rec = Stored("C2");
        EXPECT_NEAR(rec.y, c.y, 1e-9);
        EXPECT_NEAR(rec.x, c.x, 1e-9);
        EXPECT_NEAR(rec.z, c.z, 1e-6);
        End();
        for (const char* name : {"C1", "C2"}) {
            unsigned ref = 0;
            if (Named(name, rec, &ref))
                dbfRemCoord(ref);
        }
    }
}
