// The grid's extents, datum and default interval found from the view's
// points, and its sheets laid out.

#include <gtest/gtest.h>

#include "grid_volume_site.h"

namespace {

// Takes both y limits before both x limits, unlike View, which takes a y, x corner and then the
// opposite one. The fields not set here stay zero, so a caller needing block counts sets them
// itself.
GRIDHEADER Extents(double minY, double maxY, double minX, double maxX, double interval) {
    GRIDHEADER header{};
    header.minY = minY;
    header.maxY = maxY;
    header.minX = minX;
    header.maxX = maxX;
    header.spacing = interval;
    return header;
}

// A sheet's side is 40 intervals, and both directions round up to whole sheets. A height of 1079
// at interval 1 takes 27 sheets (26.975 rounded up) and a width of 1441 takes 37 columns, 999 in
// all. Widening to 1481 needs a 38th column, 1026 sheets, and the layout is refused.
TEST(GridVolumeLayout, SheetsGoColumnByColumnUpToTheLastOfNineHundredAndNinetyNine) {
    struct Case {
        std::string name;
        GRIDHEADER header;
        int sheets, perColumn;
    };
    // Interval 1: sheets 40 m square.
    const Case cases[] = {
        {"one sheet", Extents(0, 40, 0, 30, 1), 1, 1},
        {"a column ends once it reaches the top", Extents(-16, 100, 1230, 1590, 3.1), 3, 1},
        {"27 a column, 37 columns", Extents(0, 1079, 0, 1441, 1), 999, 27},
        {"a 1000th sheet", Extents(0, 1079, 0, 1481, 1), 0, 0},
    };
    for (const Case& c : cases) {
        GRIDHEADER header = c.header;
        header.blocks = 7;  // counts of an earlier layout
        header.blocksPerRow = 7;
        GridSheetTable sheets{};
        const int laid = terrainGridLayoutSheets(0, header, sheets);
        // A case with 0 sheets expects refusal: the call returns 0 and leaves both counts in the
        // header at the 7 they held.
        EXPECT_EQ(laid, c.sheets > 0 ? 1 : 0) << c.name;
        EXPECT_EQ(header.blocks, c.sheets > 0 ? c.sheets : 7) << c.name;
        EXPECT_EQ(header.blocksPerRow, c.sheets > 0 ? c.perColumn : 7) << c.name;
    }
    GRIDHEADER header = Extents(-16, 100, 1230, 1590, 3.1);
    GridSheetTable sheets{};
    ASSERT_EQ(terrainGridLayoutSheets(0, header, sheets), 1);
    // The table counts from 0, so this is the third sheet. Its side is 40 x 3.1 = 124 m, which
    // carries its top to y 108, past the extent's 100.
    EXPECT_DOUBLE_EQ(sheets[2].minX, 1230 + 2 * 124.0);
    EXPECT_DOUBLE_EQ(sheets[2].maxY, -16 + 124.0);
    EXPECT_EQ(sheets[3].maxX, 0) << "the table beyond the count is cleared";
}

class GridVolumeInitialise : public GridVolumeSiteTest {};

// D lies further west and lower than A, so counting it by mistake would show in both the least x
// and the datum. The line from A to B is needed because points alone are refused.
TEST_F(GridVolumeInitialise, TheViewsPointsGiveTheExtentsDatumAndDefaultInterval) {
    NewSite(0, 1400);
    const unsigned a = Point("A", -13, 1234.5, 5.5);
    const unsigned b = Point("B", 100, 1590, 7);
    Line(a, b);
    Point("Z", 50, 1300, 0);      // no height: not the lowest
    Point("FAR", -380, 1300, 1);  // outside the view
    Point("D", 60, 1200, 2, 2);   // on the design surface
    View(-20, 1100, 300, 1600);
    Wizard(kGridSingleSurface);
    ASSERT_EQ(terrainGridInitialise(m_header, m_sheets), 1);
    EXPECT_EQ(m_header.minX, 1230);
    EXPECT_EQ(m_header.minY, -16);
    EXPECT_EQ(m_header.maxX, 1590);
    EXPECT_EQ(m_header.maxY, 100);
    EXPECT_EQ(m_header.baseLevel, 4);
    EXPECT_DOUBLE_EQ(m_header.spacing, 3.1) << "360 m over three sheets is 3.0, and goes up a tenth";
    EXPECT_EQ(m_header.blocks, 3);
    EXPECT_TRUE(Family().outlineShown);

    // Two surfaces count the design's points too.
    Wizard(kGridGroundDesign);
    // D now sets both values: its x of 1200 is the least, and its height of 2 puts the datum at 1,
    // as A's 5.5 put it at 4.
    ASSERT_EQ(terrainGridInitialise(m_header, m_sheets), 1);
    EXPECT_EQ(m_header.minX, 1200);
    EXPECT_EQ(m_header.baseLevel, 1);
}

TEST_F(GridVolumeInitialise, PointsWithoutLinesAreRefused) {
    Point("A", 1100, 2100, 5);
    Point("B", 1200, 2200, 6);
    Wizard(kGridSingleSurface);
    EXPECT_EQ(terrainGridInitialise(m_header, m_sheets), 0);
    ASSERT_EQ(Boxes("Error").size(), 1u);
    EXPECT_EQ(Boxes("Error")[0].text, "No points and/or lines found on layer");
}

// At interval 2 the sheets are 80 m square, two by two, so the outline runs to y 1160 and x 2160,
// beyond the extents given.
TEST_F(GridVolumeInitialise, TheOutlineDrawnTwiceIsGone) {
    GRIDHEADER header = Extents(1000, 1100, 2000, 2150, 2);
    GridSheetTable sheets{};
    const std::set<std::string> drawn = SegmentsLeftBy([&] { terrainGridLayoutSheets(0, header, sheets); });
    ASSERT_EQ(header.blocks, 4);
    // Each sheet's side at its lowest x and at its highest y, and the grid's
    // closing sides at its lowest y and highest x.
    EXPECT_EQ(drawn.count(Segment(1000, 2000, 1080, 2000)), 1u);
    EXPECT_EQ(drawn.count(Segment(1080, 2000, 1080, 2080)), 1u);
    EXPECT_EQ(drawn.count(Segment(1000, 2160, 1160, 2160)), 1u);
    EXPECT_TRUE(SegmentsLeftBy([&] { terrainGridShowSheets(3, header.blocks, sheets); }).size() > 0);
    // Both calls run inside one capture, so the second must cancel exactly the segments the first
    // left.
    EXPECT_TRUE(SegmentsLeftBy([&] {
                    terrainGridShowSheets(3, header.blocks, sheets);
                    terrainGridShowSheets(3, header.blocks, sheets);
                }).empty());
}

}  // namespace
