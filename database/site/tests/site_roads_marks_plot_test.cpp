#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/layer_names.h"
#include "database/points/site_display.h"
#include "database/site/site_road_settings.h"
#include "database/site/site_roads.h"
#include "platform/proj/projection.h"
#include "site_dxf_readers.h"
#include "site_frame_fixture.h"
#include "site_points_fixture.h"
#include "site_roads_fixture.h"

namespace {

constexpr float kSizeFactor = 3.527777778f;  // a plot copy keeps the drawing's size

class SiteRoadMarksPlotTest : public SitePointsTest {
protected:
    void SetUp() override {
        SitePointsTest::SetUp();
        StartPlotting();
    }
    void TearDown() override {
        coreSetJobDefaultInt("Global", "Hemisphere", 0);
        coreSetJobDefaultInt("Global", "Projection", -1);
        projInitGlobalConstants();
        SitePointsTest::TearDown();
    }
    std::vector<tPlotted> Plot() {
        int cancel = 1;
        dbfPlotRoads(cancel);
        EXPECT_EQ(cancel, 0);
        return Plotted();
    }
    // Pen 5, size 2, no decimals, ticks from 0 to 3 and labels 4 across the
    // road; with skews marked, only skewed sections' labels are aligned.
    static void LabelStyle(int aligned, double labelInterval = 10, double tickInterval = 10, int skews = 0) {
        char style[128];
        std::snprintf(style, sizeof style, "5,2,0,%g,0,3,0,0,%d,0,3,1,4,0,%d,%g,,0", labelInterval, aligned, skews,
                      tickInterval);
        coreSetJobDefault("Plan", "RoadText", style);
    }
};

struct Drawn {
    std::vector<tPlotted> points, ticks, labels;
};

Drawn Sort(const std::vector<tPlotted>& plotted) {
    Drawn d;
    for (const tPlotted& p : plotted) {
        if (p.type == kRecText)
            d.labels.push_back(p);
        else if (p.type == kRecLine)
            (p.x1 == p.x2 && p.y1 == p.y2 ? d.points : d.ticks).push_back(p);
    }
    return d;
}

struct MarkCase {
    const char* name;
    std::vector<tRoadChainage> road;
    int hemisphere;
    int projection;
    // At chainage 20: the tick's far end and the label's place (across, up),
    // and the label's angle in tenths of a degree, aligned and not.
    double tickH, tickV, labelH, labelV;
    int aligned, across;
};

std::vector<tRoadChainage> Bend() {
    // Running west with a bend at chainage 20 whose two legs lie either side
    // of the half turn.
    return {{0, -2, 40}, {10, -1, 30}, {20, 0, 20}, {30, -1, 10}, {40, -2, 0}};
}

// A text angle in tenths of a degree, as it reads: within one turn.
int WholeTurns(int tenths) {
    return (tenths % 3600 + 3600) % 3600;
}

TEST_F(SiteRoadMarksPlotTest, TicksLieRightOfTheRoadAndLabelsReadAsTheRoadRuns) {
    const MarkCase cases[] = {
        {"east", StraightRoad(0, 0, 0, 10, 5, 10), 0, -1, 20, -3, 20, -4, 0, 900},
        {"west", StraightRoad(0, 40, 0, -10, 5, 10), 0, -1, 20, 3, 20, 4, 0, 2700},
        {"north", StraightRoad(0, 0, 10, 0, 5, 10), 0, -1, 3, 20, 4, 20, 900, 1800},
        {"west over a bend across the half turn", Bend(), 0, -1, 20, 3, 20, 4, 0, 2700},
        {"east, northern hemisphere", StraightRoad(0, 0, 0, 10, 5, 10), 1, -1, 20, -3, 20, -4, 0, 2700},
        {"east, projection 1", StraightRoad(0, 0, 0, 10, 5, 10), 0, 1, 20, -3, 20, -4, 0, 2700},
        // Turned past a full turn, the label still reads upright: along the
        // road, as without the turn.
        {"south-east, northern hemisphere", StraightRoad(40, 0, -10, 10, 5, 10), 1, -1, 20 - 3 * M_SQRT1_2,
         20 - 3 * M_SQRT1_2, 20 - 4 * M_SQRT1_2, 20 - 4 * M_SQRT1_2, 3150, 2250},
        {"south-east", StraightRoad(40, 0, -10, 10, 5, 10), 0, -1, 20 - 3 * M_SQRT1_2, 20 - 3 * M_SQRT1_2,
         20 - 4 * M_SQRT1_2, 20 - 4 * M_SQRT1_2, 3150, 450},
    };
    for (const MarkCase& c : cases) {
        for (int aligned : {1, 0}) {
            SCOPED_TRACE(std::string(c.name) + (aligned ? " aligned" : " across"));
            coreSetJobDefaultInt("Global", "Hemisphere", c.hemisphere);
            coreSetJobDefaultInt("Global", "Projection", c.projection);
            projInitGlobalConstants();
            StartPlotting();
            WriteRoad(1, c.road);
            SetRoadRange(1, 0, 40);
            LabelStyle(aligned);
            const Drawn d = Sort(Plot());
            ASSERT_EQ(d.points.size(), 5u);
            ASSERT_EQ(d.ticks.size(), 5u);
            ASSERT_EQ(d.labels.size(), 5u);
            const tPlotted& tick = d.ticks[2];
            EXPECT_EQ(tick.layer, "ROAD1LABEL");
            EXPECT_EQ(tick.pen, 5);
            EXPECT_NEAR(tick.x1, c.road[2].y, 1e-6);
            EXPECT_NEAR(tick.y1, c.road[2].x, 1e-6);
            EXPECT_NEAR(tick.x2, c.tickH, 1e-6);
            EXPECT_NEAR(tick.y2, c.tickV, 1e-6);
            const tPlotted& label = d.labels[2];
            EXPECT_EQ(label.text, "20");
            EXPECT_NEAR(label.x1, c.labelH, 1e-6);
            EXPECT_NEAR(label.y1, c.labelV, 1e-6);
            EXPECT_EQ(label.justification, 4);
            EXPECT_NEAR(label.height, 2 * kSizeFactor, 1e-4);
            EXPECT_EQ(WholeTurns(label.angle), WholeTurns(aligned ? c.aligned : c.across));
        }
    }
}

TEST_F(SiteRoadMarksPlotTest, ASkewedSectionIsMarkedTurnedByItsSkewWithTheSkewInItsLabel) {
    auto road = StraightRoad(0, 0, 0, 10, 5, 10);
    road[1].skew = 30;  // off both intervals, marked for its skew
    WriteRoad(1, road);
    SetRoadRange(1, 0, 40);
    LabelStyle(1, 20, 20, 1);
    const Drawn d = Sort(Plot());
    ASSERT_EQ(d.labels.size(), 4u);
    EXPECT_EQ(d.labels[0].text, "0");
    EXPECT_EQ(d.labels[1].text, "10 @ 30\xC2\xB0");
    EXPECT_EQ(d.labels[2].text, "20");
    EXPECT_EQ(d.labels[3].text, "40");
    const tPlotted& tick = d.ticks.at(1);
    EXPECT_NEAR(tick.x2, 10 - 3 * std::cos(M_PI / 3), 1e-6);
    EXPECT_NEAR(tick.y2, -3 * std::sin(M_PI / 3), 1e-6);
    EXPECT_EQ(d.labels[1].angle, -300);
}

TEST_F(SiteRoadMarksPlotTest, TicksFollowTheirIntervalAndLabelsTheirsWithTheLastChainageAlwaysLabelled) {
    WriteRoad(1, StraightRoad(0, 0, 0, 5, 8, 5));  // 0 to 35
    SetRoadRange(1, 0, 35);
    LabelStyle(0, 20, 10);
    const Drawn d = Sort(Plot());
    std::vector<double> ticked, labelled;
    for (const tPlotted& t : d.ticks)
        ticked.push_back(std::round(t.x1));
    for (const tPlotted& l : d.labels)
        labelled.push_back(std::round(l.x1));
    EXPECT_EQ(ticked, (std::vector<double>{0, 10, 20, 30, 35}));
    EXPECT_EQ(labelled, (std::vector<double>{0, 20, 35}));
}

TEST_F(SiteRoadMarksPlotTest, NamesStandAtNonZeroMultiplesOfTheirIntervalAmongTheMarked) {
    WriteRoad(1, StraightRoad(0, 0, 0, 10, 7, 10));  // 0 to 60
    SetRoadRange(1, 0, 60);
    LabelStyle(1);
    coreSetJobDefault("RoadList", "Road1", "Main Street");
    coreSetJobDefault("Plan", "RoadNames0", "1,20,6,8");
    std::vector<double> named;
    for (const tPlotted& p : Plot())
        if (p.type == kRecText && p.text == "Main Street") {
            named.push_back(p.x1);
            EXPECT_EQ(p.pen, 6);
            EXPECT_EQ(p.justification, 15);
            EXPECT_EQ(p.angle, 3600);
            EXPECT_NEAR(p.height, 8 * kSizeFactor, 1e-4);
        }
    EXPECT_EQ(named, (std::vector<double>{20, 40, 60}));
}

TEST_F(SiteRoadMarksPlotTest, AStretchNoLongerThanTheNameIntervalIsNamedAtMultiplesOfItsNameChainage) {
    // 5 to 65: the name chainage is the file's chainage at or after half
    // the length, 30, not the middle of the stretch.
    WriteRoad(1, StraightRoad(0, 0, 0, 5, 14, 5));
    SetRoadRange(1, 5, 65);
    LabelStyle(1, 5, 5);
    coreSetJobDefault("RoadList", "Road1", "Main Street");
    coreSetJobDefault("Plan", "RoadNames0", "1,60,6,8");
    std::vector<double> named;
    for (const tPlotted& p : Plot())
        if (p.type == kRecText && p.text == "Main Street")
            named.push_back(std::round(p.x1));
    EXPECT_EQ(named, (std::vector<double>{30, 60}));
}

TEST_F(SiteRoadMarksPlotTest, ANameReadsUprightAlongTheRoadWhicheverWayItRuns) {
    const struct {
        const char* name;
        double dx, dy;  // a chainage step in plan
        int angle;      // tenths of a degree, within a turn
    } cases[] = {{"east", 0, 10, 0},
                 {"north-east", 10, 10, 450},
                 {"south-east", -10, 10, 3150},
                 {"south-west", -10, -10, 450},
                 {"north-west", 10, -10, 3150}};
    coreSetJobDefault("RoadList", "Road1", "Main Street");
    coreSetJobDefault("Plan", "RoadNames0", "1,20,6,8");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartPlotting();
        WriteRoad(1, StraightRoad(0, 0, c.dx, c.dy, 5, 10));
        SetRoadRange(1, 0, 40);
        LabelStyle(1);
        std::vector<int> angles;
        for (const tPlotted& p : Plot())
            if (p.type == kRecText && p.text == "Main Street")
                angles.push_back(WholeTurns(p.angle));
        EXPECT_EQ(angles, (std::vector<int>{c.angle, c.angle}));
    }
}

TEST_F(SiteRoadMarksPlotTest, ChainagesOutsideTheViewAreNotMarked) {
    RRect view;
    dbfGetViewRect(view);
    ASSERT_NE(view.maxX - view.minX, view.maxY - view.minY);  // a swap of the axes would show
    // Road 1 runs north out of the view's top, road 2 east out of its right.
    WriteRoad(1, StraightRoad(view.maxX - 25, 0, 10, 0, 5, 10));
    WriteRoad(2, StraightRoad(0, view.maxY - 15, 0, 10, 5, 10));
    SetRoadRange(1, 0, 40);
    SetRoadRange(2, 0, 40);
    LabelStyle(0);
    coreSetJobDefault("RoadList", "Road1", "North");
    coreSetJobDefault("Plan", "RoadNames0", "1,10,6,8");
    const Drawn d = Sort(Plot());
    std::vector<double> points, ticks, labels;
    for (const auto& [drawn, at] : {std::pair{&d.points, &points}, {&d.ticks, &ticks}, {&d.labels, &labels}})
        for (const tPlotted& p : *drawn)
            at->push_back(std::round(p.layer == "ROAD1LABEL" ? p.y1 - view.maxX : p.x1 - view.maxY));
    // A road name is a label at the marked chainages that are multiples of 10 but 0.
    EXPECT_EQ(points, (std::vector<double>{-25, -15, -5, -15, -5}));
    EXPECT_EQ(ticks, points);
    EXPECT_EQ(labels, (std::vector<double>{-25, -15, -15, -5, -5, -15, -5}));
}

// Escape polling runs queued messages while the marks are drawn; one that
// draws other site items sets the site's current layer meanwhile.
TEST_F(SiteRoadMarksPlotTest, AMessageRunWhileMarkingLeavesTheMarksOnTheRoadsLayer) {
    WriteRoad(1, StraightRoad(0, 0, 0, 1, 600, 1));
    SetRoadRange(1, 0, 599);
    LabelStyle(0, 1, 1);
    ScriptedQueue queue;
    ASSERT_TRUE(queue.Create(nullptr, "Queue", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0));
    // At every message run, the progress display's before the marks among them.
    int runs = 0;
    std::function<void()> drawOther = [&] {
        dbfSetSiteLayer("Grid", 0, "");
        if (++runs < 100)
            queue.Post(drawOther);
    };
    queue.Post(drawOther);
    std::set<std::string> layers;
    for (const tPlotted& p : Plot())
        layers.insert(p.layer);
    queue.DestroyWindow();
    EXPECT_GT(runs, 2);
    EXPECT_EQ(layers, (std::set<std::string>{"ROAD1LABEL"}));
}

// A damaged count in the hundreds of millions formatted each label for
// seconds, for a label of 20 characters.
TEST_F(SiteRoadMarksPlotTest, ALabelTakesAtMostTwentyDecimals) {
    WriteRoad(1, {{0, 0, 0}, {10.25, 0, 10}});
    SetRoadRange(1, 0, 10.25);
    coreSetJobDefault("Plan", "RoadText", "5,2,300000000,10,0,3");
    const Drawn d = Sort(Plot());
    dbfLoadRoadTextSettings(0);
    EXPECT_EQ(dbfRoadPlotSettings().text.decimals, 20);
    ASSERT_EQ(d.labels.size(), 2u);
    EXPECT_EQ(d.labels[1].text, "10.25000000000000000");
}

TEST_F(SiteRoadMarksPlotTest, ARoadsFileIsWalkedAsAnIndependentReaderWalksIt) {
    // A section file the section calls wrote: its chainages' points stand
    // where a reader of its bytes finds them.
    const std::string sample = TV_TEST_DATA_DIR "/../../../road/tests/data/sections_stored_in_sequence.rbk";
    std::filesystem::copy_file(sample, RoadSectionPath(1));
    SetRoadRange(1, 0, 1000);
    LabelStyle(0, 25, 25);
    std::istringstream read(SiteDxfReadTest::Run("/usr/bin/python3 " TV_TEST_DATA_DIR "/read_road_alignment.py '" +
                                                 RoadSectionPath(1) + "'"));
    std::vector<std::pair<double, double>> wanted;
    for (double chainage, x, y, off; read >> chainage >> x >> y >> off;)
        wanted.emplace_back(y, x);
    ASSERT_FALSE(wanted.empty());
    const Drawn d = Sort(Plot());
    ASSERT_EQ(d.points.size(), wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        EXPECT_NEAR(d.points[i].x1, wanted[i].first, 1e-9) << i;
        EXPECT_NEAR(d.points[i].y1, wanted[i].second, 1e-9) << i;
    }
}

}  // namespace
