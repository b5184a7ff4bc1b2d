// The line of sight run as the user runs it: the eye picked in the view, the
// details dialog answered, the rays cast over the track surface's lines. The
// ends on a tilted plane are checked against the plane's own answer, the
// ring on a bowl by its lines, and the rays that cross too few lines.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/surfaces.h"
#include "escape_when.h"
#include "terrain/line_of_sight.h"
#include "terrain_command_fixture.h"

namespace {

constexpr double kLosCentreY = 1200, kLosCentreX = 2150;

// A report line of one sight point: elevation, name, y, x.
struct tSightRow {
    double elevation = 0, y = 0, x = 0;
    std::string name;
};

class LineOfSightTest : public TerrainCommandTest {
protected:
    // Surface 1: a grid over the whole view, 10 apart, heights from f.
    template <class Height>
    void GroundGrid(Height f) {
        static std::array<std::array<unsigned, 31>, 41> refs;
        for (int i = 0; i < 41; ++i)
            for (int j = 0; j < 31; ++j) {
                const double y = kViewLeft + 10 * i, x = kViewBottom + 10 * j;
                refs[i][j] = Point("G" + std::to_string(i) + "_" + std::to_string(j), y, x, f(y, x));
            }
        JoinGrid(refs, 41, 31);
    }
    // The command, its dialog answered OK naming the points, and the eye
    // typed in (a click would land on a whole pixel).
    void RunAt(double h, double v, const std::string& name = "LOS") {
        uiClearAnswers();
        uiQueueAnswer(IDOK, "type 1005 " + name);
        uiQueueAnswer(IDOK);  // the Print Manager
        Start(terrainLineOfSight);
        ASSERT_TRUE(HookRunning());
        Typed(h, v);
    }
    std::vector<tSightRow> Rows() const {
        std::vector<tSightRow> rows;
        for (const std::string& line : ReportLines()) {
            tSightRow row;
            char name[32] = {};
            if (std::sscanf(line.c_str(), "%lf %31s %lf %lf", &row.elevation, name, &row.y, &row.x) == 4) {
                row.name = name;
                rows.push_back(row);
            }
        }
        return rows;
    }
    // The references of the points of that name on surface 2.
    static std::vector<unsigned> SightPoints(const std::string& name) {
        std::vector<unsigned> refs;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            if (std::string(rec.name) == name && dbfStripSurfFlags(rec.surface, nullptr) == 2)
                refs.push_back(ref);
        return refs;
    }
    // Each sight point's partners, either way round.
    static std::map<unsigned, std::set<unsigned>> Partners(const std::vector<unsigned>& refs) {
        std::map<unsigned, std::set<unsigned>> partners;
        SURVCOORD rec{};
        for (unsigned ref : refs) {
            partners[ref];
            if (!dbfGrabCoord(rec, ref))
                continue;
            for (std::uint32_t other : rec.lines)
                if (other != 0) {
                    partners[ref].insert(other);
                    partners[other].insert(ref);
                }
        }
        return partners;
    }
};

TEST(LineOfSightSweep, FineOrMissingStepsAreRaisedAndTheRaysCountedFromTheIndex) {
    const struct {
        double setting, sweep;
        int rays;
    } cases[] = {{3, 3, 120},         {0, 3, 120},      {-5, 3, 120},    {1e-13, 3, 120}, {0.001, 0.1, 3600},
                 {0.0999, 0.1, 3600}, {0.1, 0.1, 3600}, {7, 7, 52},      {0.7, 0.7, 515}, {360, 360, 1},
                 {400, 400, 1},       {1.1, 1.1, 328},  {0.3, 0.3, 1200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        const double sweep = terrainLineOfSightSweep(c.setting);
        EXPECT_DOUBLE_EQ(sweep, c.sweep);
        EXPECT_EQ(terrainLineOfSightRays(sweep), c.rays);
        // Every ray counted lies below the full circle, and one more would not.
        const int rays = terrainLineOfSightRays(sweep);
        EXPECT_LT((rays - 1) * sweep, 360 - 1e-9);
        EXPECT_GE(rays * sweep, 360 - 1e-9);
    }
}

// Ground rising eastwards (y) at 10 %: rays with an eastward part reach the
// track elevation where the plane does; the others end on the model's edge at
// the plane's height there.
TEST_F(LineOfSightTest, RaysOnATiltedPlaneEndWhereThePlaneSays) {
    const auto plane = [](double y, double) { return 100 + 0.1 * (y - kLosCentreY); };
    GroundGrid(plane);
    // Off every line of the grid; the nearest point (1200, 2150) is 100 high.
    const double eyeY = 1203.7, eyeX = 2151.3;
    RunAt(eyeY, eyeX);
    const std::vector<tSightRow> rows = Rows();
    ASSERT_EQ(rows.size(), 120u);
    const double track = 101.5;
    for (int i = 0; i < 120; ++i) {
        SCOPED_TRACE("ray at " + std::to_string(3 * i) + " degrees");
        const double a = 3 * i * M_PI / 180, sy = std::sin(a), cx = std::cos(a);
        // Where the ray leaves the grid's rectangle.
        double exit = 1e9;
        if (sy > 1e-12)
            exit = std::min(exit, (1400 - eyeY) / sy);
        if (sy < -1e-12)
            exit = std::min(exit, (1000 - eyeY) / sy);
        if (cx > 1e-12)
            exit = std::min(exit, (2300 - eyeX) / cx);
        if (cx < -1e-12)
            exit = std::min(exit, (2000 - eyeX) / cx);
        const double ground = plane(eyeY, eyeX);
        double d = exit, z = ground + 0.1 * exit * sy;
        if (sy > 1e-12 && (track - ground) / (0.1 * sy) <= exit) {
            d = (track - ground) / (0.1 * sy);
            z = track;
        }
        EXPECT_EQ(rows[i].name, "LOS");
        EXPECT_NEAR(rows[i].y, eyeY + d * sy, 0.0011);
        EXPECT_NEAR(rows[i].x, eyeX + d * cx, 0.0011);
        EXPECT_NEAR(rows[i].elevation, z, 0.0011);
    }
    EXPECT_NE(ReportLines().front().find("Line of Sight - "), std::string::npos);
}

// A bowl round the eye: every ray reaches the track elevation, and the 120
// points close into one ring of 120 lines.
TEST_F(LineOfSightTest, ASweepOfThreeDegreesRingsABowlWith120PointsAndLines) {
    GroundGrid([](double y, double x) {
        return ((y - kLosCentreY) * (y - kLosCentreY) + (x - kLosCentreX) * (x - kLosCentreX)) / 200;
    });
    RunAt(kLosCentreY + 1, kLosCentreX + 2);
    const std::vector<unsigned> refs = SightPoints("LOS");
    ASSERT_EQ(refs.size(), 120u);
    const auto partners = Partners(refs);
    int lines = 0;
    for (const auto& [ref, with] : partners) {
        EXPECT_EQ(with.size(), 2u);
        lines += static_cast<int>(with.size());
    }
    EXPECT_EQ(lines / 2, 120);
    // One ring: walking from any point round its partners visits all.
    std::set<unsigned> seen{refs[0]};
    unsigned previous = refs[0], at = *partners.at(refs[0]).begin();
    while (seen.insert(at).second) {
        const std::set<unsigned>& next = partners.at(at);
        const unsigned onward = *next.begin() == previous ? *next.rbegin() : *next.begin();
        previous = at;
        at = onward;
    }
    EXPECT_EQ(seen.size(), 120u);
    for (const tSightRow& row : Rows())
        EXPECT_NEAR(row.elevation, 1.5, 1e-9);
}

// With no point near the pick the track elevation is 0. A lone triangle
// gives each ray at most two crossings, so no point; a square with its
// diagonal gives three to the rays that cross it fully. The ground there is
// above the track elevation from the first crossing on, so the point stands
// on that crossing.
TEST_F(LineOfSightTest, RaysOfTwoCrossingsOrFewerGiveNoPoint) {
    const unsigned a = Point("T1", 1260, 2140, 10), b = Point("T2", 1280, 2140, 10),
                   c = Point("T3", 1270, 2170, 10);
    Line(a, b);
    Line(b, c);
    Line(c, a);
    const unsigned q1 = Point("Q1", 1100, 2130, 10), q2 = Point("Q2", 1120, 2130, 10),
                   q3 = Point("Q3", 1120, 2170, 10), q4 = Point("Q4", 1100, 2170, 10);
    Line(q1, q2);
    Line(q2, q3);
    Line(q3, q4);
    Line(q4, q1);
    Line(q1, q3);
    const double eyeY = 1200, eyeX = 2150;
    RunAt(eyeY, eyeX);
    // Crossings of each ray counted here from the lines themselves.
    const std::vector<std::array<double, 4>> segments = {{1260, 2140, 1280, 2140}, {1280, 2140, 1270, 2170},
                                                         {1270, 2170, 1260, 2140}, {1100, 2130, 1120, 2130},
                                                         {1120, 2130, 1120, 2170}, {1120, 2170, 1100, 2170},
                                                         {1100, 2170, 1100, 2130}, {1100, 2130, 1120, 2170}};
    std::vector<double> expectedNearest;
    for (int i = 0; i < 120; ++i) {
        const double t = 3 * i * M_PI / 180, dy = 1000 * std::sin(t), dx = 1000 * std::cos(t);
        std::vector<double> along;
        for (const auto& s : segments) {
            const double ey = s[2] - s[0], ex = s[3] - s[1];
            const double den = dy * ex - dx * ey;
            if (std::fabs(den) < 1e-12)
                continue;
            const double u = ((s[0] - eyeY) * ex - (s[1] - eyeX) * ey) / den;
            const double v = ((s[0] - eyeY) * dx - (s[1] - eyeX) * dy) / den;
            if (u >= 0 && u <= 1 && v >= 0 && v <= 1)
                along.push_back(u * 1000);
        }
        std::sort(along.begin(), along.end());
        along.erase(std::unique(along.begin(), along.end(),
                                [](double p, double q) { return std::fabs(p - q) < 1e-6; }),
                    along.end());
        if (along.size() > 2)
            expectedNearest.push_back(along.front());
    }
    ASSERT_FALSE(expectedNearest.empty());
    const std::vector<tSightRow> rows = Rows();
    ASSERT_EQ(rows.size(), expectedNearest.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        EXPECT_NEAR(std::hypot(rows[k].y - eyeY, rows[k].x - eyeX), expectedNearest[k], 0.002);
        EXPECT_NEAR(rows[k].elevation, 10, 1e-9);
        EXPECT_LT(rows[k].y, 1121);  // all on the square, none on the triangle
    }
}

TEST_F(LineOfSightTest, AStepOfAThousandthOfADegreeCasts3600Rays) {
    coreSetDefault("Terrain", "Sweep", "0.001");
    GroundGrid([](double y, double x) { return 50 + 0.05 * (x - kLosCentreX) + 0.02 * (y - kLosCentreY); });
    RunAt(1203.7, 2151.3);
    const std::vector<unsigned> refs = SightPoints("LOS");
    EXPECT_EQ(refs.size(), 3600u);
    const auto partners = Partners(refs);
    for (const auto& [ref, with] : partners)
        ASSERT_EQ(with.size(), 2u);
}

TEST_F(LineOfSightTest, ACancelledDialogAddsNothing) {
    GroundGrid([](double, double) { return 5.0; });
    const std::size_t before = Names().size();
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    Start(terrainLineOfSight);
    Typed(1203.7, 2151.3);
    EXPECT_EQ(Names().size(), before);
    EXPECT_FALSE(HookRunning());
}

}  // namespace

namespace {

// With terrain snap on the eye moves onto the nearest point, and the cursor
// with it: on the plane rising 10 % eastwards from that point's 100 the ray
// at 30 degrees reaches 101.5 after 30.
TEST_F(LineOfSightTest, WithTerrainSnapTheEyeStandsOnTheNearestPoint) {
    GroundGrid([](double y, double) { return 100 + 0.1 * (y - kLosCentreY); });
    terrainState().snapMode = 1;
    RunAt(1203.7, 2151.3);
    terrainState().snapMode = 0;
    EXPECT_NEAR(Cursor().first, 1200, 1e-9);
    EXPECT_NEAR(Cursor().second, 2150, 1e-9);
    const std::vector<tSightRow> rows = Rows();
    ASSERT_EQ(rows.size(), 120u);
    EXPECT_NEAR(rows[10].y, 1200 + 15, 0.0011);
    EXPECT_NEAR(rows[10].x, 2150 + 30 * std::cos(M_PI / 6), 0.0011);
    EXPECT_NEAR(rows[10].elevation, 101.5, 0.0011);
}

}  // namespace

namespace {

// Escape stops the rays: the points of the rays cast so far stay, joined in
// turn, and the ring is not closed.
TEST_F(LineOfSightTest, EscapeLeavesTheRaysCastSoFarWithoutClosingTheRing) {
    coreSetDefault("Terrain", "Sweep", "0.1");
    GroundGrid([](double y, double x) {
        return ((y - kLosCentreY) * (y - kLosCentreY) + (x - kLosCentreX) * (x - kLosCentreX)) / 200;
    });
    // Pressed some way into the rays, the waiting messages having run a few
    // times since they started.
    int looks = 0;
    const EscapeWhen escape(*m_cad, [&] {
        return HelpLine().find("Tracking line of sight") != std::string::npos && ++looks > 10;
    });
    RunAt(kLosCentreY + 1, kLosCentreX + 2);
    ASSERT_TRUE(escape.Pressed());
    const std::vector<unsigned> refs = SightPoints("LOS");
    ASSERT_LT(refs.size(), 3600u);
    ASSERT_GE(refs.size(), 2u);
    int ends = 0;
    for (const auto& [ref, with] : Partners(refs)) {
        EXPECT_LE(with.size(), 2u);
        ends += with.size() == 1 ? 1 : 0;
    }
    EXPECT_EQ(ends, 2);
}

}  // namespace

namespace {

// A step that is no number (a hand-edited settings file) must not keep the
// rays from being counted.
TEST(LineOfSightSweep, AStepThatIsNoNumberCastsEveryThreeDegrees) {
    const double sweep = terrainLineOfSightSweep(std::nan(""));
    EXPECT_DOUBLE_EQ(sweep, 3);
    EXPECT_EQ(terrainLineOfSightRays(sweep), 120);
}

}  // namespace
