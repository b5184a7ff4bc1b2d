// New master strings from clicks along the route and from picked drawing
// lines and arcs, written to their family's strings file and read back.

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/ui_list.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/string_records.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "long_section_fixture.h"
#include "segment_geos.h"
#include "string_route_vertices.h"
#include "string_routes.h"
#include "terrain/strings_commands.h"
#include "terrain_families.h"

namespace {

// A vertex in the terms of the clicks: across is the horizontal and up the vertical coordinate of
// the CAD window. The database element holds them as m_y and m_x, so the two are exchanged on
// reading, and the tests can compare with click positions directly.
struct RouteVertex {
    double across, up, z, chainage;
    char kind;
};

// found stays false and vertices empty when the file or the named string is missing, so a test for
// "nothing stored" needs no separate file check.
struct StoredRoute {
    bool found = false;
    STR_HEADER header{};
    int closed = 0;
    std::vector<RouteVertex> vertices;
};

class StringRoutes : public LongSectionTest {
protected:
    // The heights are stored after the base fixture is up and before a command starts.
    // ExpectVertex relies on the 12.5 given here; a test that calls Stored again must check its
    // heights itself.
    void SetUp() override {
        LongSectionTest::SetUp();
        UserSnap(0);  // the clicks where clicked
        Stored("1,12.5,1,100,0,2");
    }
    // The define dialog's stored heights (method, fixed height, surface,
    // search, constant, arc interval): by default fixed at 12.5, arcs
    // walked every 2.
    static void Stored(const char* heights) { coreSetJobDefault("TerrainStrings", "ConvPline", heights); }
    // The define dialog confirmed with the new string's name.
    static void Define(const std::string& name) { uiQueueAnswer(IDOK, "type 10302 " + name); }

    // The name goes through a local buffer of 32, so the library call never gets the caller's own
    // text. Names are cut at 31 characters, which is just the length of the longest ones used
    // below.
    static std::string RoutePath(const char* name) {
        char safe[32];
        std::snprintf(safe, sizeof safe, "%s", name);
        char path[PATH_MAX] = "";
        dbfTerrainStringsFileName(safe, path);
        return path;
    }

    // Reads one string back from the family file of the same name, so it suits masters only; a
    // child lies in its master's file and is read with RouteFamilyString.
    static StoredRoute ReadRoute(const char* name) {
        StoredRoute route;
        const std::string path = RoutePath(name);
        FILE* file = coreFileExist(path.c_str()) ? coreFileOpen(path.c_str(), "rb") : nullptr;
        if (file == nullptr)
            return route;
        // A position of 0 means the name is not in the file, and the data must not be read from
        // there; the && below keeps that order.
        const std::uint32_t position = dbfGetStringHeader(name, &route.header, file);
        UI_LIST list(dbfStringCompareFunc);
        route.found = position != 0 && dbfGetStringData(position, &list, 0, 0, file) != 0;
        // The question is given the file but no name, so it is asked straight after this string
        // has been read and before the file is closed.
        route.closed = dbfIsStringClosed(file);
        coreFileClose(file);
        for (auto* v = static_cast<CVertexEle*>(list.First()); v != nullptr; v = v->Next(true))
            route.vertices.push_back({v->m_y, v->m_x, v->m_z, v->m_chainage, v->m_code});
        // The vertices are copied out above, so the result does not depend on the list once it is
        // destroyed.
        list.Destroy();
        return route;
    }

    static std::string SelectedPath() {
        char path[PATH_MAX] = "";
        coreGetJobDefault("TerrainStrings", "Selected", "", path, sizeof path);
        return path;
    }

    // closeAnswer: the answer to "Close String?", 0 when not asked.
    void ClickRoute(const std::vector<std::pair<double, double>>& clicks, int closeAnswer = 0) {
        // Answers are queued in the order the command asks: first the define dialog, then the
        // closing question. They must be waiting before Start. Unless the route is closed with
        // Yes, the command is still running on return, and the test ends it with RightClick or
        // End.
        Define("KERB");
        if (closeAnswer != 0)
            uiQueueAnswer(closeAnswer);
        Start(stringsDefine);
        for (const auto& [h, v] : clicks) {
            // The pointer is moved to the point first, so that the rubber band is drawn towards it
            // as it would be by hand, and the tests of what is left on screen have something to
            // find.
            MoveTo(h, v);
            Click(h, v);
        }
    }

    // A line or circular arc drawn in the CAD window.
    void DrawLine(double h1, double v1, double h2, double v2) {
        // The header comes first, then the geometry, and gsAddPrim adds the finished element. The
        // first header value goes with the kind of element: 3 here for the line, 4 below for the
        // arc.
        m_cad->gsSetPrimHeader(3, 0, 0, 0, 7, 1, 0, 0, 0);
        m_cad->gsSetLine(h1, v1, h2, v2);
        m_cad->gsAddPrim();
    }
    // The arc runs from s about c to e. With reverse 0 it goes anticlockwise and with 1 clockwise,
    // so south to east is a quarter with 0 and three quarters with 1. A ratio other than 1 makes
    // it elliptic.
    void DrawArc(const PNT_2D_record& s, const PNT_2D_record& c, const PNT_2D_record& e, short reverse,
                 float ratio = 1) {
        m_cad->gsSetPrimHeader(4, 0, 0, 0, 7, 1, 0, 0, 0);
        m_cad->gsSetArc(s.x, s.y, c.x, c.y, e.x, e.y, reverse, ratio, 0);
        m_cad->gsAddPrim();
    }
};

// Only for routes at the fixture's fixed height of 12.5, as the height is checked here and not
// passed in.
void ExpectVertex(const RouteVertex& v, double across, double up, double chainage) {
    EXPECT_NEAR(v.across, across, 1e-6);
    EXPECT_NEAR(v.up, up, 1e-6);
    EXPECT_NEAR(v.chainage, chainage, 1e-6);
    EXPECT_NEAR(v.z, 12.5, 1e-9);
    EXPECT_EQ(v.kind, 's');
}

// The last click is 1.4 from the first point, near enough to be asked about closing. With Yes it
// is not stored. The ring starts at the middle of the first edge, (1050 + 1150) / 2 = 1100, and
// the first click becomes the last vertex.
TEST_F(StringRoutes, ClosingOnTheFirstPointStartsTheRingInTheMiddleOfItsFirstEdge) {
    const std::set<std::string> left =
        SegmentsLeftBy([&] { ClickRoute({{1050, 2050}, {1150, 2050}, {1150, 2150}, {1051, 2051}}, IDYES); });
    EXPECT_TRUE(left.empty()) << "the rubber band is left on screen";
    EXPECT_EQ(Boxes("Close String").size(), 1u);
    EXPECT_FALSE(HookRunning());
    const StoredRoute route = ReadRoute("KERB");
    ASSERT_TRUE(route.found);
    ASSERT_EQ(route.vertices.size(), 4u);
    // The side back to the first click is 141.42 long, so the last vertex is at 291.42. The
    // remaining 50 to the start has no vertex of its own; only the closed flag tells of it.
    const double diagonal = std::hypot(100, 100);
    ExpectVertex(route.vertices[0], 1100, 2050, 0);
    ExpectVertex(route.vertices[1], 1150, 2050, 50);
    ExpectVertex(route.vertices[2], 1150, 2150, 150);
    ExpectVertex(route.vertices[3], 1050, 2050, 150 + diagonal);
    EXPECT_EQ(route.closed, 1);
    EXPECT_STREQ(route.header.name, "KERB");
    // The new string is also left selected, and this is kept in two places that must agree: the
    // flag in its header and the family file's path in the job defaults.
    EXPECT_EQ(route.header.selected, 1);
    EXPECT_EQ(route.header.master, 0);
    EXPECT_EQ(SelectedPath(), RoutePath("KERB"));
}

// The third click is 2.8 from the first point, so the question comes up, but No stores it exactly
// where it was clicked. The right click at (1060, 2060) only ends the route and adds no vertex,
// hence three.
TEST_F(StringRoutes, AnsweringNoKeepsTheClickAndRightClickEndsTheOpenRoute) {
    ClickRoute({{1050, 2050}, {1150, 2050}, {1052, 2052}}, IDNO);
    EXPECT_TRUE(HookRunning());
    RightClick(1060, 2060);
    EXPECT_FALSE(HookRunning());
    const StoredRoute route = ReadRoute("KERB");
    ASSERT_EQ(route.vertices.size(), 3u);
    ExpectVertex(route.vertices[0], 1050, 2050, 0);
    ExpectVertex(route.vertices[1], 1150, 2050, 100);
    ExpectVertex(route.vertices[2], 1052, 2052, 100 + std::hypot(98, 2));
    EXPECT_EQ(route.closed, 0);
}

// The right click gives no second point, and a single point is no route, so no string may be found
// afterwards.
TEST_F(StringRoutes, OneClickStoresNothing) {
    ClickRoute({{1050, 2050}});
    RightClick(1050, 2050);
    EXPECT_FALSE(ReadRoute("KERB").found);
}

TEST_F(StringRoutes, ARouteDrapedOnAPlaneGetsAVertexWhereverItCrossesATriangleEdge) {
    Site(Plane);
    // Method 2 takes the heights from the surface and adds the constant, so the vertices lie 0.75
    // above the plane; the fixed height of 0 must not show up.
    Stored("2,0,1,100,0.75,2");
    // On the site's points, where the snap leaves them.
    ClickRoute({{1020, 2020}, {1180, 2040}, {1160, 2180}});
    RightClick(1160, 2180);
    const StoredRoute route = ReadRoute("KERB");
    // The three clicks alone would also pass the height checks below, so the count makes sure that
    // crossings were really added.
    ASSERT_GT(route.vertices.size(), 6u);
    for (std::size_t i = 0; i < route.vertices.size(); ++i) {
        const RouteVertex& v = route.vertices[i];
        SCOPED_TRACE(i);
        EXPECT_NEAR(v.z, Plane(v.across, v.up) + 0.75, 1e-6);
        if (i > 0) {
            const RouteVertex& p = route.vertices[i - 1];
            // Chainage is measured in plan. The rise of the plane between two vertices must not
            // lengthen it.
            EXPECT_NEAR(v.chainage - p.chainage, std::hypot(v.across - p.across, v.up - p.up), 1e-6);
            EXPECT_GT(v.chainage, p.chainage);
        }
    }
    // The added vertices lie on the straight legs and so leave the length alone: 161.25 + 141.42 =
    // 302.67.
    EXPECT_NEAR(route.vertices.back().chainage, std::hypot(160, 20) + std::hypot(20, 140), 1e-6);
    // Against GEOS: the vertices between the clicks are where the route's
    // legs cross the model's triangle edges, one for each crossing.
    const PNT_2D_record legs[][2] = {{{1020, 2020}, {1180, 2040}}, {{1180, 2040}, {1160, 2180}}};
    const SegmentGeos geos;
    std::vector<PNT_2D_record> crossings;
    for (const auto& [ends, feature] : Lines()) {
        SURVCOORD a{}, b{};
        // The model's lines give only the names of their end points, so the coordinates are looked
        // up. As with the vertices, y is the across and x the up coordinate when they are handed
        // on.
        ASSERT_TRUE(Named(ends.first, a) && Named(ends.second, b));
        for (const auto& leg : legs) {
            PNT_2D_record at{};
            if (geos.Crossing(leg[0], leg[1], {a.y, a.x}, {b.y, b.x}, at))
                crossings.push_back(at);
        }
    }
    std::vector<PNT_2D_record> inserted;
    // The first and last vertices are told by their address, which works only while v is a
    // reference into the vector; a copy would never match. The middle click is told by its
    // position.
    for (const RouteVertex& v : route.vertices)
        if (std::hypot(v.across - 1180, v.up - 2040) > 1e-6 && &v != &route.vertices.front() &&
            &v != &route.vertices.back())
            inserted.push_back({v.across, v.up});
    // Equal counts, together with a vertex found for each crossing, also rule out stray vertices
    // that no triangle edge accounts for.
    ASSERT_EQ(inserted.size(), crossings.size());
    for (const PNT_2D_record& c : crossings) {
        bool met = false;
        for (const PNT_2D_record& v : inserted)
            met = met || std::hypot(v.x - c.x, v.y - c.y) < 1e-6;
        EXPECT_TRUE(met) << c.x << " " << c.y;
    }
}

TEST_F(StringRoutes, ARouteVertexAtTheGridOriginKeepsTheRunningChainage) {
    // The steps are 5, 5 and 4 long. A vertex at (0, 0) must count as a real previous point: if it
    // were taken for "none yet", the chainage would start again there instead of going on to 10
    // and 14.
    const std::vector<PNT_2D_record> points = {{-3, -4}, {0, 0}, {3, 4}, {3, 8}};
    StringRouteBuild build;
    UI_LIST vertices(dbfStringCompareFunc);
    for (const PNT_2D_record& p : points)
        stringsAddLineVertex(build, p, vertices);
    std::vector<double> chainages;
    for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true))
        chainages.push_back(v->m_chainage);
    vertices.Destroy();
    EXPECT_EQ(chainages, (std::vector<double>{0, 5, 10, 14}));
}

TEST_F(StringRoutes, LineVerticesOnDecimalCoordinatesKeepWholeMillimetres) {
    // 5 m and then 3 m apart, whose differences in binary fall a hair short.
    const std::vector<PNT_2D_record> points = {{1023.1, 2030.1}, {1028.1, 2030.1}, {1028.1, 2033.1}};
    // The build carries the last point and running chainage from one call to the next, so one
    // build serves one string. A plain cut to the millimetre would turn the 5 into 4.999, which
    // the exact comparison below would catch.
    StringRouteBuild build;
    UI_LIST vertices(dbfStringCompareFunc);
    for (const PNT_2D_record& p : points)
        stringsAddLineVertex(build, p, vertices);
    std::vector<double> chainages;
    for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true))
        chainages.push_back(v->m_chainage);
    vertices.Destroy();
    EXPECT_EQ(chainages, (std::vector<double>{0, 5, 8}));
}

// Two lines picked end to end in opposite directions, then a quarter of a
// circle on to (1200, 2100), or three quarters the other way round.
TEST_F(StringRoutes, TwoLinesAndAnArcChainIntoOneStringAcrossContinuationBlocks) {
    // The pick bearing is clockwise from up. 0.75 pi is south-east of the centre, on the quarter;
    // 1.5 pi is due west at (1100, 2100), which only the three quarters pass through.
    const struct {
        short reverse;
        double arcLength;
        double pickBearing;  // from the centre, on the arc
        double shift;  // each case's drawing clear of the other's
    } cases[] = {{0, 25 * M_PI, 0.75 * M_PI, 0}, {1, 75 * M_PI, 1.5 * M_PI, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reverse);
        const double a = c.shift;
        const PNT_2D_record start{1150 + a, 2050}, centre{1150 + a, 2100}, end{1200 + a, 2100};
        DrawLine(1050 + a, 2050, 1100 + a, 2050);
        // Drawn backwards, from 1150 to 1100. The chain has to turn it round to run on from the
        // first line's end.
        DrawLine(1150 + a, 2050, 1100 + a, 2050);
        DrawArc(start, centre, end, c.reverse);
        const std::string name = "KERB" + std::to_string(c.reverse);
        Start(stringsEntities);
        Click(1075 + a, 2050);
        Click(1125 + a, 2050);
        Click(centre.x + 50 * std::sin(c.pickBearing), centre.y + 50 * std::cos(c.pickBearing));
        // For picked elements the define dialog comes at the end, on the right click, so its
        // answer is queued after the picks and not before Start.
        Define(name);
        RightClick(0, 0);
        EXPECT_FALSE(HookRunning());
        const StoredRoute route = ReadRoute(name.c_str());
        ASSERT_TRUE(route.found);
        // Points strictly inside the arc: 78.54 / 2 = 39.27 gives 39, and 235.62 / 2 = 117.81
        // gives 117. Taking the ceiling less one leaves out a point that would fall on the end
        // itself. With the lines' three points and the arc's end that makes 43 and 121 vertices.
        const int interior = static_cast<int>(std::ceil(c.arcLength / 2)) - 1;
        ASSERT_EQ(route.vertices.size(), static_cast<std::size_t>(3 + interior + 1));
        ExpectVertex(route.vertices[0], 1050 + a, 2050, 0);
        ExpectVertex(route.vertices[1], 1100 + a, 2050, 50);
        ExpectVertex(route.vertices[2], 1150 + a, 2050, 100);
        for (std::size_t i = 3; i < route.vertices.size(); ++i) {
            const RouteVertex& v = route.vertices[i];
            EXPECT_NEAR(std::hypot(v.across - centre.x, v.up - centre.y), 50, 1e-6) << i;
            // The quarter stays in the quadrant between its ends.
            if (c.reverse == 0) {
                EXPECT_TRUE(v.across >= centre.x - 1e-6 && v.up <= 2100 + 1e-6) << i;
            }
        }
        // The vertex's own chainage is passed in, so this checks only its place, height and kind;
        // the chainage follows below.
        ExpectVertex(route.vertices.back(), end.x, end.y, route.vertices.back().chainage);
        // Chords of 2 along the arc, then the rest of it.
        const double chords = interior * 100 * std::sin(0.02) + 100 * std::sin((c.arcLength - interior * 2) / 100);
        EXPECT_NEAR(route.vertices.back().chainage, 100 + chords, 1e-6);
        EXPECT_EQ(route.closed, 0);
    }
}

// An arc picked first, then a line on from its end: the chainage runs
// round the arc's chords and on along the line, not cut to the millimetre.
TEST_F(StringRoutes, ALineAfterAnArcRunsOnFromTheArcsEnd) {
    DrawArc({1150, 2050}, {1150, 2100}, {1200, 2100}, 0);
    DrawLine(1200, 2100, 1200, 2130);
    Start(stringsEntities);
    Click(1150 + 50 * std::sin(0.75 * M_PI), 2100 + 50 * std::cos(0.75 * M_PI));
    Click(1200, 2115);
    Define("SWEEP");
    RightClick(0, 0);
    const StoredRoute route = ReadRoute("SWEEP");
    ASSERT_TRUE(route.found);
    // python3: 39 points 2 along the quarter of radius 50, its end, the line's end.
    ASSERT_EQ(route.vertices.size(), 42u);
    ExpectVertex(route.vertices[0], 1150, 2050, 0);
    // Twenty steps of 2 make 40 / 50 = 0.8 radians from the south point, so across is 1150 + 50
    // sin 0.8. The chainage is 20 chords of 1.99987, not 40.
    ExpectVertex(route.vertices[20], 1185.867804545, 2065.164664533, 39.997333387);
    ExpectVertex(route.vertices[40], 1200, 2100, 78.534613822);
    ExpectVertex(route.vertices[41], 1200, 2130, 108.534613822);
}

TEST_F(StringRoutes, AnEllipticArcIsDroppedAndNoElementsStoreNothing) {
    // The ratio of 0.5 makes it an ellipse. It is refused, and as it was the only element the
    // chain is empty at the end, which gives the second message. No answer is queued for a define
    // dialog.
    DrawArc({1150, 2050}, {1150, 2100}, {1200, 2100}, 0, 0.5f);
    Start(stringsEntities);
    Click(1150 + 50 * std::sin(0.75 * M_PI), 2100 + 50 * std::cos(0.75 * M_PI));
    End();
    const std::vector<ModalRecord> boxes = Boxes("Error");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Must be a circuler curve for now");
    EXPECT_EQ(boxes[1].text, "No valid string path has been specified");
    EXPECT_FALSE(ReadRoute("KERB").found);
}

TEST_F(StringRoutes, TheBandGoesAtASuspensionAndComesBackAtTheResume) {
    const std::vector<std::pair<double, double>> clicks = {{1050, 2050}, {1150, 2050}};
    const std::string edge = Segment(1050, 2050, 1150, 2050);
    const std::string band = Segment(1150, 2050, 1200, 2100);
    std::vector<std::string> calls;
    // Runs the same route up to a suspension, with or without the resume, and returns the drawing
    // calls made meanwhile. What is visible is worked out from those calls.
    const auto run = [&](bool resume) {
        return CallsWhile([&] {
            ClickRoute(clicks);
            MoveTo(1200, 2100);
            Suspend();
            if (resume)
                Resume();
        });
    };
    EXPECT_TRUE(VisibleSegments(run(false)).empty());
    // The first run leaves its command suspended, so it is ended before the second starts a new
    // one.
    End();
    calls = run(true);
    // After the resume both the edge already clicked and the band from the last click to the
    // pointer must be back, and nothing else.
    EXPECT_EQ(VisibleSegments(calls), (std::set<std::string>{edge, band}));
    const std::map<std::string, int> modes = LastDrawModes(calls, {edge, band});
    EXPECT_EQ(modes.at(edge), 7);
    EXPECT_EQ(modes.at(band), 7);
}

// Arcs about (0, 0) + (100, 100) of radius 10 from the point south of the
// centre, walked every 2.
TEST_F(StringRoutes, AnArcIsWalkedAtTheIntervalAndAFullCircleHasNoEndPoint) {
    const PNT_2D_record centre{100, 100}, south{100, 90}, east{110, 100};
    const struct {
        const char* name;
        PNT_2D_record end;
        int clockwise;
        double interval;
        int points;  // the end point included unless a full circle
    } cases[] = {
        {"quarter", east, 0, 2, 8},             // 15.708 long: 7 inside, then the end
        {"three quarters", east, 1, 2, 24},     // 47.124 long
        {"full circle", south, 0, 2, 31},       // 62.832 long, no end point
        {"no interval", east, 0, 0, 0},
        {"exact multiple", east, 0, 5 * M_PI / 4, 4},  // the end once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The interval is not an argument of stringsArcPoints but shared family data, so it is set
        // afresh for each case.
        terrainFamilies().strings.chainage = c.interval;
        CSegEle arc;
        arc.start = south;
        arc.end = c.end;
        arc.centre = centre;
        arc.clockwise = c.clockwise;
        // The points come back in a shared array. It is emptied first, so that its size can be
        // compared with the returned count for this arc alone.
        CArray<PNT_2D_record>& points = terrainPlanPoints();
        points.RemoveAll();
        ASSERT_EQ(stringsArcPoints(arc), c.points);
        ASSERT_EQ(points.GetSize(), c.points);
        for (INT_PTR i = 0; i < points.GetSize(); ++i) {
            EXPECT_NEAR(std::hypot(points[i].x - centre.x, points[i].y - centre.y), 10, 1e-9) << i;
            // The arc's start is left out, as the vertex before the arc already stands there; with
            // it the string would hold the same point twice.
            EXPECT_FALSE(stringsSamePoint(points[i], south)) << i;
        }
        // Only the full circle ends where it starts, so the end's across value is enough to tell
        // it from the others.
        if (c.points > 0 && c.end.x != south.x) {
            EXPECT_TRUE(stringsSamePoint(points[points.GetUpperBound()], c.end));
        }
        // The first point lies on the side the arc turns to.
        if (c.points > 1) {
            // From the south point an anticlockwise arc sets off to the east and a clockwise one
            // to the west: at an interval of 2 the first point is 10 sin 0.2 = 1.99 to that side.
            EXPECT_EQ(points[0].x < centre.x, c.clockwise != 0);
        }
    }
}

TEST_F(StringRoutes, ArcVerticesRunOnFromTheLastChainageInWholeMillimetres) {
    terrainFamilies().strings.chainage = 2;
    CSegEle arc;
    arc.start = {100, 90};
    arc.end = {110, 100};
    arc.centre = {100, 100};
    StringRouteBuild build;
    UI_LIST vertices(dbfStringCompareFunc);
    stringsAddLineVertex(build, {100, 80}, vertices);
    // The arc's start must be added as a vertex before the arc, because the arc's own vertices
    // begin one interval further on.
    stringsAddLineVertex(build, arc.start, vertices);
    stringsAddArcVertices(build, arc, vertices);
    std::vector<double> chainages;
    for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true))
        chainages.push_back(v->m_chainage);
    const auto* last = static_cast<CVertexEle*>(vertices.Last());
    EXPECT_NEAR(last->m_y, 110, 1e-9);
    EXPECT_NEAR(last->m_x, 100, 1e-9);
    vertices.Destroy();
    ASSERT_EQ(chainages.size(), 2u + 8u);
    EXPECT_EQ(chainages[1], 10);
    // Seven chords of 2 along the arc of radius 10, then the rest, each sum cut down.
    const double chords = 7 * 20 * std::sin(0.1) + 20 * std::sin((5 * M_PI - 14) / 20);
    EXPECT_LE(chainages.back(), 10 + chords);
    // Eight sums are cut down to the millimetre, each losing less than 0.001, so the end may lie
    // up to 0.008 below the exact 25.683 but never above it.
    EXPECT_GE(chainages.back(), 10 + chords - 0.008);
    for (std::size_t i = 1; i < chainages.size(); ++i) {
        EXPECT_GT(chainages[i], chainages[i - 1]);
        EXPECT_NEAR(chainages[i] * 1000, std::round(chainages[i] * 1000), 1e-6) << i;
    }
}

// The vertices of a string of the family file at the path.
std::vector<CVertexEle> RouteFamilyString(const std::string& path, const char* name) {
    std::vector<CVertexEle> out;
    FILE* file = coreFileOpen(path.c_str(), "rb");
    if (file == nullptr)
        return out;
    STR_HEADER header{};
    UI_LIST list(dbfStringCompareFunc);
    const std::uint32_t position = dbfGetStringHeader(name, &header, file);
    // An unknown name leaves the list empty, as a missing file leaves the result, so callers see
    // it as a wrong vertex count. Whole elements are returned because the children need their
    // offset and vertex reference, which RouteVertex does not carry.
    if (position != 0)
        dbfGetStringData(position, &list, 0, 0, file);
    coreFileClose(file);
    for (auto* v = static_cast<CVertexEle*>(list.First()); v != nullptr; v = v->Next(true))
        out.push_back(*v);
    list.Destroy();
    return out;
}

// A child made by the command, its side clicked at (h, v).
void RouteChild(const std::string& dialogScript, double h, double v) {
    uiQueueAnswer(IDOK, dialogScript);
    char click[64];
    std::snprintf(click, sizeof click, "[%.3f,%.3f]", h, v);
    // A failure here leaves only this helper and not the calling test, and does so before
    // TextActive is set.
    ASSERT_TRUE(cadMacroState().SetTypedAhead(click));
    // While TextActive is set the command takes its click from the typed text. Both are put back
    // afterwards, so that later commands read the mouse again.
    cadMacroState().TextActive = 1;
    stringsBanks();
    cadMacroState().TextActive = 0;
    cadMacroState().SetTypedAhead("");
}

TEST_F(StringRoutes, ASixtyClickFamilyWithNamesAtTheirLimitCarriesItsChildAndBankOverEveryBlock) {
    Site(Plane);
    Stored("1,103,1,100,0,2");
    // 31 characters fill a name field of 32 with its closing zero. The second name differs from a
    // plain run of E only in its last, small letter, so cutting it short or changing its case
    // would show.
    const std::string master(31, 'K'), edge = std::string(30, 'E') + "e", toe(31, 'T');
    // Eastwards in a zigzag; 103 is above the plane all along.
    std::vector<std::pair<double, double>> clicks;
    // The legs are about 5.68 long and turn at every click, so no vertex lies on a straight line
    // between its neighbours and all 60 have to be kept.
    for (int i = 0; i < 60; ++i)
        clicks.emplace_back(1020 + 2.7 * i, 2050 + (i % 2) * 5);
    Define(master);
    Start(stringsDefine);
    for (const auto& [h, v] : clicks) {
        MoveTo(h, v);
        Click(h, v);
    }
    RightClick(1200, 2100);
    const std::string path = RoutePath(master.c_str());
    const std::vector<CVertexEle> route = RouteFamilyString(path, master.c_str());
    ASSERT_EQ(route.size(), clicks.size());
    double chainage = 0;
    for (std::size_t i = 0; i < route.size(); ++i) {
        SCOPED_TRACE(i);
        if (i > 0)
            chainage += std::hypot(clicks[i].first - clicks[i - 1].first, clicks[i].second - clicks[i - 1].second);
        EXPECT_NEAR(route[i].m_y, clicks[i].first, 1e-9);
        EXPECT_NEAR(route[i].m_x, clicks[i].second, 1e-9);
        EXPECT_NEAR(route[i].m_chainage, chainage, 1e-6);
        EXPECT_DOUBLE_EQ(route[i].m_z, 103);
    }

    // 3 to the right (south), then the bank beyond it, falling 1:2 to the plane.
    RouteChild("type 10313 0; type 10319 3; type 1091 0; type 10318 " + edge, 1050, 2030);
    // The prefix takes four characters, so only 27 of the master's 31 fit into the chainage
    // string's name.
    const std::string chainageString = "CHG_" + master.substr(0, 27);
    const std::vector<CVertexEle> offset = RouteFamilyString(path, edge.c_str());
    ASSERT_EQ(offset.size(), route.size());
    EXPECT_EQ(RouteFamilyString(path, chainageString.c_str()).size(), route.size());
    for (const CVertexEle& v : offset) {
        EXPECT_FLOAT_EQ(v.m_offset, 3.0f);
        EXPECT_DOUBLE_EQ(v.m_z, 103);
    }
    char selected[32] = "";
    // The new child becomes the selected string, and the bank made next names no parent: it starts
    // from this selection, not from the master.
    ASSERT_EQ(dbfGetSelectedString(selected), 1);
    EXPECT_EQ(selected, edge);
    RouteChild("select 10414 Grade to Surface; type 1089 1.5; type 1090 2; type 1092 100; type 10318 " + toe, 1050,
               2020);
    const std::vector<CVertexEle> bank = RouteFamilyString(path, toe.c_str());
    ASSERT_GE(bank.size(), offset.size());
    for (const CVertexEle& t : bank) {
        SCOPED_TRACE(t.m_chainage);
        const CVertexEle* from = nullptr;
        // A bank vertex refers to the offset vertex it started from by that one's chainage. The
        // bank may have more vertices than the offset string, so they are matched by this
        // reference and not by index.
        for (const CVertexEle& v : offset)
            if (std::fabs(v.m_chainage - t.m_vertexRef) < 1e-9)
                from = &v;
        ASSERT_NE(from, nullptr);
        const double d = std::hypot(t.m_x - from->m_x, t.m_y - from->m_y);
        EXPECT_GT(d, 0.1);
        EXPECT_NEAR(t.m_z, Plane(t.m_y, t.m_x), 1e-3) << "on the ground";
        // Falling 1:2 from 103, a vertex 4 away in plan is at 101. Together with the check above
        // this puts the toe where the bank meets the ground.
        EXPECT_NEAR(t.m_z, 103 - d / 2, 1e-3) << "on the bank";
        EXPECT_LT(t.m_x, from->m_x + 1e-6) << "south of the offset string";
    }
}

// A quarter circle about (1100, 2100) drawn clockwise from its east point to
// its south point, and a line along v = 2050 ending at the south point: picked
// arc first with the line drawn towards it, or line first drawn away from it.
TEST_F(StringRoutes, AClockwiseArcAndAReversedLineChainWhicheverIsPickedFirst) {
    const struct {
        const char* name;
        bool arcFirst;
        double shift;
    } cases[] = {{"ARCFIRST", true, 0}, {"LINEFIRST", false, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double a = c.shift;
        const PNT_2D_record east{1150 + a, 2100}, centre{1100 + a, 2100}, south{1100 + a, 2050};
        const PNT_2D_record far{1000 + a, 2050};
        // In both cases the line is drawn against the direction it is walked. Arc first, the route
        // goes east, south, far; line first, it goes far, south, east, and then the arc too is
        // walked against its drawing.
        if (c.arcFirst)
            DrawLine(far.x, far.y, south.x, south.y);
        else
            DrawLine(south.x, south.y, far.x, far.y);
        DrawArc(east, centre, south, 1);
        const PNT_2D_record onArc{centre.x + 50 * std::sin(0.75 * M_PI), centre.y + 50 * std::cos(0.75 * M_PI)};
        Start(stringsEntities);
        if (c.arcFirst) {
            Click(onArc.x, onArc.y);
            Click(1050 + a, 2050);
        } else {
            Click(1050 + a, 2050);
            Click(onArc.x, onArc.y);
        }
        Define(c.name);
        RightClick(0, 0);
        const StoredRoute route = ReadRoute(c.name);
        ASSERT_TRUE(route.found);
        const int interior = static_cast<int>(std::ceil(25 * M_PI / 2)) - 1;
        ASSERT_EQ(route.vertices.size(), static_cast<std::size_t>(interior + 3));
        // The arc's points, in the order walked.
        std::vector<RouteVertex> arc(route.vertices.begin() + (c.arcFirst ? 0 : 1),
                                     route.vertices.begin() + (c.arcFirst ? interior + 2 : interior + 3));
        // The slice holds the arc's two ends and the 39 points between them, in route order; the
        // far end of the line is left out at whichever end of the route it lies.
        const PNT_2D_record from = c.arcFirst ? east : south, to = c.arcFirst ? south : east;
        EXPECT_NEAR(arc.front().across, from.x, 1e-6);
        EXPECT_NEAR(arc.front().up, from.y, 1e-6);
        EXPECT_NEAR(arc.back().across, to.x, 1e-6);
        EXPECT_NEAR(arc.back().up, to.y, 1e-6);
        for (std::size_t i = 0; i < arc.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(std::hypot(arc[i].across - centre.x, arc[i].up - centre.y), 50, 1e-6);
            EXPECT_TRUE(arc[i].across >= centre.x - 1e-6 && arc[i].up <= centre.y + 1e-6) << "on the quarter drawn";
            if (i > 0) {
                // The point i intervals on is 100 sin(0.02 i) from the start in a straight line,
                // for example 19.87 for i = 10. The steps are laid out from where the walk begins,
                // even on the arc walked backwards, so the short remainder comes last.
                EXPECT_NEAR(std::hypot(arc[i].across - from.x, arc[i].up - from.y),
                            i + 1 < arc.size() ? 100 * std::sin(i * 0.02) : 50 * std::sqrt(2.0), 1e-6)
                    << "2 along the arc from its start";
            }
        }
        const RouteVertex& farEnd = c.arcFirst ? route.vertices.back() : route.vertices.front();
        EXPECT_NEAR(farEnd.across, far.x, 1e-6);
        EXPECT_NEAR(farEnd.up, far.y, 1e-6);
        for (std::size_t i = 1; i < route.vertices.size(); ++i) {
            const RouteVertex& p = route.vertices[i - 1];
            const RouteVertex& v = route.vertices[i];
            EXPECT_NEAR(v.chainage - p.chainage, std::hypot(v.across - p.across, v.up - p.up), 1e-6) << i;
        }
    }
}

TEST_F(StringRoutes, EscapeWhileClickingOrPickingStoresNothingAndLeavesNothingDrawn) {
    const std::set<std::string> left = SegmentsLeftBy([&] {
        ClickRoute({{1050, 2050}, {1150, 2050}, {1150, 2150}});
        MoveTo(1200, 2100);
        End();
    });
    EXPECT_TRUE(left.empty()) << "the route or its band is left on screen";
    EXPECT_FALSE(HookRunning());
    EXPECT_FALSE(ReadRoute("KERB").found);
    // Stronger than not finding the string: a cancelled route must not even create the family
    // file.
    EXPECT_FALSE(coreFileExist(RoutePath("KERB").c_str()));
    EXPECT_EQ(Prompt(), "");

    // The picked elements are offered to the define dialog, whose Cancel
    // stores nothing.
    uiClearAnswers();
    DrawLine(1050, 2050, 1100, 2050);
    DrawLine(1100, 2050, 1150, 2050);
    Start(stringsEntities);
    Click(1075, 2050);
    Click(1125, 2050);
    // Ending the picking brings up the define dialog, so the Cancel has to be waiting before End.
    uiQueueAnswer(IDCANCEL);
    End();
    EXPECT_FALSE(HookRunning());
    // Without this the test would also pass if the command ended without offering the picked
    // elements at all.
    EXPECT_EQ(DialogsShown("Define String"), 1);
    EXPECT_FALSE(coreFileExist(RoutePath("KERB").c_str()));
    char listed[64] = "";
    coreGetJobDefault("TerrainStrings", "StrName1", "", listed, sizeof listed);
    EXPECT_STREQ(listed, "");
}

// "7" and "7_" make one file name, as a list number is given a "_".
TEST_F(StringRoutes, ANewFamilyWhoseFileIsAnotherFamilysIsRefused) {
    Define("7");
    Start(stringsDefine);
    Click(1050, 2050);
    Click(1150, 2050);
    RightClick(1150, 2050);
    const std::string path = RoutePath("7");
    ASSERT_TRUE(ReadRoute("7").found);
    // The test rests on both names giving one path; if they did not, there would be nothing to
    // refuse.
    ASSERT_EQ(RoutePath("7_"), path);
    // The bytes are read in a function called on the spot, so the stream is closed again before
    // the second command may touch the file.
    const std::string before = [&] {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    uiClearAnswers();
    Define("7_");
    Start(stringsDefine);
    Click(1050, 2150);
    Click(1150, 2150);
    RightClick(1150, 2150);
    ASSERT_EQ(Boxes("Error").size(), 1u);
    EXPECT_EQ(Boxes("Error")[0].text, "The string file " + path + " holds another string family: 7_ cannot be made.");
    std::ifstream in(path, std::ios::binary);
    // Compared inside EXPECT_TRUE, so that a failure prints the message and not the binary
    // contents.
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == before) << "the family file changed";
    char listed[64] = "";
    coreGetJobDefault("TerrainStrings", "StrName2", "", listed, sizeof listed);
    EXPECT_STREQ(listed, "") << "not listed";
    // The refusal must leave the earlier entry in the list as it was, besides adding none of its
    // own.
    coreGetJobDefault("TerrainStrings", "StrName1", "", listed, sizeof listed);
    EXPECT_STREQ(listed, "7");
}

}  // namespace
