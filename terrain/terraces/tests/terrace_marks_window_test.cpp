// The level passes clear the terrace marks over a window: every marked
// terrace point a walk of the window meets is cleared, across the blocks it
// spans and on its edge; the ground's marks and those outside stay.

#include <gtest/gtest.h>

#include <string>

#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "terrace_bank_removal.h"
#include "terrace_run.h"
#include "terrace_site_fixture.h"

namespace {

class TerraceMarksWindowTest : public TerraceSiteTest {
protected:
    // A window's south-west corner from which it reaches into the next
    // block north.
    static std::pair<double, double> AcrossBlocks() {
        for (double y = 1000; y < 1300; y += 5)
            if (dbfBlockNumber(y, 2000) != dbfBlockNumber(y + 20, 2000))
                return {y, 2000};
        ADD_FAILURE() << "no block edge found";
        return {1000, 2000};
    }
    static int MarkOf(const std::string& name) {
        SURVCOORD rec{};
        return Named(name, rec) ? rec.work[0] : -1;
    }
};

TEST_F(TerraceMarksWindowTest, MarksClearedAreTheTerracesInsideTheWindow) {
    const auto [y0, x0] = AcrossBlocks();
    RRect window{};
    window.minY = y0, window.maxY = y0 + 40, window.minX = x0, window.maxX = x0 + 30;
    struct Case {
        const char* name;
        double dy, dx;
        unsigned short surface;
        bool cleared;
    };
    const Case cases[] = {
        {"IN", 5, 5, 2, true},        {"NEXTBLOCK", 35, 25, 2, true},
        {"EDGE", 40, 30, 2, true},    {"BANK", 12, 8, 2 | kTerraceBankFlag, true},
        {"GROUND", 6, 6, 1, false},   {"NORTH", 41, 5, 2, false},
        {"WEST", 20, -0.5, 2, false},
    };
    for (const Case& c : cases) {
        const unsigned ref = Point(c.name, y0 + c.dy, x0 + c.dx, 10, c.surface);
        SURVCOORD rec{};
        ASSERT_TRUE(dbfGrabCoord(rec, ref));
        rec.work[0] = 1;
        dbfStoreCoordFlags(rec, ref);
    }
    EXPECT_TRUE(terrainTerraceClearMarks(nullptr, &window));
    for (const Case& c : cases)
        EXPECT_EQ(MarkOf(c.name), c.cleared ? 0 : 1) << c.name;
}

}  // namespace
