/*
 * Runs the vertex and grade dialogs with scripted answers and checks what their edits show and
 * what they hand back. A script is queued before DoModal; it types into and presses controls by
 * number, and the queued button then closes the dialog. The Watched classes copy the edits' texts
 * before the real OK handling, while the windows still exist. The vertex dialog writes to the
 * caller's CVertexEle through a pointer, so its results are read from the vertex; the grade dialog
 * gives its result through GetGradient. The runner functions wrap the same dialogs and answer 1
 * for OK and 0 for Cancel.
 */
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "asked_tool_tip.h"
#include "database/strings/string_records.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/ui_defs.h"
#include "settings_runner_fixture.h"
#include "string_dialog_runners.h"
#include "string_edit_vertex_dlg.h"
#include "string_gradient_dlg.h"
#include "terrain_state.h"

namespace {

using EV = CStringEditVertexDlg;
using GD = CStringGradientDlg;

// What the vertex dialog shows when OK is pressed, before OK judges it.
class WatchedEditVertexDlg : public CStringEditVertexDlg {
public:
    using CStringEditVertexDlg::CStringEditVertexDlg;
    // m_start is read once the base class has set the dialog up and before a script types
    // anything, so it holds the values as first formatted.
    BOOL OnInitDialog() override {
        const BOOL result = CStringEditVertexDlg::OnInitDialog();
        m_start = Shown();
        return result;
    }
    // Copies come before the base class call, which may refuse the input or end the dialog. m_oks
    // counts presses, refused ones included.
    void OnOK() override {
        m_end = Shown();
        for (int id :
             {kHorizontal, kVertical, kSlope, kApplyHorizontal, kApplyVertical, kApplySlope, kElevation})
            m_enabled[id] = GetDlgItem(id)->IsWindowEnabled() != FALSE;
        for (int id : {kName, kChainage, kElevation, kHorizontal, kVertical, kSlope, kAngle})
            m_tips[id] = AskedToolTip(*this, id);
        ++m_oks;
        CStringEditVertexDlg::OnOK();
    }
    std::map<int, std::string> Shown() {
        std::map<int, std::string> shown;
        for (int id : {kName, kChainage, kElevation, kHorizontal, kVertical, kSlope, kAngle}) {
            char text[64] = {};
            GetDlgItem(id)->GetWindowText(text, sizeof text);
            shown[id] = text;
        }
        return shown;
    }
    std::map<int, std::string> m_start, m_end, m_tips;
    std::map<int, bool> m_enabled;
    int m_oks = 0;
};

// Keeps the grade dialog's texts and tips as they stand when OK is pressed.
class WatchedGradientDlg : public CStringGradientDlg {
public:
    using CStringGradientDlg::CStringGradientDlg;
    void OnOK() override {
        for (int id : {kStart, kEnd, kPercent, kRatio}) {
            char text[64] = {};
            GetDlgItem(id)->GetWindowText(text, sizeof text);
            m_shown[id] = text;
            m_tips[id] = AskedToolTip(*this, id);
        }
        CStringGradientDlg::OnOK();
    }
    std::map<int, std::string> m_shown, m_tips;
};

// The sign of horizontal is the side, negative for left of the parent, and a nonzero cut slope
// sets the code to 'z'. Writing the displayed height of 100.000 back would change m_z, so the
// tests can detect it.
CVertexEle OffsetVertex(float horizontal, float vertical, float cut = 0, float fill = 0) {
    CVertexEle v;
    v.m_chainage = 12.5;
    v.m_x = 2000;
    v.m_y = 1000;
    v.m_z = 100.0004;  // more decimals than shown
    v.m_offset = horizontal;
    v.m_heightChange = vertical;
    v.m_grade = cut;
    v.m_grade2 = fill;
    v.m_angle = 0.25f;
    v.m_code = cut != 0 ? 'z' : 's';
    v.m_vertexRef = 12.5;
    return v;
}

// Compares without a tolerance, so even a value rounded to its displayed decimals counts as a
// change. m_code is not compared.
bool SameVertex(const CVertexEle& a, const CVertexEle& b) {
    return a.m_chainage == b.m_chainage && a.m_x == b.m_x && a.m_y == b.m_y && a.m_z == b.m_z &&
           a.m_offset == b.m_offset && a.m_heightChange == b.m_heightChange && a.m_grade == b.m_grade &&
           a.m_grade2 == b.m_grade2 && a.m_angle == b.m_angle && a.m_vertexRef == b.m_vertexRef;
}

class StringVertexDialogs : public SettingsRunnerTest {
protected:
    void SetUp() override {
        SettingsRunnerTest::SetUp();
        // The tool tip switch is shared program state: saved here, turned on for the tests, and
        // put back in TearDown.
        m_tips = terrainState().toolTips;
        terrainState().toolTips = 1;
    }
    void TearDown() override {
        terrainState().toolTips = m_tips;
        SettingsRunnerTest::TearDown();
    }
    int m_tips = 0;
};

// The slope is a percentage. With a cut slope it is 100 / cut, so 1.5 shows 66.667 although the
// offsets would give 50. Otherwise it is the vertical over the size of the horizontal: 3 over -4
// shows 75. A level offset shows 0.100, and without an offset, where there is nothing to divide
// by, it shows 0.000.
TEST_F(StringVertexDialogs, TheSlopeShownComesFromTheCutSlopeOrTheOffsets) {
    const struct {
        const char* label;
        float horizontal, vertical, cut;
        const char* slope;
    } cases[] = {
        {"offset 2 rising 1", 2, 1, 0, "50.000"},
        {"offset 2 falling 1", 2, -1, 0, "-50.000"},
        {"level offset", 2, 0, 0, "0.100"},
        {"no offset", 0, 1, 0, "0.000"},
        {"left of the parent, rising 3 over 4", -4, 3, 0, "75.000"},
        {"toeline with a cut slope of 1.5", 2, 1, 1.5f, "66.667"},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        CVertexEle vertex = OffsetVertex(check.horizontal, check.vertical, check.cut, check.cut);
        const int readOnly = 0;
        WatchedEditVertexDlg dialog("KERB", &readOnly, &vertex, &Frame());
        uiQueueAnswer(IDOK);
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_start[EV::kSlope], check.slope);
        EXPECT_EQ(dialog.m_start[EV::kName], "KERB");
        EXPECT_EQ(dialog.m_start[EV::kChainage], "12.500");
        EXPECT_EQ(dialog.m_start[EV::kElevation], "100.000");
        EXPECT_EQ(dialog.m_start[EV::kAngle], "0.250");
    }
}

// A button keeps its own edit and works out another one. Horizontal 4 at 50 percent makes the
// vertical 2; vertical 3 makes the horizontal 3 / 0.5 = 6 on the vertex's own side, and a vertical
// of opposite sign turns the slope, not the side. The slope button keeps the horizontal, 25
// percent of 2 giving 0.5, unless that is 0: then it keeps the vertical, 1.5 / 0.30 giving 5. With
// neither offset nor slope, a typed vertical falls back to 0.
TEST_F(StringVertexDialogs, TheApplyButtonsChangeTheEditsOnly) {
    const struct {
        const char* label;
        float horizontal, vertical;
        std::string script;
        const char *h, *v, *s;  // shown at OK
    } cases[] = {
        {"horizontal 4 at 1:2 up", 2, 1, "type 10332 4; press 10404", "4.000", "2.000", "50.000"},
        {"horizontal 4 at 1:2 down", 2, -1, "type 10332 4; press 10404", "4.000", "-2.000", "-50.000"},
        {"vertical 3 at 1:2", 2, 1, "type 10333 3; press 10405", "6.000", "3.000", "50.000"},
        {"vertical -3 turns the slope", 2, 1, "type 10333 -3; press 10405", "6.000", "-3.000", "-50.000"},
        {"vertical 3 on the left", -2, 1, "type 10333 3; press 10405", "-6.000", "3.000", "50.000"},
        {"vertical without an offset", 0, 1, "type 10333 3; press 10405", "0.000", "0.000", "0.000"},
        {"slope 25", 2, 1, "type 10334 25; press 10406", "2.000", "0.500", "25.000"},
        {"slope -25", 2, 1, "type 10334 -25; press 10406", "2.000", "-0.500", "-25.000"},
        {"slope 30 from no offset", 2, 1, "type 10332 0; type 10333 1.5; type 10334 30; press 10406", "5.000",
         "1.500", "30.000"},
        {"slope 30 from no offset on the left", -2, 1,
         "type 10332 0; type 10333 1.5; type 10334 30; press 10406", "-5.000", "1.500", "30.000"},
        {"slope 0", 2, 1, "type 10334 0; press 10406", "2.000", "0.000", "0.000"},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        CVertexEle vertex = OffsetVertex(check.horizontal, check.vertical);
        const int readOnly = 0;
        WatchedEditVertexDlg watched("KERB", &readOnly, &vertex, &Frame());
        uiQueueAnswer(IDOK, check.script);
        ASSERT_EQ(watched.DoModal(), IDOK);
        EXPECT_EQ(watched.m_end[EV::kHorizontal], check.h);
        EXPECT_EQ(watched.m_end[EV::kVertical], check.v);
        EXPECT_EQ(watched.m_end[EV::kSlope], check.s);

        // Cancelled after the same presses, the vertex is as it was.
        vertex = OffsetVertex(check.horizontal, check.vertical);
        // Copied after the vertex is built afresh, because the first dialog ended with OK and
        // could write to it.
        const CVertexEle before = vertex;
        WatchedEditVertexDlg cancelled("KERB", &readOnly, &vertex, &Frame());
        uiQueueAnswer(IDCANCEL, check.script);
        ASSERT_EQ(cancelled.DoModal(), IDCANCEL);
        EXPECT_TRUE(SameVertex(vertex, before));
    }
}

// A typed horizontal gives the size and the stored offset the side: 3 on a vertex at -2 is stored
// as -3, -3 on one at 2 as 3, and from 0 it goes left. A typed slope is stored just for a vertex
// with a cut slope, where both grades become 100 / slope, so 40 gives 2.5. On an offset vertex it
// has no effect until its button is pressed.
TEST_F(StringVertexDialogs, OkWritesOnlyWhatDiffersFromWhatWasShown) {
    const struct {
        const char* label;
        float horizontal, vertical, cut, fill;
        std::string script;
        double z;
        float offset, heightChange, grade, grade2;
    } cases[] = {
        // Unchanged: the stored height keeps its fourth decimal, no slope is written.
        {"offset vertex unchanged", 2, 1, 0, 0, "", 100.0004, 2, 1, 0, 0},
        {"offset vertex, slope typed", 2, 1, 0, 0, "type 10334 10", 100.0004, 2, 1, 0, 0},
        {"height", 2, 1, 0, 0, "type 10331 105.25", 105.25, 2, 1, 0, 0},
        {"offsets", 2, 1, 0, 0, "type 10332 3.5; type 10333 -0.75", 100.0004, 3.5, -0.75f, 0, 0},
        {"left side keeps its side for 3", -2, 1, 0, 0, "type 10332 3", 100.0004, -3, 1, 0, 0},
        {"left side keeps its side for -3", -2, 1, 0, 0, "type 10332 -3", 100.0004, -3, 1, 0, 0},
        {"right side takes the magnitude of -3", 2, 1, 0, 0, "type 10332 -3", 100.0004, 3, 1, 0, 0},
        {"no offset goes to the left", 0, 1, 0, 0, "type 10332 3", 100.0004, -3, 1, 0, 0},
        {"toeline unchanged", 2, 1, 1.5f, 2.0f, "", 100.0004, 2, 1, 1.5f, 2.0f},
        {"toeline slope 50", 2, 1, 1.5f, 2.0f, "type 10334 50", 100.0004, 2, 1, 2.0f, 2.0f},
        {"toeline slope 40", 2, 1, 1.5f, 2.0f, "type 10334 40", 100.0004, 2, 1, 2.5f, 2.5f},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        CVertexEle vertex = OffsetVertex(check.horizontal, check.vertical, check.cut, check.fill);
        const int readOnly = 0;
        CStringEditVertexDlg dialog("TOE", &readOnly, &vertex, &Frame());
        uiQueueAnswer(IDOK, check.script);
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_DOUBLE_EQ(vertex.m_z, check.z);
        EXPECT_FLOAT_EQ(vertex.m_offset, check.offset);
        EXPECT_FLOAT_EQ(vertex.m_heightChange, check.heightChange);
        // The unchanged toeline must keep 1.5 and 2.0 apart; storing the shown slope would make
        // the two grades equal.
        EXPECT_FLOAT_EQ(vertex.m_grade, check.grade);
        EXPECT_FLOAT_EQ(vertex.m_grade2, check.grade2);
        EXPECT_FLOAT_EQ(vertex.m_angle, 0.25f) << "the angle is never written";
        EXPECT_DOUBLE_EQ(vertex.m_chainage, 12.5);
    }
}

// A slope of 0 would need a cut slope of 100 / 0. The refusal comes before anything is stored, so
// the height of 101 typed with it is dropped too.
TEST_F(StringVertexDialogs, ASlopeOfZeroIsRefusedForAVertexWithACutSlope) {
    CVertexEle vertex = OffsetVertex(2, 1, 1.5f, 2.0f);
    const CVertexEle before = vertex;
    const int readOnly = 0;
    WatchedEditVertexDlg dialog("TOE", &readOnly, &vertex, &Frame());
    // Three answers serve one DoModal: OK on the dialog, OK on the refusal box, then Cancel on the
    // dialog, which is still open. Cancel does not pass through OnOK, hence an m_oks of 1.
    uiQueueAnswer(IDOK, "type 10331 101; type 10334 0");
    uiQueueAnswer(IDOK);  // the refusal
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_oks, 1);
    EXPECT_TRUE(SameVertex(vertex, before)) << "nothing written, the height neither";
    bool told = false;
    for (const ModalRecord& record : uiModalRecords())
        told = told || (record.kind == "MessageBox" && record.text == "A slope of 0 cannot be stored.");
    EXPECT_TRUE(told);
}

// With the flag at 1 the offset and slope edits and their buttons are disabled, and a typed height
// is stored just as with 0.
TEST_F(StringVertexDialogs, AStringEditedByAbsoluteValuesOffersTheHeightOnly) {
    for (const int readOnly : {0, 1}) {
        SCOPED_TRACE(readOnly);
        CVertexEle vertex = OffsetVertex(2, 1);
        WatchedEditVertexDlg dialog("ROAD", &readOnly, &vertex, &Frame());
        uiQueueAnswer(IDOK, "type 10331 99.5");
        ASSERT_EQ(dialog.DoModal(), IDOK);
        for (int id : {EV::kHorizontal, EV::kVertical, EV::kSlope, EV::kApplyHorizontal, EV::kApplyVertical,
                       EV::kApplySlope})
            EXPECT_EQ(dialog.m_enabled[id], readOnly == 0) << id;
        EXPECT_TRUE(dialog.m_enabled[EV::kElevation]);
        EXPECT_DOUBLE_EQ(vertex.m_z, 99.5);
    }
    // Without a vertex the dialog just ends.
    const int readOnly = 0;
    WatchedEditVertexDlg empty("ROAD", &readOnly, nullptr, &Frame());
    uiQueueAnswer(IDOK);
    EXPECT_EQ(empty.DoModal(), IDOK);
    EXPECT_EQ(empty.m_start[EV::kSlope], "0.000");
    EXPECT_EQ(empty.m_tips[EV::kElevation], "m_vertex elevation");
    EXPECT_EQ(empty.m_tips[EV::kChainage],
              "Read-only display of the position of this vertex along the length of the string");
    EXPECT_EQ(empty.m_tips[EV::kAngle], "The angle from the normal of the parent vertex to this one");
}

// The 1.25 stored by the first call has to survive the second, which is cancelled after 4 was
// typed.
TEST_F(StringVertexDialogs, TheRunnerAnswersOkAndLeavesTheVertexOnCancel) {
    CVertexEle vertex = OffsetVertex(2, 1);
    int absolute = 0;
    uiQueueAnswer(IDOK, "type 10333 1.25");
    EXPECT_EQ(terrainStringEditVertexDialog("KERB", &vertex, absolute), 1);
    EXPECT_FLOAT_EQ(vertex.m_heightChange, 1.25f);
    uiQueueAnswer(IDCANCEL, "type 10333 4");
    EXPECT_EQ(terrainStringEditVertexDialog("KERB", &vertex, absolute), 0);
    EXPECT_FLOAT_EQ(vertex.m_heightChange, 1.25f);
}

TEST_F(StringVertexDialogs, TheGradeDialogKeepsElevationsAndGradesInStep) {
    const struct {
        const char* label;
        double distance, start, end;
        std::string script;
        const char *shownEnd, *percent, *ratio;
        double grade;
    } cases[] = {
        {"from the elevations", 40, 100, 101, "", "101.0000", "2.5000", "40.0000", 2.5},
        {"falling", 40, 100, 98, "", "98.0000", "-5.0000", "-20.0000", -5},
        {"end typed", 40, 100, 101, "type 10401 103", "103.0000", "7.5000", "13.3333", 7.5},
        {"level end", 40, 100, 101, "type 10401 100", "100.0000", "0.0000", "0.0000", 0},
        {"percent typed", 40, 100, 101, "type 10402 -4", "98.4000", "-4.0000", "-25.0000", -4},
        {"percent 0", 40, 100, 101, "type 10402 0", "100.0000", "0.0000", "0.0000", 0},
        {"ratio typed", 40, 100, 101, "type 10403 16", "102.5000", "6.2500", "16.0000", 6.25},
        {"ratio 0", 40, 100, 101, "type 10403 0", "100.0000", "0.0000", "0.0000", 0},
        // Two vertices on one plan point: 0.001 stands for the distance.
        {"distance 0", 0, 100, 100.002, "", "100.0020", "200.0000", "0.5000", 200},
        {"distance 0, percent typed", 0, 100, 100.002, "type 10402 50", "100.0005", "50.0000", "2.0000", 50},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        // The dialog takes its numbers by position: distance, start, end.
        const double values[3] = {check.distance, check.start, check.end};
        WatchedGradientDlg dialog(values, &Frame());
        uiQueueAnswer(IDOK, check.script);
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_shown[GD::kStart], "100.0000");
        EXPECT_EQ(dialog.m_shown[GD::kEnd], check.shownEnd);
        EXPECT_EQ(dialog.m_shown[GD::kPercent], check.percent);
        EXPECT_EQ(dialog.m_shown[GD::kRatio], check.ratio);
        EXPECT_NEAR(dialog.GetGradient(), check.grade, 1e-9);
        EXPECT_EQ(dialog.m_tips[GD::kPercent],
                  "Percentage grade you want for all vertices between the two vertices");
    }
}

// Cancel sets the grade to 0 and does not leave the earlier 3.5 in place. A caller has to test the
// answer, because 0 is also a valid level grade.
TEST_F(StringVertexDialogs, TheGradeRunnerAnswersTheGradeOnOkOnly) {
    double grade = -1;
    uiQueueAnswer(IDOK, "type 10402 3.5");
    EXPECT_EQ(terrainStringGradientDialog(20, 50, 51, grade), 1);
    EXPECT_DOUBLE_EQ(grade, 3.5);
    uiQueueAnswer(IDCANCEL, "type 10402 3.5");
    EXPECT_EQ(terrainStringGradientDialog(20, 50, 51, grade), 0);
    EXPECT_EQ(grade, 0);
}

}  // namespace

namespace {

// Create opens the dialogs without a modal loop, so OnHelpInfo can be called directly and each
// window has to be destroyed by hand. back() is the latest record, so it is read before the second
// dialog asks for its page.
TEST_F(StringVertexDialogs, F1OpensEachDialogsPage) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Terrain" / "Dialogs";
    std::filesystem::create_directories(pages);
    std::ofstream(pages / "Edit_Vertex_Dialog.htm") << "<html></html>";
    std::ofstream(pages / "Grade_String_Dialog.htm") << "<html></html>";
    CVertexEle vertex = OffsetVertex(2, 1);
    const int readOnly = 0;
    CStringEditVertexDlg edit("KERB", &readOnly, &vertex, &Frame());
    ASSERT_TRUE(edit.Create());
    edit.OnHelpInfo(nullptr);
    EXPECT_EQ(uiModalRecords().back().text, "Terrain/Dialogs/Edit_Vertex_Dialog.htm");
    edit.DestroyWindow();
    const double values[3] = {10, 1, 2};
    CStringGradientDlg grade(values, &Frame());
    ASSERT_TRUE(grade.Create());
    grade.OnHelpInfo(nullptr);
    EXPECT_EQ(uiModalRecords().back().text, "Terrain/Dialogs/Grade_String_Dialog.htm");
    grade.DestroyWindow();
}

}  // namespace

namespace {

// The slope here is 100 / 0.005 = 20000 percent. As it was not typed, OK must neither refuse it
// nor store it, or the height could not be changed.
TEST_F(StringVertexDialogs, ASteepCutSlopeStillLetsTheHeightBeEdited) {
    // 100 over a cut slope of 0.005 is beyond what the slope edit holds.
    CVertexEle vertex = OffsetVertex(2, 1, 0.005f, 0.005f);
    const int readOnly = 0;
    CStringEditVertexDlg dialog("TOE", &readOnly, &vertex, &Frame());
    // If OK were refused, the next two answers would close the refusal and cancel the dialog, so
    // the test would fail on IDCANCEL and not be left without an answer.
    uiQueueAnswer(IDOK, "type 10331 101");
    uiQueueAnswer(IDOK);  // a refusal, were there one
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(vertex.m_z, 101);
    EXPECT_FLOAT_EQ(vertex.m_grade, 0.005f) << "the slope, never typed, stays";
    EXPECT_FLOAT_EQ(vertex.m_grade2, 0.005f);
    for (const ModalRecord& record : uiModalRecords())
        EXPECT_NE(record.text, "Value out of range");
}

}  // namespace
