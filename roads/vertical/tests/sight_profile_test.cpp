// The sight distance profile on roads written into the section file: the
// distances hand-worked position by position, their harmonic mean, the
// listing, the ends of the road and of the range, a dual road's chosen
// carriageway, and the settings taken through the dialog.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/defaults.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "platform/ui/modal_answers.h"
#include "sight_distance_fixture.h"
#include "vertical/sight_distance.h"

namespace sight_profile_test {

struct Measured {
    double chainage;
    int distance;
    bool operator==(const Measured&) const = default;
};

std::vector<Measured> Distances(UI_LIST& list) {
    std::vector<Measured> measured;
    for (UI_ELEMENT* e = list.First(); e != nullptr; e = e->Next())
        measured.push_back({static_cast<HSightEle*>(e)->chainage, static_cast<HSightEle*>(e)->group});
    return measured;
}

std::string Row(double chainage, int distance, const char* fail = nullptr) {
    char text[96];
    std::snprintf(text, sizeof text, "   %11.3f %11d%s%s", chainage, distance, fail ? "    " : "",
                  fail ? fail : "");
    return text;
}

// A straight flat road along x from 0 to 400 at level 100, a section every
// 10 m on the batter layer (1) over a ground layer (2), checked every 20 m,
// measured every 50 m, the eye 1.5 m and the object 0.25 m up on the centre
// line. Walls 5 m high at 10, 80 and 300 hide what lies beyond them; a rise
// of 0.8 m at 160 lets the high eye going up see over it but not the one
// coming back to the low object; chainage 100 has no ground section.
class ProfileRoadTest : public SightRoadTest {
protected:
    void SetUp() override {
        SightRoadTest::SetUp();
        coreSetJobDefault("HorizCurve", "Coord", "0,20,3,3,50,1,20,0");
        for (int c = 0; c <= 400; c += 10) {
            const double rise = c == 10 || c == 80 || c == 300 ? 5 : c == 160 ? 0.8 : 0;
            Lay(c, 5000 + c, 1000, 100 + rise, {{-10, 0}, {0, 0}, {10, 0}}, 1);
            if (c != 100)
                Lay(c, 5000 + c, 1000, 99.5, {{-20, 0}, {0, 0}, {20, 0}}, 2);
        }
        m_check.LoadSettings();
        SightDistSettings& s = m_check.Settings();
        s.batterLayer = 1;
        s.baseLayer = 2;
        s.leftReserve = -20;
        s.rightReserve = 20;
        s.eyeHeight = 1.5;
        s.eyeOffset = 0;
        s.objectHeight = 0.25;
        s.objectOffset = 0;
        s.measurementInterval = 50;
        m_check.SetInterval(20);
    }
    double Measure(UI_LIST& list, double first, double last) {
        const SightDistSettings& s = m_check.Settings();
        return m_check.HarmonicMeanVisibility(&list, first, last, 20, s.batterLayer, s.eyeHeight, s.eyeOffset,
                                              s.objectHeight, s.objectOffset);
    }
    // The listing's rows after its heading.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const std::string& line : ReportLines())
            if (line.rfind("   ", 0) == 0 && line.find("Chainage") == std::string::npos &&
                line.find("---") == std::string::npos)
                rows.push_back(line);
        return rows;
    }
    CSightDistance m_check;
};

// 0: the wall at 10 hides the first target (20). 50: seen to the wall's top
// at 80, hidden beyond. 100: no ground section, no sight. 150: the eye
// coming back from 180 cannot see over the rise at 160. 200: seen to 290,
// hidden beyond the wall at 300. The zeros make the harmonic mean 0.
TEST_F(ProfileRoadTest, FirstTargetsHiddenMeasureNothingAndTheMeanIsZero) {
    UI_LIST list;
    EXPECT_EQ(Measure(list, 0, 200), 0);
    const std::vector<Measured> expected = {{0, 0}, {50, 30}, {100, 0}, {150, 10}, {200, 90}};
    EXPECT_EQ(Distances(list), expected);
    const std::vector<std::string> rows = {Row(0, 0, " A.V"), Row(50, 30, " A.V"), Row(100, 0, ""),
                                           Row(150, 10, " D.V"), Row(200, 90, " A.V")};
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(MessagesShown("Not enough data on base layer at chainage 100.0"), 1);
}

// 150, the range's first position, aims first at 170 (the check interval
// on), then 190: the eye coming back from there cannot see over the rise,
// 20. 200: 90. 250: seen to the wall's top at 300, 50. 300: from the wall's
// top the road is seen down to 390, the last target before the road's end,
// 90. 350: to the road's end, 50.
TEST_F(ProfileRoadTest, HarmonicMeanOfTheDistancesListed) {
    const double visi = m_check.SightProfile(150, 350);
    EXPECT_NEAR(visi, 5 / (1 / 20.0 + 1 / 90.0 + 1 / 50.0 + 1 / 90.0 + 1 / 50.0), 1e-9);
    const std::vector<std::string> expected = {"   Chainage Range: 150.000 - 350.000",
                                               "",
                                               "      Chainage Sight Distance Fail",
                                               "      -------- -------------- ----",
                                               Row(150, 20, " D.V"),
                                               Row(200, 90, " A.V"),
                                               Row(250, 50, " A.V"),
                                               Row(300, 90),
                                               Row(350, 50),
                                               "  VISI = 44.554 m",
                                               ""};
    EXPECT_EQ(ReportLines(), expected);
}

TEST_F(ProfileRoadTest, RangeEnds) {
    const struct {
        const char* name;
        double first, last;
        std::vector<Measured> measured;
        double visi;
    } cases[] = {
        // Its targets 370 and 390; the next lies beyond the road.
        {"a single position seeing to the road's end", 350, 350, {{350, 40}}, 40},
        {"the first target hidden", 0, 0, {{0, 0}}, 0},
        {"a range beyond the road: its last chainage", 500, 600, {{400, 0}}, 0},
    };
    for (const auto& c : cases) {
        UI_LIST list;
        EXPECT_NEAR(Measure(list, c.first, c.last), c.visi, 1e-9) << c.name;
        EXPECT_EQ(Distances(list), c.measured) << c.name;
    }
}

// A stored step of 0 measures as the fresh line's 50 m, where it stood on
// its first position for ever.
TEST_F(ProfileRoadTest, MeasurementIntervalOfNothingTakesItsDefault) {
    m_check.Settings().measurementInterval = 0;
    UI_LIST list;
    EXPECT_EQ(Measure(list, 0, 200), 0);
    EXPECT_EQ(Distances(list).size(), 5u);
    EXPECT_EQ(Distances(list).back(), (Measured{200, 90}));
}

TEST_F(ProfileRoadTest, VisibilityOfOneTargetAndItsFailure) {
    const struct {
        double position, target;
        int visible;
        short failure;
    } cases[] = {
        {0, 0, 1, 0},     {0, 20, 0, 2},     {50, 80, 1, 0},   {50, 100, 0, 2},
        {150, 160, 1, 0}, {150, 180, 0, -2}, {100, 120, 0, 0}, {300, 390, 1, 0},
    };
    for (const auto& c : cases) {
        double at = c.position, to = c.target;
        CHGBASE position{}, target{};
        ASSERT_EQ(dbfGrabChg(dbfFindChainage(at, 0), &position), 1);
        ASSERT_EQ(dbfGrabChg(dbfFindChainage(to, 0), &target), 1);
        short failure = 9;
        EXPECT_EQ(m_check.IsVisible(position, target, 1, 1.5, 0, 0.25, 0, 0, failure), c.visible)
            << c.position << " to " << c.target;
        EXPECT_EQ(failure, c.failure) << c.position << " to " << c.target;
    }
}

// Escape ends the range with no result to hand on.
TEST_F(ProfileRoadTest, EscapeEndsTheRange) {
    m_cad->SetAbortFlag(true);
    EXPECT_EQ(m_check.SightProfile(150, 350), -1);
    m_cad->SetAbortFlag(false);
    EXPECT_TRUE(Rows().empty());
}

// Chainages a tenth off the metre: 64.1 - 24.1 falls just short of 40.
TEST_F(SightRoadTest, DistanceOfWholeMetresBetweenChainagesOffTheMetre) {
    for (double c = 24.1; c < 65; c += 10)
        Lay(c, 5000 + c, 1000, 100, {{-10, 0}, {0, 0}, {10, 0}});
    CSightDistance check;
    check.LoadSettings();
    check.Settings().baseLayer = 0;
    UI_LIST list;
    EXPECT_EQ(check.HarmonicMeanVisibility(&list, 0, 0, 10, 1, 1.5, 0, 0.25, 0), 40);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(static_cast<HSightEle*>(list.First())->group, 40);
}

// A flat road from 0 to 200 with a block 5 m high from offset +3 outwards at
// 120. Eye and object 5 m to the positive side: the sight going up the
// chainages runs through the block, the one coming back passes beside it
// 5 m the other way; to the negative side the other way round. Crossing
// over the centre line both pass beside the block to 140; aiming at 160
// the sight coming back, from 101.5 at -5 down to 100.25 at +5, passes
// offset 3 at 112 at 100.5, under the ramp that joins the sections' points
// there (101 at 112).
TEST_F(SightRoadTest, EyeAndObjectOffsetsPutEachDirectionsSightOnItsOwnSide) {
    for (int c = 0; c <= 200; c += 10) {
        const double block = c == 120 ? 5 : 0;
        Lay(c, 5000 + c, 1000, 100, {{-10, 0}, {0, 0}, {2.9, 0}, {3, block}, {10, block}});
    }
    const struct {
        double eyeOffset, objectOffset;
        int visible;
        short failure;
        int distance;
        const char* fail;
    } cases[] = {
        {5, 5, 0, 2, 20, " A.V"},
        {-5, -5, 0, -2, 20, " D.V"},
        {5, -5, 1, 0, 40, " D.V"},
        {0, 0, 1, 0, 100, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.eyeOffset << "," << c.objectOffset);
        CSightDistance check;
        check.LoadSettings();
        check.Settings().baseLayer = 0;
        double at = 100, to = 140;
        CHGBASE position{}, target{};
        ASSERT_EQ(dbfGrabChg(dbfFindChainage(at, 0), &position), 1);
        ASSERT_EQ(dbfGrabChg(dbfFindChainage(to, 0), &target), 1);
        short failure = 9;
        EXPECT_EQ(check.IsVisible(position, target, 1, 1.5, c.eyeOffset, 0.25, c.objectOffset, 0, failure),
                  c.visible);
        EXPECT_EQ(failure, c.failure);

        const std::size_t before = ReportLines().size();
        UI_LIST list;
        EXPECT_EQ(check.HarmonicMeanVisibility(&list, 100, 100, 20, 1, 1.5, c.eyeOffset, 0.25, c.objectOffset),
                  c.distance);
        ASSERT_EQ(list.Count(), 1);
        EXPECT_EQ(static_cast<HSightEle*>(list.First())->group, c.distance);
        const std::vector<std::string> lines = ReportLines();
        EXPECT_NE(std::find(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end(),
                            Row(100, c.distance, c.fail)),
                  lines.end());
    }
}

TEST_F(SightRoadTest, RoadWithoutChainagesIsNoDesign) {
    CSightDistance check;
    check.LoadSettings();
    UI_LIST list;
    EXPECT_EQ(check.HarmonicMeanVisibility(&list, 0, 100, 10, 1, 1.5, 0, 0.25, 0), -1);
    EXPECT_EQ(MessagesShown("You must have a complete road design in order to run this function."), 1);
    EXPECT_EQ(list.Count(), 0);
}

// A dual road whose right carriageway (from the break at +2) rises 5 m at
// 50: measured from the chosen carriageway's break point, the left sees to
// the road's end, the right only to 40.
TEST_F(SightRoadTest, DualRoadMeasuresFromTheChosenCarriagewaysBreak) {
    for (int c = 0; c <= 100; c += 10) {
        tStoreChainage(c, 5000 + c, 1000);
        auto section = tEmptySection(c);
        const double right = c == 50 ? 105 : 100;
        dbfAddOffsetElevation(-12, 100, 0, 0, section.get());
        dbfAddOffsetElevation(-2, 100, 0, static_cast<char>(-101), section.get());
        dbfAddOffsetElevation(2, right, 0, static_cast<char>(101), section.get());
        dbfAddOffsetElevation(12, right, 0, 0, section.get());
        ASSERT_EQ(dbfStoreSect(c, 1, section.get()), 1);
    }
    for (const auto& [checkOn, visi] : {std::pair{0, 100.0}, std::pair{1, 40.0}}) {
        CSightDistance check;
        check.LoadSettings();
        check.SetDual(1);
        check.Settings().checkOn = checkOn;
        check.Settings().baseLayer = 0;
        UI_LIST list;
        EXPECT_EQ(check.HarmonicMeanVisibility(&list, 0, 0, 20, 1, 1.5, 0, 0.25, 0), visi) << checkOn;
    }
}

// The settings through the dialog in the profile's mode, the road opened
// afresh from its file, the check interval from the coordination line.
TEST_F(ProfileRoadTest, PreparedThroughTheDialogThenMeasuredOnTheReopenedRoad) {
    coreSetJobDefault("Vazuv", "SightDist", "300,1.5,0.25,0,0,7,8,0,0,1,0,SIGHT,2,-20,20,50,0");
    {
        CSightDistance cancelled;
        uiQueueAnswer(IDCANCEL);
        EXPECT_EQ(cancelled.PrepareProfile(), 0);
    }
    CSightDistance check;
    uiQueueAnswer(IDOK, "type 1794 100");
    uiQueueAnswer(IDYES);  // the road's changes saved before it is opened again
    ASSERT_EQ(check.PrepareProfile(), 1);
    EXPECT_EQ(check.Settings().measurementInterval, 100);
    EXPECT_TRUE(dbfRoadIsOpen());
    check.ReportSettings();
    const std::vector<std::string> settings = {"  Eye position           : height=1.500 m, offset=0.000",
                                               "  Object position        : height=0.250 m, offset=0.000",
                                               "  Check Interval         : 20 m", ""};
    EXPECT_EQ(ReportLines(), settings);
    // 0, 100 and 200 as measured every 50 m.
    EXPECT_EQ(check.SightProfile(0, 200), 0);
    const std::vector<std::string> rows = {Row(0, 0, " A.V"), Row(100, 0, ""), Row(200, 90, " A.V")};
    EXPECT_EQ(Rows(), rows);
    coreDeleteJobItem("Vazuv", "SightDist");
}

// A circle of radius 300 whose sections reach 20 m either side: a chord of
// arc length L passes 300 (1 - cos(L / 600)) inside the middle section,
// 19.94 m for 220 m and 21.8 m for 230 m, so 220 m is seen wherever the road
// goes on far enough; nearer its end (900) the sight runs to the end.
TEST_F(SightRoadTest, SightOnABendIsTheLongestChordInsideTheSections) {
    for (int c = 0; c <= 900; c += 10) {
        const double a = c / 300.0;
        Lay(c, 300 * std::cos(a), 300 * std::sin(a), 100, {{-20, 0}, {0, 0}, {20, 0}});
    }
    CSightDistance check;
    check.LoadSettings();
    SightDistSettings& s = check.Settings();
    s.batterLayer = 1;
    s.baseLayer = 0;
    s.measurementInterval = 50;
    UI_LIST distances;
    const double visi = check.HarmonicMeanVisibility(&distances, 500, 800, 10, 1, 1.5, 0, 0.25, 0);
    const std::vector<Measured> expected = {{500, 220}, {550, 220}, {600, 220}, {650, 220},
                                            {700, 200}, {750, 150}, {800, 100}};
    EXPECT_EQ(Distances(distances), expected);
    EXPECT_NEAR(visi, 7 / (4 / 220.0 + 1 / 200.0 + 1 / 150.0 + 1 / 100.0), 1e-9);
}

}  // namespace sight_profile_test
