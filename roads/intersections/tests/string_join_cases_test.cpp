// String intersections joined at either end of the side road, to either
// shoulder of the main road, square and oblique: the bell-mouths merged into
// the side road's shoulders against GEOS's circles, drawn in the CAD window,
// left alone by the features hook run again, kept across a strings file
// block, and the template application armed again only for a road with
// template strings; strings without a crossing and damaged layouts told.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "cad/store/drawing_document.h"
#include "cad/window/cad_window.h"
#include "core/ini_list.h"
#include "database/road/road_opening.h"
#include "database/strings/derived_strings.h"
#include "database/strings/road_string_hooks.h"
#include "drawn_elements.h"
#include "intersections/road_intersection.h"
#include "string_geos_reference.h"
#include "string_intersection_fixture.h"
#include "strings/road_strings.h"

namespace {

constexpr double kHalfTurn = std::numbers::pi;
constexpr double kJoinRadius = 12.0;

struct tJoin {
    const char* name;
    int direction;   // +1 the side road's start joins, -1 its end
    int sideFlag;    // 1 the main road's left shoulder, 0 its right
    double degrees;  // the side road's angle to the main road's chainage
};

struct tJoinPlan {
    double y;
    double x;
};

tJoinPlan JoinToward(const tJoinPlan& from, double bearing, double distance) {
    return {from.y + distance * std::sin(bearing), from.x + distance * std::cos(bearing)};
}

// The side road of a join: its centre line leaving the main road's tie
// string at y = 100 away from the main road, its shoulders 4 either side,
// each starting on the tie string, vertices every 10 for 200.
struct tSideRoad {
    double bearing;  // away from the main road
    tJoinPlan leftStart;
    tJoinPlan rightStart;  // left and right as driven from the main road
    std::vector<tString> strings;
};

std::vector<tVertex> JoinRun(const tJoinPlan& start, double bearing, double z0, bool reversed) {
    std::vector<tVertex> vertices;
    for (double s = 0.0; s <= 200.0 + 1e-9; s += 10.0) {
        const tJoinPlan p = JoinToward(start, bearing, s);
        vertices.push_back({reversed ? 200.0 - s : s, p.y, p.x, z0 - 0.02 * s});
    }
    return vertices;
}

tSideRoad SideRoadOf(const tJoin& join) {
    const double tieX = join.sideFlag != 0 ? 5.0 : -5.0;
    const double a = join.degrees * kHalfTurn / 180.0;
    tSideRoad road;
    // North off the left shoulder, south off the right one.
    road.bearing = join.sideFlag != 0 ? kHalfTurn / 2 - a : kHalfTurn / 2 + a;
    const tJoinPlan centre{100.0, tieX};
    // Each shoulder 4 off the centre line, moved back along it onto the tie
    // string.
    auto onTie = [&](double side) {
        const tJoinPlan off = JoinToward(centre, road.bearing + side * kHalfTurn / 2, 4.0);
        const double back = (off.x - tieX) / std::cos(road.bearing);
        return JoinToward(off, road.bearing, -back);
    };
    road.leftStart = onTie(-1);
    road.rightStart = onTie(1);
    const bool reversed = join.direction < 0;
    // Driving along the chainage of an end join is driving toward the
    // main road: its left is the other side.
    road.strings = {
        {reversed ? "R_SHOULDER" : "L_SHOULDER", JoinRun(road.leftStart, road.bearing, 99, reversed)},
        {reversed ? "L_SHOULDER" : "R_SHOULDER", JoinRun(road.rightStart, road.bearing, 99, reversed)},
        {"M_LPIVOT", JoinRun(centre, road.bearing, 99.1, reversed)}};
    return road;
}

std::string JoinLayout(const char* section) {
    return "[" + std::string(section) + "]\n0,0,0,0,0\n" + std::to_string(kJoinRadius) + "\n0,0,0,0,0\n";
}

std::string DesignOf(const tJoin& join) {
    const bool start = join.direction > 0;
    const std::string end = start ? "Start" : "End";
    return "[Intersections]\nMain" + end + "=2\nSide" + end + "=" + std::to_string(join.sideFlag) + "\n" +
           JoinLayout(("LeftLayout" + end).c_str()) + JoinLayout(("RightLayout" + end).c_str());
}

std::vector<CVertexEle> JoinMarked(const std::vector<CVertexEle>& shoulder) {
    std::vector<CVertexEle> marked;
    for (const CVertexEle& v : shoulder)
        if (v.m_code == 'i')
            marked.push_back(v);
    return marked;
}

}  // namespace

using StringJoinCasesTest = StringIntersectionTest;

TEST_F(StringJoinCasesTest, EachEndEachShoulderAndEachAngleGivesBellMouthsOnGeosCircles) {
    const tJoin joins[] = {
        {"start, left shoulder, square", 1, 1, 90}, {"start, right shoulder, square", 1, 0, 90},
        {"end, left shoulder, square", -1, 1, 90},  {"end, right shoulder, square", -1, 0, 90},
        {"start, left shoulder, 60", 1, 1, 60},     {"start, left shoulder, 120", 1, 1, 120},
        {"end, right shoulder, 60", -1, 0, 60},     {"end, left shoulder, 120", -1, 1, 120},
    };
    tStringGeosReference geos;
    for (const tJoin& join : joins) {
        SCOPED_TRACE(join.name);
        const tSideRoad road = SideRoadOf(join);
        Roads(road.strings, DesignOf(join));
        RoadFeaturesHook(dbfRoadStringsFile());
        dbfRoadClose();
        EXPECT_EQ(tMessageBoxTexts(), std::vector<std::string>{});
        const double tieX = join.sideFlag != 0 ? 5.0 : -5.0;
        const struct {
            const char* which;
            const char* shoulder;
            tJoinPlan start;
            double side;  // -1 left of the road driven from the main road
        } mouths[] = {{"left", join.direction > 0 ? "L_SHOULDER" : "R_SHOULDER", road.leftStart, -1},
                      {"right", join.direction > 0 ? "R_SHOULDER" : "L_SHOULDER", road.rightStart, 1}};
        for (const auto& m : mouths) {
            SCOPED_TRACE(m.which);
            const std::vector<CVertexEle> all = Shoulder(m.shoulder);
            const std::vector<CVertexEle> marked = JoinMarked(all);
            ASSERT_GE(marked.size(), 4u);
            // The tie string away from the crossing on this side: along y,
            // the way that lies off the road on this side.
            const tJoinPlan outward = JoinToward({0, 0}, road.bearing + m.side * kHalfTurn / 2, 1.0);
            const double tieWay = outward.y > 0 ? 1.0 : -1.0;
            const tJoinPlan hint = JoinToward(JoinToward(m.start, road.bearing, 1.5 * kJoinRadius),
                                              kHalfTurn / 2, tieWay * 1.5 * kJoinRadius);
            tGeosPoint onSide, onTie;
            ASSERT_TRUE(geos.Fillet(
                {{m.start.y, m.start.x},
                 {JoinToward(m.start, road.bearing, 200).y, JoinToward(m.start, road.bearing, 200).x}},
                {{m.start.y - 300, tieX}, {m.start.y + 300, tieX}}, kJoinRadius, {hint.y, hint.x}, onSide,
                onTie));
            // The circle's centre: the radius off the tie string, toward
            // the side road.
            const tJoinPlan centre{onTie.y, onTie.x + (join.sideFlag != 0 ? kJoinRadius : -kJoinRadius)};
            // In chainage order the bell-mouth runs from the main road to
            // the shoulder for a start join, from the shoulder for an end.
            const CVertexEle& atMain = join.direction > 0 ? marked.front() : marked.back();
            const CVertexEle& atSide = join.direction > 0 ? marked.back() : marked.front();
            EXPECT_NEAR(atMain.m_x, tieX, 1e-9);
            EXPECT_NEAR(std::fmod(atMain.m_y + 1000.0, 10.0), 0.0, 1e-9) << atMain.m_y;
            // The side end lies 0.01 back along the shoulder from the
            // tangent point.
            const tJoinPlan stub = JoinToward({onSide.y, onSide.x}, road.bearing, 0.01);
            EXPECT_NEAR(atSide.m_y, stub.y, 1e-6);
            EXPECT_NEAR(atSide.m_x, stub.x, 1e-6);
            int onCircle = 0;
            for (const CVertexEle& v : marked) {
                const double r = std::hypot(v.m_y - centre.y, v.m_x - centre.x);
                EXPECT_GE(r, kJoinRadius - 1e-6) << v.m_y << "," << v.m_x;
                onCircle += std::fabs(r - kJoinRadius) < 1e-6 ? 1 : 0;
            }
            EXPECT_GE(onCircle, 2);
            // Chainages run on from the shoulder's remaining vertices.
            for (std::size_t i = 1; i < all.size(); ++i)
                EXPECT_LT(all[i - 1].m_chainage, all[i].m_chainage);
        }
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
    }
}

TEST_F(StringJoinCasesTest, TheFeaturesHookRunAgainLeavesTheBellMouthsItLaid) {
    const tJoin join{"end, oblique", -1, 0, 60};
    Roads(SideRoadOf(join).strings, DesignOf(join));
    RoadFeaturesHook(dbfRoadStringsFile());
    dbfRoadClose();
    const std::vector<CVertexEle> left = Shoulder("L_SHOULDER"), right = Shoulder("R_SHOULDER");
    ASSERT_FALSE(JoinMarked(left).empty());
    const std::string gap = Gap("Range-1");
    ASSERT_EQ(dbfRoadOpen(), 1);
    RoadFeaturesHook(dbfRoadStringsFile());
    dbfRoadClose();
    for (const auto& [name, once] : {std::pair{"L_SHOULDER", &left}, std::pair{"R_SHOULDER", &right}}) {
        SCOPED_TRACE(name);
        const std::vector<CVertexEle> twice = Shoulder(name);
        ASSERT_EQ(twice.size(), once->size());
        for (std::size_t i = 0; i < twice.size(); ++i) {
            EXPECT_EQ(twice[i].m_code, (*once)[i].m_code) << i;
            EXPECT_EQ(twice[i].m_chainage, (*once)[i].m_chainage) << i;
            EXPECT_EQ(twice[i].m_y, (*once)[i].m_y) << i;
            EXPECT_EQ(twice[i].m_x, (*once)[i].m_x) << i;
            EXPECT_EQ(twice[i].m_z, (*once)[i].m_z) << i;
        }
    }
    EXPECT_EQ(Gap("Range-1"), gap);
}

TEST_F(StringJoinCasesTest, TheBellMouthsAreDrawnInTheCadWindowWithTheIntersectionsThirdPen) {
    roadModules().intersection.pens = {2, 3, 7};
    const tJoin join{"start, oblique", 1, 1, 120};
    Roads(SideRoadOf(join).strings, DesignOf(join));
    // What the CAD window shows is copied into a drawing of its own.
    CCadWindow copy(nullptr);
    ASSERT_TRUE(copy.CreateView(200, 200));
    m_cad->gsSetDisplayToCopy(&copy);
    RoadFeaturesHook(dbfRoadStringsFile());
    m_cad->gsSetDisplayToCopy(nullptr);
    dbfRoadClose();
    // One line between each two points of each bell-mouth as merged.
    auto line = [](const CVertexEle& a, const CVertexEle& b) {
        return "p7 t1 " + DrawnNumber(a.m_y) + " " + DrawnNumber(a.m_x) + " " + DrawnNumber(b.m_y) + " " +
               DrawnNumber(b.m_x);
    };
    std::vector<std::string> expected;
    for (const char* name : {"L_SHOULDER", "R_SHOULDER"}) {
        const std::vector<CVertexEle> marked = JoinMarked(Shoulder(name));
        ASSERT_GE(marked.size(), 4u) << name;
        // A start join's bell-mouth runs from the side road down its
        // chainages to the main road.
        for (std::size_t i = marked.size() - 1; i > 0; --i)
            expected.push_back(line(marked[i], marked[i - 1]));
    }
    std::vector<std::string> drawn;
    const long handle = copy.gsGetListHandle(0, -1, 0, 0, 0, 0, 0, 0, 0);
    for (int type; (type = copy.gsGetNextPrim(handle)) > 0;) {
        short kind = 0, mark = 0, layer = 0, lineType = 0, symbol = 0;
        long identifier = 0, pen = 0, fill = 0;
        float width = 0;
        copy.gsGetPrimHeader(kind, identifier, mark, layer, pen, lineType, width, fill, symbol);
        if (type != 3)
            continue;
        CVertexEle a, b;
        copy.gsGetLine(a.m_y, a.m_x, b.m_y, b.m_x);
        // Back through the copy's drawing units into the CAD window's world.
        for (CVertexEle* end : {&a, &b}) {
            copy.Engine().WorldToDrawing(end->m_y, end->m_x);
            m_cad->Engine().DrawingToWorld(end->m_y, end->m_x);
        }
        drawn.push_back("p" + std::to_string(pen) + " t" + std::to_string(lineType) + " " +
                        line(a, b).substr(6));
    }
    copy.gsFreeListHandle(handle);
    EXPECT_EQ(drawn, expected);
}

TEST_F(StringJoinCasesTest, ASideRoadWithTemplateStringsHasItsTemplateAppliedAgainAtTheNextRecalculation) {
    for (const bool toe : {false, true}) {
        SCOPED_TRACE(toe ? "with L_TOE" : "without");
        const tJoin join{"start", 1, 1, 90};
        std::vector<tString> side = SideRoadOf(join).strings;
        if (toe) {
            side[0].child = "L_TOE";
            side.push_back({"L_TOE", JoinRun({90, 5}, 0, 99, false)});
        }
        Roads(side, DesignOf(join));
        // As the shoulders' build leaves it: the features hook armed, the
        // template application not.
        dbfSetApplyTemHook(nullptr);
        dbfSetFeaturesHook(&RoadFeaturesHook);
        dbfRecalcStrings("L_SHOULDER", 0, dbfRoadStringsFile(), 1, 0);
        STR_HEADER header;
        ASSERT_NE(dbfGetStringHeader("L_SHOULDER", &header, dbfRoadStringsFile()), 0u);
        EXPECT_STREQ(header.child1, "");
        // The next recalculation applies the template once more, which
        // hangs the compulsory string below the shoulder.
        dbfRecalcStrings("L_SHOULDER", 0, dbfRoadStringsFile(), 1, 0);
        ASSERT_NE(dbfGetStringHeader("L_SHOULDER", &header, dbfRoadStringsFile()), 0u);
        EXPECT_STREQ(header.child1, toe ? "L_COMP" : "");
        dbfRoadClose();
        EXPECT_EQ(JoinMarked(Shoulder("L_SHOULDER")).size(), 8u);
        EXPECT_EQ(JoinMarked(Shoulder("R_SHOULDER")).size(), 8u);
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
    }
}

TEST_F(StringJoinCasesTest, StringsWithoutACrossingAndDamagedLayoutsAreToldAndMergeNothingUnsound) {
    const std::string good = "0,0,0,0,0\n12\n0,0,0,0,0\n";
    auto design = [&](const std::string& intersections, const std::string& left) {
        return "[Intersections]\n" + intersections + "[LeftLayoutStart]\n" + left + "[RightLayoutStart]\n" +
               good;
    };
    const std::string join = "MainStart=2\nSideStart=1\n";
    const std::string lhs = "Error: Cannot fit the specified LHS bell-mouth";
    const std::string rhs = "Error: Cannot fit the specified RHS bell-mouth";
    const struct {
        const char* name;
        std::string design;
        bool emptyTie;
        bool shortShoulder;
        std::vector<std::string> messages;
        std::size_t leftMarked;
    } cases[] = {
        {"a tie string without vertices",
         design(join, good),
         true,
         false,
         {"Error: The Main Road's L_SHOULDER has no vertices", lhs, rhs},
         0},
        {"a side shoulder of one vertex",
         design(join, good),
         false,
         true,
         {"Error: The Intersecting Road's L_SHOULDER has fewer than two vertices", lhs, rhs},
         0},
        {"main road 0", design("MainStart=0\nSideStart=1\n", good), false, false, {}, 0},
        {"a main road below 0", design("MainStart=-3\nSideStart=1\n", good), false, false, {}, 0},
        {"a radius too large to fit", design(join, "0,0,0,0,0\n1e308\n0,0,0,0,0\n"), false, false, {lhs}, 0},
        {"a radius below 0", design(join, "0,0,0,0,0\n-12\n0,0,0,0,0\n"), false, false, {lhs}, 0},
        {"a taper's start beyond the shoulder",
         design(join, "0,10,1e300,0,2\n12\n0,10,1e300,0,2\n"),
         false,
         false,
         {lhs},
         0},
        {"a taper's start behind the crossing",
         design(join, "0,10,-30,0,2\n12\n0,10,-30,0,2\n"),
         false,
         false,
         {lhs},
         0},
        // A taper of 1 in 0 runs square to its string.
        {"tapers of 1 in 0", design(join, "0,0,30,0,2\n12\n0,0,30,0,2\n"), false, false, {}, 17},
        {"an unknown portion type, a curve",
         design(join, "0,10,30,0,9\n12\n0,10,30,0,9\n"),
         false,
         false,
         {},
         9},
        {"grades beyond any", design(join, "0,10,30,1e308,1\n12\n0,10,30,-1e308,1\n"), false, false, {}, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<tString> main = MainRoad();
        std::vector<tString> side = SideRoadOf({"start", 1, 1, 90}).strings;
        if (c.emptyTie)
            main[0].vertices.clear();
        if (c.shortShoulder)
            side[0].vertices.resize(1);
        WriteDesign(kMainRoad, "[Vazuv]\nRange=0,300\n");
        WriteStrings(Strings(kMainRoad), main);
        WriteStrings(Strings(kSideRoad), side);
        WriteDesign(kSideRoad, c.design);
        dbfRoadInit(1, 1);
        ASSERT_EQ(dbfRoadOpen(), 1);
        uiClearAnswers();
        RoadFeaturesHook(dbfRoadStringsFile());
        dbfRoadClose();
        EXPECT_EQ(tMessageBoxTexts(), c.messages);
        EXPECT_EQ(JoinMarked(Shoulder("L_SHOULDER")).size(), c.leftMarked);
        for (const char* name : {"L_SHOULDER", "R_SHOULDER"}) {
            const std::vector<CVertexEle> shoulder = Shoulder(name);
            for (std::size_t i = 0; i < shoulder.size(); ++i) {
                const CVertexEle& v = shoulder[i];
                EXPECT_TRUE(std::isfinite(v.m_y) && std::isfinite(v.m_x) && std::isfinite(v.m_z))
                    << name << " " << v.m_chainage;
                EXPECT_LT(std::fabs(v.m_z - 100.0), 10.0) << name << " " << v.m_chainage;
                if (i > 0) {
                    EXPECT_LT(shoulder[i - 1].m_chainage, v.m_chainage) << name;
                }
            }
        }
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
    }
}

TEST_F(StringJoinCasesTest, BellMouthsMergedPastAStringBlockSurviveTheTemplateStringsDropped) {
    // Shoulders of 48 and 99 vertices: the bell-mouth's vertices carry
    // them into the next block of the strings file.
    for (const double length : {235.0, 490.0}) {
        SCOPED_TRACE(length);
        auto run = [&](double y, double z0) {
            std::vector<tVertex> vertices;
            for (double s = 0; s <= length + 1e-9; s += 5)
                vertices.push_back({s, y, 5 + s, z0 - 0.02 * s});
            return vertices;
        };
        const std::vector<tString> side = {{"L_SHOULDER", run(96, 99), "L_TOE"},
                                           {"R_SHOULDER", run(104, 99), "R_TOE"},
                                           {"M_LPIVOT", run(100, 99.1)},
                                           {"L_TOE", run(90, 99)},
                                           {"R_TOE", run(110, 99)}};
        Roads(side, DesignOf({"start", 1, 1, 90}));
        dbfSetApplyTemHook(nullptr);
        dbfSetFeaturesHook(&RoadFeaturesHook);
        dbfRecalcStrings("L_SHOULDER", 0, dbfRoadStringsFile(), 1, 0);
        dbfRoadClose();
        EXPECT_EQ(tMessageBoxTexts(), std::vector<std::string>{});
        // The vertices up to 15 from the main road give way to the
        // bell-mouth's eight.
        for (const char* name : {"L_SHOULDER", "R_SHOULDER"}) {
            const std::vector<CVertexEle> shoulder = Shoulder(name);
            EXPECT_EQ(JoinMarked(shoulder).size(), 8u) << name;
            EXPECT_EQ(shoulder.size(), side[0].vertices.size() - 4 + 8) << name;
            EXPECT_DOUBLE_EQ(shoulder.back().m_chainage, length) << name;
        }
        EXPECT_TRUE(Shoulder("L_TOE").empty());
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
    }
}

TEST_F(StringJoinCasesTest, ALeadInStartsItsOffsetFromTheCrossingWhereverTheShouldersBegin) {
    // The side road square off the main road's left shoulder (x = 5), its
    // shoulders beginning short of it, on it, or inside the main road; a
    // taper lead-in 30 along the shoulder from the crossing, at either end
    // of the side road.
    const std::string taper = "0,10,30,0,2";
    for (const int direction : {1, -1}) {
        const std::string end = direction > 0 ? "Start" : "End";
        const std::string design = "[Intersections]\nMain" + end + "=2\nSide" + end + "=1\n[LeftLayout" +
                                   end + "]\n" + taper + "\n12\n" + taper + "\n[RightLayout" + end + "]\n" +
                                   taper + "\n12\n" + taper + "\n";
        for (const double startX : {8.0, 5.0, 0.0, -3.0}) {
            SCOPED_TRACE(end + " at x = " + std::to_string(startX));
            auto run = [&](double y, double z0) {
                std::vector<tVertex> vertices;
                for (double s = 0; s <= 200 + 1e-9; s += 10)
                    vertices.push_back({direction > 0 ? s : 200 - s, y, startX + s, z0 - 0.02 * s});
                return vertices;
            };
            const char* left = direction > 0 ? "L_SHOULDER" : "R_SHOULDER";
            const char* right = direction > 0 ? "R_SHOULDER" : "L_SHOULDER";
            Roads({{left, run(96, 99)}, {right, run(104, 99)}, {"M_LPIVOT", run(100, 99.1)}}, design);
            RoadFeaturesHook(dbfRoadStringsFile());
            dbfRoadClose();
            EXPECT_EQ(tMessageBoxTexts(), std::vector<std::string>{});
            for (const char* name : {left, right}) {
                const std::vector<CVertexEle> marked = JoinMarked(Shoulder(name));
                ASSERT_FALSE(marked.empty()) << name;
                const CVertexEle& leadIn = direction > 0 ? marked.back() : marked.front();
                EXPECT_NEAR(leadIn.m_x, 35.0, 1e-9) << name;
            }
            uiQueueAnswer(IDNO);
            dbfRoadInit(0, 1);
        }
    }
}

TEST_F(StringJoinCasesTest, ARecalculationFromThePivotLeavesTheBellMouthsWhereTheyWereLaid) {
    // A radius of 10 puts a tangent point at chainage 10, where the pivot
    // has a vertex; 12 puts none on the pivot's chainages.
    for (const double radius : {12.0, 10.0}) {
        SCOPED_TRACE(radius);
        std::vector<tString> side = SideRoadOf({"start", 1, 1, 90}).strings;
        const std::string layout = "0,0,0,0,0\n" + std::to_string(radius) + "\n0,0,0,0,0\n";
        Roads(side, "[Intersections]\nMainStart=2\nSideStart=1\n[LeftLayoutStart]\n" + layout +
                        "[RightLayoutStart]\n" + layout);
        // The shoulders hang 4 either side of the pivot, 0.1 below it.
        FILE* file = dbfRoadStringsFile();
        STR_HEADER header;
        for (const auto& [name, offset] : {std::pair{"L_SHOULDER", -4.0f}, std::pair{"R_SHOULDER", 4.0f}}) {
            const std::uint32_t position = dbfGetStringHeader(name, &header, file);
            UI_LIST list(dbfStringCompareFunc);
            dbfGetStringData(position, &list, 0, 0, file);
            for (auto* v = static_cast<CVertexEle*>(list.First()); v; v = v->Next(true)) {
                v->m_offset = offset;
                v->m_heightChange = -0.1f;
            }
            ASSERT_EQ(dbfAddStringData(position, &list, 0, file), 1);
        }
        ASSERT_NE(dbfGetStringHeader("M_LPIVOT", &header, file), 0u);
        std::snprintf(header.child1, sizeof header.child1, "L_SHOULDER");
        std::snprintf(header.child2, sizeof header.child2, "R_SHOULDER");
        ASSERT_NE(dbfAddStringHeader(&header, file, ""), 0u);
        RoadFeaturesHook(file);
        dbfRoadClose();
        const std::vector<CVertexEle> laid[] = {Shoulder("L_SHOULDER"), Shoulder("R_SHOULDER")};
        ASSERT_EQ(dbfRoadOpen(), 1);
        dbfRecalcStrings("M_LPIVOT", 0, dbfRoadStringsFile(), 0, 0);
        dbfRoadClose();
        const std::vector<CVertexEle> again[] = {Shoulder("L_SHOULDER"), Shoulder("R_SHOULDER")};
        for (int s = 0; s < 2; ++s) {
            ASSERT_EQ(again[s].size(), laid[s].size());
            ASSERT_FALSE(JoinMarked(laid[s]).empty());
            for (std::size_t i = 0; i < laid[s].size(); ++i) {
                SCOPED_TRACE(laid[s][i].m_chainage);
                EXPECT_NEAR(again[s][i].m_y, laid[s][i].m_y, 1e-6);
                EXPECT_NEAR(again[s][i].m_x, laid[s][i].m_x, 1e-6);
                EXPECT_NEAR(again[s][i].m_z, laid[s][i].m_z, 1e-6);
            }
        }
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
    }
}
