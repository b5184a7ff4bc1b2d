// The isograde line run as the user runs it: the settings answered, a start
// point picked on the point surface, the direction indicated, and the line
// tracked over a plane of surface 1's lines; its points checked against the
// bearing and heights the plane gives, and the edge point worked out by
// bisection.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/surfaces.h"
#include "terrain/isograde.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"

namespace {

constexpr double kStartY = 1203.3, kStartX = 2151.7;

class IsogradeTest : public TerrainCommandTest {
protected:
    // Surface 1: a grid 10 apart over y 1100..1300, x 2050..2250 on the plane
    // rising with x at slope; the start point on surface 2 on the plane.
    void Plane(double slope) {
        m_slope = slope;
        static std::array<std::array<unsigned, 21>, 21> refs;
        for (int i = 0; i < 21; ++i)
            for (int j = 0; j < 21; ++j) {
                const double y = 1100 + 10 * i, x = 2050 + 10 * j;
                refs[i][j] = Point("G" + std::to_string(i) + "_" + std::to_string(j), y, x, Height(y, x));
            }
        JoinGrid(refs, 21, 21);
        Point("START", kStartY, kStartX, Height(kStartY, kStartX), 2);
    }
    double Height(double, double x) const { return 100 + m_slope * (x - 2150); }

    // The command with its dialog answered (script), the start picked and
    // the direction indicated towards (h, v); the message boxes shown.
    std::vector<std::string> Run(double h, double v, const std::string& script = "") {
        uiClearAnswers();
        uiQueueAnswer(IDOK, script);
        uiQueueAnswer(IDOK);  // the Print Manager
        Start(terrainIsogradeLine);
        EXPECT_TRUE(HookRunning());
        Typed(kStartY + 2, kStartX - 1);
        EXPECT_EQ(Prompt(), "Isograde: Indicate starting direction");
        Typed(h, v);
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox" && record.text.find("HATCH.PAT") == std::string::npos)
                texts.push_back(record.text);
        return texts;
    }
    // The grade line's points in the order they were joined from the start.
    static std::vector<SURVCOORD> LinePoints() {
        std::vector<SURVCOORD> points;
        SURVCOORD at{}, next{};
        unsigned ref = 0, previous = 0;
        if (!Named("START", at, &ref))
            return points;
        for (;;) {
            unsigned found = 0;
            for (std::uint32_t other : at.shadows)
                if (other != 0 && other != previous && dbfGrabCoord(next, other) &&
                    std::string(next.name) == "fla")
                    found = other;
            for (std::uint32_t other : at.lines)
                if (other != 0 && other != previous && dbfGrabCoord(next, other) &&
                    std::string(next.name) == "fla")
                    found = other;
            if (found == 0 || points.size() > 1000)
                return points;
            dbfGrabCoord(next, found);
            points.push_back(next);
            previous = ref;
            ref = found;
            at = next;
        }
    }
    static int NamedCount(const std::string& name) {
        int n = 0;
        for (const std::string& each : Names())
            n += each == name ? 1 : 0;
        return n;
    }
    double m_slope = 0;
    // On a plane rising at 10 % with x, a line at the grade runs straight at
    // the bearing whose rise is the grade, cos b = grade / slope, on the side
    // the user pointed to (east); it ends on the model's edge at y = 1300.
    void StraightLine(double grade, const char* key) {
        Plane(0.1);
        coreSetJobDefault("Isoline", "Grade", key);
        EXPECT_TRUE(Run(1250, kStartX).empty());
        const double bearing = std::acos(grade / 0.1);
        const std::vector<SURVCOORD> points = LinePoints();
        ASSERT_GE(points.size(), 5u);
        EXPECT_EQ(static_cast<int>(points.size()), NamedCount("fla"));
        const double z0 = Height(kStartY, kStartX);
        for (const SURVCOORD& p : points) {
            const double d = std::hypot(p.y - kStartY, p.x - kStartX);
            EXPECT_NEAR(std::atan2(p.y - kStartY, p.x - kStartX), bearing, 1e-7);
            EXPECT_NEAR(p.z, z0 + grade * d, 1e-7);
            EXPECT_NEAR(p.z, Height(p.y, p.x), 1e-7);
            EXPECT_EQ(dbfStripSurfFlags(p.surface, nullptr), 2);
        }
        EXPECT_NEAR(points.back().y, 1300, 1e-7);
        // Reported one line per point, after the two heading lines.
        int rows = 0;
        for (const std::string& line : ReportLines())
            rows += line.rfind("  fla ", 0) == 0 ? 1 : 0;
        EXPECT_EQ(rows, static_cast<int>(points.size()));
    }
};

TEST_F(IsogradeTest, APlaneFlatterThanTheGradeGivesTheErrorAndAddsNothing) {
    Plane(0.01);
    const std::size_t before = Names().size();
    const std::vector<std::string> texts = Run(1250, kStartX);
    EXPECT_EQ(texts, std::vector<std::string>{
                         "Unable to track at defined grade\nCheck actual grades with Join function"});
    EXPECT_EQ(Names().size(), before);
    // Ready for the next start point.
    EXPECT_TRUE(HookRunning());
    EXPECT_EQ(Prompt(), "Isograde: Snap on start point");
}

TEST_F(IsogradeTest, ARisingGradeOnASteeperPlaneRunsStraightAtItsBearing) {
    StraightLine(0.02, "2");
}

TEST_F(IsogradeTest, AFallingGradeOnASteeperPlaneRunsStraightAtItsBearing) {
    StraightLine(-0.02, "-2");
}

TEST_F(IsogradeTest, WithACatchmentTheLineEndsOnTheFence) {
    Plane(0.1);
    StoredFence("Fence Names", 1, "Pond", "Pond",
                {{1180, 2130}, {1260, 2130}, {1260, 2180}, {1180, 2180}, {1180, 2130}});
    EXPECT_TRUE(Run(1250, kStartX, "check 1005; select 1006 Pond").empty());
    const std::vector<SURVCOORD> points = LinePoints();
    ASSERT_GE(points.size(), 2u);
    const SURVCOORD& last = points.back();
    const SURVCOORD& before = points[points.size() - 2];
    const double bearing = std::acos(0.2);
    EXPECT_NEAR(last.y, 1260, 1e-6);
    EXPECT_NEAR(last.x, kStartX + (1260 - kStartY) / std::tan(bearing), 1e-6);
    EXPECT_NEAR(last.z, before.z + 0.02 * std::hypot(last.y - before.y, last.x - before.x), 1e-9);
    for (const SURVCOORD& p : points)
        EXPECT_LE(p.y, 1260 + 1e-6);
}

TEST_F(IsogradeTest, AStartOutsideTheCatchmentIsRefused) {
    Plane(0.1);
    StoredFence("Fence Names", 1, "Pond", "Pond", {{1100, 2100}, {1150, 2100}, {1150, 2140}, {1100, 2100}});
    const std::vector<std::string> texts = Run(1250, kStartX, "check 1005; select 1006 Pond");
    EXPECT_EQ(texts, std::vector<std::string>{"Point not in the defined catchment"});
    EXPECT_EQ(NamedCount("fla"), 0);
    EXPECT_TRUE(HookRunning());
}

TEST(IsogradeGeometry, AnglesBetweenDirectionsAreTheSmallerTurn) {
    const struct {
        double a, b, turn;
    } cases[] = {{0.1, 0.3, 0.2}, {0.3, 0.1, 0.2}, {0.1, 2 * M_PI - 0.1, 0.2},    {2 * M_PI - 0.1, 0.1, 0.2},
                 {0, M_PI, M_PI}, {1, 1, 0},       {M_PI / 2, 3 * M_PI / 2, M_PI}};
    for (const auto& c : cases)
        EXPECT_NEAR(terrainAngleDifference(c.a, c.b), c.turn, 1e-12) << c.a << " " << c.b;
}

// A current point at an end of the edge, the grade falling: both roots are
// the point itself, of no sense, and the edge holds no point at the grade
// (its other end lies 1 m lower 14 m off, at -7 %).
TEST(IsogradeGeometry, AnEdgeFromTheCurrentPointAtAnotherGradeHoldsNoPoint) {
    const IsogradePoint a{1190, 2140, 99}, b{1200, 2150, 100};
    IsogradePoint found{};
    EXPECT_EQ(terrainGradePointOnEdge(a, b, b, -0.02, found), 0) << found.y << "," << found.x;
}

// The point at the grade on an edge, against a bisection of the rise along
// the edge less the grade times the distance from the current point.
TEST(IsogradeGeometry, ThePointOnAnEdgeRisesFromTheCurrentPointAtTheGrade) {
    const IsogradePoint a{0, 0, 0}, b{30, 10, 6};
    const struct {
        IsogradePoint p;
        double grade;
    } cases[] = {{{5, 12, 1}, 0.05}, {{20, -3, 6}, -0.1}, {{-4, 9, 0.5}, 0.1}};
    for (const auto& c : cases) {
        IsogradePoint found;
        ASSERT_EQ(terrainGradePointOnEdge(a, b, c.p, c.grade, found), 1) << c.grade;
        // Bisection on t of f(t) = rise - grade * distance, from the end where
        // the sign is right.
        const auto at = [&](double t) {
            const double y = a.y + t * (b.y - a.y), x = a.x + t * (b.x - a.x), z = a.z + t * (b.z - a.z);
            return std::array<double, 4>{y, x, z, (z - c.p.z) - c.grade * std::hypot(y - c.p.y, x - c.p.x)};
        };
        // The root nearest to found among those on the edge.
        double best = 1e9;
        std::array<double, 4> root{};
        for (int k = 0; k < 1000; ++k) {
            double lo = k / 1000.0, hi = (k + 1) / 1000.0;
            if ((at(lo)[3] > 0) == (at(hi)[3] > 0))
                continue;
            for (int n = 0; n < 80; ++n) {
                const double mid = (lo + hi) / 2;
                ((at(lo)[3] > 0) == (at(mid)[3] > 0) ? lo : hi) = mid;
            }
            const auto r = at(lo);
            const double gap = std::hypot(r[0] - found.y, r[1] - found.x);
            if (gap < best)
                best = gap, root = r;
        }
        EXPECT_LT(best, 1e-6) << c.grade;
        EXPECT_NEAR(found.z, root[2], 1e-6);
        EXPECT_EQ(found.z - c.p.z > 0, c.grade > 0);
    }
    // Too steep a grade for the edge: no point.
    IsogradePoint none;
    EXPECT_EQ(terrainGradePointOnEdge(a, b, IsogradePoint{-4, 9, 0.5}, 0.2, none), 0);
}

}  // namespace

namespace {

// The rubber band from the start point follows the cursor; after a
// suspension and resumption the next move still takes the band away, so that
// only the band to the cursor is left on screen.
TEST_F(IsogradeTest, TheRubberBandIsTakenAwayAfterAResumption) {
    Plane(0.1);
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);  // the Print Manager
    Start(terrainIsogradeLine);
    Typed(kStartY, kStartX);
    ASSERT_EQ(Prompt(), "Isograde: Indicate starting direction");
    std::vector<std::string> calls = CallsWhile([&] {
        MoveTo(1250, 2200);
        Suspend();
    });
    const std::vector<std::string> resumed = CallsWhile([&] { Resume(); });
    const std::vector<std::string> moved = CallsWhile([&] { MoveTo(1230, 2180); });
    calls.insert(calls.end(), resumed.begin(), resumed.end());
    calls.insert(calls.end(), moved.begin(), moved.end());
    EXPECT_EQ(VisibleSegments(calls), std::set<std::string>{Segment(kStartY, kStartX, 1230, 2180)});
    // Drawn again exclusive-or: a band copied onto the screen would stay
    // behind when the next move inverts it.
    const std::string band = Segment(kStartY, kStartX, 1250, 2200);
    EXPECT_EQ(LastDrawModes(resumed, {band}).at(band), 7);
}

}  // namespace

namespace {

// Round a cone a rising grade spirals inwards; the line never crosses a line
// of the model twice, so it ends however many turns it makes.
TEST_F(IsogradeTest, ASpiralRoundAConeCrossesEachLineOnce) {
    const double cy = 1200, cx = 2150;
    Point("APEX", cy, cx, 100);
    for (int ring = 1; ring <= 10; ++ring)
        for (int k = 0; k < 24; ++k) {
            const double r = 10.0 * ring, a = (k + 0.5 * (ring % 2)) * M_PI / 12;
            Point("C" + std::to_string(ring) + "_" + std::to_string(k), cy + r * std::sin(a),
                  cx + r * std::cos(a), 100 - r);
        }
    Triangulate();
    Point("START", cy + 85, cx + 3, 100 - std::hypot(85, 3), 2);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1004 5");
    uiQueueAnswer(IDOK);  // the Print Manager
    Start(terrainIsogradeLine);
    Typed(cy + 85, cx + 3);
    ASSERT_EQ(Prompt(), "Isograde: Indicate starting direction");
    Typed(cy + 85, cx + 40);
    const std::vector<SURVCOORD> points = LinePoints();
    ASSERT_GE(points.size(), 20u);
    // The ground's lines, each found once.
    std::vector<std::array<SURVCOORD, 2>> lines;
    SURVCOORD rec{}, other{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        if (dbfStripSurfFlags(rec.surface, nullptr) == 1)
            for (std::uint32_t end : rec.lines)
                if (end != 0 && dbfGrabCoord(other, end))
                    lines.push_back({rec, other});
    std::set<std::size_t> used;
    SURVCOORD previous{};
    Named("START", previous);
    for (const SURVCOORD& p : points) {
        EXPECT_NEAR(p.z - previous.z, 0.05 * std::hypot(p.y - previous.y, p.x - previous.x), 1e-6);
        previous = p;
        std::size_t on = lines.size();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const SURVCOORD &a = lines[i][0], &b = lines[i][1];
            const double ly = b.y - a.y, lx = b.x - a.x, length = std::hypot(ly, lx);
            const double t = ((p.y - a.y) * ly + (p.x - a.x) * lx) / (length * length);
            const double off = std::fabs((p.y - a.y) * lx - (p.x - a.x) * ly) / length;
            if (t > -1e-9 && t < 1 + 1e-9 && off < 1e-6)
                on = i;
        }
        ASSERT_LT(on, lines.size()) << p.y << " " << p.x;
        EXPECT_TRUE(used.insert(on).second) << "line crossed twice at " << p.y << " " << p.x;
    }
}

}  // namespace

namespace {

// An edge as steep as the grade leaves one root only; the quadratic's
// leading term vanishes (or nearly) and the root must come from the rest,
// not from the foot of the perpendicular. Worked by hand on the edge along
// x from (0, 0, 0) to (0, 100, 10), rising 10 %, and checked both ways
// round the edge; the near case by the rise against the grade times the
// distance.
TEST(IsogradeGeometry, AnEdgeAsSteepAsTheGradeStillGivesThePointAtTheGrade) {
    const struct {
        IsogradePoint a, b, p;
        double grade, y, x, z;
    } cases[] = {
        {{0, 0, 0}, {0, 100, 10}, {5, 20, 1}, 0.1, 0, 16.25, 1.625},
        {{0, 100, 10}, {0, 0, 0}, {5, 20, 1}, 0.1, 0, 16.25, 1.625},
        {{0, 0, 0}, {0, 100, 10}, {5, 20, 3}, -0.1, 0, 23.75, 2.375},
        {{0, 100, 10}, {0, 0, 0}, {-5, 20, 3}, -0.1, 0, 23.75, 2.375},
        // Along y instead, leaning the other way.
        {{0, 0, 10}, {100, 0, 0}, {20, 5, 7}, 0.1, 23.75, 0, 7.625},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a.x) + " " + std::to_string(c.grade));
        IsogradePoint found;
        ASSERT_EQ(terrainGradePointOnEdge(c.a, c.b, c.p, c.grade, found), 1);
        EXPECT_NEAR(found.y, c.y, 1e-8);
        EXPECT_NEAR(found.x, c.x, 1e-8);
        EXPECT_NEAR(found.z, c.z, 1e-9);
    }
    // A hair steeper or flatter than the grade: the rise still matches it.
    for (double top : {10.0000001, 9.9999999, 10.0 + 1e-12}) {
        SCOPED_TRACE(top);
        const IsogradePoint a{0, 0, 0}, b{0, 100, top}, p{5, 20, 1};
        IsogradePoint found;
        ASSERT_EQ(terrainGradePointOnEdge(a, b, p, 0.1, found), 1);
        EXPECT_NEAR(found.z - p.z, 0.1 * std::hypot(found.y - p.y, found.x - p.x), 1e-9);
        EXPECT_NEAR(found.z, top / 100 * found.x, 1e-9);
        EXPECT_NEAR(found.y, 0, 1e-8);
    }
}

}  // namespace
