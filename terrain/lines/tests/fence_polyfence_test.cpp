// Polyfences traced along the database's lines around a clicked position.

#include <string>

#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "database/points/site_geometry.h"
#include "polygon_command_fixture.h"
#include "terrain/fences.h"

namespace {

class PolyfenceDefine : public PolygonCommandTest {
protected:
    // Two cells of lines side by side, sharing the line B-E: the left one
    // 100 across, the right one 150.
    void SetUp() override {
        PolygonCommandTest::SetUp();
        const unsigned a = Point("A", 1100, 2100, 10), b = Point("B", 1200, 2100, 10),
                       c = Point("C", 1350, 2100, 10), d = Point("D", 1350, 2200, 10),
                       e = Point("E", 1200, 2200, 10), f = Point("F", 1100, 2200, 10);
        for (const auto& [from, to] : {std::pair{a, b}, {b, c}, {c, d}, {d, e}, {e, f}, {f, a}, {b, e}})
            Line(from, to);
    }
    static double Area(const std::string& section) {
        CArray<PNT_2D_record> poly;
        dbfGrabFence(section.c_str(), poly);
        int sign = 0;
        return dbfPolyArea(poly, sign);
    }
};

TEST_F(PolyfenceDefine, TheCellOnTheClickedSideOfTheNearestLineIsSaved) {
    Start(terrainPolyFenceDefine);
    EXPECT_EQ(dbfIsShowLine(), 1);  // switched on to pick by
    uiQueueAnswer(IDOK, "type 1641 Left");
    Click(1190, 2150);
    uiQueueAnswer(IDOK, "type 1641 Right");
    Click(1210, 2150);
    EXPECT_EQ(Job("Polygon Names", "Item1"), "Left");
    EXPECT_EQ(Job("Polygon Names", "Item2"), "Right");
    EXPECT_DOUBLE_EQ(Area("p*Left"), 100.0 * 100);
    EXPECT_DOUBLE_EQ(Area("p*Right"), 150.0 * 100);
    EXPECT_EQ(Prompt(), "PolyFence: Indicate inside desired polygon near a line");
}

// Near an outer line the trace may go round the outside of the whole net,
// which holds the click too: the cell clicked in is the smaller.
TEST_F(PolyfenceDefine, AClickInACellNearAnyOfItsSidesSavesThatCell) {
    Start(terrainPolyFenceDefine);
    const struct {
        double h, v;
        double area;
    } clicks[] = {{1150, 2105, 100.0 * 100}, {1105, 2150, 100.0 * 100}, {1150, 2195, 100.0 * 100},
                  {1195, 2150, 100.0 * 100}, {1275, 2105, 150.0 * 100}, {1345, 2150, 150.0 * 100},
                  {1275, 2195, 150.0 * 100}, {1205, 2150, 150.0 * 100}};
    int n = 0;
    for (const auto& c : clicks) {
        const std::string name = "Cell" + std::to_string(++n);
        uiQueueAnswer(IDOK, "type 1641 " + name);
        Click(c.h, c.v);
        EXPECT_DOUBLE_EQ(Area("p*" + name), c.area) << c.h << "," << c.v;
    }
}

TEST_F(PolyfenceDefine, AClickOutsideEveryCellTakesTheCellBeyondTheNearestLine) {
    Start(terrainPolyFenceDefine);
    uiQueueAnswer(IDOK, "type 1641 Beyond");
    Click(1280, 2215);  // above D-E, nearer it than any other line
    EXPECT_DOUBLE_EQ(Area("p*Beyond"), 150.0 * 100);
}

TEST_F(PolyfenceDefine, NoLineWhoseFootFallsOnItIsRefused) {
    Start(terrainPolyFenceDefine);
    Click(1390, 2290);
    ASSERT_EQ(Boxes("Error").size(), 1u);
    EXPECT_EQ(Boxes("Error")[0].text, "No line near indicated position");
    EXPECT_EQ(DialogsShown("Select Polygon"), 0);
    EXPECT_TRUE(HookRunning());
}

TEST_F(PolyfenceDefine, ALineOfNoPolygonIsRefused) {
    const unsigned g = Point("G", 1050, 2250, 10), h = Point("H", 1080, 2280, 10);
    Line(g, h);
    Start(terrainPolyFenceDefine);
    Click(1070, 2262);
    ASSERT_EQ(Boxes("Error").size(), 1u);
    EXPECT_EQ(Boxes("Error")[0].text, "Unable to gather polygon points");
    EXPECT_EQ(Job("Polygon Names", "Item1"), "NULL");
}

}  // namespace
