/*
 * Tests the multi-line edit inside a real dialog: what Enter does, how the text limit cuts input,
 * how positions count line breaks, and how the dialog is told of its size. NoteDialog holds the
 * edit and keeps what it learns from it, so results can be read after the dialog has closed. Some
 * tests run DoModal with a queued script of steps and a closing answer; others use Create and work
 * on the controls or their Qt widgets directly, then call DestroyWindow. A line break counts as
 * two characters throughout, as in "\r\n".
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <string>
#include <vector>

#include "multi_line_edit.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/modal_answers.h"
#include "window_impl.h"

namespace {

constexpr int kText = 104;
constexpr int kWantReturn = 113;

const DlgTemplate kNoteDialog{500,
                              "Note",
                              {
                                  {kText, DlgKind::MultiLineEdit, nullptr, nullptr, 7, 7, 150, 60},
                                  {kWantReturn, DlgKind::CheckBox, "&Accept Return", nullptr, 7, 72, 80, 10},
                                  {IDOK, DlgKind::DefPushButton, "OK", nullptr, 7, 88, 50, 14},
                                  {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 107, 88, 50, 14},
                              },
                              164,
                              108};

// Box 113 switches the edit's Enter at run time; the text is kept as the
// dialog closes, with what the edit told the dialog.
class NoteDialog : public CDialog {
public:
    explicit NoteDialog(const DlgTemplate& table = kNoteDialog) : CDialog(table) {}

    std::string text;
    int maxTextNotes = 0;
    int focusNotes = 0;

    // Needs the dialog's window to exist, since the result of GetDlgItem is dereferenced
    // unchecked.
    CEdit& Edit() { return *static_cast<CEdit*>(GetDlgItem(kText)); }

    // Handles the three notices the tests care about and passes the rest on, among them OK and
    // Cancel, which the base class needs to close the dialog.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == kWantReturn) {
            const bool on = IsDlgButtonChecked(kWantReturn) == BST_CHECKED;
            // The first argument lists the bits to remove, the second those to add; one of them is
            // 0 each time.
            Edit().ModifyStyle(on ? 0 : ES_WANTRETURN, on ? ES_WANTRETURN : 0);
            return TRUE;
        }
        if (LOWORD(wParam) == kText && HIWORD(wParam) == EN_MAXTEXT) {
            ++maxTextNotes;
            return TRUE;
        }
        if (LOWORD(wParam) == kText && HIWORD(wParam) == EN_SETFOCUS) {
            ++focusNotes;
            return TRUE;
        }
        return CDialog::OnCommand(wParam, lParam);
    }
    // The text is read before the base class ends the dialog, while the edit still exists.
    // OnCancel does the same, so text is filled whichever way the dialog ends.
    void OnOK() override {
        GetDlgItemText(kText, text);
        CDialog::OnOK();
    }
    void OnCancel() override {
        GetDlgItemText(kText, text);
        CDialog::OnCancel();
    }
};

class MultiLineEditTest : public ::testing::Test {
protected:
    void SetUp() override { uiClearAnswers(); }
    void TearDown() override { uiClearAnswers(); }
};

struct EnterCase {
    const char* script;
    int result;  // the dialog's end: IDOK when Enter pressed the default button
    const char* text;
};

// The queued IDCANCEL ends a dialog that its script leaves open. A result of IDOK therefore shows
// that Enter pressed the default button, and IDCANCEL that it went into the text or was not used.
TEST_F(MultiLineEditTest, EnterFollowsTheWantReturnStyleAndCtrlEnterAlwaysBreaksTheLine) {
    const EnterCase cases[] = {
        {"key 104 a; key 104 b; key 104 Enter", IDOK, "ab"},
        {"key 104 a; key 104 Ctrl+Enter; key 104 b", IDCANCEL, "a\r\nb"},
        {"check 113; key 104 a; key 104 Enter; key 104 b", IDCANCEL, "a\r\nb"},
        {"check 113; uncheck 113; key 104 a; key 104 Enter", IDOK, "a"},
    };
    for (const EnterCase& c : cases) {
        NoteDialog dialog;
        // The text of the answer is the script, whose steps run inside DoModal before the answer
        // itself is applied.
        uiQueueAnswer(IDCANCEL, c.script);
        EXPECT_EQ(dialog.DoModal(), c.result) << c.script;
        EXPECT_EQ(dialog.text, c.text) << c.script;
    }
}

TEST_F(MultiLineEditTest, ModifyStyleChangesOnlyTheStyleBitsAsked) {
    NoteDialog dialog;
    ASSERT_TRUE(dialog.Create());
    CEdit& edit = dialog.Edit();
    EXPECT_EQ(edit.GetStyle() & ES_WANTRETURN, 0u);
    // Returns whether a bit changed, so the same call made again gives FALSE.
    EXPECT_TRUE(edit.ModifyStyle(0, ES_WANTRETURN));
    EXPECT_NE(edit.GetStyle() & ES_WANTRETURN, 0u);
    EXPECT_FALSE(edit.ModifyStyle(0, ES_WANTRETURN));  // nothing changed
    // Both bits are asked to go, but WS_VISIBLE is left alone and the window stays visible.
    edit.ModifyStyle(ES_WANTRETURN | WS_VISIBLE, 0);
    EXPECT_EQ(edit.GetStyle() & ES_WANTRETURN, 0u);
    EXPECT_TRUE(edit.IsWindowVisible());  // visibility has its own call
    dialog.DestroyWindow();
}

struct LimitCase {
    // 0 means no limit.
    int limit;
    const char* before;  // set by the program
    const char* pasted;
    const char* after;
    int maxTextNotes;
};

// With a limit of 5, "ab\r\ncd" fills 2 + 2 + 1 characters and ends after "c". With "abcd\r\n" one
// place is left, and since a break needs two it is dropped whole. Each paste that is cut sends one
// EN_MAXTEXT, however much is lost.
TEST_F(MultiLineEditTest, PastedTextIsCutToTheLimitCountingLineBreaksAsTwo) {
    const LimitCase cases[] = {
        {10, "", "0123456789ABC", "0123456789", 1},
        {10, "", "0123456789", "0123456789", 0},
        {5, "", "ab\r\ncd", "ab\r\nc", 1},
        {5, "", "abcd\r\n", "abcd", 1},  // a break does not fit in one character
        {6, "abcd", "xyz", "abcdxy", 1},
        {4, "abcd", "x", "abcd", 1},  // full: nothing goes in
        {0, "", "no limit at all", "no limit at all", 0},
    };
    for (const LimitCase& c : cases) {
        NoteDialog dialog;
        ASSERT_TRUE(dialog.Create());
        dialog.Edit().SetLimitText(static_cast<UINT>(c.limit));
        dialog.SetDlgItemText(kText, c.before);
        // Reaches past the CEdit to its Qt widget; the checked cast gives null should the control
        // be of another kind.
        auto* widget = dynamic_cast<tvui::MultiLineEdit*>(dialog.Edit().Data().widget.data());
        ASSERT_NE(widget, nullptr);
        // The paste goes in at the cursor, so it is moved behind the text set beforehand: "abcd"
        // and "xyz" with a limit of 6 give "abcdxy".
        widget->moveCursor(QTextCursor::End);
        // Goes the way of a user's paste, where the limit holds; SetDlgItemText would pass it by.
        widget->InsertAsUser(QString::fromUtf8(c.pasted));
        std::string text;
        dialog.GetDlgItemText(kText, text);
        EXPECT_EQ(text, c.after) << c.pasted;
        EXPECT_EQ(dialog.maxTextNotes, c.maxTextNotes) << c.pasted;
        dialog.DestroyWindow();
    }
}

TEST_F(MultiLineEditTest, TypingAtTheLimitIsRefusedAndTextSetByTheProgramIsNotCut) {
    NoteDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.Edit().SetLimitText(3);
    EXPECT_EQ(dialog.Edit().GetLimitText(), 3u);
    dialog.SetDlgItemText(kText, "longer than three");
    // All 17 characters are kept although the limit is 3.
    EXPECT_EQ(dialog.Edit().GetWindowTextLength(), 17);
    // Exactly at the limit, so that the next typed character is the first one too many.
    dialog.SetDlgItemText(kText, "abc");
    QWidget* widget = dialog.Edit().Data().widget;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, "d");
    // sendEvent returns after the widget has handled the key, so the text can be read at once.
    QCoreApplication::sendEvent(widget, &key);
    std::string text;
    dialog.GetDlgItemText(kText, text);
    EXPECT_EQ(text, "abc");
    // The one notice comes from the typed key; the longer text set by the program caused none.
    EXPECT_EQ(dialog.maxTextNotes, 1);
    dialog.DestroyWindow();
}

TEST_F(MultiLineEditTest, PasteStepAndTheLimitMeetInAModalDialog) {
    NoteDialog dialog;
    // The second paste lands behind the first. Its text begins with a line break, which has to
    // survive the reading of the script.
    uiQueueAnswer(IDOK, "paste 104 one\r\ntwo; paste 104 \r\nthree");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.text, "one\r\ntwo\r\nthree");
}

// In "ab\r\ncd" the letters stand at 0, 1, 4 and 5 and the end is 6, so the selection from 4 to 5
// is "c". Qt counts a break as one character, so positions must be converted on the way in and
// out.
TEST_F(MultiLineEditTest, SelectionPositionsCountLineBreaksAsTwo) {
    NoteDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.SetDlgItemText(kText, "ab\r\ncd");
    CEdit& edit = dialog.Edit();
    int start = -1, end = -1;
    // An end of -1 selects up to the end of the text.
    edit.SetSel(0, -1);
    edit.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 6);
    edit.SetSel(4, 5);
    edit.GetSel(start, end);
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 5);
    auto* widget = dynamic_cast<tvui::MultiLineEdit*>(edit.Data().widget.data());
    EXPECT_EQ(widget->textCursor().selectedText().toStdString(), "c");
    edit.ReplaceSel("X");
    std::string text;
    dialog.GetDlgItemText(kText, text);
    EXPECT_EQ(text, "ab\r\nXd");
    dialog.DestroyWindow();
}

TEST_F(MultiLineEditTest, FocusStepTellsTheDialogOfAHiddenField) {
    NoteDialog dialog;
    uiQueueAnswer(IDCANCEL, "focus 104");
    dialog.DoModal();
    EXPECT_EQ(dialog.focusNotes, 1);
}

// A resizable dialog: told its size whenever it changes, never smaller than it asks.
class SizedDialog : public NoteDialog {
public:
    explicit SizedDialog(const DlgTemplate& table) : NoteDialog(table) {}
    std::vector<std::pair<int, int>> sizes;
    // At zero it asks for no minimum; a test may raise it after the window exists, as it is read
    // anew at each request.
    POINT least{0, 0};
    RECT moveInInit{};  // applied in OnInitDialog when not empty

    // The move happens before the dialog is shown, which is the case a test for hidden dialogs
    // needs.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        if (moveInInit.right > moveInInit.left) {
            MoveWindow(&moveInInit);
        }
        return TRUE;
    }
    void OnSize(UINT, int cx, int cy) override { sizes.emplace_back(cx, cy); }
    void OnGetMinMaxInfo(MINMAXINFO* info) override { info->ptMinTrackSize = least; }
};

DlgTemplate Resizable() {
    // Works on a copy, so the table shared by the other tests keeps its own style.
    DlgTemplate table = kNoteDialog;
    table.style = WS_THICKFRAME;
    return table;
}

TEST_F(MultiLineEditTest, AHiddenDialogMovedInItsInitIsToldItsNewSize) {
    // The constructor takes the table by reference, so it is held in a local that outlives the
    // dialog.
    const DlgTemplate table = Resizable();
    SizedDialog dialog(table);
    dialog.moveInInit = RECT{10, 20, 510, 420};
    uiQueueAnswer(IDCANCEL);
    dialog.DoModal();
    ASSERT_FALSE(dialog.sizes.empty());
    // The rectangle runs from 10 to 510 and from 20 to 420, which makes 500 by 400.
    EXPECT_EQ(dialog.sizes.back(), std::make_pair(500, 400));
}

TEST_F(MultiLineEditTest, AResizableDialogIsNotMadeSmallerThanItAsks) {
    const DlgTemplate table = Resizable();
    SizedDialog dialog(table);
    ASSERT_TRUE(dialog.Create());
    dialog.least = POINT{300, 250};
    dialog.MoveWindow(0, 0, 400, 350);
    RECT r{};
    dialog.GetWindowRect(&r);
    EXPECT_EQ(r.right - r.left, 400);
    EXPECT_EQ(r.bottom - r.top, 350);
    // Width and height are limited separately: 100 is raised to the least width of 300, while 400
    // is above 250 and stays.
    dialog.MoveWindow(0, 0, 100, 400);
    dialog.GetWindowRect(&r);
    EXPECT_EQ(r.right - r.left, 300);
    EXPECT_EQ(r.bottom - r.top, 400);
    RECT client{};
    dialog.GetClientRect(&client);
    ASSERT_FALSE(dialog.sizes.empty());
    // OnSize reports the client area, not the window's outer size. A client rectangle starts at 0,
    // so its right and bottom are its width and height.
    EXPECT_EQ(dialog.sizes.back(), std::make_pair(client.right, client.bottom));  // inside the frame
    dialog.DestroyWindow();
}

// The user cannot drag such a frame, but its program still sizes it, as a
// dialog that shows or hides a group of controls does.
TEST_F(MultiLineEditTest, ADialogWithoutAThickFrameTakesTheSizeItsProgramGives) {
    SizedDialog dialog(kNoteDialog);
    ASSERT_TRUE(dialog.Create());
    RECT before{};
    dialog.GetWindowRect(&before);
    // The new size is given relative to the first one, so the test does not depend on how many
    // pixels the template's units come to.
    dialog.MoveWindow(0, 0, before.right - before.left + 200, before.bottom - before.top + 100);
    RECT after{};
    dialog.GetWindowRect(&after);
    EXPECT_EQ(after.right - after.left, before.right - before.left + 200);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top + 100);
    dialog.DestroyWindow();
}

}  // namespace
