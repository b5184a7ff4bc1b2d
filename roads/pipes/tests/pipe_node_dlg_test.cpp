// The node dialog between two neighbours: grades typed move a bend to where
// its grade lines meet (or midway when they agree), a manhole's grades move
// only its own invert, an impossible meeting is refused with the grade put
// back, the slopes towards a missing neighbour are closed, and the node is
// written only on OK.

#include <cmath>
#include <string>

#include "pipes/pipe_node.h"
#include "pipes/pipe_node_dlg.h"
#include "pipes/pipe_node_grades.h"
#include "pipes/pipe_view_state.h"
#include "runners/pipe_runners.h"
#include "vazuv_fixture.h"

namespace {

// The defaults make a plain bend: type 0, no name, no invert out. The braces follow the field
// order of PIPE_NODE, which differs from that of the parameters.
PIPE_NODE NodeAt(double chainage, double invertIn, double invertOut = 0.0, int type = 0, std::string name = "") {
    return {std::move(name), chainage, invertIn, invertOut, type};
}

// std::stod throws on a text that does not start with a number, so an empty field fails the test
// instead of reading as 0.
double FieldValue(CDialog& dialog, int id) {
    std::string text;
    dialog.GetDlgItemText(id, text);
    return std::stod(text);
}

// A field typed into and left, as the user does.
void TypeInto(CDialog& dialog, int id, const char* text) {
    // The dialog works out its other fields when a field is left, so the text must be set before
    // the focus is lost. SendMessage returns only once the message is handled, so the results can
    // be read straight after.
    dialog.SendMessage(WM_COMMAND, MAKELONG(id, EN_SETFOCUS), 0);
    dialog.SetDlgItemText(id, text);
    dialog.SendMessage(WM_COMMAND, MAKELONG(id, EN_KILLFOCUS), 0);
}

}  // namespace

class PipeNodeDialog : public VazuvTest {
protected:
    // The two neighbours fall from 10.0 to 9.0 over 100, a straight grade of -1%.
    PIPE_NODE m_previous = NodeAt(0.0, 10.0);
    PIPE_NODE m_next = NodeAt(100.0, 9.0);

    // The node edited through the runner with the script's answer.
    PIPE_NODE Edited(const PIPE_NODE& node, int row, int answer, const std::string& script) {
        // The node and its row go to the runner through the shared view state, and the result is
        // read back from there. After Cancel it should therefore be the node passed in.
        pipeViewState().currentNode = node;
        pipeViewState().row = row;
        uiClearAnswers();
        uiQueueAnswer(answer, script);
        EXPECT_EQ(DisplayPipeNodeDlg(m_previous, m_next), answer == IDOK ? 1 : 0);
        return pipeViewState().currentNode;
    }
};

TEST_F(PipeNodeDialog, ABendsGradesMoveItWhereTheGradeLinesMeetOrMidwayWhenTheyAgree) {
    struct Case {
        PIPE_NODE start;
        const char* script;
        double chainage;
        double invertIn;
    };
    // Grades of -1 and -1 lie on one line, so the middle is taken: 50 at 9.5. With -2 and 0, 10 -
    // 0.02 * 50 = 9.0 meets the level line into the next node. Without a tolerance, -1 and -1.0009
    // would meet at chainage 100, on the next node itself.
    const Case cases[] = {
        {NodeAt(30.0, 9.8), "type 1713 -1; type 1714 -1", 50.0, 9.5},
        {NodeAt(50.0, 9.5), "type 1713 -2; type 1714 0", 50.0, 9.0},
        // The second grade a hair from the first still puts it midway.
        {NodeAt(30.0, 9.8), "type 1713 -1; type 1714 -1.0009", 50.0, 9.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const PIPE_NODE node = Edited(c.start, 2, IDOK, c.script);
        EXPECT_NEAR(node.chainage, c.chainage, 1e-3);
        EXPECT_NEAR(node.invertIn, c.invertIn, 1e-3);
        EXPECT_EQ(node.type, 0);
        EXPECT_DOUBLE_EQ(node.invertOut, 0.0);
    }
}

TEST_F(PipeNodeDialog, GradeLinesMeetingBeyondTheNextNodeAreRefusedAndTheGradePutBack) {
    using D = CPipeNodeDlg;
    pipeViewState().currentNode = NodeAt(30.0, 9.8);
    // The dialog is made directly, not through the runner, so that its fields can be read while it
    // is open.
    D dialog(m_frame.get(), pipeViewState().currentNode, m_previous, m_next, 2);
    ASSERT_TRUE(dialog.Create(m_frame.get()));
    TypeInto(dialog, D::kInSlope, "-0.5");
    // Read after the first grade has moved the bend, to about 22.2, since the refusal must go back
    // to this state and not to the starting 30.
    const double chainage = FieldValue(dialog, D::kChainage);
    const double before = FieldValue(dialog, D::kOutSlope);
    uiClearAnswers();
    // From 10 at -0.5% and into 9 at +1% the lines meet where 10 - 0.005x = 8 + 0.01x, at about
    // 133, beyond the next node at 100.
    TypeInto(dialog, D::kOutSlope, "1");
    EXPECT_EQ(tMessageBoxTexts().size(), 1u);
    EXPECT_NE(tMessageBoxTexts().at(0).find("Invalid Grade"), std::string::npos);
    EXPECT_DOUBLE_EQ(FieldValue(dialog, D::kOutSlope), before);
    EXPECT_DOUBLE_EQ(FieldValue(dialog, D::kChainage), chainage);
    dialog.DestroyWindow();
}

TEST_F(PipeNodeDialog, AManholesGradesMoveOnlyItsOwnInvert) {
    // Arriving at 9.6 from 10.0 over 40 (-1%), leaving at 9.4 to 9.0 over 60.
    const PIPE_NODE manhole = NodeAt(40.0, 9.6, 9.4, 1, "MH1");
    const PIPE_NODE in = Edited(manhole, 2, IDOK, "type 1713 -2");
    // 10.0 - 0.02 * 40 = 9.2; the invert out and the chainage stay.
    EXPECT_NEAR(in.invertIn, 9.2, 1e-9);
    EXPECT_NEAR(in.invertOut, 9.4, 1e-9);
    EXPECT_DOUBLE_EQ(in.chainage, 40.0);
    const PIPE_NODE out = Edited(manhole, 2, IDOK, "type 1714 -1");
    EXPECT_NEAR(out.invertIn, 9.6, 1e-9);
    // Worked back from the next node: 9.0 + 0.01 * 60 = 9.6. The invert in is still 9.6, since
    // each edit starts from the same manhole.
    EXPECT_NEAR(out.invertOut, 9.6, 1e-9);
}

TEST_F(PipeNodeDialog, TheSlopesShownFollowTheLevelsFromEachNeighbour) {
    using D = CPipeNodeDlg;
    // A manhole's pipe leaves from its invert out; a neighbour whose invert
    // out is 0 is left from its invert in.
    m_previous = NodeAt(0.0, 10.5, 10.0, 1, "MH0");
    PIPE_NODE node = NodeAt(50.0, 9.5, 9.0, 1, "MH1");
    D dialog(m_frame.get(), node, m_previous, m_next, 2);
    ASSERT_TRUE(dialog.Create(m_frame.get()));
    // (9.5 - 10.0) / 50 = -1%. Taking the previous manhole's invert in of 10.5 would give -2%.
    EXPECT_NEAR(FieldValue(dialog, D::kInSlope), -1.0, 1e-5);
    EXPECT_NEAR(FieldValue(dialog, D::kOutSlope), 0.0, 1e-5);
    // The deflection is the angle of the pipe arriving less that of the pipe leaving, in degrees:
    // here -0.573 - 0.
    EXPECT_NEAR(FieldValue(dialog, D::kDeflection), -std::atan(0.01) * 180.0 / 3.141592653589793, 1e-3);
    TypeInto(dialog, D::kInvertOut, "9.5");
    EXPECT_NEAR(FieldValue(dialog, D::kOutSlope), -1.0, 1e-5);
    EXPECT_NEAR(FieldValue(dialog, D::kDeflection), 0.0, 1e-3);
    TypeInto(dialog, D::kChainage, "25");
    EXPECT_NEAR(FieldValue(dialog, D::kInSlope), -2.0, 1e-5);
    // With the node at 25 the lengths are 25 and 75: -0.5 / 25 = -2% and -0.5 / 75 = -0.66667%.
    EXPECT_NEAR(FieldValue(dialog, D::kOutSlope), -0.66667, 1e-5);
    dialog.DestroyWindow();
}

TEST_F(PipeNodeDialog, ASlopeTowardsAMissingNeighbourIsClosed) {
    using D = CPipeNodeDlg;
    struct Case {
        int row;
        bool previous;
        bool next;
        bool inOpen;
        bool outOpen;
    };
    const Case cases[] = {
        {1, false, true, false, true},
        {3, true, false, true, false},
        {2, true, true, true, true},
        {1, false, false, false, false},
    };
    for (const Case& c : cases) {
        // The trace number is different for each case: 11, 32, 23 and 10.
        SCOPED_TRACE(c.row * 10 + c.previous * 2 + c.next);
        PIPE_NODE node = NodeAt(50.0, 9.5);
        D dialog(m_frame.get(), node, c.previous ? m_previous : pipeMissingNode(),
                 c.next ? m_next : pipeMissingNode(), c.row);
        ASSERT_TRUE(dialog.Create(m_frame.get()));
        EXPECT_EQ(dialog.GetDlgItem(D::kInSlope)->IsWindowEnabled() != FALSE, c.inOpen);
        EXPECT_EQ(dialog.GetDlgItem(D::kOutSlope)->IsWindowEnabled() != FALSE, c.outOpen);
        dialog.DestroyWindow();
    }
}

TEST_F(PipeNodeDialog, AnEndBendFollowsTheGradeFromItsOneNeighbour) {
    m_next = pipeMissingNode();
    const PIPE_NODE node = Edited(NodeAt(50.0, 9.5), 3, IDOK, "type 1713 -3");
    EXPECT_DOUBLE_EQ(node.chainage, 50.0);
    // 10.0 - 0.03 * 50 = 8.5. With no second grade line to meet, the chainage stays and only the
    // level follows.
    EXPECT_NEAR(node.invertIn, 8.5, 1e-9);
    EXPECT_TRUE(tMessageBoxTexts().empty());
}

TEST_F(PipeNodeDialog, TheTypeTakesEffectOnOkAndTheNameIsKeptWhole) {
    using D = CPipeNodeDlg;
    const std::string name = "Manhole-at-the-bridge-1";  // 23 characters
    // Still a bend while open: the grade moves the node, not an invert out.
    const PIPE_NODE node = Edited(NodeAt(30.0, 9.8), 2, IDOK,
                                  "click 1245; type 1246 " + name + "; type 1113 9.7; type 1713 -1; type 1714 -1");
    // The grades agree, so the bend moves to the middle, and the 9.7 typed as its invert out is
    // left untouched by the move.
    EXPECT_NEAR(node.chainage, 50.0, 1e-3);
    EXPECT_NEAR(node.invertIn, 9.5, 1e-3);
    EXPECT_EQ(node.type, 1);
    EXPECT_NEAR(node.invertOut, 9.7, 1e-9);
    EXPECT_EQ(node.name, name);

    PIPE_NODE manhole = NodeAt(40.0, 9.6, 9.4, 1, "MH1");
    D dialog(m_frame.get(), manhole, m_previous, m_next, 2);
    ASSERT_TRUE(dialog.Create(m_frame.get()));
    for (const int id : {D::kInvertOut, D::kName})
        EXPECT_TRUE(dialog.GetDlgItem(id)->IsWindowEnabled());
    dialog.CheckRadioButton(D::kBend, D::kManhole, D::kBend);
    // CheckRadioButton only sets the marks and sends no click, so the click is sent separately to
    // make the dialog close the two fields.
    dialog.SendMessage(WM_COMMAND, MAKELONG(D::kBend, BN_CLICKED), 0);
    for (const int id : {D::kInvertOut, D::kName})
        EXPECT_FALSE(dialog.GetDlgItem(id)->IsWindowEnabled());
    dialog.DestroyWindow();
}

TEST_F(PipeNodeDialog, OkMakesABendOfAManholeWithoutItsInvertOutAndCancelChangesNothing) {
    const PIPE_NODE manhole = NodeAt(40.0, 9.6, 9.4, 1, "MH1");
    const PIPE_NODE bend = Edited(manhole, 2, IDOK, "click 1244");
    EXPECT_EQ(bend.type, 0);
    EXPECT_DOUBLE_EQ(bend.invertOut, 0.0);
    // Changes a level, a grade and the type before cancelling, to show that the dialog works on
    // its own values until OK.
    const PIPE_NODE kept = Edited(manhole, 2, IDCANCEL, "type 1243 70; type 1713 -5; click 1244");
    EXPECT_EQ(kept.type, 1);
    EXPECT_DOUBLE_EQ(kept.chainage, 40.0);
    EXPECT_DOUBLE_EQ(kept.invertIn, 9.6);
    EXPECT_DOUBLE_EQ(kept.invertOut, 9.4);
}
