#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/defaults.h"
#include "database/points/site_display.h"
#include "escape_when.h"
#include "polygon_command_fixture.h"
#include "terrain/auto_lines.h"

namespace {

// Each line by its two ends' names in order, true for a feature line.
using AutoLineEnds = std::map<std::pair<std::string, std::string>, bool>;

class AutoLineCommandTest : public PolygonCommandTest {
protected:
    static AutoLineEnds JoinedLines() {
        AutoLineEnds lines;
        for (const auto& [ends, feature] : Lines())
            lines[std::minmax(ends.first, ends.second)] = feature;
        return lines;
    }
    // The command run with its dialog answered OK after the script.
    void RunAutoLines(const std::string& script) {
        uiQueueAnswer(IDOK, script);
        Start(terrainAutoLines);
    }
};

TEST_F(AutoLineCommandTest, JoinsEachPointToItsNearestLikeNamedPointInEachDirection) {
    // K1 K2 K3 one after the other across the view, 10 apart: K3 lies behind
    // K2 from K1, in the same sector, so only the nearer is joined.
    Point("K1", 1100, 2100, 10);
    Point("K2", 1110, 2100, 10);
    Point("K3", 1120, 2100, 10);
    Point("K4", 1100, 2115, 10);  // exactly the distance from K1
    Point("K5", 1110, 2090, 0);   // height 0: neither joined nor joined to
    Point("M1", 1105, 2095, 10);  // another name
    // A group far off, so that the walk must come back to the work area
    // after each point's searches.
    Point("K6", 1350, 2250, 10);
    Point("K7", 1360, 2255, 10);
    RunAutoLines("type 1300 15; type 1310 K*");
    const AutoLineEnds expected{{{"K1", "K2"}, false}, {{"K2", "K3"}, false}, {{"K6", "K7"}, false}};
    EXPECT_EQ(JoinedLines(), expected);
}

TEST_F(AutoLineCommandTest, OfTwoPartnersAsNearWithinTheToleranceTheFirstTheWalkGivesIsJoined) {
    // K1 in the view; KA and KB in one direction from it beyond the view's
    // edge, so that only K1 is joined from, KB a hair farther than KA.
    RRect area;
    dbfGetViewRect(area);
    const double y = (area.minY + area.maxY) / 2, x = area.maxX - 5;
    const double farX = area.maxX + 4.98749217771909;  // 10 from K1 with the 0.5 across
    Point("K1", y, x, 10);
    for (const bool bFirst : {false, true}) {
        SCOPED_TRACE(bFirst ? "KB added first" : "KA added first");
        const auto addA = [&] { return Point("KA", y + 0.5, farX, 10); };
        const auto addB = [&] { return Point("KB", y - 0.5, std::nextafter(farX, 1e300), 10); };
        const unsigned first = bFirst ? addB() : addA(), second = bFirst ? addA() : addB();
        SURVCOORD k1{}, a{}, b{};
        unsigned refA = 0;
        ASSERT_TRUE(Named("K1", k1) && Named("KA", a, &refA) && Named("KB", b));
        const double toA = std::hypot(a.x - k1.x, a.y - k1.y), toB = std::hypot(b.x - k1.x, b.y - k1.y);
        ASSERT_GT(toB, toA);
        ASSERT_LT(toB - toA, 1e-12 * toB + 1e-12);
        SURVCOORD rec{};
        unsigned walkedFirst = 0;
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0 && walkedFirst == 0; ref = dbfNextCoord(rec, ref))
            if (ref == first || ref == second)
                walkedFirst = ref;
        RunAutoLines("type 1300 15; type 1310 K*");
        const std::string joined = walkedFirst == refA ? "KA" : "KB";
        const AutoLineEnds expected{{{"K1", joined}, false}};
        EXPECT_EQ(JoinedLines(), expected);
        dbfRemCoord(first);
        dbfRemCoord(second);
    }
}

TEST_F(AutoLineCommandTest, PassesRunInTurnUntilOneHasNoDistance) {
    Point("A1", 1100, 2100, 10);
    Point("A2", 1108, 2100, 10);
    Point("B1", 1100, 2150, 10);
    Point("B2", 1120, 2150, 10);
    Point("C1", 1200, 2150, 10);
    Point("C2", 1205, 2150, 10);
    const struct {
        const char* script;
        bool feature;
        AutoLineEnds lines;
    } cases[] = {
        // Pass 1 without a distance ends the work: pass 2 is not run.
        {"type 1300 0; type 1310 A*; type 1301 30; type 1314 B*", false, {}},
        // Pass 3 without a distance: the Cs are not joined.
        {"type 1300 10; type 1310 A*; type 1301 30; type 1314 B*; type 1302 0; type 1318 C*",
         true,
         {{{"A1", "A2"}, true}, {{"B1", "B2"}, true}}},
        // "NONE" and "--" first join nothing; pass 4 takes every name but C1.
        {"type 1300 10; type 1310 NONE; type 1301 10; type 1314 --; type 1302 10; type 1318 A*; "
         "type 1303 25; type 1322 ALL; type 1342 C1",
         false,
         {{{"A1", "A2"}, false}, {{"B1", "B2"}, false}}},
        // An empty first name joins nothing; "ALL" leaves out what an exclude name matches.
        {"type 1300 10; type 1310 ; type 1301 30; type 1314 ALL; type 1334 B*; type 1335 C*",
         true,
         {{{"A1", "A2"}, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        SetLines({});
        coreDeleteJobSection("AutoLine");
        RunAutoLines(std::string(c.script) + (c.feature ? "; check 1353" : ""));
        EXPECT_EQ(JoinedLines(), c.lines);
    }
}

TEST_F(AutoLineCommandTest, ALinkCrossingALineBetweenOtherPointsIsLeftOut) {
    // X1-X2 crosses the link K1-K2 between its ends; X3-X4 only starts on
    // the link K3-K4.
    const unsigned x1 = Point("X1", 1110, 2150, 10), x2 = Point("X2", 1110, 2170, 10);
    const unsigned x3 = Point("X3", 1210, 2160, 10), x4 = Point("X4", 1210, 2180, 10);
    Line(x1, x2);
    Line(x3, x4);
    Point("K1", 1100, 2160, 10);
    Point("K2", 1120, 2160, 10);
    Point("K3", 1200, 2160, 10);
    Point("K4", 1220, 2160, 10);
    RunAutoLines("type 1300 25; type 1310 K*");
    const AutoLineEnds expected{{{"X1", "X2"}, false}, {{"X3", "X4"}, false}, {{"K3", "K4"}, false}};
    EXPECT_EQ(JoinedLines(), expected);
}

TEST_F(AutoLineCommandTest, ALineThePassMadeAsItsOwnersOnlyLineLeavesOutALaterLinkAcrossIt) {
    // KR-KE is made first, KR's only line. KP-KQ crosses it later in the same
    // pass near KR, and every link KP is offered lies well away from KE:
    // KE stands behind KQ from KP. Short lines between W points, which take
    // no part, stand across KR-KP, KR-KQ, KE-KP and KE-KQ, and across
    // nothing else.
    const double y0 = 1136, x0 = 2150;  // all in one block of the database
    const auto at = [&](const std::string& name, double x, double y) { return Point(name, y0 + y, x0 + x, 10); };
    const unsigned kr = at("KR", 0, 0), ke = at("KE", 10, 0), kp = at("KP", 1, -5), kq = at("KQ", 4, 2);
    const struct {
        double x1, y1, x2, y2;
    } walls[] = {{0.25, -2.55, 0.75, -2.45}, {2.11, 0.78, 1.89, 1.22}, {5.38, -2.28, 5.62, -2.72},
                 {7.08, 1.24, 6.92, 0.76}};
    int n = 0;
    for (const auto& w : walls) {
        const unsigned a = at("W" + std::to_string(n++), w.x1, w.y1);
        Line(a, at("W" + std::to_string(n++), w.x2, w.y2));
    }
    // The walk takes KR and KE before KP and KQ.
    SURVCOORD rec{};
    std::vector<unsigned> walk;
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        walk.push_back(ref);
    const auto place = [&](unsigned ref) { return std::find(walk.begin(), walk.end(), ref) - walk.begin(); };
    ASSERT_LT(std::max(place(kr), place(ke)), std::min(place(kp), place(kq)));
    RunAutoLines("type 1300 10.5; type 1310 K*");
    const AutoLineEnds expected{{{"KE", "KR"}, false}, {{"W0", "W1"}, false}, {{"W2", "W3"}, false},
                                {{"W4", "W5"}, false}, {{"W6", "W7"}, false}};
    EXPECT_EQ(JoinedLines(), expected);
}

TEST_F(AutoLineCommandTest, ALinkAlongALineBetweenOtherPointsIsMadeWhereverTheSiteLies) {
    // The site's database made again about the origin: parallel lines have
    // no crossing, there as anywhere else.
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1601 0; type 1602 0; type 1603 800; press 1");
    ASSERT_EQ(terrainNewFile((m_jobs / "Site.dtm").c_str(), 1), 1);
    View(-100, -100, 100, 100);
    for (const double x : {0.0, 50.0}) {
        const std::string n = x == 0 ? "0" : "1";
        Point("KA" + n, -6, x, 10);
        Point("KB" + n, 6, x, 10);
        Line(Point("XA" + n, -2, x, 10), Point("XB" + n, 2, x, 10));
    }
    RunAutoLines("type 1300 15; type 1310 K*");
    const AutoLineEnds expected{
        {{"KA0", "KB0"}, false}, {{"KA1", "KB1"}, false}, {{"XA0", "XB0"}, false}, {{"XA1", "XB1"}, false}};
    EXPECT_EQ(JoinedLines(), expected);
}

TEST_F(AutoLineCommandTest, DeleteTakesOnlyBreakLinesOfPointsInsideTheFenceOnTheSurface) {
    // A triangle: its bounding rectangle holds T1 and T2, the triangle does not.
    StoredFence("Fence Names", 1, "Corner", "Corner",
                {{1100, 2100}, {1200, 2100}, {1100, 2200}, {1100, 2100}});
    const unsigned i1 = Point("I1", 1120, 2120, 10), i2 = Point("I2", 1130, 2120, 10);
    const unsigned o1 = Point("O1", 1250, 2150, 10), o2 = Point("O2", 1260, 2150, 10);
    const unsigned s1 = Point("S1", 1140, 2140, 10, 2), s2 = Point("S2", 1145, 2140, 10, 2);
    Line(i1, i2, true);
    Line(i1, o1);  // from inside out: deleted
    Line(o2, i2);  // held by the point outside: deleted all the same
    Line(o1, o2);
    Line(s1, s2);  // another surface
    Point("Q1", 1110, 2170, 10);
    Point("Q2", 1110, 2205, 10);  // outside the fence, still joined to
    Point("T1", 1180, 2180, 10);
    Point("T2", 1185, 2180, 10);
    RunAutoLines("type 1300 40; type 1310 Q*; type 1311 T*; check 1351; check 1354; select 1355 Corner");
    const AutoLineEnds expected{
        {{"I1", "I2"}, true}, {{"O1", "O2"}, false}, {{"S1", "S2"}, false}, {{"Q1", "Q2"}, false}};
    EXPECT_EQ(JoinedLines(), expected);
    EXPECT_EQ(Job("AutoLine", "Fence"), "1");
    EXPECT_EQ(Job("AutoLine", "FenceName"), "Corner");
    // The view went to the fence.
    RRect view;
    dbfGetViewRect(view);
    EXPECT_LE(view.minY, 1100);
    EXPECT_GE(view.maxY, 1200);
    EXPECT_LT(view.SizeY(), kViewWidth / 2);
}

TEST_F(AutoLineCommandTest, DeleteAmongMixedLinesKeepsEveryFeatureLineAFeatureLine) {
    // A holds break and feature lines in turn, and is held by one of each.
    const unsigned a = Point("A", 1100, 2100, 10);
    const char* ends[] = {"B", "C", "D", "E", "F", "G"};
    for (int i = 0; i < 6; ++i)
        Line(a, Point(ends[i], 1110 + 5 * i, 2110, 10), i % 2 == 1);
    Line(Point("H", 1100, 2150, 10), a, true);
    Line(Point("J", 1100, 2160, 10), a);
    RunAutoLines("type 1300 0; check 1351");
    const AutoLineEnds expected{
        {{"A", "C"}, true}, {{"A", "E"}, true}, {{"A", "G"}, true}, {{"A", "H"}, true}};
    EXPECT_EQ(JoinedLines(), expected);
}

// Escape is polled at every point the delete walks; the waiting messages
// run every few milliseconds, not at every poll.
TEST_F(AutoLineCommandTest, DeleteRunsTheMessagesOnlyEveryFewMilliseconds) {
    constexpr int kDeleteRows = 50, kDeleteColumns = 60;
    for (int row = 0; row < kDeleteRows; ++row) {
        unsigned before = 0;
        for (int column = 0; column < kDeleteColumns; ++column) {
            const unsigned ref =
                Point("D" + std::to_string(row * kDeleteColumns + column), 1100 + column, 2100 + row, 10);
            if (before != 0)
                Line(before, ref);
            before = ref;
        }
    }
    int runs = 0;
    EscapeWhen count(
        [&] {
            runs += HelpLine().find("Deleting existing lines") != std::string::npos ? 1 : 0;
            return false;
        },
        [] {});
    RunAutoLines("type 1300 0; check 1351");
    EXPECT_TRUE(JoinedLines().empty());
    EXPECT_GE(runs, 1) << "the window stays live while the lines go";
    EXPECT_LT(runs, kDeleteRows * kDeleteColumns / 10);
}

TEST_F(AutoLineCommandTest, AFenceThatDoesNotLoadIsNotUsed) {
    // A fence left open encloses nothing.
    StoredFence("Fence Names", 1, "Open", "Open", {{1100, 2100}, {1200, 2100}, {1150, 2200}});
    Point("K1", 1300, 2250, 10);
    Point("K2", 1305, 2250, 10);
    RunAutoLines("type 1300 10; type 1310 K*; check 1354; select 1355 Open");
    const AutoLineEnds expected{{{"K1", "K2"}, false}};
    EXPECT_EQ(JoinedLines(), expected);
}

TEST_F(AutoLineCommandTest, NewLinesAreDrawnAsTheyAreMade) {
    Point("K1", 1100, 2100, 10);
    Point("K2", 1110, 2100, 10);
    // Lines hidden stay hidden once the command is done.
    if (dbfIsShowLine() != 0)
        dbfToggleLines();
    const std::set<std::string> shown = SegmentsLeftBy([&] { RunAutoLines("type 1300 15; type 1310 K*"); });
    EXPECT_TRUE(shown.count(Segment(1100, 2100, 1110, 2100)) + shown.count(Segment(1110, 2100, 1100, 2100)) ==
                1);
    EXPECT_EQ(HelpLine(), "");
    EXPECT_EQ(dbfIsShowLine(), 0);
}

TEST_F(AutoLineCommandTest, EscapeEndsThePassesAfterThePointInHand) {
    for (int i = 0; i < 6; ++i)
        Point("K" + std::to_string(i + 1), 1100 + 10 * i, 2100, 10);
    EscapeWhen escape(*this, *m_cad, "Generating pass 1 lines for point");
    RunAutoLines("type 1300 15; type 1310 K*");
    EXPECT_TRUE(escape.Pressed());
    const AutoLineEnds lines = JoinedLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(lines.size(), 2u) << "only the first point walked is joined";
    EXPECT_EQ(HelpLine(), "");
}

TEST_F(AutoLineCommandTest, CancelOrNoDatabaseDoesNothing) {
    Point("K1", 1100, 2100, 10);
    Point("K2", 1110, 2100, 10);
    uiQueueAnswer(IDCANCEL, "type 1300 15; type 1310 K*");
    Start(terrainAutoLines);
    EXPECT_TRUE(JoinedLines().empty());
    EXPECT_EQ(DialogsShown("Intelli-Line Details"), 1);
}

}  // namespace
