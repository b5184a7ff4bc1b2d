// The two interpolating height commands on a surface of many triangles,
// against numpy's planes (tests/data/planes_by_numpy.py): points inside the
// triangles, on their corners and on their sides, and outside all of them
// (height 0), the difference file read back field by field in both
// coordinate orders and the interpolated heights stored.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "database/points/point_lines.h"
#include "screen_fixture.h"
#include "script_output.h"
#include "survey/points/point_height_interpolation.h"

namespace {

constexpr int kGridSide = 5;  // corners a side of the grid
constexpr double kGridStep = 20;
constexpr double kGridY0 = 1000, kGridX0 = 2000;
// Three decimals in the file, a half-way value rounded either way.
constexpr double kFileRounding = 5e-4 + 1e-9;

class PointHeightPlanes : public tScreenFilesTest {
protected:
    static std::string CornerName(int i, int j) { return "G" + std::to_string(i) + std::to_string(j); }

    // A grid of corners on surface 1, the inner ones moved off the grid and
    // the heights on no one plane, each cell cut by a diagonal that turns
    // from cell to cell; every side a line. The corners and triangles are
    // written for numpy.
    void AddTriangulation() {
        std::ofstream corners(m_folder / "corners.csv"), triangles(m_folder / "triangles.csv");
        for (int i = 0; i < kGridSide; ++i)
            for (int j = 0; j < kGridSide; ++j) {
                const bool inner = i > 0 && i < kGridSide - 1 && j > 0 && j < kGridSide - 1;
                const double y = kGridY0 + kGridStep * i + (inner ? 6 * std::sin(7 * i + 3 * j) : 0);
                const double x = kGridX0 + kGridStep * j + (inner ? 6 * std::cos(5 * i - 2 * j) : 0);
                const double z = 50 + 0.37 * i * i - 1.9 * j + 3 * std::sin(i * j);
                m_corners[{i, j}] = AddPoint(CornerName(i, j).c_str(), y, x, z, 1);
                corners << Csv({CornerName(i, j)}, {y, x, z});
            }
        std::set<std::pair<unsigned, unsigned>> sides;
        const auto side = [&](std::pair<int, int> a, std::pair<int, int> b) {
            sides.insert(std::minmax(m_corners.at(a), m_corners.at(b)));
        };
        for (int i = 0; i + 1 < kGridSide; ++i)
            for (int j = 0; j + 1 < kGridSide; ++j) {
                const std::pair<int, int> a{i, j}, b{i + 1, j}, c{i + 1, j + 1}, d{i, j + 1};
                const auto triangle = [&](std::pair<int, int> p, std::pair<int, int> q,
                                          std::pair<int, int> r) {
                    triangles << CornerName(p.first, p.second) << ',' << CornerName(q.first, q.second) << ','
                              << CornerName(r.first, r.second) << '\n';
                };
                if ((i + j) % 2 == 0) {
                    triangle(a, b, c), triangle(a, c, d), side(a, c);
                } else {
                    triangle(a, b, d), triangle(b, c, d), side(b, d);
                }
                side(a, b), side(b, c), side(c, d), side(d, a);
            }
        for (const auto& [from, to] : sides) {
            ASSERT_EQ(dbfAddLine(from, to, 0, 0), 1);
            m_sides.emplace_back(from, to);
        }
    }
    // The points of surface 2 to be given heights, written for numpy.
    void AddWorkPoints() {
        std::ofstream points(m_folder / "points.csv");
        const auto add = [&](double y, double x) {
            const std::string name = "W" + std::to_string(m_work.size() + 1);
            AddPoint(name.c_str(), y, x, 7.25, 2);
            m_work.push_back(name);
            points << Csv({name}, {y, x});
        };
        // Scattered over the inside.
        for (int n = 0; n < 40; ++n)
            add(kGridY0 + 1 + std::fmod(n * 37.13, 78), kGridX0 + 1 + std::fmod(n * 53.71, 78));
        // On every corner, and a third of the way along every side.
        for (const auto& [at, ref] : m_corners) {
            SURVCOORD rec{};
            ASSERT_TRUE(dbfGrabCoord(rec, ref));
            add(rec.y, rec.x);
        }
        for (const auto& [from, to] : m_sides) {
            SURVCOORD p{}, q{};
            ASSERT_TRUE(dbfGrabCoord(p, from) && dbfGrabCoord(q, to));
            add(p.y + (q.y - p.y) / 3, p.x + (q.x - p.x) / 3);
        }
        // Outside each side of the grid, within the search distance of it.
        const double far = kGridStep * (kGridSide - 1);
        add(kGridY0 - 10, kGridX0 + 40), add(kGridY0 + 40, kGridX0 - 10),
            add(kGridY0 + far + 10, kGridX0 + 40), add(kGridY0 + 40, kGridX0 + far + 10);
    }
    // numpy's height of each work point.
    std::map<std::string, double> NumpyHeights() const {
        std::map<std::string, double> heights;
        std::istringstream lines(ScriptOutput("planes_by_numpy.py", m_folder.string()));
        std::string name;
        double height = 0;
        while (lines >> name >> height)
            heights[name] = height;
        EXPECT_EQ(heights.size(), m_work.size()) << lines.str();
        return heights;
    }
    // "Surface Details" from surface 1 to surface 2, the filter sheet, then
    // the answer given to the question or the file dialog.
    void Interpolating(void (*command)(), const std::string& answer) {
        QueueInterpolating({{IDOK, answer}});
        command();
    }

    static std::string Csv(std::initializer_list<std::string> texts, std::initializer_list<double> values) {
        std::string line;
        for (const std::string& text : texts)
            line += text + ",";
        char value[32];
        for (const double v : values) {
            std::snprintf(value, sizeof value, "%.17g,", v);
            line += value;
        }
        line.back() = '\n';
        return line;
    }

    std::map<std::pair<int, int>, unsigned> m_corners;
    std::vector<std::pair<unsigned, unsigned>> m_sides;
    std::vector<std::string> m_work;
};

TEST_F(PointHeightPlanes, DifferencesAndInterpolatedHeightsAreNumpysPlanes) {
    AddTriangulation();
    AddWorkPoints();
    const std::map<std::string, double> planes = NumpyHeights();
    for (const bool northEast : {false, true}) {
        SCOPED_TRACE(northEast);
        NorthEast(northEast);
        const std::filesystem::path path = m_folder / (northEast ? "ne.dat" : "yx.dat");
        Interpolating(surveyPointHeightDifference, path.string());
        const auto rows = DifferenceRows(path);
        for (const auto& [name, values] : rows) {
            ASSERT_EQ(values.size(), 5u) << name;
            const SURVCOORD rec = StoredPoints().at(name);
            const double plane = planes.at(name);
            EXPECT_NEAR(values[0], northEast ? rec.x : rec.y, kFileRounding) << name;
            EXPECT_NEAR(values[1], northEast ? rec.y : rec.x, kFileRounding) << name;
            EXPECT_NEAR(values[2], 7.25, kFileRounding) << name;
            EXPECT_NEAR(values[3], plane, kFileRounding) << name;
            EXPECT_NEAR(values[4], 7.25 - plane, kFileRounding) << name;
        }
        EXPECT_EQ(rows.size(), m_work.size());
    }
    Interpolating(surveyPointHeightInterpolation, "");
    const auto stored = StoredPoints();
    for (const std::string& name : m_work)
        EXPECT_NEAR(stored.at(name).z, planes.at(name), 1e-9) << name;
    // The corners keep their heights.
    EXPECT_EQ(stored.at("G00").z, 50);
    // The last point, outside the grid, listed x first in the north-east drawing.
    const SURVCOORD& outside = stored.at(m_work.back());
    char line[96];
    std::snprintf(line, sizeof line, "  %-16s  %11.3lf  %13.3lf  %9.3lf", outside.name, outside.x, outside.y,
                  0.0);
    const std::vector<std::string> listed = LinesFrom("  " + m_work.back() + " ");
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.front(), line);
}

}  // namespace
