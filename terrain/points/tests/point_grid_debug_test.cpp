// The test grid from a typed corner and size: its points, their ripple
// heights, the sizes that end it, and one too large for the database.

#include <cmath>
#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "file_size_limit.h"
#include "terrain/point_grids.h"
#include "terrain_command_fixture.h"

namespace {

class PointDebugGrid : public TerrainCommandTest {
protected:
    void TearDown() override {
        Type("");
        cadMacroState().TextActive = 0;
        TerrainCommandTest::TearDown();
    }
    static void Type(const char* text) {
        tMacroState& state = cadMacroState();
        ASSERT_TRUE(state.SetTypedAhead(text));
        state.TextActive = 1;
    }
    // The corner typed ahead, the size answered in the prompt bar's box.
    void Run(const char* corner, const char* size) {
        uiClearAnswers();
        Type(corner);
        if (size != nullptr)
            uiQueueAnswer(IDOK, size);
        Start(terrainPointDebugGrid);
    }
    static std::vector<SURVCOORD> Points() {
        std::vector<SURVCOORD> points;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            points.push_back(rec);
        return points;
    }
};

TEST_F(PointDebugGrid, RowsGoDownFromTheTopLeftCornerOneUnitApart) {
    const struct {
        const char* size;
        int side;
    } cases[] = {{"5", 5}, {"-2.6", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        Run("[1100,2200]", c.size);
        const std::vector<SURVCOORD> points = Points();
        ASSERT_EQ(points.size(), static_cast<std::size_t>(c.side * c.side));
        std::vector<int> seen(c.side * c.side, 0);
        for (const SURVCOORD& p : points) {
            EXPECT_STREQ(p.name, "G");
            EXPECT_EQ(p.surface & 0xFF, 1);
            const int column = static_cast<int>(std::lround(p.y - 1100));
            const int row = static_cast<int>(std::lround(2200 - p.x));
            ASSERT_TRUE(column >= 0 && column < c.side && row >= 0 && row < c.side) << p.y << "," << p.x;
            ++seen[row * c.side + column];
            // g runs along the horizontal, f along the vertical, from the centre.
            const double g = (column - c.side / 2.0) * 3 / c.side;
            const double f = (c.side / 2.0 - row) * 3 / c.side;
            EXPECT_NEAR(p.z, 2 * std::cos(g * g + f * f), 1e-9);
        }
        EXPECT_EQ(seen, std::vector<int>(c.side * c.side, 1));
        for (SURVCOORD rec{}; unsigned ref = dbfStartCoord(rec, nullptr);)
            dbfRemCoord(ref);
    }
}

TEST_F(PointDebugGrid, ACancelledCornerOrANoughtSizeMakesNothing) {
    Run("[#]", nullptr);
    EXPECT_TRUE(Points().empty());
    Run("[1100,2200]", "0.0000000000001");
    EXPECT_TRUE(Points().empty());
    Run("[1100,2200]", "ripple");
    EXPECT_TRUE(Points().empty());
}

TEST_F(PointDebugGrid, ASizeTooLargeForTheDatabaseIsRefusedBeforeAnyPoint) {
    // 70000 squared passes what 32-bit point references can name; 1e300
    // squared passes any integer.
    const struct {
        const char* size;
        const char* told;
    } cases[] = {{"70000", "A grid of 70000 by 70000 points"},
                 {"1e300", "A grid of 1e+300 by 1e+300 points"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        Run("[1100,2200]", c.size);
        EXPECT_TRUE(Points().empty());
        const auto boxes = Boxes("Error");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text.rfind(c.told, 0), 0u) << boxes[0].text;
    }
}

TEST_F(PointDebugGrid, AFullDiskStopsTheGridAtItsFirstRefusal) {
    // 40 by 40 points fall in one block: four buckets, of which the file has
    // room for two. Every refused add tells why; the grid stops at the first.
    {
        FileSizeLimit disk(4 * 73016 + 1000);
        Run("[1100,2200]", "40");
    }
    EXPECT_EQ(Points().size(), 1000u);
    EXPECT_EQ(Boxes("Error").size(), 1u);
}

TEST_F(PointDebugGrid, WithoutADatabaseNothingIsStoredOrTold) {
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    Run("[1100,2200]", "3");
    EXPECT_TRUE(Boxes("Error").empty());
}

}  // namespace
