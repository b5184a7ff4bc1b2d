// The dialogs that edit one edge point, run through their runners with
// queued answers: the crossfall point's four values, and the widths of a
// single and a dual road's point with their "Auto Interpolate" boxes (off at
// the first and last width point, a checked box storing the blank mark, an
// unchecked one keeping the interpolated value shown) and the chainage
// limits of the two.

#include <string>
#include <vector>

#include "edges/edge_control.h"
#include "edges/edge_point_runners.h"
#include "horizontal/road_elements.h"
#include "platform/ui/modal_answers.h"
#include "shell/module_values.h"
#include "vazuv_fixture.h"

class EdgePointDialogsTest : public VazuvTest {
protected:
    void SetUp() override {
        VazuvTest::SetUp();
        uiClearAnswers();
    }
    void TearDown() override {
        uiClearAnswers();
        VazuvTest::TearDown();
    }
};

namespace {

EdgePointData CrossfallPoint() {
    EdgePointData p;
    p.chainage = 120.0;
    p.halfRounding = 10.0;
    p.leftCrossfall = -2.0;
    p.rightCrossfall = -3.0;
    return p;
}

}  // namespace

TEST_F(EdgePointDialogsTest, SuperDetailsWriteTheFourValuesOnOkOnlyAndMarkTheEdgesChanged) {
    EdgePointData point = CrossfallPoint();
    uiQueueAnswer(IDCANCEL, "type 1243 300; type 1084 5");
    EXPECT_EQ(DisplayEdgePointDetailsDlg(&point), 0);
    EXPECT_EQ(point.chainage, 120.0);
    EXPECT_EQ(point.leftCrossfall, -2.0);
    EXPECT_EQ(roadModules().edge.changed, 0);

    uiQueueAnswer(IDOK, "type 1243 300.25; type 1639 0.5; type 1084 5.5; type 1085 -7.125");
    EXPECT_EQ(DisplayEdgePointDetailsDlg(&point), 1);
    EXPECT_DOUBLE_EQ(point.chainage, 300.25);
    EXPECT_DOUBLE_EQ(point.halfRounding, 0.5);
    EXPECT_DOUBLE_EQ(point.leftCrossfall, 5.5);
    EXPECT_DOUBLE_EQ(point.rightCrossfall, -7.125);
    EXPECT_EQ(roadModules().edge.changed, 1);
    // The fields show what the record holds when the dialog opens.
    uiQueueAnswer(IDOK);
    EdgePointData again = point;
    EXPECT_EQ(DisplayEdgePointDetailsDlg(&again), 1);
    EXPECT_DOUBLE_EQ(again.rightCrossfall, -7.125);
    EXPECT_DOUBLE_EQ(again.chainage, 300.25);
}

namespace {

// One width dialog run: the record's widths before, the interpolated ones
// shown, the answer and what the record holds after OK.
struct WidthCase {
    const char* name;
    bool dual;
    int interpolate;
    std::vector<double> own;
    std::string script;
    std::vector<double> after;
};

constexpr double kB = kEdgeBlankCell;

double EdgePointData::*const kSingleSlots[] = {&EdgePointData::leftWidth, &EdgePointData::rightWidth};
// In the order of the dialog's edits 1649 to 1654.
double EdgePointData::*const kDualSlots[] = {&EdgePointData::leftClPivot,  &EdgePointData::rightClPivot,
                                             &EdgePointData::leftPivotSbp, &EdgePointData::rightPivotSbp,
                                             &EdgePointData::leftPivotMbp, &EdgePointData::rightPivotMbp};

}  // namespace

TEST_F(EdgePointDialogsTest, WidthBoxesFollowTheRowAndStoreTheBlankOrTheValueShown) {
    const WidthCase cases[] = {
        // The first or last width point: no box can be checked.
        {"single end row, box refused", false, 0, {3.5, 4.0}, "check 1910", {3.5, 4.0}},
        {"single end row, typed", false, 0, {3.5, 4.0}, "type 1655 2.25", {2.25, 4.0}},
        {"dual end row, boxes refused",
         true,
         0,
         {1, 2, 3, 4, 5, 6},
         "check 1915; check 1913",
         {1, 2, 3, 4, 5, 6}},
        // Between them: a checked box stores the blank, whatever its edit shows.
        {"single interior, checked", false, 1, {3.5, 4.0}, "check 1911; type 1656 9", {3.5, kB}},
        {"dual interior, checked",
         true,
         1,
         {1, 2, 3, 4, 5, 6},
         "check 1917; check 1913",
         {1, 2, kB, 4, 5, kB}},
        // A blank width shows the interpolated value: unchecking keeps it as a fixed width.
        {"single interior, unchecked", false, 1, {kB, 4.0}, "uncheck 1910", {30.5, 4.0}},
        {"single interior, left blank", false, 1, {kB, kB}, "", {kB, kB}},
        {"dual interior, unchecked and typed",
         true,
         1,
         {kB, 2, 3, kB, 5, kB},
         "uncheck 1915; uncheck 1914;"
         " type 1652 8.5",
         {30.5, 2, 3, 8.5, 5, kB}},
        // A box unchecked and checked again stores the blank once more.
        {"dual interior, toggled",
         true,
         1,
         {1, 2, 3, 4, 5, 6},
         "check 1912; uncheck 1912; check 1912",
         {1, 2, 3, 4, kB, 6}},
    };
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto slots = c.dual ? std::vector(std::begin(kDualSlots), std::end(kDualSlots))
                                  : std::vector(std::begin(kSingleSlots), std::end(kSingleSlots));
        EdgePointData point, interpolated;
        point.chainage = 250.0;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            point.*slots[i] = c.own[i];
            interpolated.*slots[i] = 30.5 - 20.0 * static_cast<double>(i);
        }
        uiClearAnswers();
        uiQueueAnswer(IDOK, c.script);
        const int accepted = c.dual ? DisplayEdgeDualWidthsDlg(&point, interpolated, c.interpolate)
                                    : DisplayEdgeSingleWidthsDlg(&point, interpolated, c.interpolate);
        EXPECT_EQ(accepted, 1);
        EXPECT_DOUBLE_EQ(point.chainage, 250.0);
        for (std::size_t i = 0; i < slots.size(); ++i)
            EXPECT_DOUBLE_EQ(point.*slots[i], c.after[i]) << "width " << i;
    }
}

TEST_F(EdgePointDialogsTest, ADualChainageReachesTenMillionWhereASingleOneStopsAtOneMillion) {
    const struct {
        bool dual;
        const char* typed;
        double stored;
    } cases[] = {
        {true, "-9999999.5", -9999999.5}, {true, "5000000", 5000000.0},    {false, "999999.5", 999999.5},
        {false, "5000000", 1000000.0},    {false, "-5000000", -1000000.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EdgePointData point, interpolated;
        point.leftWidth = point.rightWidth = 3.0;
        point.leftClPivot = point.rightClPivot = point.leftPivotSbp = point.rightPivotSbp = 3.0;
        point.leftPivotMbp = point.rightPivotMbp = 1.0;
        point.chainage = 10.0;
        uiClearAnswers();
        // A value out of range is put back with a message and OK pressed again.
        uiQueueAnswer(0, std::string("type 1657 ") + c.typed + "; press 1");
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDOK);
        const int accepted = c.dual ? DisplayEdgeDualWidthsDlg(&point, interpolated, 1)
                                    : DisplayEdgeSingleWidthsDlg(&point, interpolated, 1);
        EXPECT_EQ(accepted, 1);
        EXPECT_DOUBLE_EQ(point.chainage, c.stored);
    }
}

TEST_F(EdgePointDialogsTest, ACancelledWidthEditLeavesTheRecordAndTheMark) {
    EdgePointData point, interpolated;
    point.chainage = 40.0;
    point.leftWidth = 3.0;
    point.rightWidth = 3.0;
    uiQueueAnswer(IDCANCEL, "check 1910; type 1656 7; type 1657 90");
    EXPECT_EQ(DisplayEdgeSingleWidthsDlg(&point, interpolated, 1), 0);
    EXPECT_EQ(point.leftWidth, 3.0);
    EXPECT_EQ(point.rightWidth, 3.0);
    EXPECT_EQ(point.chainage, 40.0);
    EXPECT_EQ(roadModules().edge.changed, 0);
}
