// Grid contours of planes, where every crossing is exact: the levels, where
// the lines lie, the file's header and first record, and what stops a line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "grid_contour_fixture.h"
#include "grid_contour_trace.h"

namespace {

constexpr double kMinX = 2050, kMaxY = 1300, kSpacing = 5, kDatum = 100;

// Node heights never on a whole metre: 0.11 m a node along I, 0.07 m along J.
double Tilted(double y, double x) {
    return 10.234 + 0.022 * (kMaxY - y) + 0.014 * (x - kMinX);
}

// The crossing on the border itself is dropped when it lies within half the
// spacing of the point before.
bool NearBorder(const PNT_2D_record& p) {
    const double side = (kGridSide - 1) * kSpacing;
    const double e = kSpacing / 2;
    return std::fabs(p.x - kMinX) < e || std::fabs(p.x - kMinX - side) < e || std::fabs(p.y - kMaxY) < e ||
           std::fabs(p.y - kMaxY + side) < e;
}

class GridContourPlane : public GridContourTest {};

TEST_F(GridContourPlane, EachLevelOfATiltedPlaneIsOneLineAcrossTheSheetAtItsHeight) {
    WriteGrid(0, kDatum, kSpacing, {Sheet(kMinX, kMaxY, kSpacing, Tilted)});
    ContourAt(1);
    const GridTestContourFile file = ReadContours();
    ASSERT_FALSE(file.lines.empty());
    EXPECT_EQ(file.lines.front().record.kind, 0);
    EXPECT_EQ(file.lines.front().record.count, 0);
    EXPECT_EQ(file.header.method, 0);
    EXPECT_EQ(file.header.surface, 0);
    EXPECT_DOUBLE_EQ(file.header.lowLevel, 111);
    EXPECT_DOUBLE_EQ(file.header.highLevel, 117);
    RRect view;
    dbfGetViewRect(view);
    EXPECT_DOUBLE_EQ(file.header.extents.maxY, view.maxY);
    EXPECT_DOUBLE_EQ(file.header.extents.minX, view.minX);

    std::vector<double> levels;
    for (const GridTestContour& line : ContourLines()) {
        levels.push_back(line.record.height);
        ASSERT_GE(line.points.size(), 2u);
        for (const PNT_2D_record& p : line.points)
            EXPECT_NEAR(Tilted(p.y, p.x) + kDatum, line.record.height, 1e-9) << p.y << "," << p.x;
        EXPECT_TRUE(NearBorder(line.points.front())) << line.record.height;
        EXPECT_TRUE(NearBorder(line.points.back())) << line.record.height;
        // Points closer than half the spacing are dropped.
        for (std::size_t n = 1; n < line.points.size(); ++n)
            EXPECT_GE(std::hypot(line.points[n].x - line.points[n - 1].x, line.points[n].y - line.points[n - 1].y),
                      kSpacing / 2 - 1e-9);
    }
    EXPECT_EQ(levels, (std::vector<double>{111, 112, 113, 114, 115, 116, 117}));
}

TEST_F(GridContourPlane, AFlatSheetIsOutlinedButGetsOnlyTheEmptyRecord) {
    WriteGrid(0, kDatum, kSpacing, {Sheet(kMinX, kMaxY, kSpacing, [](double, double) { return 12.0; })});
    const std::set<std::string> drawn = SegmentsLeftBy([&] { ContourAt(1); });
    const double side = (kGridSide - 1) * kSpacing;
    EXPECT_EQ(drawn.count(Segment(kMaxY, kMinX, kMaxY - side, kMinX)), 1u);
    EXPECT_EQ(drawn.count(Segment(kMaxY, kMinX + side, kMaxY, kMinX)), 1u);
    const GridTestContourFile file = ReadContours();
    ASSERT_EQ(file.lines.size(), 1u);
    EXPECT_EQ(file.lines[0].record.kind, 0);
    EXPECT_EQ(file.header.lowLevel, 2147483647);
    EXPECT_EQ(file.header.highLevel, -2147483647);
}

// A plane tilted nearly as much along I as along J: each line crosses the
// sheet corner to corner over row, column and diagonal edges, more points than
// the window takes in one run, and is drawn whole, each segment once, in its
// order after the sheet's outline.
TEST_F(GridContourPlane, ALineOfMorePointsThanARunIsDrawnSegmentBySegmentInItsOrder) {
    WriteGrid(0, kDatum, kSpacing, {Sheet(kMinX, kMaxY, kSpacing, [](double y, double x) {
                  return 10.234 + 0.031 * (kMaxY - y) + 0.029 * (x - kMinX);
              })});
    const std::vector<std::string> calls = CallsWhile([&] { ContourAt(1); });
    std::vector<std::string> drawn;
    std::string from;
    for (const std::string& call : calls) {
        if (call.rfind("MoveTo(", 0) == 0)
            from = call.substr(6);
        else if (call.rfind("LineTo(", 0) == 0) {
            drawn.push_back(from + "-" + call.substr(6));
            from = call.substr(6);
        }
    }
    // A segment under two pixels each way shows as the dot of its first pixel.
    const auto drawnAs = [&](const PNT_2D_record& a, const PNT_2D_record& b) {
        long ax = 0, ay = 0, bx = 0, by = 0;
        m_cad->gsWorldToScreenPixel(a.y, a.x, &ax, &ay);
        m_cad->gsWorldToScreenPixel(b.y, b.x, &bx, &by);
        if (std::labs(ax - bx) < 2 && std::labs(ay - by) < 2)
            bx = ax + 1, by = ay;
        const auto pixel = [](long x, long y) {
            return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
        };
        return pixel(ax, ay) + "-" + pixel(bx, by);
    };
    std::vector<std::string> expected;
    std::size_t most = 0;
    for (const GridTestContour& line : ContourLines()) {
        most = std::max(most, line.points.size());
        for (std::size_t n = 1; n < line.points.size(); ++n)
            expected.push_back(drawnAs(line.points[n - 1], line.points[n]));
    }
    ASSERT_GT(most, static_cast<std::size_t>(kGridDrawnRun));
    ASSERT_EQ(drawn.size(), 4 + expected.size());
    EXPECT_EQ(std::vector<std::string>(drawn.begin() + 4, drawn.end()), expected);
}

// Nodes of 0.1 m a step along I, a level on every tenth row of nodes: a
// positive node on the level is raised by 5 mm, a negative one (the design
// side of a ground and design grid) lowered, so the line runs beside the row.
TEST_F(GridContourPlane, ANodeOnALevelIsNudgedBeforeTracing) {
    struct Case {
        int sign;
        double offset;  // of the level 11 line south of the tenth node row
    };
    for (const Case c : {Case{1, -(9 + 0.1 / 0.105) * kSpacing}, Case{-1, -(10 + 0.05) * kSpacing}}) {
        GridTestSheet sheet = Sheet(kMinX, kMaxY, kSpacing, [](double y, double) { return 10 + 0.02 * (kMaxY - y); });
        for (std::int32_t& value : sheet.values)
            value *= c.sign;
        WriteGrid(0, 0, kSpacing, {sheet});
        ContourAt(1);
        bool seen = false;
        for (const GridTestContour& line : ContourLines())
            if (line.record.height == 11)
                for (const PNT_2D_record& p : line.points) {
                    seen = true;
                    EXPECT_NEAR(p.y, kMaxY + c.offset, 1e-6) << c.sign;
                }
        EXPECT_TRUE(seen) << c.sign;
    }
}

TEST_F(GridContourPlane, ANodeOnALevelOfAnIntervalBelowAMetreIsNudgedToo) {
    // Rows of nodes 0.1 m apart: every fifth on a level of 0.5 m, every other
    // on one of 0.2 m (10.2 / 0.2 falls a hair short of 51). A row on its
    // level is raised by 5 mm, so the line runs 0.1 / 0.105 of a row south of
    // the row before, once; through the nodes it ran once for each edge.
    for (const double interval : {0.5, 0.2}) {
        SCOPED_TRACE(interval);
        WriteGrid(0, 0, kSpacing, {Sheet(kMinX, kMaxY, kSpacing, [](double y, double) { return 10 + 0.02 * (kMaxY - y); })});
        ContourAt(interval);
        std::map<double, int> lines;
        for (const GridTestContour& line : ContourLines()) {
            ++lines[line.record.height];
            const double row = std::round((line.record.height - 10) / 0.1);
            for (const PNT_2D_record& p : line.points)
                EXPECT_NEAR(p.y, kMaxY - (row - 1 + 0.1 / 0.105) * kSpacing, 1e-6) << line.record.height;
        }
        EXPECT_EQ(lines.size(), interval == 0.5 ? 8u : 20u);
        for (const auto& [level, count] : lines)
            EXPECT_EQ(count, 1) << level;
    }
}

// A hole of nodes without height in the middle of the tilted plane: no line
// crosses a cell beside it, and the lines that reach it stop at it.
TEST_F(GridContourPlane, LinesStopAtNodesWithoutHeight) {
    GridTestSheet sheet = Sheet(kMinX, kMaxY, kSpacing, Tilted);
    for (int j = 18; j <= 24; ++j)
        for (int i = 15; i <= 27; ++i)
            sheet.At(j, i) = 0;
    WriteGrid(0, kDatum, kSpacing, {sheet});
    ContourAt(1);
    // The cells with a corner in the hole span J 17..25 and I 14..28.
    const double x0 = kMinX + 16 * kSpacing, x1 = kMinX + 24 * kSpacing;
    const double y0 = kMaxY - 27 * kSpacing, y1 = kMaxY - 13 * kSpacing;
    int stopped = 0;
    for (const GridTestContour& line : ContourLines())
        for (std::size_t n = 0; n < line.points.size(); ++n) {
            const PNT_2D_record& p = line.points[n];
            EXPECT_FALSE(p.x > x0 + 1e-6 && p.x < x1 - 1e-6 && p.y > y0 + 1e-6 && p.y < y1 - 1e-6)
                << line.record.height << " at " << p.y << "," << p.x;
            if ((n == 0 || n + 1 == line.points.size()) && !NearBorder(p))
                ++stopped;
        }
    EXPECT_GT(stopped, 0);
}

// A difference grid: levels about 1000 carry no datum; below 1000 in the cut
// pen, above in the fill pen, 1000 itself in the contour pen.
TEST_F(GridContourPlane, ADifferenceGridsLevelsKeepNoDatumAndTakeTheCutAndFillPens) {
    coreSetDefaultInt("Terrain", "ContPen", 2);
    coreSetDefaultInt("Terrain", "CutPen", 4);
    coreSetDefaultInt("Terrain", "FillPen", 5);
    WriteGrid(1, 40, kSpacing,
              {Sheet(kMinX, kMaxY, kSpacing, [](double y, double x) { return Tilted(y, x) + 985.5; })});
    const std::vector<std::string> calls = CallsWhile([&] { ContourAt(1); });
    const GridTestContourFile file = ReadContours();
    EXPECT_EQ(file.header.method, 1);
    EXPECT_DOUBLE_EQ(file.header.lowLevel, 996);
    EXPECT_DOUBLE_EQ(file.header.highLevel, 1002);
    // The pen each segment was last drawn with.
    std::map<std::string, std::string> penOf;
    std::string pen, from;
    for (const std::string& call : calls) {
        if (call.rfind("SelectPen(", 0) == 0)
            pen = call;
        else if (call.rfind("MoveTo(", 0) == 0)
            from = call.substr(6);
        else if (call.rfind("LineTo(", 0) == 0) {
            penOf[from + "-" + call.substr(6)] = pen;
            from = call.substr(6);
        }
    }
    std::map<double, std::set<std::string>> pensOfLevel;
    for (const GridTestContour& line : ContourLines())
        for (std::size_t n = 1; n < line.points.size(); ++n) {
            const PNT_2D_record &a = line.points[n - 1], &b = line.points[n];
            const std::string segment = Segment(a.y, a.x, b.y, b.x);
            if (penOf.count(segment) != 0)
                pensOfLevel[line.record.height].insert(penOf[segment]);
        }
    ASSERT_EQ(pensOfLevel[999].size(), 1u);
    ASSERT_EQ(pensOfLevel[1000].size(), 1u);
    ASSERT_EQ(pensOfLevel[1001].size(), 1u);
    EXPECT_EQ(pensOfLevel[996], pensOfLevel[999]);
    EXPECT_EQ(pensOfLevel[1002], pensOfLevel[1001]);
    EXPECT_NE(*pensOfLevel[999].begin(), *pensOfLevel[1000].begin());
    EXPECT_NE(*pensOfLevel[1001].begin(), *pensOfLevel[1000].begin());
    EXPECT_NE(*pensOfLevel[999].begin(), *pensOfLevel[1001].begin());
}

}  // namespace
