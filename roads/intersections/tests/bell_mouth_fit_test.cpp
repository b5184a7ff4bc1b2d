// The bell-mouth's arc between two lines against GEOS, its element lists,
// and the gap it leaves on the tie string.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "intersections/inter_gap.h"
#include "intersections/road_intersection.h"
#include "string_geos_reference.h"
#include "string_intersection_fixture.h"

namespace {

constexpr double kPi = std::numbers::pi;

LevelPoint Toward(const LevelPoint& from, double bearing, double distance, double z) {
    return {from.y + distance * std::sin(bearing), from.x + distance * std::cos(bearing), z};
}

}  // namespace

using BellMouthFitTest = StringIntersectionTest;

TEST_F(BellMouthFitTest, TheArcTouchesBothLinesWhereGeosFindsTheCircleOfItsRadius) {
    // Line 1 runs toward the corner, line 2 away from it; corners of
    // several angles turning either way, lines of their own levels.
    const struct {
        double firstBearing;
        double secondBearing;
        double radius;
    } cases[] = {
        {kPi, 3 * kPi / 2, 12}, {kPi, kPi / 2, 12}, {0.3, 1.9, 20}, {4.0, 2.2, 7.5}, {5.9, 0.9, 30},
    };
    tStringGeosReference geos;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstBearing);
        SCOPED_TRACE(c.secondBearing);
        const LevelPoint corner{120.0, 35.0, 0.0};
        // Line 1 from 80 before the corner to 5 before it, line 2 from 3
        // beyond it to 90 beyond.
        const LevelPoint p1 = Toward(corner, c.firstBearing, -80, 10.0),
                         p2 = Toward(corner, c.firstBearing, -5, 11.5);
        const LevelPoint p4 = Toward(corner, c.secondBearing, 3, 20.0),
                         p3 = Toward(corner, c.secondBearing, 90, 17.0);
        const LineFillet fillet = CRoadIntersection::FilletLines(p1, p2, p4, p3, c.radius);
        ASSERT_TRUE(fillet.firstValid);
        ASSERT_TRUE(fillet.secondValid);
        // The circle lies inside the turn: its centre off the corner along
        // the bisector of the two lines' directions away from it.
        const double back = c.firstBearing + kPi;
        const double bisector = std::atan2(std::sin(back) + std::sin(c.secondBearing),
                                           std::cos(back) + std::cos(c.secondBearing));
        const tGeosPoint hint{corner.y + 2 * c.radius * std::sin(bisector),
                              corner.x + 2 * c.radius * std::cos(bisector)};
        tGeosPoint onFirst, onSecond;
        ASSERT_TRUE(geos.Fillet(
            {{Toward(corner, c.firstBearing, -500, 0).y, Toward(corner, c.firstBearing, -500, 0).x},
             {corner.y, corner.x}},
            {{corner.y, corner.x},
             {Toward(corner, c.secondBearing, 500, 0).y, Toward(corner, c.secondBearing, 500, 0).x}},
            c.radius, hint, onFirst, onSecond));
        EXPECT_NEAR(fillet.first.y, onFirst.y, 1e-6);
        EXPECT_NEAR(fillet.first.x, onFirst.x, 1e-6);
        EXPECT_NEAR(fillet.second.y, onSecond.y, 1e-6);
        EXPECT_NEAR(fillet.second.x, onSecond.x, 1e-6);
        const double turn = CRoadIntersection::AngleBetween(c.secondBearing, c.firstBearing);
        EXPECT_NEAR(fillet.arcLength, c.radius * turn, 1e-9);
        // Each tangent point on its line's grade.
        const double along1 = std::hypot(fillet.first.y - p1.y, fillet.first.x - p1.x);
        EXPECT_NEAR(fillet.first.z, 10.0 + along1 * 1.5 / 75.0, 1e-9);
        const double from3 = std::hypot(fillet.second.y - p3.y, fillet.second.x - p3.x);
        EXPECT_NEAR(fillet.second.z, 17.0 + from3 * 3.0 / 87.0, 1e-9);
    }
}

TEST_F(BellMouthFitTest, ATangentPointIsValidWithinHalfASegmentMoreOfItsFarEndAndAheadOfItsLine) {
    // Line 1 down x toward the corner at (0, 0), line 2 along y from it; the
    // arc of 12 touches them at x = 12 and y = 12.
    const struct {
        const char* name;
        LevelPoint p1, p2, p4, p3;
        bool first, second;
    } cases[] = {
        {"both on their segments", {0, 25}, {0, 15}, {0, 0}, {20, 0}, true, true},
        {"before a segment, within half its length more", {0, 25}, {0, 15}, {14, 0}, {20, 0}, true, true},
        {"before a segment, farther", {0, 25}, {0, 15}, {16, 0}, {20, 0}, true, false},
        {"past a segment's end", {0, 25}, {0, 15}, {0, 0}, {10, 0}, true, false},
        {"behind a line's start", {0, 10}, {0, 0}, {0, 0}, {20, 0}, false, true},
        {"too far from a line's start", {0, 30}, {0, 20}, {0, 0}, {20, 0}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LineFillet fillet = CRoadIntersection::FilletLines(c.p1, c.p2, c.p4, c.p3, 12);
        EXPECT_EQ(fillet.firstValid, c.first);
        EXPECT_EQ(fillet.secondValid, c.second);
        EXPECT_NEAR(fillet.first.x, 12, 1e-9);
        EXPECT_NEAR(fillet.second.y, 12, 1e-9);
    }
}

TEST_F(BellMouthFitTest, TheElementListFollowsItsLeadInAndLeadOut) {
    // The side part up x from the crossing at (0, 0), the main part along y.
    const std::vector<tVertex> side = Line(0, 0, 0, 200, 10, 0, 50, 1.0);
    const std::vector<tVertex> main = Line(0, 0, kPi / 2, 200, 10, 0, 50, 0.0);
    const struct {
        const char* name;
        CURVELAYOUT layout;
        std::string codes;
        std::vector<std::string> messages;
    } cases[] = {
        {"no lead-in or lead-out", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12}, "scss", {}},
        {"curves at both ends", {0, 0, 20, 0, 0, 0, 20, 0, 1, 1, 12}, "cs", {}},
        {"tapers at both ends", {0, 10, 30, 0, 0, 10, 25, 0, 2, 2, 12}, "scsss", {}},
        {"a lead-in without its offset",
         {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 12},
         "",
         {"Error: No PI Offset In specified"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uiClearAnswers();
        UI_LIST sidePart = VertexList(side), mainPart = VertexList(main), elements(dbfStringCompareFunc);
        CRoadIntersection ri{DetachedIntersection{}};
        CURVELAYOUT layout = c.layout;
        PlanPoint end{-1, -1};
        ri.FitBellMouth(end, elements, mainPart, sidePart, layout, -1);
        std::string codes;
        std::vector<double> chainages;
        for (auto* v = static_cast<CVertexEle*>(elements.First()); v; v = v->Next(true)) {
            codes += v->m_code;
            chainages.push_back(v->m_chainage);
        }
        EXPECT_EQ(codes, c.codes);
        EXPECT_EQ(tMessageBoxTexts(), c.messages);
        if (codes.empty()) {
            EXPECT_EQ(end.y, -1);
            continue;
        }
        // The arc of the right turn from up x to along y, 12 about (12, 12).
        const auto* arc = static_cast<CVertexEle*>(elements.Get(static_cast<int>(codes.find('c'))));
        EXPECT_DOUBLE_EQ(arc->m_carried, -12.0);
        if (c.layout.leadInType == 0) {
            EXPECT_NEAR(arc->m_y, 0, 1e-9);
            EXPECT_NEAR(arc->m_x, 12, 1e-9);
            EXPECT_NEAR(chainages[1], 0.1, 1e-12);
            EXPECT_NEAR(chainages[2], 0.1 + 12 * kPi / 2, 1e-9);
            EXPECT_NEAR(end.y, 20, 1e-9);
        }
        if (c.layout.leadInType == 2) {
            // From the taper's start 30 up the side part, grades from the
            // strings: the side part rising 1 % from the crossing.
            const auto* start = static_cast<CVertexEle*>(elements.First());
            EXPECT_NEAR(start->m_x, 30, 1e-9);
            EXPECT_NEAR(start->m_z, 50.3, 1e-9);
            EXPECT_NEAR(layout.leadInGrade, 1.0, 1e-9);
            EXPECT_NEAR(layout.leadOutGrade, 0.0, 1e-9);
            // The lead-out's start 25 along the main part, the bell-mouth
            // ending on its vertex beyond, at 30.
            EXPECT_NEAR(elements.Get(3) != nullptr ? static_cast<CVertexEle*>(elements.Get(3))->m_y : 0, 25,
                        1e-9);
            EXPECT_NEAR(end.y, 30, 1e-9);
        }
        if (c.layout.leadInType == 1) {
            EXPECT_NEAR(end.y, 20, 1e-9);
        }
    }
}

TEST_F(BellMouthFitTest, TheGapRunsFromAfterTheFirstEndMetToTheOther) {
    UI_LIST tie = VertexList(Line(0, 5, kPi / 2, 100, 10));
    const struct {
        const char* name;
        BellMouthEnds ends;
        double from, to;
    } cases[] = {
        {"both ends on it", {{30, 5}, {60, 5}, true, true}, 40, 60},
        {"ends given the other way round", {{60, 5}, {30, 5}, true, true}, 40, 60},
        {"one bell-mouth not fitted", {{0, 0}, {60, 5}, false, true}, 70, 0},
        {"the first end met on the last vertex", {{100, 5}, {300, 5}, true, true}, 100, 100},
        {"no end near it", {{500, 5}, {600, 5}, true, true}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const InterGap gap = FindInterGap(tie, c.ends);
        EXPECT_DOUBLE_EQ(gap.from, c.from);
        EXPECT_DOUBLE_EQ(gap.to, c.to);
    }
}
