// The road window's four dialogs run with queued answers: what they show,
// what they take on OK, the values they refuse, their tool tips and help.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "database_fixture.h"
#include "jump_dlg.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_answers.h"
#include "scale_dlg.h"
#include "slope_dlg.h"
#include "view_dlg.h"

namespace {

// Compared as whole strings, line break included; which of the two texts appears tells which end
// of the range was crossed.
constexpr const char* kAboveMost = "Value out of range\nSetting to maximum allowable";
constexpr const char* kBelowLeast = "Value out of range\nSetting to minimum allowable";

// Runs the dialogs with tool tips switched on in the program defaults and reads their message
// boxes back from the shared modal records. Those records pile up until uiClearAnswers empties
// them, so a test that counts boxes case by case clears them first.
class RoadWindowDialogs : public DatabaseTest {
protected:
    void WriteProgramDefaults() override { coreSetDefaultInt("Global", "ToolTips", 1); }

    // The records hold other kinds too, such as opened help pages, so they are filtered; the boxes
    // keep the order in which they came. The result is a copy and survives a later uiClearAnswers.
    static std::vector<ModalRecord> Boxes() {
        std::vector<ModalRecord> boxes;
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "MessageBox")
                boxes.push_back(r);
        return boxes;
    }
    static std::vector<std::string> BoxTexts() {
        std::vector<std::string> texts;
        for (const ModalRecord& r : Boxes())
            texts.push_back(r.text);
        return texts;
    }
    // The dialog must have been created and must hold a control with this ID.
    static std::string TextOf(CWnd& dialog, int id) {
        std::string text;
        dialog.GetDlgItem(id)->GetWindowText(text);
        return text;
    }
    // Built at run time because the path starts at the test's own program folder. The message
    // names the .chm file, while the pages the help test creates lie in a folder called Tevan6.
    std::string MissingHelpFile() const {
        return "Unable to open help file " + (m_program / "Tevan6.chm").string();
    }
};

TEST_F(RoadWindowDialogs, TheCursorJumpTakesAPositionAShiftOrASlopeFromTheStart) {
    struct Case {
        const char* what;
        char mode;
        // Steps carried out before the button is pressed, separated by semicolons: type fills the
        // field with that ID, select picks a list entry by its text, check presses a radio button.
        // An empty script leaves the dialog as it came up.
        const char* script;
        char wantMode;
        // A position in mode A, a shift from the start in mode R.
        double offset, elevation;
    };
    // Each dialog starts at (10, 100). An absolute slope is measured from there: going to 20 at 5
    // % rises 0.5 to 100.5, and going back to -30 covers -40 units and falls 2 to 98. A relative
    // slope yields the rise alone: 4 units at 5 % give 0.2, and 3 at -5 % give -0.15.
    const Case cases[] = {
        {"absolute, untouched", 'A', "", 'A', 10, 100},
        {"absolute elevation", 'A', "type 9030 20; type 9031 98.25", 'A', 20, 98.25},
        {"absolute slope", 'A', "type 9030 20; select 9092 Slope (%); type 9031 5", 'A', 20, 100.5},
        {"absolute slope backwards", 'A', "type 9030 -30; select 9092 Slope (%); type 9031 5", 'A', -30, 98},
        {"relative shift", 'R', "type 9030 4; type 9031 -1.5", 'R', 4, -1.5},
        {"relative slope", 'R', "type 9030 4; select 9092 Slope (%); type 9031 5", 'R', 4, 0.2},
        {"relative chosen, then slope", 'A', "check 9042; type 9030 3; select 9092 Slope (%); type 9031 -5",
         'R', 3, -0.15},
        {"absolute chosen again", 'R', "check 9041", 'A', 10, 100},
        {"relative chosen shows no shift", 'A', "check 9042", 'R', 0, 0},
    };
    for (const Case& c : cases) {
        CJumpDlg dialog(&Frame(), 10, 100, c.mode);
        // Queued first, since DoModal does not return until an answer has closed the dialog.
        uiQueueAnswer(IDOK, c.script);
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.what;
        EXPECT_EQ(dialog.Mode(), c.wantMode) << c.what;
        EXPECT_DOUBLE_EQ(dialog.Offset(), c.offset) << c.what;
        EXPECT_NEAR(dialog.Elevation(), c.elevation, 1e-9) << c.what;
    }
    // The records were not cleared between cases, so this one check covers them all: no value here
    // may have set off a range message.
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(RoadWindowDialogs, TheCursorJumpShowsThePositionWhenAbsoluteAndNoShiftWhenRelative) {
    for (const char mode : {'A', 'R'}) {
        CJumpDlg dialog(&Frame(), 10.25, -3.5, mode);
        ASSERT_TRUE(dialog.Create());
        const bool absolute = mode == 'A';
        EXPECT_EQ(dialog.IsDlgButtonChecked(CJumpDlg::kAbsolute), absolute ? BST_CHECKED : BST_UNCHECKED);
        EXPECT_EQ(dialog.IsDlgButtonChecked(CJumpDlg::kRelative), absolute ? BST_UNCHECKED : BST_CHECKED);
        // The position passed in appears in absolute mode alone; a relative jump starts from a
        // zero shift.
        EXPECT_EQ(TextOf(dialog, CJumpDlg::kOffset), absolute ? "10.250" : "0.000");
        EXPECT_EQ(TextOf(dialog, CJumpDlg::kElevation), absolute ? "-3.500" : "0.000");
        auto* type = static_cast<CComboBox*>(dialog.GetDlgItem(CJumpDlg::kMovementType));
        ASSERT_EQ(type->GetCount(), 2);
        std::string first, second;
        type->GetLBText(0, first);
        type->GetLBText(1, second);
        // The order of the entries matters because the movement type is also chosen by index, as
        // the tool tip test does with SetCurSel.
        EXPECT_EQ(first, "Elev (m)");
        EXPECT_EQ(second, "Slope (%)");
        EXPECT_EQ(type->GetCurSel(), 0);
        dialog.DestroyWindow();
    }
}

// A value put back into its range keeps the dialog open: the next answer
// still reaches it.
TEST_F(RoadWindowDialogs, AnOutOfRangeValueIsCorrectedAndKeepsTheDialogOpen) {
    struct Case {
        const char* what;
        // A function, not a ready dialog, so that each dialog is built when its case runs.
        std::function<CDialog*()> make;
        const char* script;
        const char* message;
        // Casts to the class that the same case's make builds, so the two must be changed
        // together.
        std::function<double(CDialog&)> taken;
        double want;
    };
    // Owns the dialog of the running case. The next make destroys it, so the reference taken in
    // the loop is good for one round.
    std::unique_ptr<CDialog> made;
    const auto keep = [&made](CDialog* dialog) {
        made.reset(dialog);
        return dialog;
    };
    // Each case crosses one end of a range and must come back as that end: an exaggeration of 0
    // becomes 1 and one of 11 becomes 10, a slope of 1500 becomes 1000, and an elevation of -20000
    // becomes -10000.
    const Case cases[] = {
        {"exaggeration 0", [&] { return keep(new CScaleDlg(&Frame(), 3)); }, "type 9039 0", kBelowLeast,
         [](CDialog& d) { return static_cast<CScaleDlg&>(d).Ratio(); }, 1},
        {"exaggeration 11", [&] { return keep(new CScaleDlg(&Frame(), 3)); }, "type 9039 11", kAboveMost,
         [](CDialog& d) { return static_cast<CScaleDlg&>(d).Ratio(); }, 10},
        {"slope 1500 %", [&] { return keep(new CSlopeDlg(&Frame(), 2)); }, "type 9033 1500", kAboveMost,
         [](CDialog& d) { return static_cast<CSlopeDlg&>(d).Slope(); }, 1000},
        {"jump elevation", [&] { return keep(new CJumpDlg(&Frame(), 10, 100, 'A')); }, "type 9031 -20000",
         kBelowLeast, [](CDialog& d) { return static_cast<CJumpDlg&>(d).Elevation(); }, -10000},
        {"jump offset", [&] { return keep(new CJumpDlg(&Frame(), 10, 100, 'A')); }, "type 9030 200000000",
         kAboveMost, [](CDialog& d) { return static_cast<CJumpDlg&>(d).Offset(); }, 100000000},
        {"view left", [&] { return keep(new CViewDlg(&Frame(), 110, 0, 200, 90)); }, "type 9026 -200000000",
         kBelowLeast,
         [](CDialog& d) {
             double top, left, right, bottom;
             static_cast<CViewDlg&>(d).GetSettings(top, left, right, bottom);
             return left;
         },
         -100000000},
    };
    for (const Case& c : cases) {
        uiClearAnswers();
        CDialog& dialog = *c.make();
        uiQueueAnswer(IDOK, c.script);
        uiQueueAnswer(IDOK);  // the range message
        uiQueueAnswer(IDOK);  // OK again, on the corrected value
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.what;
        // Exactly one message: the corrected value has to pass the second OK without setting off
        // another.
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.message}) << c.what;
        EXPECT_DOUBLE_EQ(c.taken(dialog), c.want) << c.what;
    }
}

TEST_F(RoadWindowDialogs, TheSlopeAndTheExaggerationShowWhatTheyAreGivenAndTakeWhatIsTyped) {
    CSlopeDlg slope(&Frame(), -2.125);
    ASSERT_TRUE(slope.Create());
    // Slopes are shown with five decimals, positions and limits with three, and the exaggeration
    // as a whole number.
    EXPECT_EQ(TextOf(slope, CSlopeDlg::kSlope), "-2.12500");
    slope.DestroyWindow();
    CScaleDlg scale(&Frame(), 4);
    ASSERT_TRUE(scale.Create());
    EXPECT_EQ(TextOf(scale, CScaleDlg::kRatio), "4");
    scale.DestroyWindow();

    CSlopeDlg typedSlope(&Frame(), 0);
    uiQueueAnswer(IDOK, "type 9033 -7.5");
    ASSERT_EQ(typedSlope.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(typedSlope.Slope(), -7.5);
    CScaleDlg typedScale(&Frame(), 2);
    // 10 is the largest exaggeration allowed, so it must be taken as typed.
    uiQueueAnswer(IDOK, "type 9039 10");
    ASSERT_EQ(typedScale.DoModal(), IDOK);
    EXPECT_EQ(typedScale.Ratio(), 10);
    CScaleDlg cancelled(&Frame(), 2);
    uiQueueAnswer(IDCANCEL, "type 9039 5");
    ASSERT_EQ(cancelled.DoModal(), IDCANCEL);
    // The typed 5 is within range, so it is Cancel that keeps it out.
    EXPECT_EQ(cancelled.Ratio(), 2);
}

TEST_F(RoadWindowDialogs, TheViewSettingsRefuseLimitsInTheWrongOrderWithTheFocusOnTheFaultyField) {
    struct Case {
        const char* what;
        // ID of the field that receives the wrong text.
        int typed;
        const char* wrong;
        const char* message;
        // The field that should end up with the focus. It need not be the one typed into: a wrong
        // Bottom is reported at Top and a wrong Right at Left.
        int faulty;
        // Script for the last answer. Either field of the pair can put things right: with Right
        // typed as 0, moving Left to -50 is enough.
        const char* mend;
        double top, left, right, bottom;
    };
    // All cases start from Top 110, Left 0, Right 200 and Bottom 90. Equal limits are refused just
    // as reversed ones are, so Top 90 fails against Bottom 90.
    const Case cases[] = {
        {"top equal to bottom", CViewDlg::kTop, "90", "Top must be greater than Bottom", CViewDlg::kTop,
         "type 9025 120.5", 120.5, 0, 200, 90},
        {"top below bottom", CViewDlg::kBottom, "111", "Top must be greater than Bottom", CViewDlg::kTop,
         "type 9028 -5", 110, 0, 200, -5},
        {"right equal to left", CViewDlg::kRight, "0", "Left must be less than Right", CViewDlg::kLeft,
         "type 9026 -50", 110, -50, 0, 90},
        {"right before left", CViewDlg::kLeft, "300", "Left must be less than Right", CViewDlg::kLeft,
         "type 9027 400", 110, 300, 400, 90},
    };
    for (const Case& c : cases) {
        uiClearAnswers();
        CViewDlg dialog(&Frame(), 110, 0, 200, 90);
        uiQueueAnswer(IDOK, "type " + std::to_string(c.typed) + " " + c.wrong);
        uiQueueAnswer(IDOK);  // the message
        uiQueueAnswer(IDOK, c.mend);
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.what;
        const std::vector<ModalRecord> boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        EXPECT_EQ(boxes[0].text, c.message) << c.what;
        // The box belongs to the main frame, not to the dialog that refused the limits.
        EXPECT_EQ(boxes[0].owner, Frame().GetSafeHwnd()) << c.what;
        double top, left, right, bottom;
        // The limits come back in the order in which the constructor takes them: top, left, right,
        // bottom.
        dialog.GetSettings(top, left, right, bottom);
        EXPECT_EQ((std::vector<double>{top, left, right, bottom}),
                  (std::vector<double>{c.top, c.left, c.right, c.bottom}))
            << c.what;

        // Shown, the refusal leaves the dialog open with the faulty field to mend.
        CViewDlg shown(&Frame(), 110, 0, 200, 90);
        ASSERT_TRUE(shown.Create());
        shown.SetDlgItemText(c.typed, c.wrong);
        // The focus is put on the OK button first, so finding it on the faulty field afterwards
        // shows that the refusal moved it.
        shown.GetDlgItem(IDOK)->SetFocus();
        PeekAndPump();
        // Called directly, because this dialog was opened with Create and not run by DoModal.
        shown.OnOK();
        PeekAndPump();
        EXPECT_TRUE(shown.IsWindow()) << c.what;
        // Stops here if nothing has the focus, as the next line uses the pointer.
        ASSERT_NE(CWnd::GetFocus(), nullptr) << c.what;
        EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), c.faulty) << c.what;
        shown.DestroyWindow();
    }
}

TEST_F(RoadWindowDialogs, TheViewSettingsShowTheLimitsAndKeepThemOnCancel) {
    CViewDlg shown(&Frame(), 112.5, -20, 340.125, 95);
    ASSERT_TRUE(shown.Create());
    EXPECT_EQ(TextOf(shown, CViewDlg::kTop), "112.500");
    EXPECT_EQ(TextOf(shown, CViewDlg::kLeft), "-20.000");
    EXPECT_EQ(TextOf(shown, CViewDlg::kRight), "340.125");
    EXPECT_EQ(TextOf(shown, CViewDlg::kBottom), "95.000");
    shown.DestroyWindow();

    CViewDlg cancelled(&Frame(), 112.5, -20, 340.125, 95);
    // Top 1 over Bottom 0 would be a valid order, so the old limits below come back because of
    // Cancel and not because of a refusal.
    uiQueueAnswer(IDCANCEL, "type 9025 1; type 9028 0");
    ASSERT_EQ(cancelled.DoModal(), IDCANCEL);
    double top, left, right, bottom;
    cancelled.GetSettings(top, left, right, bottom);
    EXPECT_EQ(top, 112.5);
    EXPECT_EQ(bottom, 95);
}

TEST_F(RoadWindowDialogs, EachControlTellsWhatItIsFor) {
    struct Case {
        CDialog* dialog;
        int id;
        const char* tip;
    };
    CJumpDlg jump(&Frame(), 1, 2, 'A');
    CSlopeDlg slope(&Frame(), 1);
    CScaleDlg scale(&Frame(), 2);
    CViewDlg view(&Frame(), 10, 0, 10, 0);
    for (CDialog* dialog : std::initializer_list<CDialog*>{&jump, &slope, &scale, &view})
        ASSERT_TRUE(dialog->Create());
    // For the OK and Cancel buttons tried here the expected tip is empty. The table keeps
    // pointers, so all four dialogs stay open until the end of the test.
    const Case cases[] = {
        {&jump, 9030,
         "Chainage (when in Vertical Edit or Edit Alignment), or offset (when in Section Graphical Edit)"},
        {&jump, 9031, "Elevation from the original cursor position"},
        {&jump, 9041, "Set the cursor position to the values below"},
        {&jump, 9042, "Shift the cursor position by the values below"},
        {&jump, 9092, "Movement type"},
        {&jump, IDOK, ""},
        {&slope, 9033, "Enter the slope in % to which cursor movement should be locked"},
        {&slope, IDCANCEL, ""},
        {&scale, 9039, "Enter the vertical exaggeration factor"},
        {&view, 9025, "Specify the top limit (elevation) of the view"},
        {&view, 9026, "Specify the left limit (chainage or offset) of the view"},
        {&view, 9027, "Specify the right limit (chainage or offset) of the view"},
        {&view, 9028, "Specify the bottom limit (elevation) of the view"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AskedToolTip(*c.dialog, c.id), c.tip) << c.id;
    static_cast<CComboBox*>(jump.GetDlgItem(CJumpDlg::kMovementType))->SetCurSel(CJumpDlg::kBySlope);
    // The tip of this field depends on the movement type selected when it is asked for: the same
    // field now describes a slope instead of an elevation.
    EXPECT_EQ(AskedToolTip(jump, 9031), "Relative slope from the original cursor position");
    for (CDialog* dialog : std::initializer_list<CDialog*>{&jump, &slope, &scale, &view})
        dialog->DestroyWindow();
}

TEST_F(RoadWindowDialogs, HelpOpensTheJumpAndViewPagesOnlyAndSaysWhenTheFileIsMissing) {
    CJumpDlg jump(&Frame(), 1, 2, 'A');
    CSlopeDlg slope(&Frame(), 1);
    CScaleDlg scale(&Frame(), 2);
    CViewDlg view(&Frame(), 10, 0, 10, 0);
    for (CDialog* dialog : std::initializer_list<CDialog*>{&jump, &slope, &scale, &view})
        ASSERT_TRUE(dialog->Create());
    uiClearAnswers();
    slope.SendMessage(WM_HELP);
    scale.SendMessage(WM_HELP);
    // The slope and exaggeration dialogs leave the help key without effect: neither a page nor a
    // message is recorded.
    EXPECT_TRUE(uiModalRecords().empty());
    jump.SendMessage(WM_HELP);
    view.SendMessage(WM_HELP);
    std::vector<std::string> firstLines;  // a missing help file's box says below what is missing
    // Cuts each text at its first line break; a text without one is kept whole, since substr then
    // runs to the end.
    for (const std::string& text : BoxTexts())
        firstLines.push_back(text.substr(0, text.find('\n')));
    // The same line twice, once for each dialog: both name the one help file and not their own
    // page.
    EXPECT_EQ(firstLines, (std::vector<std::string>{MissingHelpFile(), MissingHelpFile()}));

    const std::filesystem::path pages = m_program / "Tevan6";
    // The two pages lie in different branches, the jump's under Vazuv and the view settings' under
    // Database. Once they exist, the same key opens them instead of reporting the file.
    std::filesystem::create_directories(pages / "Vazuv" / "Dialogs");
    std::filesystem::create_directories(pages / "Database" / "Dialogs");
    std::ofstream(pages / "Vazuv" / "Dialogs" / "Cursor_Jump_Dlg.htm") << "<html></html>";
    std::ofstream(pages / "Database" / "Dialogs" / "View_Settings_Dialog.htm") << "<html></html>";
    // The list below takes records of every kind, so the two boxes from the first half have to go
    // first.
    uiClearAnswers();
    jump.SendMessage(WM_HELP);
    view.SendMessage(WM_HELP);
    std::vector<std::string> opened;
    for (const ModalRecord& r : uiModalRecords())
        opened.push_back(r.text);
    // Pages are recorded relative to the Tevan6 folder, in the order in which the dialogs were
    // asked.
    EXPECT_EQ(opened, (std::vector<std::string>{"Vazuv/Dialogs/Cursor_Jump_Dlg.htm",
                                                "Database/Dialogs/View_Settings_Dialog.htm"}));
    for (CDialog* dialog : std::initializer_list<CDialog*>{&jump, &slope, &scale, &view})
        dialog->DestroyWindow();
}

}  // namespace
