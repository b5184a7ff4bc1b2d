#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/ui_list.h"
#include "database/strings/string_records.h"
#include "string_crossfall.h"
#include "string_edit_fixture.h"

namespace {

class Crossfall : public RangeHeightsTest {};

// Hand-worked: the edge from (0, 0, 10) to (10, 0, 12) rises 0.2 per unit
// along x; a vertex's height is the edge's at its foot plus the grade times
// its distance from the edge's line. (The window draws the perpendiculars.)
TEST_F(Crossfall, AVertexTakesItsHeightFromTheFootOfThePerpendicular) {
    const PNT_3D_record t1{0, 0, 10}, t2{10, 0, 12};
    const struct {
        const char* label;
        double x, y, z, heightChange;
        double grade;
        bool follow;
        double expectedZ, expectedChange;
    } cases[] = {
        {"on the edge, any grade", 4, 0, 0, 1, 50, true, 10.8, 11.8},
        {"left of the edge", 5, 3, 0, 0, 10, false, 11.3, 0},
        {"right of the edge, alike", 5, -3, 0, 0, 10, false, 11.3, 0},
        {"falling grade", 5, -3, 12, 0.5, -10, true, 10.7, -0.8},
        {"foot before the first end", -5, 2, 0, 0, 5, false, 9.1, 0},
        {"foot beyond the second end", 15, 2, 0, 0, 5, false, 13.1, 0},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        CVertexEle v;
        v.m_x = check.x;
        v.m_y = check.y;
        v.m_z = check.z;
        v.m_heightChange = static_cast<float>(check.heightChange);
        stringsCrossfallVertex(v, t1, t2, check.grade, check.follow);
        EXPECT_NEAR(v.m_z, check.expectedZ, 1e-9);
        EXPECT_NEAR(v.m_heightChange, check.expectedChange, 1e-6);
    }
    // A child vertex placed by its grade keeps its plan place: its offset
    // stays the one the grade gave, the height follows by the change alone.
    const struct {
        const char* label;
        float offset, grade, heightChange;
        double z;
        float expectedOffset, expectedChange;
    } graded[] = {
        // 3 out at 10 %: 0.3 above its parent at 10.
        {"by its grade", 3, 10, 0, 10.3, 3, 1.2f},
        // A height change of 0.6 at 20 % sets the offset 3.
        {"by its grade and height change", 5, 20, 0.6f, 10.6, 3, 1.2f},
        {"falling grade", -3, -10, 0, 9.7, -3, 1.2f},
    };
    for (const auto& check : graded) {
        SCOPED_TRACE(check.label);
        CVertexEle v;
        v.m_x = 4;
        v.m_y = 0;  // on the edge, where it is 10.8 high
        v.m_code = 's';
        v.m_offset = check.offset;
        v.m_grade = check.grade;
        v.m_heightChange = check.heightChange;
        v.m_z = check.z;
        stringsCrossfallVertex(v, t1, PNT_3D_record{10, 0, 13}, 0, true);
        EXPECT_NEAR(v.m_z, 11.2, 1e-9);
        EXPECT_EQ(v.m_grade, 0);
        EXPECT_NEAR(v.m_offset, check.expectedOffset, 1e-6);
        EXPECT_NEAR(v.m_heightChange, check.expectedChange, 1e-6) << "11.2 less the parent at 10";
    }

    // An edge of no plan length leaves the vertex as it is.
    CVertexEle v;
    v.m_x = 3;
    v.m_z = 7;
    stringsCrossfallVertex(v, t1, PNT_3D_record{0, 0, 20}, 10, true);
    EXPECT_EQ(v.m_z, 7);
    EXPECT_EQ(v.m_heightChange, 0);
}

TEST_F(Crossfall, TheRangeTakesItsHeightsFromTheTopEdgeAndTheFamilyFollows) {
    // Expected heights worked in python (foot parameter along the edge noted).
    const struct {
        const char* label;
        std::string edge;   // the two top edge picks
        std::string range;  // the two range picks
        std::vector<EditAnswer> answers;
        bool ring;
        const char* string;
        std::vector<std::pair<int, double>> heights;
    } cases[] = {
        {"a ring range from the open master's ends, 2 %",
         Near(RangeOpenMaster()[0]) + Near(RangeOpenMaster()[4]),
         Near(RangeRingMaster()[1]) + Near(RangeRingMaster()[3]),
         {{IDOK, "check 10376"}, {IDOK, "type 1652 2"}},
         true,
         "RING",
         {{0, 102.0}, {1, 106.521686}, {2, 106.015472}, {3, 105.524978}, {4, 104.0}, {5, 103.5}}},
        // Feet beyond the edge's second end (t up to 2.28): extrapolated.
        {"over the ring's closing vertex, -1.5 %",
         Near(RangeOpenMaster()[2]) + Near(RangeOpenMaster()[3]),
         Near(RangeRingMaster()[3]) + Near(RangeRingMaster()[0]),
         {{IDOK, "check 10375"}, {IDOK, "type 1652 -1.5"}},
         true,
         "RING",
         {{3, 103.454507}, {4, 103.867961}, {5, 105.889625}, {0, 107.123606}, {1, 103.0}, {2, 101.5}}},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        Restore();
        Typed(check.edge + check.range);
        QueueAnswers(check.answers);
        stringsCrossfall();
        EXPECT_EQ(stringsFamilyFile(), nullptr);
        ExpectMasterHeights(check.ring, check.string, check.heights);
        ExpectSettled(check.ring ? m_ring : m_open, (std::string(check.string) + "_K").c_str());
    }
}

TEST_F(Crossfall, OnAChildTheHeightChangesFollowAndFeetBeforeTheEdgeExtrapolate) {
    // The edge from the ring's vertex 4 to its vertex 5; the child's vertices
    // 1 and 2 have their feet before vertex 4 (t -1.33 and -0.22).
    Typed(Near(RangeRingMaster()[4]) + Near(RangeRingMaster()[5]) + NearChild(m_open, "OPEN_K", 1) +
          NearChild(m_open, "OPEN_K", 3));
    uiQueueAnswer(IDOK, "type 1652 3");
    stringsCrossfall();
    const EditFamily f = Read(m_open);
    const double parent[] = {104.0, 104.5, 103.0, 105.0, 106.0};
    const double kerb[] = {103.5, 105.163578, 104.732612, 104.137061, 105.5};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(f.at("OPEN").at(i).z, parent[i], 1e-9);
        EXPECT_NEAR(f.at("OPEN_K").at(i).z, kerb[i], 1e-3);
        EXPECT_NEAR(f.at("OPEN_K").at(i).heightChange, kerb[i] - parent[i], 1e-3);
    }
    ExpectSettled(m_open, "OPEN_K");
    const EditFamily g = Read(m_open);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(g.at("OPEN_K").at(i).z, kerb[i], 1e-3) << "where the command put it";
}

TEST_F(Crossfall, EscapeCancelAndTheSameVertexTwiceLeaveTheFileAsItWas) {
    const std::string a = Near(RangeOpenMaster()[0]), b = Near(RangeOpenMaster()[4]);
    const std::string r1 = Near(RangeOpenMaster()[1]), r3 = Near(RangeOpenMaster()[3]);
    const struct {
        const char* label;
        std::string typed;
        std::vector<EditAnswer> answers;
        bool identical;
    } cases[] = {
        {"escape at the first edge pick", "[#]", {}, false},
        {"escape at the second edge pick", a + "[#]", {}, false},
        {"the same vertex twice", a + Near(RangeOpenMaster()[0]), {{IDOK, ""}}, true},
        {"escape at the range", a + b + "[#]", {}, false},
        {"cancel of the grade", a + b + r1 + r3, {{IDCANCEL, "type 1652 4"}}, false},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        Restore();
        Typed(check.typed);
        QueueAnswers(check.answers);
        stringsCrossfall();
        EXPECT_EQ(Bytes(m_open), SetUpBytes(m_open));
        EXPECT_EQ(stringsFamilyFile(), nullptr);
        EXPECT_EQ(Told("Identical points").size(), check.identical ? 1u : 0u);
        if (check.identical) {
            EXPECT_EQ(Told("Identical points")[0],
                      "You need to specify two different points to indicate the\ntop edge of the crossfall.");
        }
    }
}

}  // namespace
