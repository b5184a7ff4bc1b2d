// Contours of planes tilted every way, below zero, at intervals that do not
// divide the heights; a terrace lying exactly at a level; a run over a run.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tin_contour_fixture.h"

namespace {

constexpr double kTiltSide = 200;  // the site's side; 11 by 11 points 20 apart

struct TiltCase {
    const char* what;
    double base, perDy, perDx;  // z = base + perDy dy + perDx dx
    double interval;
    double first, last;  // the levels worked out by hand
};

double TiltHeight(const TiltCase& c, double dy, double dx) {
    return c.base + c.perDy * dy + c.perDx * dx;
}

// Where the level's line perDy dy + perDx dx = level - base crosses the
// square's sides: the length of its chord.
double ChordLength(const TiltCase& c, double level) {
    const double k = level - c.base;
    std::vector<std::pair<double, double>> ends;  // dy, dx
    for (const double side : {0.0, kTiltSide}) {
        const double dx = (k - c.perDy * side) / c.perDx;  // along dy = side
        if (dx >= 0 && dx <= kTiltSide)
            ends.emplace_back(side, dx);
        const double dy = (k - c.perDx * side) / c.perDy;  // along dx = side
        if (dy >= 0 && dy <= kTiltSide)
            ends.emplace_back(dy, side);
    }
    double longest = 0;
    for (const auto& a : ends)
        for (const auto& b : ends)
            longest = std::max(longest, std::hypot(a.first - b.first, a.second - b.second));
    return longest;
}

const TiltCase kTilts[] = {
    // No point lies at a level. Falling along y, rising along x; heights
    // -3.65 to 2.35 across zero.
    {"down y, up x", -1.65, -0.01, 0.02, 0.7, -3.5, 2.1},
    // Rising along y, falling along x; heights -9.95 to -3.95.
    {"up y, down x", -5.95, 0.01, -0.02, 1.3, -9.1, -5.2},
    // Falling both ways; heights -27.25 to -21.25.
    {"down both", -21.25, -0.01, -0.02, 0.3, -27.0, -21.3},
};

class TinContourTilts : public TinContourTest {};
class TinContourTiltCases : public TinContourTest, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(TinContourTiltCases, EachTiltGivesItsLevelsAlongThePlane) {
    const TiltCase& c = GetParam();
    Site([&](double dy, double dx) { return TiltHeight(c, dy, dx); }, 11, 20);
    ByInterval(c.interval);
    const tContourFile file = ReadContours();
    ASSERT_TRUE(file.read);
    EXPECT_EQ(file.header.method, 0);
    EXPECT_NEAR(file.header.lowLevel, c.first, 1e-9);
    EXPECT_NEAR(file.header.highLevel, c.last, 1e-9);
    const int levels = static_cast<int>(std::lround((c.last - c.first) / c.interval)) + 1;
    for (int n = 0; n < levels; ++n) {
        const double level = c.first + n * c.interval;
        SCOPED_TRACE("level " + std::to_string(level));
        const std::vector<tStoredContour> lines = file.At(level);
        double length = 0;
        for (const tStoredContour& line : lines)
            for (std::size_t i = 0; i < line.points.size(); ++i) {
                const PNT_2D_record& p = line.points[i];
                EXPECT_NEAR(TiltHeight(c, p.y - kY0, p.x - kX0), level, 1e-6);
                if (i > 0)
                    length += std::hypot(p.x - line.points[i - 1].x, p.y - line.points[i - 1].y);
            }
        // Each stretch of the chord once, none missing or doubled.
        EXPECT_NEAR(length, ChordLength(c, level), 1e-6);
    }
    for (const tStoredContour& line : file.lines)
        EXPECT_TRUE(line.record.height > c.first - 1e-9 && line.record.height < c.last + 1e-9)
            << line.record.height;
}

INSTANTIATE_TEST_SUITE_P(Tilts, TinContourTiltCases, ::testing::ValuesIn(kTilts));

// A slope up to a terrace at 13 exactly: its points are taken for a hair
// above the level, so the level's line keeps to the terrace's foot.
TEST_F(TinContourTilts, ATerraceAtTheLevelIsRingedAtItsFoot) {
    auto height = [](double dy, double dx) { return std::min(13.0, 10 + dy / 50 + dx / 100); };
    Site(height, 11, 20);
    Single(13);
    const tContourFile file = ReadContours();
    ASSERT_FALSE(file.lines.empty());
    for (const tStoredContour& line : file.lines)
        for (std::size_t i = 0; i < line.points.size(); ++i) {
            const PNT_2D_record& p = line.points[i];
            // Beside a grid point of the terrace's rim, on the slope side.
            double nearest = 1e9;
            for (int r = 0; r < 11; ++r)
                for (int k = 0; k < 11; ++k)
                    if (height(r * 20, k * 20) > 13 - 1e-9 &&
                        (r == 0 || k == 0 || height((r - 1) * 20, k * 20) < 13 - 1e-9 ||
                         height(r * 20, (k - 1) * 20) < 13 - 1e-9))
                        nearest = std::min(nearest, std::hypot(p.y - kY0 - r * 20, p.x - kX0 - k * 20));
            EXPECT_LT(nearest, 0.1) << p.y - kY0 << "," << p.x - kX0;
            if (i > 0) {
                EXPECT_GT(std::hypot(p.x - line.points[i - 1].x, p.y - line.points[i - 1].y), 1e-4);
            }
        }
}

// Points taken out of the triangulated plane leave a hole that is no
// triangle; the level goes straight across it, still once along its chord.
class TinContourHoles : public TinContourTest,
                        public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(TinContourHoles, ALevelCrossesAHoleInTheModelAlongThePlane) {
    const TiltCase plane{"hole", 10.45, 0.01, 0.02, 0.5, 10.5, 16.0};
    const std::vector<std::string>& hole = GetParam();
    {
        Site([&](double dy, double dx) { return TiltHeight(plane, dy, dx); }, 11, 20);
        for (const std::string& name : hole) {
            SURVCOORD rec{};
            unsigned ref = 0;
            ASSERT_EQ(dbfFindName(const_cast<char*>(name.c_str()), ref, rec), 1) << name;
            ASSERT_NE(dbfRemCoord(ref), 0u) << name;
        }
        ByInterval(plane.interval);
        const tContourFile file = ReadContours();
        ASSERT_TRUE(file.read);
        for (double level = plane.first; level < plane.last + 1e-9; level += plane.interval) {
            double length = 0;
            for (const tStoredContour& line : file.At(level))
                for (std::size_t i = 0; i < line.points.size(); ++i) {
                    const PNT_2D_record& p = line.points[i];
                    EXPECT_NEAR(TiltHeight(plane, p.y - kY0, p.x - kX0), level, 1e-6);
                    if (i > 0)
                        length += std::hypot(p.x - line.points[i - 1].x, p.y - line.points[i - 1].y);
                }
            EXPECT_NEAR(length, ChordLength(plane, level), 1e-6) << level;
        }
    }
}

// One point out, a convex hole; an L of three and a hook of five, holes with
// a notch.
INSTANTIATE_TEST_SUITE_P(Holes, TinContourHoles,
                         ::testing::Values(std::vector<std::string>{"G5_5"},
                                           std::vector<std::string>{"G5_5", "G5_6", "G6_5"},
                                           std::vector<std::string>{"G4_4", "G4_5", "G4_6", "G5_4", "G6_4"}));

// A rolling surface of peaks, pits and saddles: no stretch of a level is
// stored twice and none is empty.
TEST_F(TinContourTilts, NoStretchOfARollingSurfaceIsStoredTwice) {
    Site(
        [](double dy, double dx) {
            return 10 + 3 * std::sin(dx / 17) * std::cos(dy / 23) + 2 * std::sin((dx + dy) / 11);
        },
        21, 10);
    ByInterval(0.25);
    const tContourFile file = ReadContours();
    ASSERT_TRUE(file.read);
    ASSERT_FALSE(file.lines.empty());
    std::map<double, std::set<std::array<long long, 4>>> stretches;
    auto micro = [](double v) { return std::llround(v * 1e6); };
    for (const tStoredContour& line : file.lines) {
        ASSERT_GE(line.points.size(), 2u);
        for (std::size_t i = 1; i < line.points.size(); ++i) {
            const PNT_2D_record& p = line.points[i - 1];
            const PNT_2D_record& q = line.points[i];
            EXPECT_GT(std::hypot(p.x - q.x, p.y - q.y), 1e-6);
            std::array<long long, 4> key{micro(p.x), micro(p.y), micro(q.x), micro(q.y)};
            if (std::make_pair(key[2], key[3]) < std::make_pair(key[0], key[1]))
                key = {key[2], key[3], key[0], key[1]};
            EXPECT_TRUE(stretches[line.record.height].insert(key).second)
                << line.record.height << " at " << p.y - kY0 << "," << p.x - kX0;
        }
    }
}

TEST_F(TinContourTilts, ASecondRunReplacesTheFirstsFile) {
    Site([](double dy, double dx) { return 10.5 + dy / 100 + dx / 50; }, 11, 20);
    ByInterval(1);
    ASSERT_GT(ReadContours().At(14).size(), 0u);
    Single(12.37);
    const tContourFile file = ReadContours();
    ASSERT_TRUE(file.read);
    EXPECT_EQ(file.header.method, 4);
    ASSERT_FALSE(file.lines.empty());
    EXPECT_EQ(file.At(12.37).size(), file.lines.size());
}

}  // namespace
