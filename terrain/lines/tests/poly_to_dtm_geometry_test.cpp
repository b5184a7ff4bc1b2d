// Where a polyline's points go, set beside an independent working (ezdxf's
// bulge arithmetic in Python): one per vertex with the arcs' middles, and at
// a spacing with the restart at turns and the last vertex kept; both arc
// senses, each polyline also reversed; and where a segment meets an arc.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "polyline_reference.h"
#include "script_output.h"

namespace {

// The same polyline run the other way: each bulge moves to the edge's other
// end and changes sign.
std::vector<BulgeVertex> Reversed(const std::vector<BulgeVertex>& v) {
    std::vector<BulgeVertex> r;
    for (std::size_t i = v.size(); i-- > 0;)
        r.push_back({v[i].x, v[i].y, i > 0 ? -v[i - 1].bulge : 0});
    return r;
}

std::string Listed(const std::vector<PNT_2D_record>& points) {
    std::string text;
    for (const PNT_2D_record& p : points)
        text += "(" + PolyRefNumber(std::round(p.x * 1e6) / 1e6) + "," +
                PolyRefNumber(std::round(p.y * 1e6) / 1e6) + ") ";
    return text;
}

void ExpectSamePoints(const std::vector<PNT_2D_record>& got, const std::vector<PNT_2D_record>& want) {
    ASSERT_EQ(got.size(), want.size()) << "got  " << Listed(got) << "\nwant " << Listed(want);
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << i;
    }
}

const double kTen = 10 * M_PI / 180;

struct PlanCase {
    const char* name;
    double spacing;
    std::vector<BulgeVertex> vertices;
};

const std::vector<PlanCase> kPlanCases = {
    {"collinear vertices keep the count going, the end 0.2 past a point",
     1,
     {{0, 0, 0}, {3.5, 0, 0}, {7.2, 0, 0}}},
    {"half spacing, the end 0.4 past a point", 0.5, {{0, 0, 0}, {10.4, 0, 0}}},
    {"half spacing, a point 0.03 short of the end gives way", 0.5, {{0, 0, 0}, {10.03, 0, 0}}},
    {"a turn of ten degrees starts the count again",
     1,
     {{0, 0, 0}, {5.5, 0, 0}, {5.5 + 4.3 * std::cos(kTen), 4.3 * std::sin(kTen), 0}}},
    {"a turn just under ten degrees does not",
     1,
     {{0, 0, 0}, {5.5, 0, 0}, {5.5 + 4.3 * std::cos(kTen * 0.99), 4.3 * std::sin(kTen * 0.99), 0}}},
    {"an anticlockwise arc between lines", 1, {{0, 0, 0}, {3.5, 0, 0.6}, {6.5, 1, 0}, {9.8, 1.5, 0}}},
    {"a clockwise arc between lines", 0.5, {{0, 0, 0}, {3.5, 0, -0.6}, {6.5, 1, 0}, {9.8, 1.5, 0}}},
    {"a first edge shorter than the spacing keeps its corner", 10, {{0, 0, 0}, {3, 0, 0}, {15, 16, 0}}},
    {"so does one after an arc shorter than the spacing",
     10,
     {{0, 0, 0.3}, {3, 0, 0}, {15, 16, 0}}},
    {"half circles both ways", 1, {{1000, 2000, 1}, {1004, 2000, -1}, {1008, 2000, 0}}},
    {"an arc of more than half a circle to the end", 0.5, {{0, 0, 0}, {2, 1, 2.5}, {5, 1, 0}}},
};

TEST(PolylinePlan, PointsPerVertexAndAtASpacingAreWhereTheBulgesPutThem) {
    for (const PlanCase& c : kPlanCases) {
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (reversed ? ", reversed" : ""));
            const PolyReference ref =
                PolylineReference(c.spacing, reversed ? Reversed(c.vertices) : c.vertices);
            ASSERT_FALSE(ref.spaced.empty());
            const PolyPlan byVertex = polyVertexPlan(ref.line);
            EXPECT_EQ(byVertex.failure, nullptr);
            EXPECT_FALSE(byVertex.close);
            ExpectSamePoints(byVertex.points, ref.byVertex);
            const PolyPlan spaced = polySpacedPlan(ref.line, c.spacing);
            EXPECT_EQ(spaced.failure, nullptr);
            ExpectSamePoints(spaced.points, ref.spaced);
        }
    }
}

TEST(PolylinePlan, ARepeatedVertexChangesNothing) {
    // The polyline with one of its vertices read twice (the window keeps
    // such zero-length edges) gives the points of the polyline without it.
    const struct {
        const char* name;
        double spacing;
        std::vector<BulgeVertex> vertices;
        std::size_t repeated;  // index into the window's vertices
    } cases[] = {
        {"a straight corner", 1, {{0, 0, 0}, {5.5, 0, 0}, {10, 0, 0}}, 1},
        {"the first vertex", 1, {{0, 0, 0}, {5.5, 0, 0}, {10, 0, 0}}, 0},
        {"the last vertex", 0.5, {{0, 0, 0}, {5.5, 0, 0}, {10, 3, 0}}, 2},
        {"an arc's start", 1, {{0, 0, 0}, {3.5, 0, 0.6}, {6.5, 1, 0}, {9.8, 1.5, 0}}, 1},
        {"an arc's end", 1, {{0, 0, 0}, {3.5, 0, -0.6}, {6.5, 1, 0}, {9.8, 1.5, 0}}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PolyReference ref = PolylineReference(c.spacing, c.vertices);
        PolylineRead twice = ref.line;
        PolyVertex again = twice.vertices[c.repeated];
        twice.vertices.insert(twice.vertices.begin() + static_cast<std::ptrdiff_t>(c.repeated), again);
        twice.count = static_cast<int>(twice.vertices.size());
        ExpectSamePoints(polyVertexPlan(twice).points, ref.byVertex);
        ExpectSamePoints(polySpacedPlan(twice, c.spacing).points, ref.spaced);
    }

    // A polyline whose last vertex repeats its first, closed or not, closes
    // on the first point instead of making a second one there.
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        PolylineRead ring;
        ring.closed = closed;
        ring.vertices = {{{0, 0}, 0}, {{4, 0}, 0}, {{4, 4}, 0}, {{0, 0}, 0}};
        ring.count = 4;
        const PolyPlan byVertex = polyVertexPlan(ring);
        EXPECT_TRUE(byVertex.close);
        ExpectSamePoints(byVertex.points, {{0, 0}, {4, 0}, {4, 4}});
        const PolyPlan spaced = polySpacedPlan(ring, 2.5);
        EXPECT_TRUE(spaced.close);
        const double d = 2.5 / std::sqrt(2.0);
        ExpectSamePoints(spaced.points,
                         {{0, 0}, {2.5, 0}, {4, 0}, {4, 2.5}, {4, 4}, {4 - d, 4 - d}, {4 - 2 * d, 4 - 2 * d}});
    }
    // Two vertices on one place are no ring.
    PolylineRead dot;
    dot.vertices = {{{1, 1}, 0}, {{1, 1}, 0}};
    dot.count = 2;
    EXPECT_FALSE(polyVertexPlan(dot).close);
    ExpectSamePoints(polySpacedPlan(dot, 1).points, {{1, 1}});
}

TEST(PolylinePlan, TheLastVertexStaysWhateverTheSpacing) {
    // Spaced points 0.4 short of the end: the line still ends at its vertex.
    PolylineRead line;
    line.vertices = {{{0, 0}, 0}, {{2.4, 0}, 0}};
    line.count = 2;
    for (const double spacing : {1.0, 0.5, 0.25}) {
        SCOPED_TRACE(spacing);
        const PolyPlan plan = polySpacedPlan(line, spacing);
        ASSERT_FALSE(plan.points.empty());
        EXPECT_DOUBLE_EQ(plan.points.back().x, 2.4);
        EXPECT_NEAR(plan.points[plan.points.size() - 2].x, 2.4 - (spacing == 0.25 ? 0.15 : 0.4), 1e-12);
    }
}

TEST(PolylinePlan, ACornerOnAWholeSpacingGetsOnePoint) {
    // The tenth spaced point lands on the corner where the line turns.
    PolylineRead line;
    line.vertices = {{{0, 0}, 0}, {{10, 0}, 0}, {{10, 3}, 0}};
    line.count = 3;
    const PolyPlan plan = polySpacedPlan(line, 1);
    ASSERT_EQ(plan.points.size(), 14u);
    for (std::size_t i = 1; i < plan.points.size(); ++i)
        EXPECT_GT(
            std::hypot(plan.points[i].x - plan.points[i - 1].x, plan.points[i].y - plan.points[i - 1].y), 0.5)
            << i;
}

TEST(PolylinePlan, ClosedPolylinesCloseByVertexOnlyAndBadVerticesStopTheLine) {
    PolylineRead square;
    square.closed = true;
    square.vertices = {{{0, 0}, 0}, {{4, 0}, 0}, {{4, 4}, 0}, {{0, 4}, 0}};
    square.count = 4;
    EXPECT_TRUE(polyVertexPlan(square).close);
    const PolyPlan spaced = polySpacedPlan(square, 1);
    EXPECT_FALSE(spaced.close);
    EXPECT_EQ(spaced.points.size(), 13u) << Listed(spaced.points);  // three sides, open, one point a corner

    // The closing arc of a closed polyline is left straight.
    PolylineRead closingArc = square;
    closingArc.vertices.push_back({{-1, 2}, kPolyArcAnticlockwise});
    closingArc.count = 5;
    EXPECT_EQ(polyVertexPlan(closingArc).points.size(), 4u);
    // Spaced, it is left out as the closing edge is, and nothing failed.
    const PolyPlan closingArcSpaced = polySpacedPlan(closingArc, 1);
    EXPECT_EQ(closingArcSpaced.failure, nullptr);
    ExpectSamePoints(closingArcSpaced.points, spaced.points);

    PolylineRead cut = square;
    cut.vertices.resize(2);  // vertex 2 could not be read
    EXPECT_STREQ(polyVertexPlan(cut).failure, "Could not get polyline info");
    EXPECT_FALSE(polyVertexPlan(cut).close);
    const PolyPlan cutSpaced = polySpacedPlan(cut, 1);
    EXPECT_STREQ(cutSpaced.failure, "Could not get polyline vertex info");
    EXPECT_EQ(cutSpaced.points.size(), 5u);  // what came before the failure stays

    PolylineRead centreFirst;
    centreFirst.vertices = {{{2, 0}, kPolyArcClockwise}, {{4, 0}, 0}};
    centreFirst.count = 2;
    EXPECT_TRUE(polySpacedPlan(centreFirst, 1).points.empty());

    PolylineRead noRadius;
    noRadius.vertices = {{{0, 0}, 0}, {{3, 0}, kPolyArcClockwise}, {{3, 0}, 0}};
    noRadius.count = 3;
    EXPECT_STREQ(polySpacedPlan(noRadius, 1).failure, "Could not insert vertices along bulged polyline edge");
}

TEST(PolylinePlan, TheDeflectionIsTheTurnEitherWay) {
    const struct {
        double previous, next, turn;
    } cases[] = {
        {0.3, 0.3, 0},       {0.3, 0.3 + kTen, kTen}, {0.3, 0.3 - kTen, kTen}, {0.1, 2 * M_PI - 0.1, 0.2},
        {1, 1 + M_PI, M_PI},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(terrainDeflectionAngle(c.previous, c.next), c.turn, 1e-12) << c.previous << " " << c.next;
}

TEST(PolylinePlan, ASegmentMeetsAnArcWhereEzdxfFindsTheMeeting) {
    const struct {
        PNT_2D_record p, q, start, end;
        double bulge;
    } cases[] = {
        {{4.5, -3}, {4.5, 3}, {3.5, 0}, {5.5, 0}, 1},  // through both halves: only one is the arc
        {{4.5, -3}, {4.5, 3}, {3.5, 0}, {5.5, 0}, -1},
        {{4.5, 3}, {4.5, -3}, {5.5, 0}, {3.5, 0}, 1},  // reversed both ways
        {{0, -2}, {6, 2}, {1, 0}, {4, 1}, 0.4},
        {{0, -2}, {6, 2}, {1, 0}, {4, 1}, -0.4},
        {{0, -2}, {6, 2}, {4, 1}, {1, 0}, 0.4},
        {{2, 5}, {2, -5}, {1, 0}, {4, 1}, 2.2},          // more than half a circle
        {{4.5, -3}, {4.5, -2}, {3.5, 0}, {5.5, 0}, -1},  // short of it
    };
    for (const auto& c : cases) {
        const std::string args =
            PolyRefNumber(c.p.x) + "," + PolyRefNumber(c.p.y) + " " + PolyRefNumber(c.q.x) + "," +
            PolyRefNumber(c.q.y) + " " + PolyRefNumber(c.start.x) + "," + PolyRefNumber(c.start.y) + " " +
            PolyRefNumber(c.end.x) + "," + PolyRefNumber(c.end.y) + " " + PolyRefNumber(c.bulge);
        SCOPED_TRACE(args);
        std::istringstream lines(CommandOutput(
            "/usr/bin/python3 " TV_SOURCE_DIR "/terrain/lines/tests/data/arc_crossing_reference.py " + args));
        std::string tag;
        PNT_2D_record centre{};
        short kind = 0;
        ASSERT_TRUE(lines >> tag >> centre.x >> centre.y >> kind);
        ASSERT_TRUE(lines >> tag);
        PNT_2D_record meeting{};
        const bool met = terrainArcCrossesSegment(c.p, c.q, c.start, centre, c.end, kind, meeting);
        if (tag == "NONE") {
            EXPECT_FALSE(met);
            continue;
        }
        PNT_2D_record want{};
        lines >> want.x >> want.y;
        ASSERT_TRUE(met);
        EXPECT_NEAR(meeting.x, want.x, 1e-9);
        EXPECT_NEAR(meeting.y, want.y, 1e-9);
    }
}

}  // namespace
