#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ui/modal_answers.h"
#include "platform/ui/ui_defs.h"
#include "string_edit_fixture.h"
#include "string_vertex_edit.h"
#include "terrain/strings_commands.h"

namespace {

using VertexEdit = StringVertexEditTest;

const EditVertex* EditAt(const std::vector<EditVertex>& vertices, double chainage) {
    for (const EditVertex& v : vertices)
        if (v.chainage == chainage)
            return &v;
    return nullptr;
}

// A vertex expected after the edit: the string, its chainage, where it
// stands and, where given, its stored offset record.
struct EditExpected {
    const char* name;
    double chainage, x, y, z;
    double offset = NAN, heightChange = NAN, grade = NAN;
};

TEST_F(VertexEdit, EachEditIsWrittenAndTheFamilyFollows) {
    const double kerbNorth = LaneNorth(10);
    const struct {
        const char* label;
        std::vector<std::pair<const char*, int>> picks;  // string and vertex index
        std::vector<std::string> scripts;                // each dialog's, answered OK
        std::vector<EditExpected> expected;
    } cases[] = {
        {"master height",
         {{"LANE", 2}},
         {"type 10331 107.25"},
         {{"LANE", 20, LaneNorth(20), 1030, 107.25, 0, 0, 0},
          {"LANE_KERB", 20, LaneNorth(20), 1033, 106.75, 3, -0.5}}},
        // The new height is kept as a height change from the parent vertex (104.5).
        {"offset height",
         {{"LANE_KERB", 1}},
         {"type 10331 110"},
         {{"LANE_KERB", 10, kerbNorth, 1033, 110, 3, 5.5}, {"LANE", 10, kerbNorth, 1030, 104.5}}},
        {"offset distance",
         {{"LANE_KERB", 3}},
         {"type 10332 5"},
         {{"LANE_KERB", 30, LaneNorth(30), 1035, 103.7, 5, -0.5}}},
        {"offset slope applied",
         {{"LANE_KERB", 0}},
         {"type 10334 -10; press 10406"},
         {{"LANE_KERB", 0, LaneNorth(0), 1033, 103.7, 3, -0.3f}}},
        {"ring master height",
         {{"RING", 2}},
         {"type 10331 106"},
         {{"RING", 30, kRingNorth + kRingRadius * std::sin(M_PI * 2 / 3),
           kRingEast + kRingRadius * std::cos(M_PI * 2 / 3), 106}}},
        // Two edits, then Escape: both are kept.
        {"two picks, then Escape",
         {{"LANE", 0}, {"RING_KERB", 4}},
         {"type 10331 103", "type 10333 0.75"},
         {{"LANE", 0, LaneNorth(0), 1030, 103},
          {"LANE_KERB", 0, LaneNorth(0), 1033, 102.5, 3, -0.5},
          {"RING_KERB", 60, NAN, NAN, kRingHeights[4] + 0.75, 2, 0.75}}},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        Restore();
        const std::vector<std::pair<double, double>> picks = PicksNear(check.picks);
        for (const std::string& script : check.scripts)
            uiQueueAnswer(IDOK, script);
        Picks(picks);
        stringsVertexEdit();
        cadMacroState().TextActive = 0;
        EXPECT_EQ(DialogsShown("Edit Vertex"), static_cast<int>(check.scripts.size()));
        ExpectSettled(m_open, "LANE", {"LANE", "LANE_KERB", "LANE_TOE"});
        ExpectSettled(m_ring, "RING", {"RING", "RING_KERB", "RING_TOE"});
        // Where the edit put them, after the family was recalculated again.
        const EditFamily laneAfter = Lane(), ringAfter = Ring();
        for (const EditExpected& e : check.expected) {
            SCOPED_TRACE(std::string(e.name) + " " + std::to_string(e.chainage));
            const EditFamily& family = e.name[0] == 'L' ? laneAfter : ringAfter;
            const EditVertex* v = EditAt(family.at(e.name), e.chainage);
            ASSERT_NE(v, nullptr);
            if (!std::isnan(e.x)) {
                EXPECT_NEAR(v->x, e.x, 1e-6);
                EXPECT_NEAR(v->y, e.y, 1e-6);
            }
            EXPECT_NEAR(v->z, e.z, 1e-6);
            if (!std::isnan(e.offset)) {
                EXPECT_FLOAT_EQ(v->offset, static_cast<float>(e.offset));
            }
            if (!std::isnan(e.heightChange)) {
                EXPECT_NEAR(v->heightChange, e.heightChange, 1e-6);
            }
            if (!std::isnan(e.grade)) {
                EXPECT_FLOAT_EQ(v->grade, static_cast<float>(e.grade));
            }
        }
        uiClearAnswers();
    }
}

TEST_F(VertexEdit, CancelOrEscapeLeavesTheFilesAsTheyWere) {
    const std::string lane = Bytes(m_open), ring = Bytes(m_ring);
    const EditFamily family = Lane();
    uiQueueAnswer(IDCANCEL, "type 10331 120");
    uiQueueAnswer(IDCANCEL, "type 10332 9");
    Picks({Near(family.at("LANE")[1]), Near(family.at("LANE_KERB")[2])});
    EXPECT_EQ(stringsEditVertex(), 0);
    EXPECT_EQ(DialogsShown("Edit Vertex"), 2);
    // The cursor went to each vertex picked, the last one last.
    const auto [east, north] = Cursor();
    EXPECT_NEAR(east, family.at("LANE_KERB")[2].y, 1e-6);
    EXPECT_NEAR(north, family.at("LANE_KERB")[2].x, 1e-6);
    EXPECT_EQ(Bytes(m_open), lane);
    EXPECT_EQ(Bytes(m_ring), ring);
    ExpectEscapeAtFirstPickChangesNothing(stringsEditVertex);
}

TEST_F(VertexEdit, AToelineSlopeIsWrittenIntoBothSlopes) {
    const EditFamily family = Lane();
    // The toe vertex shows 100 over its cut slope of 1.5.
    uiQueueAnswer(IDOK, "type 10334 50");
    Picks({Near(family.at("LANE_TOE")[2])});
    EXPECT_EQ(stringsEditVertex(), 1);
    cadMacroState().TextActive = 0;
    const EditFamily after = Lane();
    const EditVertex* toe = EditAt(after.at("LANE_TOE"), 20);
    ASSERT_NE(toe, nullptr);
    EXPECT_FLOAT_EQ(toe->grade, 2.0f);
    EXPECT_FLOAT_EQ(toe->grade2, 2.0f);
    const EditVertex* other = EditAt(after.at("LANE_TOE"), 10);
    ASSERT_NE(other, nullptr);
    EXPECT_FLOAT_EQ(other->grade, kEditCut);
    EXPECT_FLOAT_EQ(other->grade2, kEditFill);
    ExpectSettled(m_open, "LANE", {"LANE", "LANE_KERB", "LANE_TOE"});
}

// The master's heights after its middle vertex went to 106.5: graded by plan
// distance (here the chainage) from 104 at either end.
double RegradedRoad(double chainage) {
    return chainage <= 30 ? 104 + 2.5 * chainage / 30 : 106.5 - 2.5 * (chainage - 30) / 30;
}

TEST_F(VertexEdit, AMastersHeightIsGradedIntoItsChainageStringOnlyWhenItChanges) {
    AddRoad();
    // The master's middle vertex lies under the chainage string's at 30.
    uiQueueAnswer(IDOK, "select 9087 ROAD");
    uiQueueAnswer(IDOK);
    Picks({{1066.2, 2050.1}});
    EXPECT_EQ(stringsEditVertex(), 1);
    const EditFamily unchanged = Road();
    for (const EditVertex& v : unchanged.at("CHG_ROAD"))
        EXPECT_NEAR(v.z, std::fmod(v.chainage, 30) == 0 ? 104 : 104.3, 1e-9) << v.chainage;

    uiQueueAnswer(IDOK, "select 9087 ROAD");
    uiQueueAnswer(IDOK, "type 10331 106.5");
    Picks({{1066.2, 2050.1}});
    EXPECT_EQ(stringsEditVertex(), 1);
    cadMacroState().TextActive = 0;
    const EditFamily road = Road();
    ASSERT_EQ(road.at("CHG_ROAD").size(), 7u);
    for (const EditVertex& v : road.at("CHG_ROAD"))
        EXPECT_NEAR(v.z, RegradedRoad(v.chainage), 1e-6) << v.chainage;
    ExpectSettled(m_road, "ROAD", {"ROAD", "CHG_ROAD"});
}

TEST_F(VertexEdit, AChainageStringVertexKeepsItsHeightWithOrWithoutAParentVertex) {
    AddRoad();
    // At 10 the master has no vertex: the height stands on its own. At 30 it
    // has, and the height is kept as a height change from it.
    uiQueueAnswer(IDOK, "type 10331 108");
    uiQueueAnswer(IDOK, "select 9087 CHG_ROAD");
    uiQueueAnswer(IDOK, "type 10331 107");
    Picks({{1062.2, 2030.1}, {1066.2, 2050.1}});
    EXPECT_EQ(stringsEditVertex(), 1);
    cadMacroState().TextActive = 0;
    ExpectSettled(m_road, "ROAD", {"ROAD", "CHG_ROAD"});
    const EditFamily road = Road();
    const EditVertex* free = EditAt(road.at("CHG_ROAD"), 10);
    const EditVertex* hung = EditAt(road.at("CHG_ROAD"), 30);
    ASSERT_TRUE(free != nullptr && hung != nullptr);
    EXPECT_NEAR(free->z, 108, 1e-6);
    EXPECT_FLOAT_EQ(free->heightChange, 0) << "no height change from a parent vertex it lacks";
    EXPECT_NEAR(hung->z, 107, 1e-6);
    EXPECT_FLOAT_EQ(hung->heightChange, 3);
    EXPECT_NEAR(EditAt(road.at("ROAD"), 30)->z, 104, 1e-9);
}

TEST_F(VertexEdit, TheParentPointIsFoundByParentChainageOrElseOwnChainage) {
    UI_LIST parent(dbfStringCompareFunc);
    for (int c = 0; c <= 20; c += 10) {
        auto* v = new CVertexEle;
        v->m_chainage = c;
        v->m_x = 100 + c;
        v->m_y = c == 10 ? 0 : 7;  // on the axis at 10
        v->m_z = 50 + c;
        parent.Add(v);
    }
    const struct {
        double chainage, parentChainage;
        bool found;
        double z;
    } cases[] = {
        {10, 20, true, 70},           {15, 10, true, 60}, {10, kNoVertexRef, true, 60},
        {15, kNoVertexRef, false, 0}, {0, 5, false, 0},
    };
    for (const auto& check : cases) {
        CVertexEle child;
        child.m_chainage = check.chainage;
        child.m_vertexRef = check.parentChainage;
        double x = 0, y = 0, z = 0;
        EXPECT_EQ(stringsHangingParentPoint(child, &parent, x, y, z), check.found) << check.chainage;
        EXPECT_EQ(z, check.z);
    }
}

TEST_F(VertexEdit, AMastersEndHeightIsGradedIntoItsChainageStringOnItsOneSide) {
    const struct {
        const char* label;
        std::pair<double, double> pick;  // east, north
        double chainage;
    } cases[] = {{"first", {1060.2, 2020.1}, 0}, {"last", {1060.2, 2080.1}, 60}};
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        AddRoad();
        uiQueueAnswer(IDOK, "select 9087 ROAD");
        uiQueueAnswer(IDOK, "type 10331 107");
        Picks({check.pick});
        EXPECT_EQ(stringsEditVertex(), 1);
        cadMacroState().TextActive = 0;
        ExpectSettled(m_road, "ROAD", {"ROAD", "CHG_ROAD"});
        const EditFamily road = Road();
        ASSERT_EQ(road.at("CHG_ROAD").size(), 7u);
        // Graded from 107 at the edited end to 104 at the middle vertex 30
        // away; the other half keeps its heights.
        for (const EditVertex& v : road.at("CHG_ROAD")) {
            const double away = std::fabs(v.chainage - check.chainage);
            const double z =
                away <= 30 ? 107 - 3 * away / 30 : (std::fmod(v.chainage, 30) == 0 ? 104 : 104.3);
            EXPECT_NEAR(v.z, z, 1e-6) << v.chainage;
        }
        uiClearAnswers();
    }
}

TEST_F(VertexEdit, AKerbHeightIsKeptByTheNextRecalculationAndTheToeFollows) {
    const EditFamily family = Lane();
    uiQueueAnswer(IDOK, "type 10331 106");
    Picks({Near(family.at("LANE_KERB")[3])});
    EXPECT_EQ(stringsEditVertex(), 1);
    cadMacroState().TextActive = 0;
    Recalculate(m_open, "LANE");
    ExpectSettled(m_open, "LANE", {"LANE", "LANE_KERB", "LANE_TOE"});
    const EditFamily after = Lane();
    const EditVertex* kerb = EditAt(after.at("LANE_KERB"), 30);
    ASSERT_NE(kerb, nullptr);
    EXPECT_NEAR(kerb->z, 106, 1e-6);
    EXPECT_NEAR(kerb->heightChange, 106 - kLaneHeights[3], 1e-5);
    // The toe at 30 is banked down at 1:2 from the new kerb height onto the plane.
    const EditVertex* toe = EditAt(after.at("LANE_TOE"), 30);
    ASSERT_NE(toe, nullptr);
    const double h = 106 - EditGround(LaneNorth(30), 1033);
    EXPECT_NEAR(toe->y, 1033 + h / (1 / kEditFill - 0.02), 1e-3);
    EXPECT_NEAR(toe->z, EditGround(toe->x, toe->y), 1e-3);
}

TEST_F(VertexEdit, AToelineHeightIsKeptAsAHeightChangeFromTheKerb) {
    const EditFamily family = Lane();
    const EditVertex& toe = family.at("LANE_TOE")[2];
    uiQueueAnswer(IDOK, "type 10331 99.5");
    Picks({Near(toe)});
    EXPECT_EQ(stringsEditVertex(), 1);
    cadMacroState().TextActive = 0;
    const EditFamily after = Lane();
    const EditVertex* edited = EditAt(after.at("LANE_TOE"), toe.chainage);
    ASSERT_NE(edited, nullptr);
    EXPECT_NEAR(edited->z, 99.5, 1e-6);
    const EditVertex* kerb = EditAt(after.at("LANE_KERB"), edited->parentChainage);
    ASSERT_NE(kerb, nullptr);
    EXPECT_NEAR(edited->heightChange, 99.5 - kerb->z, 1e-5);
}

TEST_F(VertexEdit, APickOnALongStringEditsThePickedVertex) {
    const std::string path = NewTerrainFamily("LONG");
    Vertices vertices;
    for (int k = 0; k < 60; ++k)
        vertices.push_back({2099, 1000 + 1.5 * k});
    AddTerrainString(path, "LONG", vertices);
    uiQueueAnswer(IDOK, "type 10331 123");
    Picks({{1000 + 1.5 * 55 + 0.1, 2099.1}});
    EXPECT_EQ(stringsEditVertex(), 1);
    cadMacroState().TextActive = 0;
    const EditFamily family = ReadFamily(path, {"LONG"});
    ASSERT_EQ(family.at("LONG").size(), 60u);
    for (const EditVertex& v : family.at("LONG"))
        EXPECT_EQ(v.z == 123, v.chainage == 55) << v.chainage;
}

TEST_F(VertexEdit, ARingMastersFirstHeightIsGradedIntoItsChainageStringRoundTheJoin) {
    // SQ: a closed square of side 10 at 100; CHG_SQ every 5 round it, 35 on
    // the closing side.
    const std::string path = AddChainageFamily(
        "SQ", {{0, 2005, 1005}, {10, 2015, 1005}, {20, 2015, 1015}, {30, 2005, 1015}, {40, 2005, 1005}}, 5,
        [](double) { return 100; }, true);
    uiQueueAnswer(IDOK, "select 9087 SQ");
    uiQueueAnswer(IDOK, "type 10331 104");
    Picks({{1005.1, 2005.1}});
    EXPECT_EQ(stringsEditVertex(), 1);
    cadMacroState().TextActive = 0;
    const EditFamily family = ReadFamily(path, {"SQ", "CHG_SQ"});
    ASSERT_EQ(family.at("CHG_SQ").size(), 8u);
    // 104 at the vertex, 102 halfway along each side that meets it, 100 elsewhere.
    for (const EditVertex& v : family.at("CHG_SQ")) {
        const double z = v.chainage == 0 ? 104 : v.chainage == 5 || v.chainage == 35 ? 102 : 100;
        EXPECT_NEAR(v.z, z, 1e-6) << v.chainage;
    }
}

}  // namespace
