// The points along an edge's arc, run by run, against the circle worked out
// here on its own: a point k steps on lies at the start's angle about the
// centre plus (first distance + k steps) over the radius, the short way.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "intersections/arc_runs.h"

namespace {

constexpr double kArcPi = 3.14159265358979323846;

// Bearings clockwise from the second ordinate: y = sin, x = cos.
PlanPoint ArcPoint(const PlanPoint& centre, double radius, double bearing) {
    return {centre.y + radius * std::sin(bearing), centre.x + radius * std::cos(bearing)};
}

struct ArcRunCase {
    const char* what;
    PlanPoint centre;
    double radius;
    double startBearing;
    // Signed: positive turns clockwise (bearings growing).
    double sweep;
    double step;
    double first;
};

// Every point of the arc, taken in runs of at most capacity points.
std::vector<PlanPoint> WalkInRuns(const ArcRunCase& c, int capacity) {
    const PlanPoint start = ArcPoint(c.centre, c.radius, c.startBearing);
    const PlanPoint end = ArcPoint(c.centre, c.radius, c.startBearing + c.sweep);
    ArcRuns arc(start, end, c.centre, c.step, c.first);
    std::vector<PlanPoint> buffer(static_cast<std::size_t>(capacity));
    std::vector<PlanPoint> walked;
    for (int count = arc.Next(buffer.data(), capacity); count > 0;
         count = arc.Next(buffer.data(), capacity)) {
        EXPECT_LE(count, capacity);
        walked.insert(walked.end(), buffer.begin(), buffer.begin() + count);
    }
    EXPECT_TRUE(arc.Walked());
    return walked;
}

// The same points from the closed form.
std::vector<PlanPoint> ClosedFormPoints(const ArcRunCase& c) {
    const double length = c.radius * std::fabs(c.sweep);
    const double sense = c.sweep > 0 ? 1.0 : -1.0;
    std::vector<PlanPoint> points;
    double along = c.first;
    if (c.first <= 1e-12) {
        points.push_back(ArcPoint(c.centre, c.radius, c.startBearing));
        along = c.step;
    }
    for (; along < length - 1e-9; along += c.step)
        points.push_back(ArcPoint(c.centre, c.radius, c.startBearing + sense * along / c.radius));
    points.push_back(ArcPoint(c.centre, c.radius, c.startBearing + c.sweep));
    return points;
}

const ArcRunCase kArcRunCases[] = {
    // 2 km at 5 m, far more than one buffer of 200 points.
    {"two kilometres clockwise", {5000.0, -3000.0}, 800.0, 0.3, 2000.0 / 800.0, 5.0, 3.2},
    {"two kilometres anticlockwise", {-200.0, 7000.0}, 800.0, 5.9, -2000.0 / 800.0, 5.0, 3.2},
    // Across bearing 0 both ways: the short way round, not the long one.
    {"through north clockwise", {10.0, 20.0}, 150.0, 6.0, 0.8, 2.0, 0.0},
    {"through north anticlockwise", {10.0, 20.0}, 150.0, 0.4, -0.8, 2.0, 0.0},
    {"first point past the start", {0.0, 0.0}, 40.0, 2.0, 1.0, 5.0, 4.999},
    {"step longer than the arc", {3.0, -4.0}, 15.0, 1.0, 0.2, 5.0, 0.0},
};

class ArcRunsCases : public ::testing::TestWithParam<ArcRunCase> {};

TEST_P(ArcRunsCases, EveryPointOfTheArcComesRunByRun) {
    const ArcRunCase& c = GetParam();
    const std::vector<PlanPoint> expected = ClosedFormPoints(c);
    // The buffer's 200 and a run far shorter give the same points.
    for (const int capacity : {200, 7}) {
        const std::vector<PlanPoint> walked = WalkInRuns(c, capacity);
        ASSERT_EQ(walked.size(), expected.size()) << c.what << ", runs of " << capacity;
        for (std::size_t k = 0; k < walked.size(); ++k) {
            EXPECT_NEAR(walked[k].y, expected[k].y, 1e-6) << c.what << " point " << k;
            EXPECT_NEAR(walked[k].x, expected[k].x, 1e-6) << c.what << " point " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Arcs, ArcRunsCases, ::testing::ValuesIn(kArcRunCases));

TEST(ArcRuns, TheTwoKilometreArcHasAllItsFourHundredPoints) {
    // 3.2, 8.2, ... 1998.2 along, then the end: 401, past a 200-point buffer.
    EXPECT_EQ(WalkInRuns(kArcRunCases[0], 200).size(), 401u);
}

TEST(ArcRuns, TheEndTangentFollowsTheWayOfTravel) {
    const PlanPoint centre{100.0, 100.0};
    // A quarter clockwise from north of the centre ends east of it heading south.
    ArcRuns clockwise(ArcPoint(centre, 10.0, 0.0), ArcPoint(centre, 10.0, kArcPi / 2), centre, 1.0, 0.0);
    EXPECT_NEAR(clockwise.EndTangent(), kArcPi, 1e-9);
    ArcRuns anticlockwise(ArcPoint(centre, 10.0, kArcPi / 2), ArcPoint(centre, 10.0, 0.0), centre, 1.0, 0.0);
    EXPECT_NEAR(anticlockwise.EndTangent(), 3 * kArcPi / 2, 1e-9);
}

TEST(ArcRuns, AStepOfNoLengthGivesTheEndsAlone) {
    const PlanPoint centre{0.0, 0.0};
    const PlanPoint start = ArcPoint(centre, 50.0, 0.1);
    const PlanPoint end = ArcPoint(centre, 50.0, 1.1);
    for (const double step : {0.0, -5.0, std::nan("")}) {
        ArcRuns arc(start, end, centre, step, 0.0);
        PlanPoint buffer[200];
        ASSERT_EQ(arc.Next(buffer, 200), 2) << step;
        EXPECT_DOUBLE_EQ(buffer[1].y, end.y);
        EXPECT_EQ(arc.Next(buffer, 200), 0);
    }
}

}  // namespace
