// The perspective plot's Lines model and what every plot adds: the lines of
// a surface over the base rectangle with the curtain along its near side,
// the contours of its file, and the north arrow with the letter of the side
// the site is seen from.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "database/points/database_utilities.h"
#include "database/points/grid_contour_files.h"
#include "database/points/site_display.h"
#include "escape_when.h"
#include "platform/proj/projection.h"
#include "plot3d_fixture.h"

namespace {

constexpr double kLinesTestDatum = 90;

class Plot3DLines : public Plot3DTest {
protected:
    void SetUp() override {
        Plot3DTest::SetUp();
        // The grid header gives the datum and the box: the lattice's extents.
        WriteGrid({Sheet(1200, 2000, [](int, int) { return 0.0; })}, 1, 5, kLinesTestDatum,
                  {1140, 1100, 2100, 2160});
        dbfTerrainSetPen(1, 7);
    }
    // A 3 by 4 lattice of surface 1 over y 1100 to 1140 and x 2100 to 2160,
    // joined into triangles; one more point of surface 1 below the datum
    // joined from an inner point, and a line of surface 2.
    void Lattice() {
        unsigned refs[3][4];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 4; ++j)
                refs[i][j] = Point("L" + std::to_string(i) + std::to_string(j), 1100 + 20 * i, 2100 + 20 * j,
                                   100 + 2 * i + j);
        JoinGrid(refs, 3, 4);
        m_lowest = Point("LOW", 1112, 2105, 80);
        Line(refs[1][1], m_lowest);
        Line(Point("S2A", 1110, 2110, 101, 2), Point("S2B", 1130, 2150, 102, 2));
    }
    // Each point's own lines of a surface: where they lie on the sheet.
    std::vector<Plot3DLine> OwnLines(unsigned short surface) {
        std::vector<Plot3DLine> lines;
        SURVCOORD rec{}, end{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
            if ((rec.surface & 0xFF) != surface)
                continue;
            for (std::uint32_t other : rec.lines)
                if (other != 0 && dbfGrabCoord(end, other) && end.z >= kLinesTestDatum) {
                    const Plot3DPoint from = OnSheet(rec.y, rec.x, rec.z - kLinesTestDatum);
                    const Plot3DPoint to = OnSheet(end.y, end.x, end.z - kLinesTestDatum);
                    lines.push_back({from.x, from.y, to.x, to.y});
                }
        }
        return lines;
    }
    static bool SameLine(const Plot3DLine& a, const Plot3DLine& b) {
        const double same = std::hypot(a.x1 - b.x1, a.y1 - b.y1) + std::hypot(a.x2 - b.x2, a.y2 - b.y2);
        const double turned = std::hypot(a.x1 - b.x2, a.y1 - b.y2) + std::hypot(a.x2 - b.x1, a.y2 - b.y1);
        return std::min(same, turned) < 1e-6;
    }
    static bool Holds(const std::vector<Plot3DLine>& lines, const Plot3DLine& wanted) {
        for (const Plot3DLine& line : lines)
            if (SameLine(line, wanted))
                return true;
        return false;
    }
    unsigned m_lowest = 0;
};

TEST_F(Plot3DLines, TheSurfacesLinesStandOnTheBaseRectangleOverTheirCurtain) {
    Lattice();
    Settings(kPlot3DLines, 210, 35, 2, 0, 1);
    Run();
    const std::vector<Plot3DLine> lines = Lines();
    ASSERT_FALSE(lines.empty());
    // Every own line of surface 1 whose far end is not below the datum, in
    // the surface's pen; the line down to the low point and surface 2's left out.
    const std::vector<Plot3DLine> expected = OwnLines(1), drawn = InPen(lines, 7);
    EXPECT_EQ(drawn.size(), expected.size());
    for (const Plot3DLine& line : expected)
        EXPECT_TRUE(Holds(drawn, line));
    EXPECT_EQ(expected.size(), 3u * 3 + 2 * 4 + 2 * 3) << "the lattice's rows, columns and diagonals";

    // The base rectangle round the box at the datum, and verticals from the
    // perimeter's points to it, in the Base pen.
    const std::vector<Plot3DLine> base = InPen(lines, 3);
    const double box[4][2] = {{1090, 2090}, {1090, 2170}, {1150, 2170}, {1150, 2090}};
    for (int i = 0; i < 4; ++i) {
        const Plot3DPoint from = OnSheet(box[i][0], box[i][1], 0),
                          to = OnSheet(box[(i + 1) % 4][0], box[(i + 1) % 4][1], 0);
        EXPECT_TRUE(Holds(base, {from.x, from.y, to.x, to.y})) << i;
    }
    int verticals = 0;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        const Plot3DPoint top = OnSheet(rec.y, rec.x, rec.z - kLinesTestDatum),
                          foot = OnSheet(rec.y, rec.x, 0);
        if (Holds(base, {top.x, top.y, foot.x, foot.y})) {
            ++verticals;
            const bool onEdge = rec.y == 1100 || rec.y == 1140 || rec.x == 2100 || rec.x == 2160;
            EXPECT_TRUE(onEdge && (rec.surface & 0xFF) == 1) << rec.name;
        }
    }
    EXPECT_GE(verticals, 3);
    EXPECT_EQ(static_cast<int>(base.size()), 4 + verticals);
    EXPECT_FALSE(InPen(lines, 4).empty()) << "the north arrow";
}

TEST_F(Plot3DLines, AnUntracedPerimeterDrawsNothing) {
    Point("ALONE", 1120, 2120, 100);
    Settings(kPlot3DLines, 210, 35, 2, 0, 1);
    Run();
    ASSERT_NE(Plotted(), nullptr);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(Plot3DLines, TheContoursOfTheFileAreDrawnAtTheirLevel) {
    Lattice();
    const std::vector<PNT_2D_record> bend = {{2110, 1105}, {2130, 1120}, {2120, 1135}};  // x, y
    ContourFile("1.cnt", {{2, 103, bend}, {0, 104, {{2100, 1100}, {2160, 1140}}}});
    Settings(kPlot3DLines, 210, 35, 2, 0, 1, 1);
    Run();
    const std::vector<Plot3DLine> contours = InPen(Lines(), 6);
    ASSERT_EQ(contours.size(), 2u) << "the bend's two legs; the record of kind 0 left out";
    for (std::size_t i = 1; i < bend.size(); ++i) {
        const Plot3DPoint from = OnSheet(bend[i - 1].y, bend[i - 1].x, 103 - kLinesTestDatum);
        const Plot3DPoint to = OnSheet(bend[i].y, bend[i].x, 103 - kLinesTestDatum);
        EXPECT_TRUE(Holds(contours, {from.x, from.y, to.x, to.y})) << i;
    }
}

TEST_F(Plot3DLines, EscapeAmongThePointsLeavesTheContoursAndArrowOut) {
    Lattice();
    ContourFile("1.cnt", {{2, 103, {{2110, 1105}, {2130, 1120}}}});
    Settings(kPlot3DLines, 210, 35, 2, 0, 1, 1);
    EscapeWhen escape(*this, Cad(), "Plotting 3D View");
    Run();
    EXPECT_TRUE(escape.Pressed());
    EXPECT_TRUE(InPen(Lines(), 6).empty());
    EXPECT_TRUE(InPen(Lines(), 4).empty());
}

TEST_F(Plot3DLines, EscapeAmongTheContoursLeavesTheArrowOut) {
    Lattice();
    // Enough contour records for Escape to be seen among them.
    std::vector<std::tuple<int, double, std::vector<PNT_2D_record>>> many;
    for (int i = 0; i < 20000; ++i)
        many.push_back({2, 103, {{2110, 1105}, {2130, 1120}}});
    ContourFile("1.cnt", many);
    Settings(kPlot3DLines, 210, 35, 2, 0, 1, 1);
    EscapeWhen escape(*this, Cad(), "Plotting Contours");
    Run();
    EXPECT_TRUE(escape.Pressed());
    EXPECT_LT(InPen(Lines(), 6).size(), many.size()) << "stopped among the contours";
    EXPECT_TRUE(InPen(Lines(), 4).empty()) << "no arrow after Escape";
}

TEST(Plot3DNorth, TheLetterIsTheSideSeenFromOrItsOppositeInTheNorth) {
    const struct {
        char quadrant, north, south;
    } cases[] = {{'N', 'S', 'N'}, {'S', 'N', 'S'}, {'E', 'W', 'E'}, {'W', 'E', 'W'}};
    for (const auto& c : cases) {
        EXPECT_EQ(plot3DNorthLetter(c.quadrant, true), c.north) << c.quadrant;
        EXPECT_EQ(plot3DNorthLetter(c.quadrant, false), c.south) << c.quadrant;
    }
}

TEST_F(Plot3DLines, TheArrowAndLetterStandBesideTheSite) {
    Lattice();
    // The letters' strokes in eightieths of the site, (-1, -1) lifting the pen.
    const std::map<char, std::vector<std::pair<int, int>>> letters = {
        {'N', {{12, 39}, {12, 37}, {14, 39}, {14, 37}}},
        {'S', {{14, 37}, {12, 37}, {12, 38}, {14, 38}, {14, 39}, {12, 39}}},
        {'E', {{14, 39}, {12, 39}, {12, 37}, {14, 37}, {-1, -1}, {12, 38}, {13, 38}}},
        {'W', {{12, 37}, {12, 39}, {13, 38}, {13, 39}, {14, 37}}},
    };
    const struct {
        double horizontal;
        int hemisphere;  // 1 north
        char letter;
    } cases[] = {{210, 1, 'S'}, {210, 0, 'N'}, {30, 1, 'N'}, {120, 1, 'W'}, {120, 0, 'E'}, {300, 1, 'E'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.horizontal << " hemisphere " << c.hemisphere);
        coreSetJobDefaultInt("Global", "Projection", 0);
        coreSetJobDefaultInt("Global", "Hemisphere", c.hemisphere);
        projInitGlobalConstants();
        ASSERT_EQ(dbfGetHemisphere() != 0, c.hemisphere != 0);
        Settings(kPlot3DLines, c.horizontal, 35, 2, 0, 1);
        Run();
        // The site's frame as seen from the quadrant: s away from P, t from U.
        const RRect e{1140, 1100, 2100, 2160};
        double p = e.minY, q = e.maxY, u = e.minX, v = e.maxX;
        bool alongY = true;
        switch (terrainFamilies().plot3D.quadrant) {
            case 'S':
                p = e.maxY, q = e.minY, u = e.maxX, v = e.minX;
                break;
            case 'E':
                p = e.maxX, q = e.minX, u = e.minY, v = e.maxY, alongY = false;
                break;
            case 'W':
                p = e.minX, q = e.maxX, u = e.maxY, v = e.minY, alongY = false;
                break;
            default:
                break;
        }
        const auto at = [&](std::pair<int, int> hl) {
            const double s = p - hl.first * (q - p) / 80, t = u + (v - u) / 4 + hl.second * (v - u) / 80;
            return alongY ? OnSheet(s, t, 0) : OnSheet(t, s, 0);
        };
        const std::vector<Plot3DLine> north = InPen(Lines(), 4);
        const std::vector<std::pair<int, int>> arrow = {{10, 40}, {10, 20}, {11, 30}, {9, 34}, {10, 36},
                                                        {-1, -1}, {6, 37},  {8, 37},  {7, 37}, {7, 39}};
        std::size_t strokes = 0;
        for (const auto* drawing : {&arrow, &letters.at(c.letter)})
            for (std::size_t i = 1; i < drawing->size(); ++i) {
                if ((*drawing)[i - 1].first == -1 || (*drawing)[i].first == -1)
                    continue;
                const Plot3DPoint from = at((*drawing)[i - 1]), to = at((*drawing)[i]);
                EXPECT_TRUE(Holds(north, {from.x, from.y, to.x, to.y})) << i;
                ++strokes;
            }
        EXPECT_EQ(north.size(), strokes);
    }
    RestoreProjection();
}

}  // namespace
