// Escape during the contouring keeps the lines stored so far, behind a header
// rewritten with their level range.

#include <gtest/gtest.h>

#include <set>

#include "escape_when.h"
#include "grid_contour_fixture.h"

namespace {

constexpr double kEscMinX = 2050, kEscMaxY = 1300, kEscSpacing = 2.5;

// Sheet 1 rises from 10.2 to 13.8 m, sheet 2 beyond it from 20.2 to 23.8.
double Rising(double y, double x, double base) {
    return base + 0.234 + 0.022 * (kEscMaxY - y) + 0.014 * (x - kEscMinX);
}

class GridContourEscape : public GridContourTest {};

TEST_F(GridContourEscape, EscapeOnTheSecondSheetKeepsTheFirstSheetsLines) {
    WriteGrid(0, 0, kEscSpacing,
              {Sheet(kEscMinX, kEscMaxY, kEscSpacing, [](double y, double x) { return Rising(y, x, 10); }),
               Sheet(kEscMinX + 100, kEscMaxY, kEscSpacing, [](double y, double x) { return Rising(y, x - 100, 20); })});
    {
        EscapeWhen escape(*this, Cad(), "Contouring sheet 2");
        ContourAt(1);
        ASSERT_TRUE(escape.Pressed());
    }
    const GridTestContourFile file = ReadContours();
    EXPECT_DOUBLE_EQ(file.header.lowLevel, 11);
    EXPECT_DOUBLE_EQ(file.header.highLevel, 13);
    std::set<double> levels;
    for (const GridTestContour& line : ContourLines())
        levels.insert(line.record.height);
    EXPECT_EQ(levels, (std::set<double>{11, 12, 13}));
}

}  // namespace
