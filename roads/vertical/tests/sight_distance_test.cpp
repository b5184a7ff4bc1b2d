#include "vertical/sight_distance.h"

#include <gtest/gtest.h>
#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "database/road/road_records.h"
#include "database/road/section_file.h"
#include "database/site/road_tin_export.h"
#include "platform/ui/modal_answers.h"
#include "roads/road_sight_check.h"
#include "shell/road_state.h"
#include "escape_at_report_line.h"
#include "sight_distance_fixture.h"

// Named, as the test files are compiled together.
namespace sight_test {

constexpr short kLayer = 1;

class SightDistanceTest : public SightRoadTest {
protected:
    void Scan(CSightDistance& check, double sight) {
        check.Settings().batterLayer = kLayer;
        check.Settings().baseLayer = 0;
        check.Settings().sightDistance = sight;
        check.ScanEnvelopes(kLayer, sight, check.Settings().eyeHeight, check.Settings().eyeOffset,
                            check.Settings().objectHeight, check.Settings().objectOffset);
    }
    std::vector<std::string> RunLines() const {
        std::vector<std::string> runs;
        for (const std::string& line : ReportLines())
            if (line.find("failed") != std::string::npos)
                runs.push_back(line);
        return runs;
    }
};

// A straight road north over one long crest: level 100 - (c - 1000)^2 / 200K,
// sections every 10 m, flat across. The textbook stopping sight over a crest
// longer than the sight is sqrt(200 K) (sqrt(h1) + sqrt(h2)).
constexpr double kK = 100;
double CrestLevel(double c) { return 100 - (c - 1000) * (c - 1000) / (200 * kK); }

class CrestRoadTest : public SightDistanceTest {
protected:
    void SetUp() override {
        SightDistanceTest::SetUp();
        for (int c = 0; c <= 2000; c += 10)
            Lay(c, 5000 + c, 1000, CrestLevel(c), {{-10, 0}, {0, 0}, {10, 0}});
    }
    static double Textbook(double eye, double object) {
        return std::sqrt(200 * kK) * (std::sqrt(eye) + std::sqrt(object));
    }
};

TEST_F(CrestRoadTest, HiddenJustBeyondTheTextbookSightOverTheCrestSeenJustShortOfIt) {
    struct Case {
        double eye, object;
    } cases[] = {{1.5, 0.25}, {1.05, 0.15}, {1.08, 0.6}};
    for (const Case& c : cases) {
        const double available = Textbook(c.eye, c.object);
        for (double sight : {available - 10, available + 10}) {
            CSightDistance check;
            check.LoadSettings();
            check.Settings().eyeHeight = c.eye;
            check.Settings().objectHeight = c.object;
            Scan(check, sight);
            const std::vector<HSightEle*> up = Points(roadState().leftSight);
            const std::vector<HSightEle*> down = Points(roadState().rightSight);
            if (sight < available) {
                EXPECT_TRUE(up.empty() && down.empty()) << c.eye << " " << c.object << " at " << sight;
                continue;
            }
            // Hidden from every position whose object lies on the road, the
            // crest between; vertical failures, one run each way.
            ASSERT_FALSE(up.empty()) << c.eye << " " << c.object;
            EXPECT_EQ(up.front()->chainage, 0);
            EXPECT_GE(up.back()->chainage, 2000 - sight);
            EXPECT_LE(up.back()->chainage, 2000 - available + 10);
            for (const HSightEle* p : up) {
                EXPECT_EQ(p->group, 0);
                EXPECT_EQ(p->startsRun, p == up.front() ? 1 : 0);
                EXPECT_NEAR(p->level, CrestLevel(p->chainage) + c.eye, 1e-3);
                EXPECT_NEAR(p->x, 5000 + p->chainage, 1e-9);
            }
            ASSERT_FALSE(down.empty());
            EXPECT_NEAR(down.front()->chainage, std::ceil(sight / 10) * 10, 1e-9);
            EXPECT_EQ(down.back()->chainage, 2000);
        }
    }
}

TEST_F(CrestRoadTest, BothDirectionsListedInTravelOrder) {
    CSightDistance check;
    check.LoadSettings();
    check.ListHeading(false);
    Scan(check, 300);
    // Ascending hidden from 0 until the sight shortened by the road's end
    // clears the crest (2000 - 1750 > 243.9 m); descending from the end
    // back to the first far chainage.
    const std::vector<std::string> expected = {
        "  Vertically failed (Solid Line):        0.0 -   1750.0 Acending",
        "  Vertically failed (Solid Line):     2000.0 -    300.0 Decending"};
    EXPECT_EQ(RunLines(), expected);
    const std::vector<std::string> lines = ReportLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  Check Interval         : 10 m"), lines.end());
    // Once per far chainage: the positions whose far end is the road's end
    // leave one point there.
    int atEnd = 0;
    for (const HSightEle* p : Points(roadState().rightSight))
        atEnd += p->chainage == 2000;
    EXPECT_EQ(atEnd, 1);
}

// A dual road keeps the chosen direction only.
TEST_F(CrestRoadTest, DualRoadChecksOnlyTheChosenDirection) {
    for (int direction : {0, 1}) {
        CSightDistance check;
        check.LoadSettings();
        check.SetDual(1);
        check.Settings().chainDirection = direction;
        Scan(check, 300);
        EXPECT_EQ(roadState().leftSight != nullptr, direction == 0);
        EXPECT_EQ(roadState().rightSight != nullptr, direction == 1);
        const std::vector<std::string> runs = RunLines();
        ASSERT_FALSE(runs.empty());
        for (const std::string& run : runs)
            EXPECT_NE(run.find(direction == 0 ? " Acending" : " Decending"), std::string::npos) << run;
        m_report->Clear();
    }
}

// An eye off the sections ends the scan with its message; the runs found
// before are still listed. From 1200 on the sections are 3 m wide.
TEST_F(CrestRoadTest, EyeOffTheCarriagewayEndsTheScanAndKeepsTheRunsFound) {
    for (int c = 1200; c <= 2000; c += 10) {
        auto section = tEmptySection(c);
        for (double offset : {-3.0, 0.0, 3.0})
            dbfAddOffsetElevation(offset, CrestLevel(c), 0, 0, section.get());
        ASSERT_EQ(dbfStoreSect(c, kLayer, section.get()), 1);
    }
    CSightDistance check;
    check.LoadSettings();
    check.Settings().eyeOffset = 5;
    check.Settings().objectOffset = 2;
    Scan(check, 300);
    EXPECT_EQ(MessagesShown("Offset -5.000 is not on the road carriageway."), 1);
    // Position 900 is the first whose far eye (at 1200, 5 m to the left of
    // the descending driver) is off the road.
    const std::vector<std::string> expected = {
        "  Vertically failed (Solid Line):        0.0 -    890.0 Acending",
        "  Vertically failed (Solid Line):     1190.0 -    300.0 Decending"};
    EXPECT_EQ(RunLines(), expected);
}

// The whole check once its settings are taken, on the project's line:
// batter layer 1 without a ground layer, envelopes into the CAD.
TEST_F(CrestRoadTest, CheckListsDrawsAndFreesTheListsItTook) {
    coreSetJobDefault("Vazuv", "SightDist", "300,1.5,0.25,0,0,7,8,0,0,1,1,SIGHT_CHECK,0,-20,20");
    coreSetJobDefault("HorizCurve", "Coord", "0,0.5,3,3,50,1,0,0");
    {
        CSightDistance check;
        check.Prepare();
        check.RunChecked();
        const std::vector<std::string> lines = ReportLines();
        const std::vector<std::string> heading(lines.begin(), lines.begin() + std::min<size_t>(lines.size(), 13));
        const std::vector<std::string> expected = {
            "  Check Sight Distance for LHS",
            "  ================================",
            "",
            "  Minimum Sight distance : 300.000 m",
            "  Eye position           : height=1.500 m, offset=0.000",
            "  Object position        : height=0.250 m, offset=0.000",
            "  Check Interval         : 10 m",
            "  (the coordination interval is below 1 m: checked every 10 m)",
            "",
            "  Object not visible at chainage range(s):",
            "  ---------------------------------------",
            "",
            "  Vertically failed (Solid Line):        0.0 -   1750.0 Acending"};
        EXPECT_EQ(heading, expected);
        ASSERT_NE(roadState().leftSight, nullptr);
        const int layer = m_cad->gsGetLayerIndexFromName("SIGHT_CHECK");
        ASSERT_GE(layer, 0);
        int lines3 = 0;
        const long handle = m_cad->gsGetListHandle(0, static_cast<short>(layer), 0, 0, 0, 0, 0, 0, 0);
        for (int type; (type = m_cad->gsGetNextPrim(handle)) > 0;)
            lines3 += type == 3;
        m_cad->gsFreeListHandle(handle);
        EXPECT_EQ(lines3, roadState().leftSight->Count() + roadState().rightSight->Count() - 2);
    }
    // The check made the lists, so they went with it.
    EXPECT_EQ(roadState().leftSight, nullptr);
    EXPECT_EQ(roadState().rightSight, nullptr);
    coreDeleteJobItem("Vazuv", "SightDist");
}

// A circular road of radius 300 about (0, 0): the sight chord of 300 m
// passes 36.7 m inside the centre line at its middle, outside a reserve of
// 20 m and inside one of 50.
class CurveRoadTest : public SightDistanceTest {
protected:
    void Build(double reserve) {
        for (int c = 0; c <= 900; c += 10) {
            const double a = c / 300.0;
            Lay(c, 300 * std::cos(a), 300 * std::sin(a), 100, {{-reserve, 0}, {0, 0}, {reserve, 0}});
        }
    }
};

TEST_F(CurveRoadTest, NarrowReserveFailsHorizontallyWideOneSees) {
    for (double reserve : {20.0, 50.0}) {
        dbfRoadInit(1, 1);
        ASSERT_TRUE(dbfRoadOpen());
        Build(reserve);
        CSightDistance check;
        check.LoadSettings();
        Scan(check, 300);
        const std::vector<HSightEle*> up = Points(roadState().leftSight);
        const std::vector<HSightEle*> down = Points(roadState().rightSight);
        if (reserve > 40) {
            EXPECT_TRUE(up.empty() && down.empty()) << reserve;
            continue;
        }
        ASSERT_FALSE(up.empty());
        ASSERT_FALSE(down.empty());
        for (const HSightEle* p : up)
            EXPECT_EQ(p->group, 1) << p->chainage;
        for (const HSightEle* p : down)
            EXPECT_EQ(p->group, 1) << p->chainage;
        EXPECT_EQ(up.front()->chainage, 0);
        // Hidden until the chord to the road's end passes within the
        // reserve: 300 (1 - cos(L / 600)) = 20 at L = 220.3 m.
        const std::vector<std::string> runs = {
            "  Horizontally failed (Broken Line):      0.0 -    670.0 Acending",
            "  Horizontally failed (Broken Line):    900.0 -    300.0 Decending"};
        EXPECT_EQ(RunLines(), runs);
    }
}

// A straight, a bend of radius 200 through 2 radians and a straight, the
// reserve 15 m on one side and 45 m on the other: the positions hidden in
// plan against GEOS intersecting the same sight chords with the sections
// as the library places them.
TEST_F(SightDistanceTest, HorizontalFailuresAgreeWithGeosOnAnAsymmetricBend) {
    constexpr double kR = 200, kTurn = 2.0;
    const double arcEnd = 200 + kR * kTurn;
    auto centre = [&](double c, double& x, double& y) {
        if (c <= 200) {
            x = c, y = 0;
        } else if (c <= arcEnd) {
            const double a = (c - 200) / kR;
            x = 200 + kR * std::sin(a), y = kR * (1 - std::cos(a));
        } else {
            const double d = c - arcEnd;
            x = 200 + kR * std::sin(kTurn) + d * std::cos(kTurn);
            y = kR * (1 - std::cos(kTurn)) + d * std::sin(kTurn);
        }
    };
    constexpr double kEnd = 1000;
    for (int c = 0; c <= kEnd; c += 10) {
        double x = 0, y = 0;
        centre(c, x, y);
        Lay(c, x, y, 100, {{-15, 0}, {0, 0}, {45, 0}});
    }
    CSightDistance check;
    check.LoadSettings();
    check.Settings().leftReserve = -100;
    check.Settings().rightReserve = 100;
    Scan(check, 300);

    GEOSContextHandle_t geos = GEOS_init_r();
    auto line = [&](const std::vector<std::pair<double, double>>& points) {
        GEOSCoordSequence* seq = GEOSCoordSeq_create_r(geos, static_cast<unsigned>(points.size()), 2);
        for (unsigned k = 0; k < points.size(); ++k)
            GEOSCoordSeq_setXY_r(geos, seq, k, points[k].first, points[k].second);
        return GEOSGeom_createLineString_r(geos, seq);
    };
    std::vector<GEOSGeometry*> sections;
    for (int c = 0; c <= kEnd; c += 10) {
        double at = c;
        CHGBASE record{};
        ASSERT_EQ(dbfGrabChg(dbfFindChainage(at, 0), &record), 1);
        UI_LIST list;
        ASSERT_EQ(dbfGetCoordList(&record, &list, kLayer, -100, 100, 0, 0), 1);
        std::vector<std::pair<double, double>> points;
        for (UI_ELEMENT* e = list.First(); e != nullptr; e = e->Next())
            points.emplace_back(static_cast<CTinPnt*>(e)->x, static_cast<CTinPnt*>(e)->y);
        sections.push_back(line(points));
    }
    std::set<double> hidden, hiddenFar;
    for (int s = 0; s < kEnd; s += 10) {
        const int f = static_cast<int>(std::min<double>(s + 300, kEnd));
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        centre(s, x1, y1);
        centre(f, x2, y2);
        GEOSGeometry* chord = line({{x1, y1}, {x2, y2}});
        for (int c = s + 10; c <= f; c += 10)
            if (!GEOSIntersects_r(geos, chord, sections[static_cast<size_t>(c / 10)])) {
                hidden.insert(s);
                hiddenFar.insert(f);
                break;
            }
        GEOSGeom_destroy_r(geos, chord);
    }
    for (GEOSGeometry* g : sections)
        GEOSGeom_destroy_r(geos, g);
    GEOS_finish_r(geos);

    std::set<double> up, down;
    for (const HSightEle* p : Points(roadState().leftSight)) {
        EXPECT_EQ(p->group, 1) << p->chainage;
        up.insert(p->chainage);
    }
    for (const HSightEle* p : Points(roadState().rightSight))
        down.insert(p->chainage);
    ASSERT_FALSE(hidden.empty());
    EXPECT_EQ(up, hidden);
    EXPECT_EQ(down, hiddenFar);
}

// A crest rising only between sections: each section sees under the line,
// the surface joining them does not.
TEST_F(SightDistanceTest, RidgeBetweenSectionsIsFoundOnTheJoiningLines) {
    CSightDistance check;
    check.LoadSettings();
    UI_LIST previous, current;
    // Sections 10 m apart across a road along x; the previous section's
    // left point 3 m high, the current one's not.
    previous.Add(new CTinPnt(0, -10, -10, 103, 0, 0));
    previous.Add(new CTinPnt(0, 0, 0, 100, 0, 0));
    previous.Add(new CTinPnt(0, 10, 10, 100, 0, 0));
    current.Add(new CTinPnt(10, -10, -10, 100, 0, 0));
    current.Add(new CTinPnt(10, 0, 0, 100, 0, 0));
    current.Add(new CTinPnt(10, 10, 10, 100, 0, 0));
    // Lines crossing the left and the right edge's joining line between
    // the sections: the left one 2.1 m up where the line passes at 1 m.
    const double eye[3] = {0, -12, 101}, object[3] = {10, -5, 101};
    const double under[3] = {0, 5, 101}, beyond[3] = {10, 12, 101};
    EXPECT_EQ(check.BlockedBetweenSections(&previous, &current, eye, object), 1);
    EXPECT_EQ(check.BlockedBetweenSections(&previous, &current, under, beyond), 0);
}

TEST_F(SightDistanceTest, IntervalBelowAMetreCountsAsTenAndIsTold) {
    struct Case {
        const char* coord;
        int interval;
        bool below;
    } cases[] = {{nullptr, 10, false},         {"0,20,3,3,50,1,10,0", 20, false}, {"0,5,3,3,50,1,12.2,0", 13, false},
                 {"0,0,3,3,50,1,0,0", 10, true}, {"0,0.4,3,3,50,1,0.5,0", 10, true}, {"0,-5,3,3,50,1,-1,0", 10, true}};
    for (const Case& c : cases) {
        coreSetJobDefault("HorizCurve", "Coord", c.coord);
        bool below = false;
        EXPECT_EQ(SightCheckInterval(&below), c.interval) << (c.coord ? c.coord : "none");
        EXPECT_EQ(below, c.below) << (c.coord ? c.coord : "none");
    }
}

TEST_F(SightDistanceTest, SettingsLineFieldsMissingTakeTheirOwnDefaults) {
    const SightDistSettings fresh = ParseSightSettings("300.0,1.5,0.25,0.0,0.0,7,8,0,0,2,0,0,1,-20,20");
    EXPECT_EQ(fresh.envelopeLayer, "0");
    EXPECT_EQ(fresh.batterLayer, 2);
    EXPECT_EQ(fresh.measurementInterval, 50);
    const SightDistSettings shortLine = ParseSightSettings("250,1.1");
    EXPECT_EQ(shortLine.sightDistance, 250);
    EXPECT_EQ(shortLine.eyeHeight, 1.1);
    EXPECT_EQ(shortLine.eyeOffset, 0.25);
    EXPECT_EQ(shortLine.objectOffset, 0.25);
    EXPECT_EQ(shortLine.batterLayer, 0);
    EXPECT_EQ(shortLine.envelopeLayer, "SIGHT_CHECK");
    EXPECT_EQ(shortLine.rightReserve, 20);
}

TEST_F(CurveRoadTest, EnvelopesDrawnAsLinesOnANewLayer) {
    Build(20);
    CSightDistance check;
    check.LoadSettings();
    Scan(check, 300);
    check.Settings().envelopeLayer = "NO_SIGHT";
    ASSERT_LT(m_cad->gsGetLayerIndexFromName("NO_SIGHT"), 0);
    check.DrawEnvelopes();
    const int layer = m_cad->gsGetLayerIndexFromName("NO_SIGHT");
    ASSERT_GE(layer, 0);
    const std::vector<HSightEle*> up = Points(roadState().leftSight);
    const std::vector<HSightEle*> down = Points(roadState().rightSight);
    int lines = 0, onUp = 0;
    const long handle = m_cad->gsGetListHandle(0, static_cast<short>(layer), 0, 0, 0, 0, 0, 0, 0);
    for (int type; (type = m_cad->gsGetNextPrim(handle)) > 0;) {
        short kind = 0, mark = 0, primLayer = 0, lineType = 0, symbol = 0;
        long identifier = 0, pen = 0, fill = 0;
        float width = 0;
        m_cad->gsGetPrimHeader(kind, identifier, mark, primLayer, pen, lineType, width, fill, symbol);
        if (type != 3)  // the objects' headers
            continue;
        EXPECT_EQ(lineType, 21);
        EXPECT_FLOAT_EQ(width, 2.0f);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        m_cad->gsGetLine(x1, y1, x2, y2);
        if (pen == 7) {
            // CAD x is the survey y.
            EXPECT_NEAR(x1, up[onUp]->y, 1e-6);
            EXPECT_NEAR(y1, up[onUp]->x, 1e-6);
            ++onUp;
        } else {
            EXPECT_EQ(pen, 8);
        }
        ++lines;
    }
    m_cad->gsFreeListHandle(handle);
    EXPECT_EQ(onUp, static_cast<int>(up.size()) - 1);
    EXPECT_EQ(lines, static_cast<int>(up.size() + down.size()) - 2);
}


// A layer name left empty in the dialog: the envelopes go to the layer a
// line without a name stands for, where no layer could be made for them and
// they were left out without a word.
TEST_F(CurveRoadTest, EnvelopesWithoutALayerNameGoToTheUnnamedLayer) {
    Build(20);
    for (const char* name : {"", "   "}) {
        CSightDistance check;
        check.LoadSettings();
        Scan(check, 300);
        check.Settings().envelopeLayer = name;
        check.DrawEnvelopes();
        const int layer = m_cad->gsGetLayerIndexFromName("SIGHT_CHECK");
        ASSERT_GE(layer, 0) << "'" << name << "'";
        int lines = 0;
        const long handle = m_cad->gsGetListHandle(0, static_cast<short>(layer), 0, 0, 0, 0, 0, 0, 0);
        for (int type; (type = m_cad->gsGetNextPrim(handle)) > 0;)
            lines += type == 3;
        m_cad->gsFreeListHandle(handle);
        EXPECT_GT(lines, 0) << "'" << name << "'";
        m_cad->gsDeleteLayer("SIGHT_CHECK");
    }
}

// The command: its settings asked first (cancelled, nothing runs), then the
// check on what the dialog wrote.
TEST_F(CrestRoadTest, TheCommandChecksOnTheSettingsItAsksFor) {
    coreSetJobDefault("Vazuv", "SightDist", "300,1.5,0.25,0,0,7,8,0,0,1,0,SIGHT_CHECK,1,-20,20");
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL, "type 1733 200");
    SightDistanceCheck();
    EXPECT_TRUE(ReportLines().empty());
    EXPECT_EQ(roadState().leftSight, nullptr);
    char line[512] = "";
    coreGetJobDefault("Vazuv", "SightDist", "", line, sizeof line);
    EXPECT_STREQ(line, "300,1.5,0.25,0,0,7,8,0,0,1,0,SIGHT_CHECK,1,-20,20");

    uiClearAnswers();
    uiQueueAnswer(IDOK, "check 1753; type 1754 NO_SIGHT");
    uiQueueAnswer(IDCANCEL);  // the report's print manager
    SightDistanceCheck();
    EXPECT_EQ(RunLines(), (std::vector<std::string>{
                              "  Vertically failed (Solid Line):        0.0 -   1750.0 Acending",
                              "  Vertically failed (Solid Line):     2000.0 -    300.0 Decending"}));
    EXPECT_GE(m_cad->gsGetLayerIndexFromName("NO_SIGHT"), 0);
    coreGetJobDefault("Vazuv", "SightDist", "", line, sizeof line);
    EXPECT_STREQ(line, "300.000,1.500,0.250,0.000,0.000,7,8,0,0,1,1,NO_SIGHT,1,-20.000,20.000,50,0");
    EXPECT_EQ(roadState().leftSight, nullptr);
    coreDeleteJobItem("Vazuv", "SightDist");
}


// A flat straight road along x, sections every 10 m, 20 m wide, and
// sections between them that the check positions never stand on: a piece
// of road beside the centre line (the sight line misses it: horizontal) or
// one humped 5 m over it (vertical).
class StretchRoadTest : public SightDistanceTest {
protected:
    void Build(const std::vector<double>& holes, const std::vector<double>& humps) {
        for (int c = 0; c <= 400; c += 10)
            Lay(c, 5000 + c, 1000, 100, {{-10, 0}, {0, 0}, {10, 0}});
        for (double c : holes)
            Lay(c, 5000 + c, 1000, 100, {{3, 0}, {10, 0}});
        for (double c : humps)
            Lay(c, 5000 + c, 1000, 100, {{-10, 0}, {-1, 5}, {1, 5}, {10, 0}});
    }
    void Run(CSightDistance& check, int interval, double sight) {
        check.LoadSettings();
        check.SetInterval(interval);
        Scan(check, sight);
    }
};

// With 50 m of sight the piece at 205 hides the object from 160 to 200,
// the hump at 235 from 190 to 230: horizontal first, then vertical once
// 205 lies behind the driver. One stretch, drawn on; two runs listed.
TEST_F(StretchRoadTest, AChangeOfFailureKindInsideAStretchStartsANewRun) {
    Build({205}, {235});
    CSightDistance check;
    Run(check, 10, 50);
    EXPECT_EQ(RunLines(), (std::vector<std::string>{
                              "  Horizontally failed (Broken Line):    160.0 -    200.0 Acending",
                              "  Horizontally failed (Broken Line):    250.0 -    210.0 Decending",
                              "  Vertically failed (Solid Line):      210.0 -    230.0 Acending",
                              "  Vertically failed (Solid Line):      280.0 -    260.0 Decending"}));
    const std::vector<HSightEle*> up = Points(roadState().leftSight);
    ASSERT_EQ(up.size(), 8u);
    for (size_t i = 0; i < up.size(); ++i) {
        EXPECT_DOUBLE_EQ(up[i]->chainage, 160 + 10.0 * i);
        EXPECT_EQ(up[i]->group, up[i]->chainage < 205 ? 1 : 0) << up[i]->chainage;
        EXPECT_EQ(up[i]->startsRun, i == 0 ? 1 : 0) << up[i]->chainage;
    }
    const std::vector<HSightEle*> down = Points(roadState().rightSight);
    ASSERT_EQ(down.size(), 8u);
    EXPECT_DOUBLE_EQ(down.front()->chainage, 210);
    EXPECT_EQ(down[5]->group, 0);
    EXPECT_EQ(down[5]->startsRun, 0);
}

// Interval 20, sight 30: the piece at 215 is walked from 200 alone, the
// hump at 335 from 320 alone. A run of one position is not listed when
// another follows, its point kept; the last run is.
TEST_F(StretchRoadTest, AnAscendingRunOfOnePositionIsListedOnlyAsTheLast) {
    Build({215}, {265, 335});
    CSightDistance check;
    Run(check, 20, 30);
    EXPECT_EQ(RunLines(), (std::vector<std::string>{
                              "  Horizontally failed (Broken Line):    230.0 -    230.0 Decending",
                              "  Vertically failed (Solid Line):      240.0 -    260.0 Acending",
                              "  Vertically failed (Solid Line):      290.0 -    270.0 Decending",
                              "  Vertically failed (Solid Line):      320.0 -    320.0 Acending",
                              "  Vertically failed (Solid Line):      350.0 -    350.0 Decending"}));
    const std::vector<HSightEle*> up = Points(roadState().leftSight);
    ASSERT_EQ(up.size(), 4u);
    EXPECT_DOUBLE_EQ(up[0]->chainage, 200);
    EXPECT_EQ(up[0]->group, 1);
    EXPECT_EQ(up[0]->startsRun, 1);
    EXPECT_EQ(up[1]->startsRun, 1);
    EXPECT_EQ(up[3]->startsRun, 1);
}

// Escape once the first runs are listed (at position 210): the scan stops
// at the next position with the warning, the runs found so far listed and
// kept.
TEST_F(StretchRoadTest, EscapeStopsTheScanWithItsWarningAndKeepsTheRuns) {
    Build({205}, {235});
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    CSightDistance check;
    ASSERT_NO_FATAL_FAILURE(tRunEscapedAtReportLine(*m_cad, *m_report, 1, 1, [&] { Run(check, 10, 50); }));
    int warnings = 0;
    for (const ModalRecord& r : uiModalRecords())
        if (r.kind == "MessageBox") {
            ++warnings;
            EXPECT_EQ(r.caption, "Canceled by User");
            EXPECT_EQ(r.text, "Sight distance checking has canceled by the user. Results might not be complete");
            EXPECT_EQ(r.type & MB_ICONWARNING, static_cast<UINT>(MB_ICONWARNING));
        }
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(RunLines(), (std::vector<std::string>{
                              "  Horizontally failed (Broken Line):    160.0 -    200.0 Acending",
                              "  Horizontally failed (Broken Line):    250.0 -    210.0 Decending",
                              "  Vertically failed (Solid Line):      210.0 -    210.0 Acending",
                              "  Vertically failed (Solid Line):      260.0 -    260.0 Decending"}));
    EXPECT_EQ(Points(roadState().leftSight).size(), 6u);
    EXPECT_EQ(Points(roadState().rightSight).size(), 6u);
}


// A sight distance of one interval (the dialog takes it): every position
// is still checked, not only the first.
TEST_F(StretchRoadTest, ASightOfOneIntervalChecksEveryPosition) {
    Build({}, {255});
    CSightDistance check;
    Run(check, 10, 10);
    EXPECT_EQ(RunLines(), (std::vector<std::string>{
                              "  Vertically failed (Solid Line):      250.0 -    250.0 Acending",
                              "  Vertically failed (Solid Line):      260.0 -    260.0 Decending"}));
}

}  // namespace sight_test
