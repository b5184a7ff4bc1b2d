// The speed profile over a road's sections: the settings of its design file,
// the levels of layer 128 on either carriageway in the travel direction, and
// the first page's run with its messages.

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "database/points/database_utilities.h"
#include "vertical/speed_profile_road.h"
#include "vertical_fixture.h"

namespace {

// Levels every 16 m climbing 1 m a step, exact in the section file's
// single precision; the left carriageway 20 m lower on a dual road.
struct ClimbSection {
    double chainage;
    double left;
    // The right side climbs 2 m a step, twice the left's 1 m, so over 16 m the grades are 12.5 %
    // and 6.25 %. A run on the wrong carriageway therefore shows in its grades and speeds, not
    // just in its levels.
    double right;
};

// A count of 12 gives chainages 0 to 176, the left rising from 80 to 91 and the right from 100 to
// 122. The tests count their expected points from these numbers.
std::vector<ClimbSection> ClimbSections(int count) {
    std::vector<ClimbSection> s;
    for (int i = 0; i < count; ++i)
        s.push_back({16.0 * i, 80.0 + i, 100.0 + 2.0 * i});
    return s;
}

// The same levels as the run meets them, for the vehicle model alone.
class ListRoute : public SpeedProfileRoute {
public:
    explicit ListRoute(std::vector<std::pair<double, double>> stations) : m_stations(std::move(stations)) {}
    // Chainages are compared exactly. That holds because the walk hands back only values taken
    // from this same list, and the multiples of 16 have no rounding in them.
    bool Level(double chainage, double& level) override {
        for (const auto& [c, l] : m_stations)
            if (c == chainage) {
                level = l;
                return true;
            }
        return false;
    }
    // The order of the list is the direction of travel, so a reversed list walks down the
    // chainages. The last station and a chainage not in the list both return false and leave the
    // argument as it was.
    bool Step(double& chainage) override {
        for (std::size_t i = 0; i + 1 < m_stations.size(); ++i)
            if (m_stations[i].first == chainage) {
                chainage = m_stations[i + 1].first;
                return true;
            }
        return false;
    }

private:
    std::vector<std::pair<double, double>> m_stations;
};

}  // namespace

// The tests store a road's sections, run the profile through the road database and compare it with
// the same vehicle run over a ListRoute. The vehicle model is common to both sides, so a
// difference points to the walk, the levels read or the range.
class SpeedProfileRoadTest : public VerticalTest {
protected:
    void SetUp() override {
        VerticalTest::SetUp();
        WriteDesign(1, "[Vazuv]\nRange=0,0\n");
    }
    // The sections' layer 128 as level generation writes it; the road left open.
    static void StoreLevels(const std::vector<ClimbSection>& sections, bool dual) {
        dbfRoadInit(1, 1);
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (const ClimbSection& s : sections) {
            CHGBASE record{};
            ASSERT_NE(dbfInsertChainage(s.chainage, &record), 0u);
            auto section = std::make_unique<XSECTION>();
            // The new section is told its capacity before the first offset is added to it.
            section->capacity = kSectionCapacity;
            section->chainage = s.chainage;
            // A dual road keeps its levels at offsets -1 and 1, a single road one level at offset
            // 0. The single road takes the left values, which is why its expected list is built
            // from them too.
            if (dual) {
                ASSERT_EQ(dbfAddOffsetElevation(-1, s.left, 0, 0, section.get()), 1);
                ASSERT_EQ(dbfAddOffsetElevation(1, s.right, 0, 0, section.get()), 1);
            } else {
                ASSERT_EQ(dbfAddOffsetElevation(0, s.left, 0, 0, section.get()), 1);
            }
            ASSERT_EQ(dbfStoreSect(s.chainage, 128, section.get()), 1);
        }
    }
    // Only the initial speed is set and the rest of the vehicle keeps its defaults. Settings(0, 0,
    // 0, 0).vehicle is thus the very vehicle of the road's run, whatever range that run had.
    static SpeedProfileSettings Settings(double start, double end, int carriageway, int drive) {
        SpeedProfileSettings s;
        s.startChg = start;
        s.endChg = end;
        s.vehicle.initialSpeed = 70.0;
        s.carriageway = carriageway;
        s.drive = drive;
        return s;
    }
    static void ExpectSame(const std::vector<SpeedProfilePoint>& got, const std::vector<SpeedProfilePoint>& want) {
        // The sizes must agree before the loop, which indexes both lists by the length of the
        // wanted one.
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_DOUBLE_EQ(got[i].chainage, want[i].chainage) << i;
            EXPECT_NEAR(got[i].speed, want[i].speed, 1e-9) << i;
            EXPECT_NEAR(got[i].grade, want[i].grade, 1e-9) << i;
        }
    }
};

// Carriageway 1 is asked for on purpose: with dual false the choice has no effect, and the run
// still goes up the chainages with Direction 0. On a dual road the same pair, 1 and 0, runs down.
TEST_F(SpeedProfileRoadTest, SingleRoadRunsUpTheChainagesOnItsLevels) {
    const std::vector<ClimbSection> sections = ClimbSections(12);
    StoreLevels(sections, false);
    std::vector<SpeedProfilePoint> points;
    // Ends between sections: the last within the range is the last point.
    ASSERT_TRUE(RunRoadSpeedProfile(Settings(10.0, 150.0, 1, 0), false, points));
    std::vector<std::pair<double, double>> meets;
    for (const ClimbSection& s : sections)
        meets.push_back({s.chainage, s.left});
    // All twelve stations go into the list and the limits 10 and 150 do the cutting, so the
    // expected run starts at 16 and ends at 144.
    ListRoute route(meets);
    SpeedProfileVehicle vehicle = Settings(0, 0, 0, 0).vehicle;
    ExpectSame(points, SimulateSpeedProfile(vehicle, true, route, 16.0, 10.0, 150.0).points);
    ASSERT_FALSE(points.empty());
    EXPECT_DOUBLE_EQ(points.front().chainage, 16.0);
    EXPECT_DOUBLE_EQ(points.back().chainage, 144.0);
    // The run also stores its settings. The fallbacks -1 and 0 differ from the values expected, so
    // a key that was not written fails the check.
    EXPECT_EQ(dbfGetRoadDefaultInt("SpeedProfile", "Direction", -1), 0);
    EXPECT_DOUBLE_EQ(dbfGetRoadDefaultDouble("SpeedProfile", "EndChg", 0), 150.0);
}

// A damaged section file whose chain turns back (the section after 80 named
// as 48): the walk ends there, where the run went round 48 to 80 for ever.
TEST_F(SpeedProfileRoadTest, AChainTurningBackEndsTheWalk) {
    StoreLevels(ClimbSections(12), false);
    auto number = [](double chainage) { return dbfFindChainage(chainage, 1); };
    const unsigned at48 = number(48), at80 = number(80), at112 = number(112), at144 = number(144);
    // A record number of 0 means the chainage was not found, and the links below need four real
    // records.
    ASSERT_TRUE(at48 && at80 && at112 && at144);
    // The link of a record pointed elsewhere; its sound value handed back.
    auto damage = [](unsigned at, bool next, unsigned to) {
        CHGBASE record{};
        EXPECT_EQ(dbfGrabChg(at, &record), 1);
        std::uint32_t& link = next ? record.next : record.previous;
        const std::uint32_t was = link;
        link = to;
        EXPECT_EQ(dbfStoreChg(at, &record), 1);
        return was;
    };

    // Up the chainages the section after 80 named as 48.
    const unsigned after80 = damage(at80, true, at48);
    // The last argument is the direction, 0 up the chainages and 1 down, as the steps below show.
    RoadLevelRoute up(false, false, 0);
    double c = 64.0;
    ASSERT_TRUE(up.Step(c));
    EXPECT_DOUBLE_EQ(c, 80.0);
    // The link from 80 now leads to 48, which lies behind the travel, so the step reports the end
    // of the road instead of moving.
    EXPECT_FALSE(up.Step(c));
    std::vector<SpeedProfilePoint> points;
    ASSERT_TRUE(RunRoadSpeedProfile(Settings(0.0, 176.0, 0, 0), false, points));
    // The sections 0, 16, 32, 48, 64 and 80 make six points. The run still succeeds, as it has
    // sections enough before the break.
    ASSERT_EQ(points.size(), 6u);
    EXPECT_DOUBLE_EQ(points.back().chainage, 80.0);
    // The chain is made whole first, so that the downward walk meets one wrong link only.
    damage(at80, true, after80);

    // Down them the section before 112 named as 144.
    damage(at112, false, at144);
    RoadLevelRoute down(false, false, 1);
    c = 128.0;
    ASSERT_TRUE(down.Step(c));
    EXPECT_DOUBLE_EQ(c, 112.0);
    // Going down, a link to 144 from 112 leads back up, and the walk ends there by the same rule.
    EXPECT_FALSE(down.Step(c));
}

// The travel goes down the chainages when carriageway and drive differ and up them when they are
// equal, while the carriageway alone picks the levels. The four cases cover each pair.
TEST_F(SpeedProfileRoadTest, DualRoadRunsOnTheChosenCarriagewayInItsDirection) {
    const std::vector<ClimbSection> sections = ClimbSections(12);
    StoreLevels(sections, true);
    struct Case {
        const char* name;
        int carriageway, drive;
        bool right, down;
    };
    const Case cases[] = {
        {"left carriageway, drive on the left", 0, 0, false, false},
        {"right carriageway, drive on the left", 1, 0, true, true},
        {"left carriageway, drive on the right", 0, 1, false, true},
        {"right carriageway, drive on the right", 1, 1, true, false},
    };
    for (const Case& c : cases) {
        std::vector<SpeedProfilePoint> points;
        // The range ends at 170, so section 176 stays out and eleven points remain, 0 to 160. A
        // downward run therefore starts at 160.
        ASSERT_TRUE(RunRoadSpeedProfile(Settings(0.0, 170.0, c.carriageway, c.drive), true, points)) << c.name;
        std::vector<std::pair<double, double>> meets;
        for (const ClimbSection& s : sections)
            meets.push_back({s.chainage, c.right ? s.right : s.left});
        // Reversing the list turns the climb into a descent for the model, since it takes its
        // grades in the order met.
        if (c.down)
            std::reverse(meets.begin(), meets.end());
        ListRoute route(meets);
        // ExpectSame names only the index of a point, so the trace adds which case failed.
        SCOPED_TRACE(c.name);
        ExpectSame(points,
                   SimulateSpeedProfile(Settings(0, 0, 0, 0).vehicle, true, route, c.down ? 160.0 : 0.0, 0.0, 170.0)
                       .points);
        EXPECT_EQ(dbfGetRoadDefaultInt("SpeedProfile", "Direction", -1), c.down ? 1 : 0);
    }
}

TEST_F(SpeedProfileRoadTest, MessagesOfTheFirstPage) {
    StoreLevels(ClimbSections(6), false);
    struct Case {
        const char* name;
        double power, area, start, end;
        // The return value expected: true for the warning, which lets the run go on, and false for
        // the messages that stop it.
        bool movesOn;
        const char* message;
    };
    // Sections lie at 0, 16, 32 and so on to 80. The range 30 to 40 holds only 32, and a single
    // section gives no profile.
    const Case cases[] = {
        {"no frontal area: a warning, then the run", 160, 0, 0, 80, true, "Wind resistance will therefore be ignored"},
        {"no power", 0, 8, 0, 80, false, "The Weight/Power ratio may not be Zero"},
        {"empty range", 160, 8, 40, 40, false, "Invalid chainage range specified"},
        {"one section in range", 160, 8, 30, 40, false,
         "No speed profile possible. Specify the correct chainage range"},
    };
    for (const Case& c : cases) {
        uiClearAnswers();
        // Each case shows one message box, and the queued OK answers it.
        uiQueueAnswer(IDOK);
        SpeedProfileSettings s = Settings(c.start, c.end, 0, 0);
        s.vehicle.power = c.power;
        s.vehicle.frontalArea = c.area;
        std::vector<SpeedProfilePoint> points;
        EXPECT_EQ(RunRoadSpeedProfile(s, false, points), c.movesOn) << c.name;
        EXPECT_EQ(MessagesShown(c.message), 1) << c.name;
    }
}

// Numbers beyond a limit are held at the nearest one: 500 becomes 120, 5 becomes 20, -3 becomes 1
// and 1e300 becomes 100. What is no number, or no valid choice, takes its default instead.
TEST_F(SpeedProfileRoadTest, StoredSettingsAreHeldWithinTheirLimits) {
    WriteDesign(1,
                "[Vazuv]\nRange=0,0\n[SpeedProfile]\nEndChg=450.5\nInitialSpeed=500\nSpeedReduction=nan\n"
                "OperatingSpeed=5\nPower=80.25\nWeight=-3\nFrontalArea=1e300\nCarriageway=7\nDrive=1\n");
    // The file has no start chainage, so the argument 12 is used. It does have an end, and 450.5
    // wins over the argument 900.
    const SpeedProfileSettings s = LoadSpeedProfileSettings(12.0, 900.0);
    EXPECT_DOUBLE_EQ(s.startChg, 12.0);
    EXPECT_DOUBLE_EQ(s.endChg, 450.5);
    EXPECT_DOUBLE_EQ(s.vehicle.initialSpeed, 120.0);
    EXPECT_DOUBLE_EQ(s.vehicle.speedReduction, 20.0);
    EXPECT_DOUBLE_EQ(s.vehicle.operatingSpeed, 20.0);
    EXPECT_DOUBLE_EQ(s.vehicle.power, 80.25);
    EXPECT_DOUBLE_EQ(s.vehicle.weight, 1.0);
    EXPECT_DOUBLE_EQ(s.vehicle.frontalArea, 100.0);
    // Carriageway 7 goes to 0, not to the nearer choice 1.
    EXPECT_EQ(s.carriageway, 0);
    EXPECT_EQ(s.drive, 1);

    SaveSpeedProfileSettings(s);
    // Loaded with 0 and 0 as fallbacks, so the 450.5 can only come from what was saved.
    const SpeedProfileSettings back = LoadSpeedProfileSettings(0.0, 0.0);
    EXPECT_DOUBLE_EQ(back.endChg, 450.5);
    EXPECT_DOUBLE_EQ(back.vehicle.power, 80.25);
    // The direction is worked out on saving: carriageway 0 with drive 1 differ, which means down
    // the chainages.
    EXPECT_EQ(dbfGetRoadDefaultInt("SpeedProfile", "Direction", -1), 1);
}
