#include "database/points/polygon_tracing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cad/base/fake_tick_source.h"
#include "cad/render/tdc.h"
#include "cad/window/cad_window.h"
#include "database/points/database_app.h"
#include "database/points/point_records.h"
#include "database/points/point_lines.h"
#include "platform/gdi/recording_dc.h"
#include "platform/win/mem_file.h"
#include "points_fixture.h"

namespace {

// Points named by letter at (y, x), joined by lines.
class PolygonTracingTest : public PointsTest {
protected:
    unsigned Point(const char* name, double y, double x) { return m_refs[name] = Add(name, y, x); }
    void Join(const char* a, const char* b) { ASSERT_EQ(dbfAddLine(m_refs[a], m_refs[b], 0, 0), 1); }
    std::vector<unsigned> Refs(std::initializer_list<const char*> names) {
        std::vector<unsigned> refs;
        for (const char* name : names)
            refs.push_back(m_refs[name]);
        return refs;
    }
    static std::vector<unsigned> Listed(const CArray<unsigned>& poly) {
        return std::vector<unsigned>(poly.GetData(), poly.GetData() + poly.GetSize());
    }
    static std::vector<unsigned> Listed(CMemFile& file, unsigned count) {
        std::vector<unsigned> refs(count);
        file.SeekToBegin();
        file.Read(refs.data(), count * 4);
        return refs;
    }
    // A square A(0,0) B(0,10) C(10,10) D(10,0) with a spur from C to E inside it.
    void Square() {
        Point("A", 0, 0);
        Point("B", 0, 10);
        Point("C", 10, 10);
        Point("D", 10, 0);
        Point("E", 5, 5);
        Join("A", "B");
        Join("B", "C");
        Join("C", "D");
        Join("D", "A");
        Join("C", "E");
    }
    std::map<std::string, unsigned> m_refs;
};

TEST_F(PolygonTracingTest, TheStartIsTheLowestJoinedPointAndTheTraceClosesTheSquare) {
    Square();
    Point("Lone", -50, -50);  // lowest, but without a line
    unsigned start = 0, next = 0;
    dbfPolyStart(start, next, 1, nullptr);
    ASSERT_TRUE(start == m_refs["A"] || start == m_refs["B"]);
    ASSERT_NE(next, 0u);
    CArray<unsigned> poly;
    unsigned status = 99;
    dbfFindPoly(start, next, poly, status, 1, 1);
    EXPECT_EQ(status, kPolyClosed);
    const std::vector<unsigned> path = Listed(poly);
    ASSERT_EQ(path.size(), 5u);
    EXPECT_EQ(path.front(), start);
    EXPECT_EQ(path.back(), start);
    EXPECT_EQ(std::count(path.begin(), path.end(), m_refs["E"]), 0);
}

TEST_F(PolygonTracingTest, ATriangleTracedFromOneCornerGivesFourPoints) {
    Point("A", 0, 0);
    Point("B", 10, 0);
    Point("C", 5, 8);
    Join("A", "B");
    Join("A", "C");
    Join("B", "C");
    for (auto second : {"B", "C"}) {
        CArray<unsigned> poly;
        unsigned status = 99;
        dbfFindPoly(m_refs["A"], m_refs[second], poly, status, 0, 0);
        EXPECT_EQ(status, kPolyClosed) << second;
        const std::vector<unsigned> path = Listed(poly);
        ASSERT_EQ(path.size(), 4u);
        EXPECT_EQ(path.front(), m_refs["A"]);
        EXPECT_EQ(path[1], m_refs[second]);
        EXPECT_EQ(path.back(), m_refs["A"]);
    }
}

TEST_F(PolygonTracingTest, ASliverOnTheRimIsPassedByItsOuterSideWhateverTheSlotOrder) {
    // A square A B C D (x 0..100, y 0..100) whose top has a corner M a hair
    // inside it: the triangle C M D is a sliver, and from C the lines to D
    // and to M turn alike within the tolerance. The rim is C D, whichever
    // of the two lines C lists first. Each order has a square of its own.
    for (const bool rimFirst : {true, false}) {
        SCOPED_TRACE(rimFirst ? "C lists D first" : "C lists M first");
        const std::string k = rimFirst ? "1" : "2";
        const double x0 = rimFirst ? 0 : 1000;
        const auto name = [&](const char* corner) { return std::string(corner) + k; };
        Point(name("A").c_str(), 0, x0);
        Point(name("B").c_str(), 0, x0 + 100);
        Point(name("C").c_str(), 100, x0 + 100);
        Point(name("D").c_str(), 100, x0);
        Point(name("M").c_str(), 100 - 1e-10, x0 + 50);
        const auto join = [&](const char* a, const char* b) { Join(name(a).c_str(), name(b).c_str()); };
        join("A", "B");
        join("B", "C");
        if (rimFirst)
            join("C", "D");
        join("C", "M");
        if (!rimFirst)
            join("C", "D");
        join("M", "D");
        join("A", "M");
        join("B", "M");
        join("A", "D");
        CArray<unsigned> poly;
        unsigned status = 99;
        dbfFindPoly(m_refs[name("A")], m_refs[name("B")], poly, status, 0, 0);
        EXPECT_EQ(status, kPolyClosed);
        const std::vector<unsigned> rim = {m_refs[name("A")], m_refs[name("B")], m_refs[name("C")],
                                           m_refs[name("D")], m_refs[name("A")]};
        EXPECT_EQ(Listed(poly), rim);
    }
}

TEST_F(PolygonTracingTest, AWalkEndsAtADeadEndOrWhereItMeetsItself) {
    Point("S", 0, 0);
    Point("P", 10, 0);
    Point("Q", 20, 5);
    Point("R", 20, -5);
    Join("S", "P");
    CArray<unsigned> poly;
    unsigned status = 99;
    dbfFindPoly(m_refs["S"], m_refs["P"], poly, status, 0, 0);
    EXPECT_EQ(status, kPolyDeadEnd);
    EXPECT_EQ(Listed(poly), Refs({"S", "P"}));

    Join("P", "Q");
    Join("Q", "R");
    Join("R", "P");
    dbfFindPoly(m_refs["S"], m_refs["P"], poly, status, 0, 1);
    EXPECT_EQ(status, kPolyRevisit);
    ASSERT_EQ(poly.GetSize(), 5);
    EXPECT_EQ(poly[4], m_refs["P"]);

    dbfFindPoly(0, 0, poly, status, 0, 0);
    EXPECT_EQ(status, kPolyDeadEnd);
}

TEST_F(PolygonTracingTest, ADrawnWalkDrawsTheLinesItTookHoweverItEnds) {
    // The device calls while f runs, on a recording context in the window's place.
    const auto callsWhile = [&](const std::function<void()>& f) {
        CRecordingDC dc(400, 300);
        tDC wrapper(&dc, &Cad().Engine().GetLayerTable());
        tDC* old = Cad().SetpDC(&wrapper);
        dc.ClearCalls();
        f();
        Cad().SetpDC(old);
        return dc.GetCalls();
    };
    // The ring S P Q R P of a walk that meets itself, with a spur to a dead end at T.
    Point("S", 0, 0);
    Point("P", 10, 0);
    Point("Q", 20, 5);
    Point("R", 20, -5);
    Point("T", 0, 30);
    Join("S", "P");
    Join("P", "Q");
    Join("Q", "R");
    Join("R", "P");
    Join("S", "T");
    struct tWalk {
        const char* what;
        const char *start, *second;
        unsigned status;
    };
    for (const tWalk& w : {tWalk{"closed", "P", "Q", kPolyClosed}, tWalk{"meeting itself", "S", "P", kPolyRevisit},
                           tWalk{"at a dead end", "S", "T", kPolyDeadEnd}}) {
        SCOPED_TRACE(w.what);
        CArray<unsigned> poly;
        unsigned status = 99;
        const std::vector<std::string> drawn =
            callsWhile([&] { dbfFindPoly(m_refs[w.start], m_refs[w.second], poly, status, 1, 0); });
        EXPECT_EQ(status, w.status);
        const std::vector<unsigned> path = Listed(poly);
        ASSERT_GE(path.size(), 2u);
        const std::vector<std::string> lines = callsWhile([&] {
            for (std::size_t i = 0; i + 1 < path.size(); ++i) {
                SURVCOORD a{}, b{};
                ASSERT_TRUE(dbfGrabCoord(a, path[i]) && dbfGrabCoord(b, path[i + 1]));
                Cad().gsDisplayLine(a.y, a.x, b.y, b.x, dbfPerimPen(), 1, 0.0f, nullptr);
            }
        });
        EXPECT_FALSE(lines.empty());
        EXPECT_EQ(drawn, lines);
    }
}

TEST_F(PolygonTracingTest, TracersStopAtTheirPointLimit) {
    // A closed ring of twelve points.
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) {
        names.push_back("R" + std::to_string(i));
        const double angle = i * 2 * M_PI / 12;
        Point(names.back().c_str(), 100 * std::sin(angle), 100 * std::cos(angle));
    }
    for (int i = 0; i < 12; ++i)
        Join(names[i].c_str(), names[(i + 1) % 12].c_str());
    CArray<unsigned> poly;
    unsigned status = 99;
    dbfFindPoly(m_refs["R0"], m_refs["R1"], poly, status, 0, 0);
    EXPECT_EQ(status, kPolyClosed);
    EXPECT_EQ(poly.GetSize(), 13);
    dbfOldFindPoly(m_refs["R0"], m_refs["R1"], poly, status, 0, 0);
    EXPECT_EQ(status, kPolyTooLong);
    EXPECT_EQ(poly.GetSize(), 9);

    CMemFile file;
    unsigned count = 13;
    EXPECT_EQ(dbfFindPolyEx(m_refs["R0"], m_refs["R1"], count, 0, &file), static_cast<int>(kPolyClosed));
    EXPECT_EQ(count, 13u);
    EXPECT_EQ(Listed(file, count).back(), m_refs["R0"]);
    count = 5;
    EXPECT_EQ(dbfFindPolyEx(m_refs["R0"], m_refs["R1"], count, 0, &file), static_cast<int>(kPolyTooLong));
    EXPECT_EQ(count, 5u);
}

TEST_F(PolygonTracingTest, TheNetworkOfAPointAndItsLowestPoint) {
    Square();
    Point("Apart", -100, 0);
    CMemFile network;
    unsigned ref = m_refs["E"];
    EXPECT_EQ(dbfFindLeftMost(ref, 1, &network), 5u);
    EXPECT_EQ(ref, m_refs["A"]);  // A and B share the smallest y; A has the smaller x

    RRect limits{};
    dbfPolyLimitsEx(&limits, 5, &network);
    EXPECT_DOUBLE_EQ(limits.minY, -10.0);
    EXPECT_DOUBLE_EQ(limits.maxY, 20.0);
    EXPECT_DOUBLE_EQ(limits.minX, -10.0);
    EXPECT_DOUBLE_EQ(limits.maxX, 20.0);
}

TEST_F(PolygonTracingTest, TheTrackingCountGoesUpOnlyWhenTheStatusLineCouldShowIt) {
    const char* names[] = {"A", "B", "C", "D", "E", "F"};
    for (int i = 0; i < 6; ++i)
        Point(names[i], 0, 10.0 * i);
    for (int i = 1; i < 6; ++i)
        Join(names[i - 1], names[i]);
    struct Case {
        DWORD stepMs;
        bool countsShown;  // "Tracking point 3" onwards
    } cases[] = {{0, false}, {40, true}};
    for (const Case& c : cases) {
        // Each reading of the clock notes what the help line shows then.
        tFakeTickSource clock(c.stepMs);
        std::vector<std::string> trackingShown;
        clock.OnReading([&] { trackingShown.push_back(HelpLine()); });
        CMemFile network;
        unsigned ref = m_refs["A"];
        EXPECT_EQ(dbfFindLeftMost(ref, 1, &network), 6u);
        const auto shown = [&](const char* text) {
            return std::find(trackingShown.begin(), trackingShown.end(), text) != trackingShown.end();
        };
        EXPECT_TRUE(shown("Tracking point 2 (Esc to cancel)")) << c.stepMs;
        EXPECT_EQ(shown("Tracking point 5 (Esc to cancel)"), c.countsShown) << c.stepMs;
        EXPECT_EQ(HelpLine(), "") << "the count taken down at the end";
    }
}

}  // namespace
