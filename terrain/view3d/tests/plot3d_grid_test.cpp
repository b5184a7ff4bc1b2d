// The perspective plot's grid models run as TERRAIN3DPLOT: where the grid's
// rows and columns land on the sheet against a camera worked out in Python,
// which families and rows are drawn and in which pens, and the marked nodes.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <set>
#include <sstream>

#include "plot3d_fixture.h"
#include "script_output.h"

namespace {

constexpr double kGridTestSpacing = 5;

// A node of the sheet and where the plot put it.
struct GridTestNode {
    int a = 0, b = 0;
    double height = 0;
    bool marked = false;
    Plot3DPoint at;
};

class Plot3DGrid : public Plot3DTest {
protected:
    // Every node of the one sheet where the plot just drawn put it.
    std::vector<GridTestNode> Nodes() {
        std::vector<GridTestNode> nodes;
        for (int a = 1; a <= kGridSide; ++a)
            for (int b = 1; b <= kGridSide; ++b) {
                const std::int32_t value = m_sheet.At(a, b);
                GridTestNode node{a, b, std::abs(value) / 1000.0, value < 0, {}};
                node.at = OnSheet(1200 - (a - 1) * kGridTestSpacing, 2000 + (b - 1) * kGridTestSpacing,
                                  node.height);
                nodes.push_back(node);
            }
        return nodes;
    }
    // The node at a line's end; null when it ends at none.
    static const GridTestNode* NodeAt(const std::vector<GridTestNode>& nodes, double x, double y) {
        for (const GridTestNode& node : nodes)
            if (std::hypot(node.at.x - x, node.at.y - y) < 1e-6)
                return &node;
        return nullptr;
    }

    // One sheet over y 1000 to 1200 and x 2000 to 2200 with heights from
    // height(a, b); extents a little inside it unless given.
    void OneSheet(const std::function<double(int, int)>& height, RRect extents = {1190, 1010, 2010, 2180}) {
        m_sheet = Sheet(1200, 2000, height);
        WriteGrid({m_sheet}, 1, kGridTestSpacing, 90, extents);
    }

    Plot3DSheet m_sheet;
};

// A node (a, b) of the sheet at one end of a line.
struct GridTestEnd {
    int a, b;
};
using GridTestLineEnds = std::pair<GridTestEnd, GridTestEnd>;

// The rows (b fixed) and columns (a fixed) a plot of the quadrant draws
// through a plane, each one straight line between its end nodes: rows whose
// x lies in the box, columns from their first node in walking order (its x
// untested) or the node before the box, to the last node inside it.
std::vector<GridTestLineEnds> GridTestExpectedEnds(char quadrant) {
    const bool rowsDown = quadrant == 'N' || quadrant == 'E';
    std::vector<GridTestLineEnds> ends;
    for (int b = 1; b <= 39; ++b)  // x 2000 to 2190
        ends.push_back({{1, b}, {41, b}});
    for (int a = 1; a <= 41; ++a)
        ends.push_back(rowsDown ? GridTestLineEnds{{a, 40}, {a, 1}} : GridTestLineEnds{{a, 1}, {a, 39}});
    return ends;
}

TEST_F(Plot3DGrid, RowsAndColumnsLandWhereACameraSeesThem) {
    // A plane rising along both axes, exaggerated twice: every row and
    // column a straight line, drawn as one.
    const auto plane = [](int a, int b) { return 5 + 0.1 * b + 0.05 * a; };
    OneSheet(plane);
    const struct {
        double horizontal, vertical;
        int sheet;
        char quadrant;
    } views[] = {{225, 30, 0, 'N'}, {45, 60, 2, 'S'}, {120, 20, 4, 'E'}, {300, 45, 1, 'W'}};
    for (const auto& view : views) {
        SCOPED_TRACE(view.horizontal);
        terrain3DPlotSheetSize() = view.sheet;
        Settings(kPlot3DTopo, view.horizontal, view.vertical, 2, 0, 0);
        Run();
        ASSERT_EQ(terrainFamilies().plot3D.quadrant, view.quadrant);
        const auto expected = GridTestExpectedEnds(view.quadrant);
        const std::filesystem::path input = m_folder / "camera.txt";
        {
            std::ofstream out(input);
            out.precision(17);
            out << "view 1190 1010 2010 2180 " << kGridTestSpacing << " " << view.horizontal << " "
                << view.vertical << " 2 " << view.sheet << "\n";
            for (const auto& [from, to] : expected)
                for (const auto& end : {from, to})
                    out << "point " << 1200 - (end.a - 1) * kGridTestSpacing << " "
                        << 2000 + (end.b - 1) * kGridTestSpacing << " " << plane(end.a, end.b) << "\n";
        }
        std::istringstream camera(CommandOutput("/usr/bin/python3 " TV_SOURCE_DIR
                                                "/terrain/view3d/tests/data/perspective_camera.py '" +
                                                input.string() + "'"));
        std::vector<Plot3DLine> wanted;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            double X = 0, Y = 0;
            Plot3DLine line;
            camera >> X >> Y >> line.x1 >> line.y1 >> X >> Y >> line.x2 >> line.y2;
            wanted.push_back(line);
        }
        ASSERT_TRUE(camera) << "the camera's answer";
        std::vector<Plot3DLine> drawn = InPen(Lines(), 1);
        const std::vector<Plot3DLine> columns = InPen(Lines(), 2);
        drawn.insert(drawn.end(), columns.begin(), columns.end());
        EXPECT_EQ(drawn.size(), wanted.size());
        int found = 0;
        for (const Plot3DLine& w : wanted)
            for (const Plot3DLine& d : drawn) {
                const double same =
                    std::hypot(d.x1 - w.x1, d.y1 - w.y1) + std::hypot(d.x2 - w.x2, d.y2 - w.y2);
                const double turned =
                    std::hypot(d.x1 - w.x2, d.y1 - w.y2) + std::hypot(d.x2 - w.x1, d.y2 - w.y1);
                if (std::min(same, turned) < 1e-6) {
                    ++found;
                    break;
                }
            }
        EXPECT_EQ(found, static_cast<int>(wanted.size()));
        // The rows in the Horizontal pen, the columns in the Vertical.
        EXPECT_EQ(InPen(drawn, 1).size(), 39u);
        EXPECT_EQ(columns.size(), 41u);
    }
}

// Heights in a block of the sheet, none around it.
double GridTestBlock(int a, int b) {
    return a >= 10 && a <= 30 && b >= 12 && b <= 28 ? 8 + 0.2 * a - 0.1 * b : 0;
}

TEST_F(Plot3DGrid, TopoLeavesZeroHeightsOutAndTopoBaseDrawsTheirSegmentsInTheBasePen) {
    OneSheet(GridTestBlock);
    for (int type : {kPlot3DTopo, kPlot3DTopoBase}) {
        SCOPED_TRACE(type);
        Settings(type, 225, 30, 2, 0, 0);
        Run();
        const std::vector<GridTestNode> nodes = Nodes();
        int zeroEnds = 0, unknownEnds = 0, base = 0;
        for (const Plot3DLine& line : Lines()) {
            if (line.pen == 4)
                continue;  // the north arrow
            const GridTestNode* from = NodeAt(nodes, line.x1, line.y1);
            const GridTestNode* to = NodeAt(nodes, line.x2, line.y2);
            if (from == nullptr || to == nullptr) {
                ++unknownEnds;
                continue;
            }
            const bool fromZero = from->height == 0, toZero = to->height == 0;
            if (line.pen == 3) {
                ++base;
                EXPECT_TRUE(fromZero && toZero);
            } else {
                EXPECT_FALSE(fromZero && toZero);
                zeroEnds += fromZero || toZero ? 1 : 0;
            }
        }
        EXPECT_EQ(unknownEnds, 0);
        if (type == kPlot3DTopo) {
            EXPECT_EQ(base, 0);
            EXPECT_EQ(zeroEnds, 0);
        } else {
            EXPECT_GT(base, 0);
            EXPECT_GT(zeroEnds, 0);  // up the block's sides in the grid pens
        }
    }
}

TEST_F(Plot3DGrid, SkippingTwoLinesDrawsEveryThirdRowAndColumn) {
    OneSheet([](int a, int b) { return 5 + 0.1 * b + 0.05 * a; });
    const struct {
        double horizontal;
        std::set<int> rows, columns;
    } views[] = {
        // Walking up from the first row and column; the rows past x 2190 lie outside the box.
        {45,
         {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37},
         {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37, 40}},
        // Walking down from the last.
        {225,
         {2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35, 38},
         {2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35, 38, 41}},
    };
    for (const auto& view : views) {
        SCOPED_TRACE(view.horizontal);
        Settings(kPlot3DTopo, view.horizontal, 30, 2, 2, 0);
        Run();
        const std::vector<GridTestNode> nodes = Nodes();
        std::set<int> rows, columns;
        for (const Plot3DLine& line : Lines()) {
            const GridTestNode* from = NodeAt(nodes, line.x1, line.y1);
            const GridTestNode* to = NodeAt(nodes, line.x2, line.y2);
            if (line.pen == 4)
                continue;
            ASSERT_TRUE(from != nullptr && to != nullptr);
            if (line.pen == 1) {
                EXPECT_EQ(from->b, to->b);
                rows.insert(from->b);
            } else {
                EXPECT_EQ(line.pen, 2);
                EXPECT_EQ(from->a, to->a);
                columns.insert(from->a);
            }
        }
        EXPECT_EQ(rows, view.rows);
        EXPECT_EQ(columns, view.columns);
    }
}

TEST_F(Plot3DGrid, SeenFrom265TheRowsAreLeftOut) {
    OneSheet([](int a, int b) { return 5 + 0.1 * b + 0.05 * a; });
    Settings(kPlot3DTopoBase, 265, 30, 2, 0, 1);
    Run();
    const std::vector<Plot3DLine> lines = Lines();
    EXPECT_TRUE(InPen(lines, 1).empty());
    EXPECT_FALSE(InPen(lines, 2).empty());
}

TEST_F(Plot3DGrid, MarkedNodesAreDrawnInTheDesignPen) {
    // Row 20 marked from column 15 to 25 on a plane, seen from the south.
    const auto plane = [](int a, int b) { return 5 + 0.1 * b + 0.05 * a; };
    m_sheet = Sheet(1200, 2000, plane);
    for (int a = 15; a <= 25; ++a)
        m_sheet.At(a, 20) = -m_sheet.At(a, 20);
    WriteGrid({m_sheet}, 1, kGridTestSpacing, 90, {1190, 1010, 2010, 2180});
    Settings(kPlot3DTopo, 45, 30, 2, 0, 0);
    Run();
    const std::vector<GridTestNode> nodes = Nodes();
    std::multiset<std::string> design;
    for (const Plot3DLine& line : InPen(Lines(), 5)) {
        const GridTestNode* from = NodeAt(nodes, line.x1, line.y1);
        const GridTestNode* to = NodeAt(nodes, line.x2, line.y2);
        ASSERT_TRUE(from != nullptr && to != nullptr);
        design.insert(std::to_string(from->a) + "," + std::to_string(from->b) + "-" + std::to_string(to->a) +
                      "," + std::to_string(to->b));
    }
    // The row's run from the node before the first marked one, one line;
    // each column's last step onto the row.
    std::multiset<std::string> expected{"14,20-25,20"};
    for (int a = 15; a <= 25; ++a)
        expected.insert(std::to_string(a) + ",19-" + std::to_string(a) + ",20");
    EXPECT_EQ(design, expected);

    // With hidden lines the marked pieces still go to the Design pen.
    Settings(kPlot3DTopo, 45, 30, 2, 0, 1);
    Run();
    EXPECT_FALSE(InPen(Lines(), 5).empty());
}

TEST_F(Plot3DGrid, TheGridContoursAreDrawnOverTheMesh) {
    OneSheet([](int a, int b) { return 5 + 0.1 * b + 0.05 * a; });
    ContourFile("0.cnt", {{2, 96, {{2050, 1150}, {2100, 1100}, {2150, 1120}}}});
    Settings(kPlot3DTopo, 225, 30, 2, 0, 1, 1);
    Run();
    EXPECT_EQ(InPen(Lines(), 6).size(), 2u);
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
