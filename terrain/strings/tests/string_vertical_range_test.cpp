/*
 * Runs the taper, grade and crossfall commands on family files and reads the resulting heights
 * back from disk. The picks are typed and the dialog answers queued before a command is called,
 * because it takes both while it runs, in the order they were given. The family file is the state
 * the cases share, so tables and two-part tests restore it before each new run. The second half
 * uses a road with a chainage string lying on it, to show that the dependent string is
 * recalculated along with its master.
 */
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "string_edit_fixture.h"
#include "string_vertical_range.h"

namespace {

class VerticalRange : public RangeHeightsTest {};

TEST_F(VerticalRange, TaperAndGradeSetTheRangesHeightsAndTheFamilyFollows) {
    constexpr int kTaper = 0, kGrade = 1;
    // Expected heights worked in python from the vertices' plan distances.
    const struct {
        const char* label;
        int mode;
        bool ring;
        const char* string;  // the string picked
        // The order matters. For a grade the first pick is the vertex that keeps its height, and
        // the sign of the grade is taken in the picking direction: from vertex 4 at 106, -3 % over
        // 59.239 back to vertex 1 gives 104.222829. For a taper the order only changes which end
        // the question names first.
        std::vector<int> picks;
        // One entry for each dialog, in the order the command shows them. The ring cases need one
        // more in front, to choose the way round over the closing vertex.
        std::vector<EditAnswer> answers;
        // The cases list all of the string's vertices, not just the range, so a height changed
        // outside the picks fails as well. On the ring, vertices 2 and 3 must stay at 101.5 and
        // 102.5.
        std::vector<std::pair<int, double>> heights;  // index, height after
        // Null where the wording is not checked. The elevations quoted are those before the
        // change, so the 2 % case names 106.000 although that vertex ends at 105.437763.
        const char* message;                           // the question's text
    } cases[] = {
        {"taper forward",
         kTaper,
         false,
         "OPEN",
         {0, 3},
         {{IDYES, ""}},
         {{0, 104.0}, {1, 104.270808}, {2, 104.661490}, {3, 105.0}, {4, 106.0}},
         "Continue with interpolation of heights for all vertices between:\n\nChainage 0.000 (elevation 104.000) "
         "and\nChainage 46.709 (elevation 105.000)"},
        {"taper picked backward",
         kTaper,
         false,
         "OPEN",
         {3, 1},
         {{IDYES, ""}},
         {{0, 104.0}, {1, 104.5}, {2, 104.767887}, {3, 105.0}, {4, 106.0}},
         "Continue with interpolation of heights for all vertices between:\n\nChainage 46.709 (elevation 105.000) "
         "and\nChainage 12.649 (elevation 104.500)"},
        {"taper over the ring's closing vertex",
         kTaper,
         true,
         "RING",
         {4, 1},
         {{IDOK, "check 10375"}, {IDYES, ""}},
         {{4, 104.0}, {5, 103.664894}, {0, 103.337704}, {1, 103.0}, {2, 101.5}, {3, 102.5}},
         nullptr},
        {"grade forward at 2 %",
         kGrade,
         false,
         "OPEN",
         {0, 4},
         {{IDOK, "type 10402 2"}, {IDYES, ""}},
         {{0, 104.0}, {1, 104.252982}, {2, 104.617948}, {3, 104.934176}, {4, 105.437763}},
         "Continue with 2.000% grade of heights for all vertices between:\n\nChainage 0.000 (elevation 104.000) "
         "and\nChainage 71.888 (elevation 106.000)"},
        // The far vertex picked first keeps its height; the message shows the
        // near one's present height.
        {"grade from the far end at -3 %",
         kGrade,
         false,
         "OPEN",
         {4, 1},
         {{IDOK, "type 10402 -3"}, {IDYES, ""}},
         {{0, 104.0}, {1, 104.222829}, {2, 104.770278}, {3, 105.244619}, {4, 106.0}},
         "Continue with -3.000% grade of heights for all vertices between:\n\nChainage 71.888 (elevation 106.000) "
         "and\nChainage 12.649 (elevation 104.500)"},
        // Picked 1 then 4 round the join (1, 0, 5, 4): graded from vertex 1.
        {"grade over the ring's closing vertex picked backward",
         kGrade,
         true,
         "RING",
         {1, 4},
         {{IDOK, "check 10375"}, {IDOK, "type 10402 2"}, {IDYES, ""}},
         {{1, 103.0}, {0, 103.32311}, {5, 103.636159}, {4, 103.956784}, {2, 101.5}, {3, 102.5}},
         nullptr},
        // An end elevation entered ends the other vertex there.
        {"grade from the far end by its end elevation",
         kGrade,
         false,
         "OPEN",
         {4, 1},
         {{IDOK, "type 10401 104"}, {IDYES, ""}},
         {{0, 104.0}, {1, 104.0}, {2, 104.616090}, {3, 105.149907}, {4, 106.0}},
         nullptr},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        // The expected heights start from the original file: the second taper holds vertex 1 at
        // 104.5, which the first one has just moved to 104.270808.
        Restore();
        const std::vector<EditPoint>& master = check.ring ? RangeRingMaster() : RangeOpenMaster();
        std::string typed;
        for (int pick : check.picks)
            typed += Near(master[pick]);
        Typed(typed);
        QueueAnswers(check.answers);
        if (check.mode == kTaper)
            stringsVerticalTaper();
        else
            stringsVerticalGrade();
        // The command must not leave the family file open once it has finished.
        EXPECT_EQ(stringsFamilyFile(), nullptr);
        // The redraw derived the offset child from the new heights.
        ExpectMasterHeights(check.ring, check.string, check.heights);
        if (check.message != nullptr) {
            EXPECT_EQ(Told(check.mode == kTaper ? "Range interpolation." : "Grade interpolation."),
                      std::vector<std::string>{check.message});
        }
        ExpectSettled(check.ring ? m_ring : m_open, (std::string(check.string) + "_K").c_str());
    }
}

// A child vertex stores its height as a change from the parent, so a new height has to be written
// back as a new change. Vertex 2 goes to 104.5 over a parent at 103, which makes its change 1.5,
// while vertex 3 keeps 104.5 under a parent at 105, a change of -0.5. Vertices 0 and 4 lie outside
// the range and keep their -0.5.
TEST_F(VerticalRange, OnAChildTheHeightChangesFollowTheNewHeights) {
    // A 0 % grade from the child's vertex 3 back to its vertex 1: all at 104.5.
    Typed(NearChild(m_open, "OPEN_K", 3) + NearChild(m_open, "OPEN_K", 1));
    uiQueueAnswer(IDOK, "type 10402 0");
    uiQueueAnswer(IDYES);
    stringsVerticalGrade();
    const EditFamily f = Read(m_open);
    const double parent[] = {104.0, 104.5, 103.0, 105.0, 106.0};
    const double kerb[] = {103.5, 104.5, 104.5, 104.5, 105.5};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(f.at("OPEN").at(i).z, parent[i], 1e-9) << "the master is not touched";
        EXPECT_NEAR(f.at("OPEN_K").at(i).z, kerb[i], 1e-5);
        EXPECT_NEAR(f.at("OPEN_K").at(i).heightChange, kerb[i] - parent[i], 1e-5);
        // Only heights may change; the child's distance from its parent stays at 3.
        EXPECT_NEAR(f.at("OPEN_K").at(i).offset, 3, 1e-9);
    }
    ExpectSettled(m_open, "OPEN_T");

    // The taper between the child's ends, the vertices between keep following.
    Restore();
    // Undoes the grade above, so that the taper starts from the child's original heights. The
    // parent heights can be used again because neither command touches the master.
    Typed(NearChild(m_open, "OPEN_K", 0) + NearChild(m_open, "OPEN_K", 4));
    uiQueueAnswer(IDYES);
    stringsVerticalTaper();
    const EditFamily g = Read(m_open);
    // 103.5 to 105.5 over the child's plan length, worked in python.
    const double tapered[] = {103.5, 103.865796, 104.364154, 104.793984, 105.5};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(g.at("OPEN_K").at(i).z, tapered[i], 1e-3) << i;
        EXPECT_NEAR(g.at("OPEN_K").at(i).heightChange, tapered[i] - parent[i], 1e-3) << i;
    }
    ExpectSettled(m_open, "OPEN_K");
}

TEST_F(VerticalRange, EscapeCancelAndNoLeaveTheFileAsItWas) {
    const EditPoint& a = RangeOpenMaster()[0];
    const EditPoint& b = RangeOpenMaster()[3];
    const struct {
        const char* label;
        int mode;
        std::string typed;
        // Holds just the dialogs reached before the command is abandoned: none after an escape,
        // and no final question once the grade dialog is cancelled.
        std::vector<EditAnswer> answers;
    } cases[] = {
        {"escape at the first pick", 0, "[#]", {}},
        {"escape at the second pick", 1, Near(a) + "[#]", {}},
        {"no at the taper's question", 0, Near(a) + Near(b), {{IDNO, ""}}},
        {"no at the grade's question", 1, Near(a) + Near(b), {{IDOK, "type 10402 5"}, {IDNO, ""}}},
        {"cancel of the grade", 1, Near(a) + Near(b), {{IDCANCEL, "type 10402 5"}}},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        Restore();
        Typed(check.typed);
        QueueAnswers(check.answers);
        if (check.mode == 0)
            stringsVerticalTaper();
        else
            stringsVerticalGrade();
        // Comparing bytes is stricter than comparing heights: it also catches a file rewritten
        // with equal heights but other differences.
        EXPECT_EQ(Bytes(m_open), SetUpBytes(m_open));
        EXPECT_EQ(stringsFamilyFile(), nullptr);
    }
}

}  // namespace

namespace {

// ROAD's heights after the crossfall: the edge's height at the foot of the perpendicular plus 1 %
// of the distance from the edge. The vertex at chainage 0 is 15.129 along the edge, where the
// height is 104.431860, and 119.462 away from it, so it gets 104.431860 + 1.194618 = 105.626478.
// Each further 30 of chainage adds 0.842726.
constexpr double kRoadCrossfall0 = 105.626478, kRoadCrossfall30 = 106.469204, kRoadCrossfall60 = 107.311930;

// ROAD runs north along east 1150, vertices at chainages 0, 30 and 60
// (heights 104, 106.5, 103), with CHG_ROAD, its chainage string, every 10.
class ChainageStringHeights : public RangeHeightsTest {
protected:
    void SetUp() override {
        RangeHeightsTest::SetUp();
        m_road = AddChainageFamily(
            "ROAD", {{0, 2020, 1150}, {30, 2050, 1150}, {60, 2080, 1150}}, 10,
            [](double c) { return c <= 30 ? 104 + 2.5 * c / 30 : 106.5 - 3.5 * (c - 30) / 30; }, false, true);
    }
    // Reads the file again on each call, so the tests compare what the command wrote.
    std::vector<double> Heights(const char* name) {
        std::vector<double> z;
        const EditFamily read = ReadStrings(m_road, {name});
        for (const EditVertex& v : read.at(name))
            z.push_back(v.z);
        return z;
    }
    // A pick 0.4 to the side of ROAD. The chainage string lies on the same line, so the command
    // has to ask which string is meant, and the tests queue a selection first.
    static std::string NearRoad(double chainage) { return At(2020 + chainage, 1150 - 0.4); }
    std::string m_road;
};

TEST_F(ChainageStringHeights, TheMastersChainageStringTakesTheRangesHeights) {
    // The taper from 104 at 0 to 103 at 60: the master's middle vertex and
    // every chainage vertex on the line between.
    Typed(NearRoad(0) + NearRoad(60));
    uiQueueAnswer(IDOK, "select 9087 ROAD");  // the chainage string lies under it
    uiQueueAnswer(IDYES);
    stringsVerticalTaper();
    const std::vector<double> road = Heights("ROAD"), chg = Heights("CHG_ROAD");
    // The sizes are asserted because a shorter string would otherwise be indexed past its end
    // below.
    ASSERT_EQ(road.size(), 3u);
    ASSERT_EQ(chg.size(), 7u);
    EXPECT_NEAR(road[1], 103.5, 1e-9);
    // The old peak of 106.5 at chainage 30 must be gone from the chainage string too; at chainage
    // 20, for example, it now reads 104 - 20 / 60 = 103.666667.
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(chg[i], 104 - 10.0 * i / 60, 1e-6) << i;
}

TEST_F(ChainageStringHeights, CrossfallReinterpolatesTheChainageStringEdgeByEdge) {
    // The edge from OPEN's vertex 0 (2010, 1030, 104) to its vertex 4
    // (2080, 1033, 106); ROAD's vertices at 1150 lie 117.6 to 114.6 off it.
    // Worked in python: at grade 1 % the master's heights are these.
    Typed(Near(RangeOpenMaster()[0]) + Near(RangeOpenMaster()[4]) + NearRoad(0) + NearRoad(60));
    uiQueueAnswer(IDOK, "select 9087 ROAD");
    uiQueueAnswer(IDOK, "type 1652 1");
    stringsCrossfall();
    const std::vector<double> road = Heights("ROAD"), chg = Heights("CHG_ROAD");
    ASSERT_EQ(road.size(), 3u);
    ASSERT_EQ(chg.size(), 7u);
    const double expected[] = {kRoadCrossfall0, kRoadCrossfall30, kRoadCrossfall60};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(road[i], expected[i], 1e-6) << i;
    // Chainage vertices between two master vertices are interpolated on that edge alone: at 10 the
    // height is 105.626478 + 0.842726 / 3 = 105.907387. Both branches give the middle master
    // height at 30.
    for (int i = 0; i < 7; ++i) {
        const double c = 10.0 * i;
        const double z = c <= 30 ? expected[0] + (expected[1] - expected[0]) * c / 30
                                 : expected[1] + (expected[2] - expected[1]) * (c - 30) / 30;
        EXPECT_NEAR(chg[i], z, 1e-6) << i;
    }
}

}  // namespace
