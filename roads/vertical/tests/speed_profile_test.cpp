// The heavy vehicle's run along the design levels: its steps checked against
// a hand calculation of the vehicle model, the lanes it suggests and the
// lanes handed on from the lane grid.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "vertical/speed_profile.h"

namespace {

struct Station {
    double chainage;
    // Empty for a section that exists on the road but has no design levels.
    std::optional<double> level;
};

// Sections in travel order, as the road's chainage walk gives them.
class StationRoute : public SpeedProfileRoute {
public:
    explicit StationRoute(std::vector<Station> stations) : m_stations(std::move(stations)) {}
    // A station without a level fails here like an unknown chainage, yet Step still walks over it.
    // That lets a test place a gap at the start of the road.
    bool Level(double chainage, double& level) override {
        for (const Station& s : m_stations)
            if (s.chainage == chainage && s.level) {
                level = *s.level;
                return true;
            }
        return false;
    }
    // Goes by list position and not by size, so stations listed from 200 to 0 give travel down the
    // chainages.
    bool Step(double& chainage) override {
        for (std::size_t i = 0; i + 1 < m_stations.size(); ++i)
            if (m_stations[i].chainage == chainage) {
                chainage = m_stations[i + 1].chainage;
                return true;
            }
        return false;
    }

private:
    std::vector<Station> m_stations;
};

// Stations every `step` metres from 0 to `to`, climbing at `grade` (a ratio)
// from level 100.
std::vector<Station> Climb(double step, double to, double grade) {
    std::vector<Station> s;
    // The small tolerance keeps the last station when a step that is not exact in binary adds up
    // to slightly more than `to`.
    for (double c = 0.0; c <= to + 1e-9; c += step)
        s.push_back({c, 100.0 + grade * c});
    return s;
}

// Weight, power, operating speed and speed reduction keep their defaults, on which the figures
// worked by hand rest. Changing a default changes those figures. An area of 0 is a vehicle without
// wind resistance.
SpeedProfileVehicle Truck(double initial, double area = 8.0) {
    SpeedProfileVehicle v;
    v.initialSpeed = initial;
    v.frontalArea = area;
    return v;
}

// Compares only as many points as are wanted, from the start of the run. A longer run passes, so
// the callers that care about its length check the size themselves.
void ExpectPoints(const std::vector<SpeedProfilePoint>& got, const std::vector<SpeedProfilePoint>& want,
                  const char* name) {
    ASSERT_GE(got.size(), want.size()) << name;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].chainage, want[i].chainage, 1e-9) << name << " point " << i;
        EXPECT_NEAR(got[i].speed, want[i].speed, 1e-6) << name << " point " << i;
        EXPECT_NEAR(got[i].grade, want[i].grade, 1e-9) << name << " point " << i;
    }
}

}  // namespace

// The expected speeds come from the model worked by hand (in Python, from the
// formulas alone): 44 t, 160 kW, 8 m2, 20 m steps.
TEST(SpeedProfile, ConstantGradeStepsMatchTheHandCalculation) {
    StationRoute route(Climb(20.0, 200.0, 0.06));
    const SpeedProfileRun run = SimulateSpeedProfile(Truck(60.0), true, route, 0.0, 0.0, 200.0);
    ExpectPoints(run.points,
                 {{0.0, 60.0, 0.0},
                  {20.0, 57.741162784100, 6.0},
                  {40.0, 55.423178787285, 6.0},
                  {60.0, 53.041487046349, 6.0},
                  {80.0, 50.591093430716, 6.0},
                  {100.0, 48.066585651488, 6.0}},
                 "6 % climb");
    // Stations 0 to 200 every 20 m make eleven points, of which the first six are compared.
    EXPECT_EQ(run.points.size(), 11u);
    EXPECT_FALSE(run.failedAt);
}

TEST(SpeedProfile, TravelDownTheChainagesClimbsTheSameWay) {
    // The same climb met from chainage 200 towards 0.
    std::vector<Station> down;
    // The level is 100 at chainage 200 and 101.2 at 180, so the road rises in the direction of
    // travel although the chainages fall.
    for (double c = 200.0; c >= -1e-9; c -= 20.0)
        down.push_back({c, 100.0 + 0.06 * (200.0 - c)});
    StationRoute route(down);
    // The first chainage is the upper end here, but the range is still given from low to high.
    const SpeedProfileRun run = SimulateSpeedProfile(Truck(60.0), true, route, 200.0, 0.0, 200.0);
    ExpectPoints(run.points, {{200.0, 60.0, 0.0}, {180.0, 57.741162784100, 6.0}, {160.0, 55.423178787285, 6.0}},
                 "downward travel");
    // With 56 as the minimum, 57.74 at chainage 180 is still above it and 55.42 at 160 is not. The
    // lane opens at 160 and, as the truck does not recover, runs to the last point at 0.
    const std::vector<SpeedLane> lanes = SuggestSpeedLanes(run.points, 56.0);
    ASSERT_EQ(lanes.size(), 1u);
    EXPECT_DOUBLE_EQ(lanes[0].from, 160.0);
    EXPECT_DOUBLE_EQ(lanes[0].to, 0.0);
    // Suggested lanes keep the order of travel, 160 to 0. Handing them on puts the lower chainage
    // first.
    const std::vector<SpeedLane> handed = TickedSpeedLanes({{true, lanes[0].from, lanes[0].to}});
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_DOUBLE_EQ(handed[0].from, 0.0);
    EXPECT_DOUBLE_EQ(handed[0].to, 160.0);
}

TEST(SpeedProfile, EdgeCases) {
    struct Case {
        const char* name;
        std::vector<Station> stations;
        SpeedProfileVehicle vehicle;
        bool wind;
        double first, start, end;
        // Only the leading points of the run; the whole number of points is in count.
        std::vector<SpeedProfilePoint> want;
        std::size_t count;
    };
    // Stations 0 to 60 with one at -20 put before them that has no level. The run asked to start
    // at -20 begins at 0 instead, with the initial speed and grade 0, and has four points.
    std::vector<Station> gap = Climb(20.0, 60.0, 0.06);
    gap.insert(gap.begin(), Station{-20.0, std::nullopt});
    // The stall shows how a run ends early: at 30 % the truck falls from 30 to 7.57 km/h in 10 m
    // and is at 0 by chainage 20. That point is kept and the remaining stations up to 290 are not
    // visited.
    const std::vector<Case> cases = {
        {"a vehicle that stalls ends on a point of speed 0", Climb(10.0, 290.0, 0.3), Truck(30.0), true, 0.0, 0.0,
         290.0, {{0.0, 30.0, 0.0}, {10.0, 7.572511007968, 30.0}, {20.0, 0.0, 30.0}}, 3},
        {"a first chainage without levels gives no point", gap, Truck(60.0), true, -20.0, -20.0, 60.0,
         {{0.0, 60.0, 0.0}, {20.0, 57.741162784100, 6.0}}, 4},
        {"no wind resistance", Climb(20.0, 40.0, 0.06), Truck(60.0, 0.0), false, 0.0, 0.0, 40.0,
         {{0.0, 60.0, 0.0}, {20.0, 57.818162761576, 6.0}, {40.0, 55.576994541249, 6.0}}, 3},
        {"chainages past the range end the run", Climb(20.0, 200.0, 0.06), Truck(60.0), true, 0.0, 0.0, 50.0,
         {{0.0, 60.0, 0.0}, {20.0, 57.741162784100, 6.0}, {40.0, 55.423178787285, 6.0}}, 3},
    };
    for (const Case& c : cases) {
        StationRoute route(c.stations);
        const SpeedProfileRun run = SimulateSpeedProfile(c.vehicle, c.wind, route, c.first, c.start, c.end);
        ExpectPoints(run.points, c.want, c.name);
        EXPECT_EQ(run.points.size(), c.count) << c.name;
    }
}

// The lane opens at 10, where 7.57 is below 25, and is still open when the run ends. It closes on
// the last point, chainage 20, and not at the end of the range, 290.
TEST(SpeedProfile, StalledVehicleGetsALaneToWhereItStopped) {
    StationRoute route(Climb(10.0, 290.0, 0.3));
    const SpeedProfileRun run = SimulateSpeedProfile(Truck(30.0), true, route, 0.0, 0.0, 290.0);
    const std::vector<SpeedLane> lanes = SuggestSpeedLanes(run.points, 25.0);
    ASSERT_EQ(lanes.size(), 1u);
    EXPECT_DOUBLE_EQ(lanes[0].from, 10.0);
    EXPECT_DOUBLE_EQ(lanes[0].to, 20.0);
}

// The initial speed may lie above the operating speed of 100 and is reported as given. From the
// second point on the speed is held to 100, even on a 4 % descent.
TEST(SpeedProfile, SpeedAboveOperatingIsOnlyTheFirstPoint) {
    StationRoute route(Climb(20.0, 400.0, -0.04));
    const SpeedProfileRun run = SimulateSpeedProfile(Truck(110.0), true, route, 0.0, 0.0, 400.0);
    // Makes sure the loop below has points to check.
    ASSERT_GT(run.points.size(), 2u);
    EXPECT_DOUBLE_EQ(run.points[0].speed, 110.0);
    for (std::size_t i = 1; i < run.points.size(); ++i)
        EXPECT_LE(run.points[i].speed, 100.0 + 1e-9) << "point " << i;
    EXPECT_NEAR(run.points.back().speed, 100.0, 1e-9);
}

TEST(SpeedProfile, LaneWhereTheSpeedFallsBelowOperatingLessReduction) {
    // 6 % for a kilometre then level: below 80 km/h from chainage 250 on.
    std::vector<Station> s;
    // The level rises to 160 at chainage 1000 and stays there, because std::min stops the climb.
    for (double c = 0.0; c <= 2000.0; c += 50.0)
        s.push_back({c, 100.0 + 0.06 * std::min(c, 1000.0)});
    StationRoute route(s);
    SpeedProfileVehicle truck = Truck(100.0);
    const SpeedProfileRun run = SimulateSpeedProfile(truck, true, route, 0.0, 0.0, 2000.0);
    // 2000 m in steps of 50 m is 40 steps and 41 points, so index 4 is chainage 200 and index 5 is
    // chainage 250.
    ASSERT_EQ(run.points.size(), 41u);
    EXPECT_NEAR(run.points[4].speed, 82.961014, 1e-6);
    EXPECT_NEAR(run.points[5].speed, 78.321952, 1e-6);
    // The minimum is 100 less 20, or 80 km/h. It is crossed between 82.96 at 200 and 78.32 at 250,
    // and a lane starts at the first point at or below it, with no interpolation between the two.
    const std::vector<SpeedLane> lanes =
        SuggestSpeedLanes(run.points, truck.operatingSpeed - truck.speedReduction);
    ASSERT_EQ(lanes.size(), 1u);
    EXPECT_DOUBLE_EQ(lanes[0].from, 250.0);
    EXPECT_DOUBLE_EQ(lanes[0].to, 2000.0);
}

// The 80 at chainage 10 equals the minimum and opens a lane, which ends at 30, the first point
// above it. The second opens at 40 and, still open at the end, closes at the last point, 50.
TEST(SpeedProfile, SuggestedLanesOpenAtOrBelowTheMinimumAndCloseAbove) {
    const std::vector<SpeedProfilePoint> points = {
        {0, 90, 0}, {10, 80, 0}, {20, 70, 0}, {30, 85, 0}, {40, 60, 0}, {50, 79.9, 0}};
    const std::vector<SpeedLane> lanes = SuggestSpeedLanes(points, 80.0);
    ASSERT_EQ(lanes.size(), 2u);
    EXPECT_DOUBLE_EQ(lanes[0].from, 10.0);
    EXPECT_DOUBLE_EQ(lanes[0].to, 30.0);
    EXPECT_DOUBLE_EQ(lanes[1].from, 40.0);
    EXPECT_DOUBLE_EQ(lanes[1].to, 50.0);
    // The slowest point is 60, so a minimum of 50 gives no lane at all.
    EXPECT_TRUE(SuggestSpeedLanes(points, 50.0).empty());
}

// A row with both chainages empty ends the list even when it is not ticked, so the ticked 700 to
// 800 after it is dropped. An unticked row with chainages, 400 to 500, is only passed over.
TEST(SpeedProfile, TickedLanesStopAtTheFirstRowWithoutChainages) {
    const std::optional<double> none;
    // A lane at chainage 0 is a lane; a chainage not entered reads as 0.
    const std::vector<SpeedLane> lanes = TickedSpeedLanes({{true, 300, 120},
                                                           {false, 400, 500},
                                                           {true, -60, 0},
                                                           {true, 0, 0},
                                                           {true, none, 40},
                                                           {false, none, none},
                                                           {true, 700, 800}});
    // The ends come out in rising order, 300 and 120 as 120 to 300, while the lanes themselves
    // keep the order of their rows.
    const std::vector<std::pair<double, double>> want = {{120, 300}, {-60, 0}, {0, 0}, {0, 40}};
    ASSERT_EQ(lanes.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_DOUBLE_EQ(lanes[i].from, want[i].first) << i;
        EXPECT_DOUBLE_EQ(lanes[i].to, want[i].second) << i;
    }
}

TEST(SpeedProfile, ChecksBeforeTheRun) {
    struct Case {
        const char* name;
        double power, weight, start, end;
        SpeedProfileCheck want;
    };
    // Each failing case has one thing wrong, so the answer does not depend on which check comes
    // first. Equal ends count as a bad range just as reversed ones do.
    const Case cases[] = {
        {"ordinary", 160, 44, 0, 100, SpeedProfileCheck::Ok},
        {"no power", 0, 44, 0, 100, SpeedProfileCheck::NoPowerRatio},
        {"no weight", 160, 0, 0, 100, SpeedProfileCheck::NoPowerRatio},
        {"equal ends", 160, 44, 100, 100, SpeedProfileCheck::BadRange},
        {"ends reversed", 160, 44, 100, 50, SpeedProfileCheck::BadRange},
    };
    for (const Case& c : cases) {
        SpeedProfileVehicle v;
        v.power = c.power;
        v.weight = c.weight;
        EXPECT_EQ(CheckSpeedProfile(v, c.start, c.end), c.want) << c.name;
    }
    // Whether wind counts follows from the frontal area.
    EXPECT_TRUE(SpeedProfileHasWind(Truck(60.0, 8.0)));
    EXPECT_FALSE(SpeedProfileHasWind(Truck(60.0, 0.0)));
}
