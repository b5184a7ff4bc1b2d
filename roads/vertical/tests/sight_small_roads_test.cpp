// The sight check run on small roads whose answers are worked by hand: a
// stretch of failures changing kind both ways, a road shorter than the
// sight distance, bends turning either way, a dual road's carriageways,
// the stored line as the check parses it, Escape, the lists handed to the
// vertical alignment, a crest of two grades, a sight of nothing and drivers
// off the centre line on a bend.

#include <gtest/gtest.h>
#include <geos_c.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/defaults.h"
#include "database/road/section_file.h"
#include "database/site/road_tin_export.h"
#include "sight_distance_fixture.h"
#include "vertical/sight_distance.h"

namespace sight_small_roads {

constexpr short kBatter = 1;

class SmallRoadTest : public SightRoadTest {
protected:
    void Scan(CSightDistance& check, double sight) {
        SightDistSettings& s = check.Settings();
        s.batterLayer = kBatter;
        s.baseLayer = 0;
        s.sightDistance = sight;
        check.ScanEnvelopes(kBatter, sight, s.eyeHeight, s.eyeOffset, s.objectHeight, s.objectOffset);
    }
    std::vector<std::string> RunLines() const {
        std::vector<std::string> runs;
        for (const std::string& line : ReportLines())
            if (line.find("failed") != std::string::npos)
                runs.push_back(line);
        return runs;
    }
    struct Point {
        double chainage;
        int kind;
        int starts;
        bool operator==(const Point&) const = default;
    };
    static std::vector<Point> Envelope(UI_LIST* list) {
        std::vector<Point> points;
        for (const HSightEle* p : Points(list))
            points.push_back({p->chainage, p->group, p->startsRun});
        return points;
    }
    // A straight flat road along x at level 100, a section every 5 m from 0
    // to the end: at the chainage given as narrow the section lies wholly
    // right of the centre line (a sight line along it misses it in plan),
    // at the wall it stands 5 m high.
    static void Straight(int end, int narrow, int wall) {
        for (int c = 0; c <= end; c += 5) {
            if (c == narrow)
                Lay(c, 5000 + c, 1000, 100, {{1, 0}, {2, 0}, {3, 0}});
            else
                Lay(c, 5000 + c, 1000, 100 + (c == wall ? 5 : 0), {{-10, 0}, {0, 0}, {10, 0}});
        }
    }
};

// Sight 30 m, checked every 10 m. From 20, 30 and 40 the line passes the
// narrow section at 45 (horizontal); from 50 it meets the wall at 55 first
// (vertical). Ascending the change of kind lists the first run and draws on
// from its last point; descending the far ends 50 to 70 then 80.
TEST_F(SmallRoadTest, StretchChangingKindListsARunPerKindBothWays) {
    Straight(120, 45, 55);
    CSightDistance check;
    check.LoadSettings();
    Scan(check, 30);
    const std::vector<Point> up = {{20, 1, 1}, {30, 1, 0}, {40, 1, 0}, {50, 0, 0}};
    const std::vector<Point> down = {{50, 1, 1}, {60, 1, 0}, {70, 1, 0}, {80, 0, 0}};
    EXPECT_EQ(Envelope(roadState().leftSight), up);
    EXPECT_EQ(Envelope(roadState().rightSight), down);
    const std::vector<std::string> runs = {
        "  Horizontally failed (Broken Line):     20.0 -     40.0 Acending",
        "  Horizontally failed (Broken Line):     70.0 -     50.0 Decending",
        "  Vertically failed (Solid Line):       50.0 -     50.0 Acending",
        "  Vertically failed (Solid Line):       80.0 -     80.0 Decending"};
    EXPECT_EQ(RunLines(), runs);
}

// A road of 100 m checked for 300 m: every far chainage is the road's end.
// From 0 to 40 the wall at 45 hides the object, from 50 to 70 the narrow
// section at 75 does; from 80 and 90 it is seen. The descending driver at
// the end is recorded once, with the first failure found there.
TEST_F(SmallRoadTest, ShortRoadRecordsTheDescendingEndOnce) {
    Straight(100, 75, 45);
    CSightDistance check;
    check.LoadSettings();
    Scan(check, 300);
    const std::vector<Point> up = {{0, 0, 1}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0},
                                   {40, 0, 0}, {50, 1, 0}, {60, 1, 0}, {70, 1, 0}};
    EXPECT_EQ(Envelope(roadState().leftSight), up);
    const std::vector<Point> down = {{100, 0, 1}};
    EXPECT_EQ(Envelope(roadState().rightSight), down);
    const std::vector<std::string> runs = {
        "  Vertically failed (Solid Line):        0.0 -     40.0 Acending",
        "  Horizontally failed (Broken Line):     50.0 -     70.0 Acending",
        "  Vertically failed (Solid Line):      100.0 -    100.0 Decending"};
    EXPECT_EQ(RunLines(), runs);
}

// A circle of radius 300 run either way round, its sections 20 m wide on
// one side and 50 m on the other: the 300 m chord passes 36.7 m inside the
// centre line, so the check fails in plan exactly where the narrow side is
// the inside of the bend.
TEST_F(SmallRoadTest, BendsEitherWayFailOnTheNarrowInside) {
    const struct {
        int turn;  // +1 one way round, -1 the other
        double left, right;
    } cases[] = {{1, 20, 50}, {1, 50, 20}, {-1, 20, 50}, {-1, 50, 20}};
    std::vector<bool> failed;
    for (const auto& c : cases) {
        dbfRoadInit(1, 1);
        ASSERT_TRUE(dbfRoadOpen());
        for (int ch = 0; ch <= 900; ch += 10) {
            const double a = c.turn * ch / 300.0;
            Lay(ch, 300 * std::cos(a), 300 * std::sin(a), 100, {{-c.left, 0}, {0, 0}, {c.right, 0}});
        }
        CSightDistance check;
        check.LoadSettings();
        Scan(check, 300);
        const std::vector<HSightEle*> up = Points(roadState().leftSight);
        const std::vector<HSightEle*> down = Points(roadState().rightSight);
        EXPECT_EQ(up.empty(), down.empty()) << c.turn << " " << c.left;
        for (const HSightEle* p : up)
            EXPECT_EQ(p->group, 1);
        failed.push_back(!up.empty());
    }
    // Per way round exactly one side is inside; turning the other way
    // makes the other side the inside.
    EXPECT_NE(failed[0], failed[1]);
    EXPECT_NE(failed[2], failed[3]);
    EXPECT_NE(failed[0], failed[2]);
}

// A dual road along x, its median breaks at -2 (left) and +2 (right); the
// right carriageway rises 5 m at 50. The eye and object on the chosen
// break: on the left nothing fails; on the right the rise hides the object
// from 30 and 40 ascending (from 20 the object stands on the rise) and
// from the far ends 60 and 70 descending.
TEST_F(SmallRoadTest, DualRoadMeasuresFromTheChosenBreak) {
    for (int c = 0; c <= 150; c += 5) {
        tStoreChainage(c, 5000 + c, 1000);
        auto section = tEmptySection(c);
        const double right = c == 50 ? 105 : 100;
        dbfAddOffsetElevation(-12, 100, 0, 0, section.get());
        dbfAddOffsetElevation(-2, 100, 0, static_cast<char>(-101), section.get());
        dbfAddOffsetElevation(2, right, 0, static_cast<char>(101), section.get());
        dbfAddOffsetElevation(12, right, 0, 0, section.get());
        ASSERT_EQ(dbfStoreSect(c, kBatter, section.get()), 1);
    }
    const struct {
        int checkOn, direction;
        std::vector<Point> envelope;
    } cases[] = {
        {0, 0, {}},
        {0, 1, {}},
        {1, 0, {{30, 0, 1}, {40, 0, 0}}},
        {1, 1, {{60, 0, 1}, {70, 0, 0}}},
    };
    for (const auto& c : cases) {
        CSightDistance check;
        check.LoadSettings();
        check.SetDual(1);
        check.Settings().checkOn = c.checkOn;
        check.Settings().chainDirection = c.direction;
        check.Settings().eyeOffset = 0;
        check.Settings().objectOffset = 0;
        Scan(check, 30);
        UI_LIST* kept = c.direction == 0 ? roadState().leftSight : roadState().rightSight;
        UI_LIST* other = c.direction == 0 ? roadState().rightSight : roadState().leftSight;
        EXPECT_EQ(other, nullptr);
        EXPECT_EQ(Envelope(kept), c.envelope) << c.checkOn << " " << c.direction;
        for (const HSightEle* p : Points(kept)) {
            // On the right break, 2 m off the centre line.
            EXPECT_NEAR(std::fabs(p->y - 1000), 2, 1e-6) << p->chainage;
            EXPECT_NEAR(p->level, 101.5, 1e-9) << p->chainage;
        }
    }
}

// The stored line as the check reads it: fields short, extra, not numbers,
// a layer longer than a name may be, commas at the ends.
TEST_F(SmallRoadTest, StoredLineParsedFieldByField) {
    const std::string longLayer(300, 'L');
    const SightDistSettings wide = ParseSightSettings(
        ("250,1.1,0.3,0.5,-0.5,3,4,1,1,6,1," + longLayer + ",5,-33,44,25,1,99,extra").c_str());
    EXPECT_EQ(wide.envelopeLayer, std::string(255, 'L'));
    EXPECT_EQ(wide.baseLayer, 5);
    EXPECT_EQ(wide.leftReserve, -33);
    EXPECT_EQ(wide.rightReserve, 44);
    EXPECT_EQ(wide.measurementInterval, 25);
    EXPECT_EQ(wide.showInVertical, 1);
    EXPECT_EQ(wide.batterLayer, 6);

    // Damaged fields do not shift the ones after them.
    const SightDistSettings odd = ParseSightSettings("abc,,0.3,x,,7");
    EXPECT_EQ(odd.objectHeight, 0.3);
    EXPECT_EQ(odd.ascendingPen, 7);
    EXPECT_EQ(odd.descendingPen, 8);
    EXPECT_EQ(odd.envelopeLayer, "SIGHT_CHECK");

    // The check reads through the project's key as well.
    coreSetJobDefault("Vazuv", "SightDist",
                      ("250,1.1,0.3,0.5,-0.5,3,4,1,1,6,1," + longLayer + ",5,-33,44,25,1").c_str());
    CSightDistance check;
    check.TakeLists();
    check.LoadSettings();
    EXPECT_EQ(check.Settings().envelopeLayer.size(), 255u);
    EXPECT_EQ(check.Settings().showInVertical, 1);
    EXPECT_EQ(check.Settings().measurementInterval, 25);
    coreDeleteJobItem("Vazuv", "SightDist");
}

// Escape at the first position: the box, nothing found, nothing listed.
TEST_F(SmallRoadTest, EscapeStopsTheScanWithItsBox) {
    Straight(120, 45, 55);
    CSightDistance check;
    check.LoadSettings();
    m_cad->SetAbortFlag(true);
    Scan(check, 30);
    m_cad->SetAbortFlag(false);
    EXPECT_EQ(MessagesShown("Sight distance checking has canceled by the user. Results might not be complete"), 1);
    EXPECT_TRUE(RunLines().empty());
}

// Asked to show them in the vertical alignment, the check hands its lists
// over: they outlive it, holding the envelopes, with the alignment open.
TEST_F(SmallRoadTest, ListsHandedToTheVerticalAlignmentOutliveTheCheck) {
    Straight(120, 45, 55);
    WriteDesign(1, "[LeftVertAlignment]\n0,100,0\n120,100,0\n");
    coreSetJobDefault("Vazuv", "SightDist", "30,1.5,0.25,0,0,7,8,0,0,1,0,SIGHT,0,-20,20,50,1");
    {
        CSightDistance check;
        check.Prepare();
        EXPECT_EQ(check.Settings().showInVertical, 1);
        check.RunChecked();
    }
    EXPECT_NE(verticalState().current, nullptr);
    const std::vector<Point> up = {{20, 1, 1}, {30, 1, 0}, {40, 1, 0}, {50, 0, 0}};
    EXPECT_EQ(Envelope(roadState().leftSight), up);
    EXPECT_EQ(Envelope(roadState().rightSight).size(), 4u);
    coreDeleteJobItem("Vazuv", "SightDist");
}

// Grades of +4 % and -4 % joined by a 400 m parabola (K 50) over the VPI at
// 600, the design 10 m wide over a ground layer half a metre lower out to
// the reserve. With the sight shorter than the curve the textbook gives
// sqrt(200 K) (sqrt(1.5) + sqrt(0.25)) = 172.5 m of sight everywhere: 170 m
// is seen throughout, 180 m is not over the crest.
TEST_F(SmallRoadTest, CrestOfTwoGradesOverAGroundLayerFailsAtTheTextbookSight) {
    auto level = [](double c) {
        if (c <= 400)
            return 124 - 0.04 * (600 - c);
        if (c >= 800)
            return 124 - 0.04 * (c - 600);
        const double x = c - 400;
        return 116 + 0.04 * x - 0.08 / 800 * x * x;
    };
    for (int c = 0; c <= 1200; c += 10) {
        Lay(c, 5000 + c, 1000, level(c), {{-5, 0}, {0, 0}, {5, 0}}, 1);
        Lay(c, 5000 + c, 1000, level(c) - 0.5, {{-20, 0}, {0, 0}, {20, 0}}, 2);
    }
    for (double sight : {170.0, 180.0}) {
        CSightDistance check;
        check.LoadSettings();
        SightDistSettings& s = check.Settings();
        s.batterLayer = 1;
        s.baseLayer = 2;
        s.leftReserve = -20;
        s.rightReserve = 20;
        s.eyeOffset = 0;
        s.objectOffset = 0;
        s.sightDistance = sight;
        check.ScanEnvelopes(1, sight, 1.5, 0, 0.25, 0);
        const std::vector<HSightEle*> up = Points(roadState().leftSight);
        const std::vector<HSightEle*> down = Points(roadState().rightSight);
        if (sight < 172.5) {
            EXPECT_TRUE(up.empty() && down.empty()) << up.size() << " " << down.size();
            continue;
        }
        ASSERT_FALSE(up.empty());
        ASSERT_EQ(up.size(), down.size());
        bool crest = false;
        for (const HSightEle* p : up) {
            EXPECT_EQ(p->group, 0) << p->chainage;
            EXPECT_GE(p->chainage, 400 - sight) << p->chainage;
            EXPECT_LE(p->chainage, 800) << p->chainage;
            crest = crest || p->chainage == 510;
        }
        // Eye and object either side of the VPI.
        EXPECT_TRUE(crest);
        for (const HSightEle* p : down)
            EXPECT_EQ(p->group, 0) << p->chainage;
    }
}


// A sight distance of nothing puts the object where the driver is: no
// section lies between them to hide it.
TEST_F(SmallRoadTest, SightOfNothingHidesNothing) {
    Straight(120, 45, 55);
    CSightDistance check;
    check.LoadSettings();
    Scan(check, 0);
    EXPECT_TRUE(Points(roadState().leftSight).empty());
    EXPECT_TRUE(Points(roadState().rightSight).empty());
    EXPECT_TRUE(RunLines().empty());
}

// Positions lie on the check interval (10 m) only. Sections at 2.5, 7.5,
// ... give none, nor does one more on the interval at the road's very end
// (a position needs road ahead): the run says nothing was checked rather
// than list no failure as though the road passed. One more at 50 is
// checked, and the wall 5 m high at 52.5 hides the object from it.
TEST_F(SmallRoadTest, ARoadWithNoSectionOnTheCheckIntervalIsToldAsNotChecked) {
    const std::string told = "no sight distance was checked";
    for (double x = 2.5; x < 100; x += 5)
        Lay(x, 5000 + x, 1000, 100 + (x == 52.5 ? 5 : 0), {{-10, 0}, {0, 0}, {10, 0}});
    const struct {
        double added;  // the section laid before this run, or none (-1)
        bool checked;
    } cases[] = {{-1, false}, {100, false}, {50, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.added);
        if (c.added >= 0)
            Lay(c.added, 5000 + c.added, 1000, 100, {{-10, 0}, {0, 0}, {10, 0}});
        const int shownBefore = MessagesShown(told);
        const std::size_t linesBefore = ReportLines().size();
        CSightDistance check;
        check.LoadSettings();
        Scan(check, 30);
        EXPECT_EQ(MessagesShown(told) - shownBefore, c.checked ? 0 : 1);
        const std::vector<std::string> lines = ReportLines();
        ASSERT_GE(lines.size(), linesBefore);
        EXPECT_EQ(std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(linesBefore), lines.end(),
                                [&](const std::string& line) { return line.find(told) != std::string::npos; }),
                  c.checked ? 0 : 1);
        EXPECT_EQ(RunLines().empty(), !c.checked);
    }
}

// A straight, a bend of radius 200 through 2 radians and a straight, the
// sections 15 m wide on one side and 45 m on the other: drivers off the
// centre line, on either side, are hidden in plan where GEOS finds their
// sight lines missing a section between (eye and object placed along the
// sections, the descending driver on the other side).
TEST_F(SmallRoadTest, OffsetDriversOnABendAgreeWithGeos) {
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
    constexpr int kEnd = 1000;
    for (int c = 0; c <= kEnd; c += 10) {
        double x = 0, y = 0;
        centre(c, x, y);
        Lay(c, x, y, 100, {{-15, 0}, {-3, 0}, {0, 0}, {3, 0}, {45, 0}});
    }
    for (double off : {1.75, -2.5}) {
        CSightDistance check;
        check.LoadSettings();
        SightDistSettings& s = check.Settings();
        s.leftReserve = -100;
        s.rightReserve = 100;
        s.batterLayer = kBatter;
        s.baseLayer = 0;
        s.sightDistance = 300;
        s.eyeOffset = off;
        s.objectOffset = off;
        check.ScanEnvelopes(kBatter, 300, 1.5, off, 0.25, off);

        GEOSContextHandle_t geos = GEOS_init_r();
        auto line = [&](const std::vector<std::pair<double, double>>& points) {
            GEOSCoordSequence* seq = GEOSCoordSeq_create_r(geos, static_cast<unsigned>(points.size()), 2);
            for (unsigned k = 0; k < points.size(); ++k)
                GEOSCoordSeq_setXY_r(geos, seq, k, points[k].first, points[k].second);
            return GEOSGeom_createLineString_r(geos, seq);
        };
        std::vector<GEOSGeometry*> sections;
        // Each section's centre and its unit step towards positive offsets.
        std::vector<std::array<double, 4>> frame;
        for (int c = 0; c <= kEnd; c += 10) {
            double at = c;
            CHGBASE record{};
            ASSERT_EQ(dbfGrabChg(dbfFindChainage(at, 0), &record), 1);
            UI_LIST list;
            ASSERT_EQ(dbfGetCoordList(&record, &list, kBatter, -100, 100, 0, 0), 1);
            std::vector<std::pair<double, double>> points;
            for (UI_ELEMENT* e = list.First(); e != nullptr; e = e->Next())
                points.emplace_back(static_cast<CTinPnt*>(e)->x, static_cast<CTinPnt*>(e)->y);
            const auto& l = points.front();
            const auto& r = points.back();
            double x = 0, y = 0;
            centre(c, x, y);
            frame.push_back({x, y, (r.first - l.first) / 60, (r.second - l.second) / 60});
            sections.push_back(line(points));
        }
        auto at = [&](int c, double o) {
            const auto& f = frame[static_cast<size_t>(c / 10)];
            return std::pair<double, double>{f[0] + o * f[2], f[1] + o * f[3]};
        };
        std::set<double> hidden, hiddenFar;
        for (int st = 0; st < kEnd; st += 10) {
            const int f = std::min(st + 300, kEnd);
            GEOSGeometry* up = line({at(st, off), at(f, off)});
            GEOSGeometry* down = line({at(f, -off), at(st, -off)});
            for (int c = st + 10; c < f; c += 10)
                if (!GEOSIntersects_r(geos, up, sections[static_cast<size_t>(c / 10)])) {
                    hidden.insert(st);
                    break;
                }
            for (int c = st + 10; c < f; c += 10)
                if (!GEOSIntersects_r(geos, down, sections[static_cast<size_t>(c / 10)])) {
                    hiddenFar.insert(f);
                    break;
                }
            GEOSGeom_destroy_r(geos, up);
            GEOSGeom_destroy_r(geos, down);
        }
        for (GEOSGeometry* g : sections)
            GEOSGeom_destroy_r(geos, g);
        GEOS_finish_r(geos);
        std::set<double> upGot, downGot;
        for (const HSightEle* p : Points(roadState().leftSight))
            upGot.insert(p->chainage);
        for (const HSightEle* p : Points(roadState().rightSight))
            downGot.insert(p->chainage);
        EXPECT_FALSE(hidden.empty());
        EXPECT_EQ(upGot, hidden) << off;
        EXPECT_EQ(downGot, hiddenFar) << off;
    }
}

}  // namespace sight_small_roads
