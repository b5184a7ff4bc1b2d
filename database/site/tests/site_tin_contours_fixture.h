#pragma once
// A TIN of two triangles on a site, its quick contours as painted and as an
// independent contouring of the same triangles gives them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "core/defaults.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "site_dxf_readers.h"
#include "site_points_fixture.h"

// A piece: its level and ends (survey x, y), ends ordered, to 3 decimals.
struct tPiece {
    std::string text;
    int pen;
    bool operator<(const tPiece& o) const { return std::tie(text, pen) < std::tie(o.text, o.pen); }
    bool operator==(const tPiece& o) const = default;
};

inline std::string PieceText(double level, double x1, double y1, double x2, double y2) {
    auto r = [](double v) { return std::round(v * 1000) / 1000 + 0.0; };
    std::pair<double, double> p{r(x1), r(y1)}, q{r(x2), r(y2)};
    if (q < p)
        std::swap(p, q);
    char text[160];
    std::snprintf(text, sizeof text, "%.3f %.3f %.3f %.3f %.3f", level, p.first, p.second, q.first, q.second);
    return text;
}

// Two triangles with no corner on a level: A B C and B D C (survey x up, y across).
struct tCorner {
    const char* name;
    double x, y, z;
};
constexpr tCorner kTin[] = {{"A", 0, 0, 0.3}, {"B", 0, 10, 4.7}, {"C", 10, 0, 2.2}, {"D", 11, 12, 6.9}};

// The TIN on a site, for the screen's fixture and the DXF's.
template <class Base>
class tTinTest : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        for (const tCorner& c : m_tin)
            m_ref.push_back(this->Add(c.name, c.y, c.x, c.z, 1));
        std::set<std::pair<int, int>> sides;
        for (const auto& tri : m_triangles)
            for (int i = 0; i < 3; ++i)
                sides.insert(std::minmax(tri[i], tri[(i + 1) % 3]));
        for (auto [a, b] : sides)
            ASSERT_EQ(dbfAddLine(m_ref[a], m_ref[b], 0, 0), 1);
        // Interval 1, emphasis on every 5 in pen 2; contour pen 9.
        coreSetJobDefault("Plan", "Contour", "1,0,0,9,0,1,9,1,5,2,1,5,6,15,3,1,4,1,5,1,0,0,0");
        coreSetJobDefault("Terrain", "DisplayContours", "0.0,1,2,2");
        coreSetJobDefault("DXF Export", "Contours", "CONT");
        coreSetJobDefault("Terrain", "DisplayControl", "0,0,1,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0");
        dbfGetDisplaySettings();
    }
    // The independent contouring of the TIN's triangles at base + k * interval.
    std::set<std::string> Expected(double maxLevel = 1e9, const char* baseAndInterval = "0 1") {
        const std::string input = (this->m_folder / "tin.txt").string();
        {
            std::ofstream out(input);
            out.precision(17);
            for (const auto& tri : m_triangles) {
                for (int i : tri)
                    out << m_tin[i].x << ' ' << m_tin[i].y << ' ' << m_tin[i].z << ' ';
                out << '\n';
            }
        }
        std::istringstream lines(SiteDxfReadTest::Run("/usr/bin/python3 " TV_TEST_DATA_DIR "/tin_contours.py " +
                                                      std::string(baseAndInterval) + " < '" + input + "'"));
        std::set<std::string> found;
        for (std::string line; std::getline(lines, line);)
            if (std::stod(line) <= maxLevel)
                found.insert(line);
        return found;
    }
    // A repaint, which also sets the plot window.
    void Paint() {
        if constexpr (std::is_base_of_v<SitePointsTest, Base>)
            this->StartPlotting();
        _bsRECT area{-5, 20, -5, 20};
        dbfRedrawSite(1, &area);
    }
    // Two triangles beside the TIN whose heights a damaged file gives: two
    // corners at 1e20 (steps of one no longer move a level there), one at 0
    // and one at 1e12 (a side of 1e12 levels). None of their sides contours.
    void AddDamagedHeights() {
        const tCorner damaged[] = {
            {"E", 14, 14, 1e20}, {"F", 14, 18, 1e20}, {"G", 18, 14, 0}, {"H", 18, 18, 1e12}};
        std::vector<unsigned>& ref = m_damaged;
        for (const tCorner& c : damaged)
            ref.push_back(this->Add(c.name, c.y, c.x, 0, 1));
        for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {2, 0}, {1, 3}, {3, 2}})
            ASSERT_EQ(dbfAddLine(ref[a], ref[b], 0, 0), 1);
        for (std::size_t i = 0; i < ref.size(); ++i) {
            SURVCOORD rec{};
            ASSERT_TRUE(dbfGrabCoord(rec, ref[i]));
            rec.z = damaged[i].z;
            dbfStoreCoord(rec, ref[i], 1);
        }
    }
    std::vector<tCorner> m_tin{std::begin(kTin), std::end(kTin)};
    std::vector<std::array<int, 3>> m_triangles{{0, 1, 2}, {1, 3, 2}};
    std::vector<unsigned> m_ref;
    std::vector<unsigned> m_damaged;
};

class SiteQuickContoursTest : public tTinTest<SitePointsTest> {
protected:
    // The pieces painted, each once, with their pens and layers.
    std::set<tPiece> Painted(std::set<std::string>* layers = nullptr) {
        std::set<tPiece> pieces;
        for (const tPlotted& p : Plotted()) {
            if (p.type != kRecLine)
                continue;
            pieces.insert({PieceText(0, p.y1, p.x1, p.y2, p.x2), p.pen});
            if (layers)
                layers->insert(p.layer);
        }
        return pieces;
    }
};

// Levels dropped: the screen copy carries no height, so ends alone compare.
inline std::set<std::string> Ends(const std::set<std::string>& withLevels) {
    std::set<std::string> ends;
    for (const std::string& s : withLevels)
        ends.insert("0.000" + s.substr(s.find(' ')));
    return ends;
}
