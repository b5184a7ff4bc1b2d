/*
 * Runs dialogs built from DlgTemplate tables and checks both sides of them: what the window
 * classes' handlers receive and what the Qt widgets behind them show. Modal tests queue scripts or
 * results with uiQueueAnswer before calling DoModal, which uses them up in order. Modeless tests
 * call Create, reach the Qt object through Data().widget and finish with DestroyWindow. The queued
 * answers and the modal records are shared between tests, so the DialogTest fixture clears them
 * before and after each one.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/control_looks.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/win_app.h"
#include "up_down_widget.h"
#include "window_impl.h"

namespace {

// The entries carry no placements, so the layer arranges them itself; the fourth value names the
// group a control belongs to. Order matters: the spin 2017 stands right after the edit 2014, which
// is expected to be its buddy.
const DlgTemplate kOutputDialog{2000,
                                "Print Manager",
                                {
                                    {2002, DlgKind::CheckBox, "Screen output"},
                                    {2003, DlgKind::CheckBox, "Printer output"},
                                    {2004, DlgKind::CheckBox, "File output"},
                                    {2007, DlgKind::Static, "Page heading", "printer"},
                                    {2008, DlgKind::Edit, nullptr, "printer"},
                                    {2013, DlgKind::Static, "Page number", "printer"},
                                    {2014, DlgKind::Edit, nullptr, "printer"},
                                    {2017, DlgKind::Spin, nullptr, "printer"},
                                    {2009, DlgKind::Static, "Output filename", "file"},
                                    {2010, DlgKind::Edit, nullptr, "file"},
                                    {2012, DlgKind::PushButton, "...", "file"},
                                    {2018, DlgKind::Static, "Units"},
                                    {2019, DlgKind::ComboDropList, nullptr},
                                    {2020, DlgKind::RadioButton, "Metric", "units"},
                                    {2021, DlgKind::RadioButton, "Imperial", "units"},
                                    {IDOK, DlgKind::DefPushButton, "OK"},
                                    {IDCANCEL, DlgKind::PushButton, "Cancel"},
                                }};

// A whole-number field from 1 to 999: refuses letters, corrects on leaving.
class PageEdit : public CEdit {
public:
    void OnChar(UINT c, UINT repeat, UINT flags) override {
        // isalpha accepts only values that fit an unsigned char, so the range test must come
        // first. Codes from 128 up go on to the edit unchanged.
        if (c < 128 && std::isalpha(static_cast<int>(c))) {
            return;  // refused: the edit never sees it
        }
        CEdit::OnChar(c, repeat, flags);
    }
    void OnKillFocus(CWnd* next) override {
        std::string text;
        GetWindowText(text);
        // atoi gives 0 for text without a leading number, which the clamp turns into 1. In the
        // same way 1500 becomes 999, while 12 stays as it is.
        const int value = std::clamp(std::atoi(text.c_str()), 1, 999);
        SetWindowText(std::to_string(value));
        CEdit::OnKillFocus(next);
    }
};

// Notes the spin's own view of its notification, and allows it.
class NotedSpin : public CSpinButtonCtrl {
public:
    std::vector<int> deltas;
    BOOL OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result) override {
        // lParam points to an NMUPDOWN only for the notifications handled here. FALSE leaves other
        // messages to their usual route.
        if (message != WM_NOTIFY) {
            return FALSE;
        }
        auto* n = reinterpret_cast<NMUPDOWN*>(lParam);
        deltas.push_back(n->iDelta);
        // Writing iPos changes the position the step starts from, and a result of 0 allows the
        // step. A step of 1 therefore ends at 501 and a following step of -1 at 499, whatever the
        // position was before.
        n->iPos = 500;
        *result = 0;
        return TRUE;
    }
};

class OutputDialog : public CDialog {
public:
    // With askOnOk set, OK first puts a question, and the answer No leaves the dialog running.
    explicit OutputDialog(bool askOnOk = false) : CDialog(kOutputDialog), m_askOnOk(askOnOk) {}

    PageEdit pageEdit;
    NotedSpin spin;
    std::vector<UINT> commands;
    // Works both ways: it sets the check box at initialisation and receives its state in OnOK.
    // Like the other results it lives in the object, so a test can read it once DoModal has
    // returned and the controls are gone.
    bool printer = true;
    int pageNumber = 0;
    std::string heading;
    bool headingEnabledAtOk = true;
    int helpAsked = 0;  // times asked
    std::vector<UINT> vscrolls;
    std::string unit;

    BOOL OnInitDialog() override {
        // The base handler runs first, before the controls are subclassed and filled.
        CDialog::OnInitDialog();
        // From here on the messages of control 2014 pass through pageEdit, and GetDlgItem(2014)
        // returns that very object. pageEdit and spin are members so that they last as long as the
        // controls they are attached to.
        pageEdit.SubclassDlgItem(2014, this);
        spin.SubclassDlgItem(2017, this);
        spin.SetRange32(0, 1000);
        CheckDlgButton(2003, printer ? BST_CHECKED : BST_UNCHECKED);
        SetDlgItemText(2008, "Vellmora cc");
        SetDlgItemInt(2014, 1);
        static_cast<CEdit*>(GetDlgItem(2008))->SetLimitText(80);
        // The cast relies on the table declaring 2019 as a drop list; a change of its kind there
        // has to be followed here and in OnOK.
        auto* units = static_cast<CComboBox*>(GetDlgItem(2019));
        units->AddString("Metres");
        units->AddString("Feet");
        units->SetCurSel(0);
        CheckRadioButton(2020, 2021, 2020);
        return TRUE;
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        // Recorded before anything is handled, and as the whole wParam: control id in the low
        // word, notification code in the high word. Tests therefore compare with MAKELONG values.
        commands.push_back(static_cast<UINT>(wParam));
        if (LOWORD(wParam) == 2003 && HIWORD(wParam) == BN_CLICKED) {
            const BOOL on = IsDlgButtonChecked(2003) == BST_CHECKED;
            // The greying follows the check box at the moment of the click, so OnOK can tell from
            // control 2008 whether the click arrived here.
            for (int id : {2007, 2008, 2013, 2014}) {
                GetDlgItem(id)->EnableWindow(on);
            }
            return TRUE;
        }
        // Everything else goes to the base class, which is how a click on IDOK comes to OnOK.
        return CDialog::OnCommand(wParam, lParam);
    }

    void OnVScroll(UINT code, UINT, CScrollBar*) override { vscrolls.push_back(code); }
    BOOL OnHelpInfo(void*) override {
        ++helpAsked;
        return TRUE;
    }

    void OnOK() override {
        // The controls are read before CDialog::OnOK ends the dialog. The members are filled even
        // when the question below is answered with No, and are filled afresh at the next OK.
        printer = IsDlgButtonChecked(2003) == BST_CHECKED;
        pageNumber = static_cast<int>(GetDlgItemInt(2014));
        GetDlgItemText(2008, heading);
        headingEnabledAtOk = GetDlgItem(2008)->IsWindowEnabled() != FALSE;
        static_cast<CComboBox*>(GetDlgItem(2019))
            ->GetLBText(static_cast<CComboBox*>(GetDlgItem(2019))->GetCurSel(), unit);
        if (m_askOnOk && ::MessageBox(m_hWnd, "Overwrite?", "Overwrite File", MB_YESNO) == IDNO) {
            return;  // stays open
        }
        CDialog::OnOK();
    }

private:
    bool m_askOnOk;
};

class DialogTest : public ::testing::Test {
protected:
    // Clearing on both sides keeps an answer left over by one test from being used by the next,
    // and lets uiModalRecords() be counted from zero.
    void SetUp() override { uiClearAnswers(); }
    void TearDown() override { uiClearAnswers(); }
};

TEST_F(DialogTest, QueuedScriptFillsTheDialogAndItsHandlersSeeTheValues) {
    OutputDialog dialog;
    // A script is a list of steps parted by semicolons, each a verb, a control id and sometimes a
    // value; "press 1" presses IDOK. Unchecking 2003 greys 2014 and 2008 before they are typed
    // into, yet both values are still expected to arrive.
    uiQueueAnswer(0, "uncheck 2003; type 2014 12; type 2008 Bridge report; select 2019 Feet; press 1");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(dialog.printer);
    EXPECT_EQ(dialog.pageNumber, 12);
    EXPECT_EQ(dialog.heading, "Bridge report");
    EXPECT_EQ(dialog.unit, "Feet");
    // The click on 2003 reached the dialog, which greyed the printer group.
    EXPECT_FALSE(dialog.headingEnabledAtOk);
    // BN_CLICKED is 0, so this value equals plain 2003. Searching instead of comparing the whole
    // list leaves room for the notifications of the other steps.
    EXPECT_NE(std::find(dialog.commands.begin(), dialog.commands.end(), MAKELONG(2003, BN_CLICKED)),
              dialog.commands.end());
    EXPECT_NE(std::find(dialog.commands.begin(), dialog.commands.end(), MAKELONG(2019, CBN_SELCHANGE)),
              dialog.commands.end());
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].kind, "Dialog");
    EXPECT_EQ(uiModalRecords()[0].caption, "Print Manager");
    EXPECT_EQ(uiModalRecords()[0].result, IDOK);
}

// A modeless dialog whose Cancel is counted.
class CountedCancelDialog : public CDialog {
public:
    // Static, because the base constructor receives the table before the non-static members of
    // this class exist.
    static inline const DlgTemplate kTable{
        0, "Busy", {{IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 5, 5, 50, 14}}, 60, 24};
    CountedCancelDialog() : CDialog(kTable) {}
    // Does not call the base, so the dialog stays open and one test can count several cancels in a
    // row.
    void OnCancel() override { ++cancels; }
    int cancels = 0;
};

TEST_F(DialogTest, AGreyedCloseBoxDoesNothingWhileEscapeStillCancels) {
    CountedCancelDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    auto* widget = qobject_cast<QDialog*>(dialog.Data().widget.data());
    ASSERT_NE(widget, nullptr);
    dialog.EnableCloseBox(FALSE);
    EXPECT_FALSE(widget->windowFlags() & Qt::WindowCloseButtonHint);
    // close() returns whether the widget was closed. With the box greyed the request must be
    // turned down without reaching OnCancel, hence the count of 0 below.
    EXPECT_FALSE(widget->close());
    EXPECT_EQ(dialog.cancels, 0);
    EXPECT_TRUE(widget->isVisible());
    // Escape takes another way than the close box, so it must reach OnCancel even while the box is
    // greyed. sendEvent delivers at once, so no pumping is needed before the count is read.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(widget, &escape);
    EXPECT_EQ(dialog.cancels, 1);
    dialog.EnableCloseBox(TRUE);
    EXPECT_TRUE(widget->windowFlags() & Qt::WindowCloseButtonHint);
    // The close box is enabled again, so this request arrives as the second cancel. OnCancel only
    // counts it, which leaves the window to DestroyWindow.
    widget->close();
    EXPECT_EQ(dialog.cancels, 2);
    dialog.DestroyWindow();
}

TEST_F(DialogTest, SubclassedFieldCorrectsItsValueWhenLeft) {
    OutputDialog dialog;
    // OnOK must read the field after PageEdit::OnKillFocus has corrected it: 1500 is typed, the
    // clamp writes 999, and 999 is what GetDlgItemInt returns. If OK ran before the field lost the
    // focus, 1500 would be read.
    uiQueueAnswer(IDOK, "type 2014 1500");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.pageNumber, 999);
}

TEST_F(DialogTest, SubclassedFieldRefusesKeysItsHandlerKeeps) {
    OutputDialog dialog;
    ASSERT_TRUE(dialog.Create());
    auto* field = qobject_cast<QLineEdit*>(dialog.GetDlgItem(2014)->Data().widget.data());
    ASSERT_NE(field, nullptr);
    // The dialog must hand out the subclassing object itself, otherwise the keys below would not
    // pass through PageEdit::OnChar.
    EXPECT_EQ(dialog.GetDlgItem(2014), &dialog.pageEdit);
    // OnInitDialog has put 1 into the field; without clearing it the result would not be 42 alone.
    field->clear();
    // 4 and 2 reach the edit, while x is stopped by OnChar returning without calling the base.
    for (auto [key, text] : {std::pair{Qt::Key_4, "4"}, {Qt::Key_X, "x"}, {Qt::Key_2, "2"}}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(field, &press);
    }
    EXPECT_EQ(field->text().toStdString(), "42");
    dialog.DestroyWindow();
}

TEST_F(DialogTest, OkRefusedKeepsTheDialogOpenForTheNextAnswer) {
    OutputDialog dialog(true);
    // Answers are used in the order queued, across nested windows. The dialog takes "press 1", the
    // message box opened by OnOK takes IDNO, and the dialog, still open, takes IDCANCEL.
    uiQueueAnswer(0, "press 1");
    uiQueueAnswer(IDNO);  // the question asked by OK
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(uiModalRecords().size(), 2u);
    // The message box comes first although the dialog was opened before it, because a window is
    // recorded when it ends.
    EXPECT_EQ(uiModalRecords()[0].kind, "MessageBox");
    EXPECT_EQ(uiModalRecords()[0].caption, "Overwrite File");
    EXPECT_EQ(uiModalRecords()[1].result, IDCANCEL);
}

// With nothing queued DoModal must still return, or a test run without a user would hang.
TEST_F(DialogTest, HeadlessDialogWithoutAnswerIsCancelled) {
    OutputDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.pageNumber, 0);  // OnOK never ran
}

// The second DoModal runs OnInitDialog again on the same object, so pageEdit and spin are attached
// a second time. That works only if the first run let go of its controls.
TEST_F(DialogTest, DialogCanRunAgainAfterItClosed) {
    OutputDialog dialog;
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    uiQueueAnswer(IDOK, "type 2014 7");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.pageNumber, 7);
}

// One text with the expected outcome. A value of 0 alone could be a real zero or a failure;
// translated tells the two apart.
struct IntCase {
    const char* text;
    BOOL isSigned;
    UINT value;
    BOOL translated;
};

TEST_F(DialogTest, DlgItemIntReadsWholeNumbersOnly) {
    OutputDialog dialog;
    ASSERT_TRUE(dialog.Create());
    // Blanks around a number are accepted, trailing letters spoil the whole text. "-5" read as
    // signed comes back as the UINT 4294967291, but read as unsigned it fails. "99999999999"
    // exceeds 32 bits and fails, while "4294967295" is the largest unsigned value and passes.
    const IntCase cases[] = {
        {"12", TRUE, 12, TRUE},  {" 7 ", TRUE, 7, TRUE},          {"-5", TRUE, static_cast<UINT>(-5), TRUE},
        {"-5", FALSE, 0, FALSE}, {"abc", TRUE, 0, FALSE},         {"12abc", TRUE, 0, FALSE},
        {"", TRUE, 0, FALSE},    {"99999999999", TRUE, 0, FALSE}, {"4294967295", FALSE, 4294967295u, TRUE},
    };
    for (const IntCase& c : cases) {
        dialog.SetDlgItemText(2010, c.text);
        // Starts as neither TRUE nor FALSE, so the check below also shows that the call wrote to
        // it.
        BOOL translated = -1;
        EXPECT_EQ(dialog.GetDlgItemInt(2010, &translated, c.isSigned), c.value) << c.text;
        EXPECT_EQ(translated, c.translated) << c.text;
    }
    dialog.DestroyWindow();
}

TEST_F(DialogTest, RadioButtonsOfAGroupExcludeEachOther) {
    OutputDialog dialog;
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(dialog.GetCheckedRadioButton(2020, 2021), 2020);
    dialog.CheckRadioButton(2020, 2021, 2021);
    EXPECT_EQ(dialog.IsDlgButtonChecked(2020), BST_UNCHECKED);
    EXPECT_EQ(dialog.IsDlgButtonChecked(2021), BST_CHECKED);
    // A click on the Qt button takes the user's way, where CheckRadioButton above took the
    // program's; both must clear the other button of the group.
    static_cast<QAbstractButton*>(dialog.GetDlgItem(2020)->Data().widget.data())->click();
    EXPECT_EQ(dialog.GetCheckedRadioButton(2020, 2021), 2020);
    dialog.DestroyWindow();
}

TEST_F(DialogTest, SpinNotifiesItselfFirstThenItsParent) {
    OutputDialog dialog;
    ASSERT_TRUE(dialog.Create());
    auto* arrows = dynamic_cast<tvui::UpDownWidget*>(dialog.GetDlgItem(2017)->Data().widget.data());
    ASSERT_NE(arrows, nullptr);
    arrows->Step(1);
    arrows->Step(-1);
    // One delta per step, in order, shows that the spin's own OnChildNotify was asked each time.
    EXPECT_EQ(dialog.spin.deltas, (std::vector<int>{1, -1}));
    // The parent hears of both steps as well, although OnChildNotify returned TRUE for the
    // notification: the scroll message is separate from it.
    EXPECT_EQ(dialog.vscrolls, (std::vector<UINT>{SB_THUMBPOSITION, SB_THUMBPOSITION}));
    EXPECT_EQ(dialog.spin.GetPos(), 499);  // recentred to 500 by the handler, then moved
    EXPECT_EQ(dialog.spin.GetBuddy(), dialog.GetDlgItem(2014));
    dialog.DestroyWindow();
}

TEST_F(DialogTest, HelpKeyAsksTheDialog) {
    OutputDialog dialog;
    ASSERT_TRUE(dialog.Create());
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // The key goes to an edit inside the dialog, not to the dialog, so it has to find its way up
    // to OnHelpInfo.
    QCoreApplication::sendEvent(dialog.GetDlgItem(2008)->Data().widget.data(), &f1);
    // Once: the key does not climb on to the dialog and ask it again.
    EXPECT_EQ(dialog.helpAsked, 1);
    dialog.DestroyWindow();
}

// Nothing here connects the button with OnHelpInfo; its id IDHELP alone has to bring the click
// there.
class HelpButtonDialog : public CDialog {
public:
    static inline const DlgTemplate kTable{
        0, "Asks", {{IDHELP, DlgKind::PushButton, "&Help", nullptr, 5, 5, 50, 14}}, 60, 24};
    HelpButtonDialog() : CDialog(kTable) {}
    BOOL OnHelpInfo(void*) override {
        ++helpAsked;
        return TRUE;
    }
    int helpAsked = 0;
};

TEST_F(DialogTest, HelpButtonAsksTheDialogAsTheKeyDoes) {
    HelpButtonDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    auto* button = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(IDHELP)->Data().widget.data());
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(dialog.helpAsked, 1);
    dialog.DestroyWindow();
}

TEST_F(DialogTest, ControlsGoWithTheirDialog) {
    // Declared outside the block so that the handle can still be looked up once the dialog object
    // is gone.
    HWND field = nullptr;
    {
        OutputDialog dialog;
        ASSERT_TRUE(dialog.Create());
        field = dialog.GetDlgItem(2008)->m_hWnd;
        EXPECT_NE(CWnd::FromHandle(field), nullptr);
        dialog.DestroyWindow();
        // The dialog object still exists at this point, so asking it for a control of the
        // destroyed window must give null and not a stale pointer.
        EXPECT_EQ(dialog.GetDlgItem(2008), nullptr);
    }
    EXPECT_EQ(CWnd::FromHandle(field), nullptr);
}

// Rows laid out by the layer must not overlap, so the dialog reads without placements.
TEST_F(DialogTest, TableWithoutPlacementsIsLaidOutWithoutOverlaps) {
    OutputDialog dialog;
    ASSERT_TRUE(dialog.Create());
    QWidget* window = dialog.Data().widget;
    // Brings the window to its layout's size before any geometry is measured.
    window->adjustSize();
    std::vector<QRect> boxes;
    for (const DlgControl& c : kOutputDialog.controls) {
        QWidget* w = dialog.GetDlgItem(c.id)->Data().widget;
        EXPECT_TRUE(w->isVisibleTo(window)) << c.id;
        // geometry() would be relative to the direct parent, and a laid-out control may sit inside
        // a container. Mapping to the window puts all the boxes into one coordinate system.
        const QRect box(w->mapTo(window, QPoint(0, 0)), w->size());
        EXPECT_TRUE(window->rect().contains(box)) << c.id;
        // Each box is compared with those before it, so every pair is tested once.
        for (const QRect& other : boxes) {
            EXPECT_FALSE(box.intersects(other)) << c.id;
        }
        boxes.push_back(box);
    }
    // The picture goes to the temporary directory, is checked only for not being empty, and is
    // removed again.
    const std::filesystem::path png = std::filesystem::temp_directory_path() / "tvui_dialog_test.png";
    EXPECT_TRUE(dialog.SaveAsPng(png.string().c_str()));
    EXPECT_TRUE(std::filesystem::file_size(png) > 0);
    std::filesystem::remove(png);
    dialog.DestroyWindow();
}

TEST_F(DialogTest, PlacedTableKeepsItsDialogUnits) {
    const DlgTemplate placed{300,
                             "Placed",
                             {{10, DlgKind::Static, "Name", nullptr, 7, 9, 40, 8},
                              {11, DlgKind::Edit, nullptr, nullptr, 50, 7, 100, 12},
                              {IDOK, DlgKind::DefPushButton, "OK", nullptr, 100, 30, 50, 14}},
                             160,
                             50};
    CDialog dialog(placed);
    ASSERT_TRUE(dialog.Create());
    const QRect name = dialog.GetDlgItem(10)->Data().widget->geometry();
    const QRect edit = dialog.GetDlgItem(11)->Data().widget->geometry();
    EXPECT_LT(name.left(), edit.left());
    // Pixels divided by units must give the same factor for both controls. At 2 pixels a unit, for
    // example, 100 units are 200 pixels and 40 units are 80, and both quotients are 2.0.
    EXPECT_NEAR(edit.width() / 100.0, name.width() / 40.0, 0.05);  // one horizontal unit throughout
    EXPECT_GT(dialog.Data().widget->width(), edit.right());
    dialog.DestroyWindow();
}

// As in a resource script, a combo box's height is that of its field with
// the dropped list: the field is one line high and leaves the controls below
// it in sight (the 3D plot settings' combos of 70 and 120 units covered the
// check boxes and pens under them).
TEST_F(DialogTest, APlacedComboBoxIsOneLineHighWhateverItsListsHeight) {
    // Taken literally, the combo 10 would reach from 7 to 127 and cover everything below it,
    // starting with the control at 24.
    const DlgTemplate combos{303,
                             "Combos",
                             {{10, DlgKind::ComboDropList, nullptr, nullptr, 7, 7, 100, 120},
                              {11, DlgKind::ComboDropDown, nullptr, nullptr, 7, 24, 100, 70},
                              {12, DlgKind::CheckBox, "Below", nullptr, 7, 41, 100, 10},
                              {13, DlgKind::Edit, nullptr, nullptr, 7, 55, 100, 12},
                              {IDOK, DlgKind::DefPushButton, "OK", nullptr, 7, 72, 50, 14}},
                             120,
                             92};
    CDialog dialog(combos);
    ASSERT_TRUE(dialog.Create());
    const auto widget = [&dialog](int id) { return dialog.GetDlgItem(id)->Data().widget.data(); };
    for (int id : {10, 11}) {
        EXPECT_EQ(widget(id)->height(), widget(id)->sizeHint().height()) << id;
        // Uses the next id as the next control down: 10 is compared with 11, and 11 with 12. The
        // ids in the table must therefore stay consecutive from top to bottom.
        EXPECT_FALSE(widget(id)->geometry().intersects(widget(id + 1)->geometry())) << id;
    }
    // Other controls keep the height the table gives them.
    EXPECT_GT(widget(13)->height(), widget(12)->height());
    dialog.DestroyWindow();
}

// Tables give widths for another font: whatever the font in use, every text
// shows whole, the controls keep their order across and the dialog holds them.
TEST_F(DialogTest, APlacedControlWhoseTextDoesNotFitItsWidthComesOutWideEnough) {
    // A horizontal dialog unit is a quarter of an average character width, so 40 units hold about
    // ten characters, while "Days between checks" has 19. The edit 11 and the radio button 13
    // start close to the right of such controls, so widening has to push them along.
    const DlgTemplate narrow{302,
                             "Narrow",
                             {{10, DlgKind::Static, "Days between checks", nullptr, 7, 9, 40, 8},
                              {11, DlgKind::Edit, nullptr, nullptr, 50, 7, 30, 12},
                              {12, DlgKind::CheckBox, "&Accept Return", nullptr, 7, 24, 40, 10},
                              {13, DlgKind::RadioButton, "Apply 180\u00B0 twist", nullptr, 50, 24, 40, 10},
                              {14, DlgKind::PushButton, "Text &Defaults >>", nullptr, 7, 40, 40, 14},
                              {15, DlgKind::GroupBox, "Connection settings", nullptr, 7, 58, 40, 20},
                              {IDOK, DlgKind::DefPushButton, "OK", nullptr, 50, 40, 40, 14}},
                             100,
                             84};
    CDialog dialog(narrow);
    ASSERT_TRUE(dialog.Create());
    const auto widget = [&dialog](int id) { return dialog.GetDlgItem(id)->Data().widget.data(); };
    // Measured in the font the control really uses, so the test holds whatever font is installed.
    const auto shownWidth = [&](int id, const char* shown) {
        return QFontMetrics(widget(id)->font()).horizontalAdvance(QString::fromUtf8(shown));
    };
    // The texts as they appear on screen: the ampersand that marks a mnemonic is left out, since
    // it takes up no width.
    const struct {
        int id;
        const char* shown;
    } texts[] = {{10, "Days between checks"},
                 {12, "Accept Return"},
                 {13, "Apply 180\u00B0 twist"},
                 {14, "Text Defaults >>"},
                 {15, "Connection settings"}};
    for (const auto& t : texts)
        EXPECT_GE(widget(t.id)->width(), shownWidth(t.id, t.shown)) << t.shown;
    const auto* check = static_cast<QAbstractButton*>(widget(12));
    EXPECT_GE(check->width(), check->sizeHint().width());  // the box and the text
    // In both rows the left control must end before the right one begins, which fails if a control
    // is widened without moving its neighbour.
    EXPECT_LE(widget(10)->geometry().right(), widget(11)->geometry().left());
    EXPECT_LE(widget(12)->geometry().right(), widget(13)->geometry().left());
    EXPECT_GE(dialog.Data().widget->width(), widget(13)->geometry().right());
    dialog.DestroyWindow();
}

// A static with room for several lines wraps its words, as on Windows, and is
// made wide enough for its lines to fit its height.
TEST_F(DialogTest, ATallStaticWrapsItsWordsWithinItsHeight) {
    const char* text =
        "Version checking can be carried out over your internet connection in order to automatically "
        "notify you of new releases of the software.";
    // Three lines of 8 units make up the 24 units of height. At 100 units, about 25 average
    // characters a line, the text of well over 100 characters would need more lines than that, so
    // wrapping alone is not enough.
    const DlgTemplate table{303,
                            "Wrapped",
                            {{10, DlgKind::Static, text, nullptr, 7, 7, 100, 24},
                             {IDOK, DlgKind::DefPushButton, "OK", nullptr, 40, 36, 50, 14}},
                            120,
                            56};
    CDialog dialog(table);
    ASSERT_TRUE(dialog.Create());
    auto* label = static_cast<QLabel*>(dialog.GetDlgItem(10)->Data().widget.data());
    EXPECT_TRUE(label->wordWrap());
    // heightForWidth gives the height the wrapped text needs at the label's actual width; if it is
    // no more than the height, no line is cut off.
    EXPECT_LE(label->heightForWidth(label->width()), label->height());
    dialog.DestroyWindow();
}

// A tall static whose text comes only once the dialog is up (a page that
// says where its results went) wraps it as well.
TEST_F(DialogTest, ATallStaticGivenItsTextLaterWrapsIt) {
    // The text is empty at creation, so a decision to wrap that looked only at the text present
    // then would miss this label.
    const DlgTemplate table{305,
                            "Wrapped later",
                            {{10, DlgKind::Static, "", nullptr, 7, 7, 200, 40},
                             {IDOK, DlgKind::DefPushButton, "OK", nullptr, 150, 52, 50, 14}},
                            214,
                            72};
    CDialog dialog(table);
    ASSERT_TRUE(dialog.Create());
    dialog.SetDlgItemText(10,
                          "Version checking can be carried out over your internet connection in order to "
                          "automatically notify you of new releases of the software.");
    auto* label = static_cast<QLabel*>(dialog.GetDlgItem(10)->Data().widget.data());
    EXPECT_TRUE(label->wordWrap());
    EXPECT_LE(label->heightForWidth(label->width()), label->height());
    dialog.DestroyWindow();
}

// A right-aligned static ends its text at its right edge, a centred one centres it, a black frame shows
// unless the table hides it, and a dialog with a maximise box has the button
// in its title bar.
TEST_F(DialogTest, RightAlignedStaticsFramesAndAMaximiseBoxAreTheTablesToAsk) {
    // Controls 12 and 13 differ only in DLG_HIDDEN, and 10, 11 and 14 mainly in their alignment
    // style, so each check points to a single flag. Control 11 gives no style and stands for the
    // default, left.
    const DlgTemplate table{304,
                            "Heights",
                            {{10, DlgKind::Static, "9999", nullptr, 7, 7, 40, 8, SS_RIGHT},
                             {11, DlgKind::Static, "9999", nullptr, 7, 20, 40, 8},
                             {12, DlgKind::Static, "", nullptr, 50, 7, 8, 30, SS_BLACKFRAME},
                             {13, DlgKind::Static, "", nullptr, 50, 7, 8, 30, SS_BLACKFRAME | DLG_HIDDEN},
                             {14, DlgKind::Static, "9", nullptr, 7, 30, 40, 8, SS_CENTER}},
                            60,
                            40,
                            WS_THICKFRAME | WS_MAXIMIZEBOX};
    CDialog dialog(table);
    ASSERT_TRUE(dialog.Create());
    auto alignment = [&dialog](int id) {
        // A label's alignment also holds vertical bits. The mask removes them, otherwise the
        // comparison with a purely horizontal value could fail.
        return static_cast<QLabel*>(dialog.GetDlgItem(id)->Data().widget.data())->alignment() &
               Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(alignment(10), Qt::AlignRight);
    EXPECT_EQ(alignment(11), Qt::AlignLeft);
    EXPECT_EQ(alignment(14), Qt::AlignHCenter);
    EXPECT_TRUE(dialog.GetDlgItem(12)->IsWindowVisible());
    EXPECT_FALSE(dialog.GetDlgItem(13)->IsWindowVisible());
    EXPECT_TRUE(dialog.Data().widget->windowFlags() & Qt::WindowMaximizeButtonHint);
    dialog.DestroyWindow();
    // Has the same sizing frame but no WS_MAXIMIZEBOX, which shows that the button comes from that
    // style and not from the dialog being resizable.
    const DlgTemplate plain{305, "Plain", {{10, DlgKind::Static, "1"}}, 60, 40, WS_THICKFRAME};
    CDialog other(plain);
    ASSERT_TRUE(other.Create());
    EXPECT_FALSE(other.Data().widget->windowFlags() & Qt::WindowMaximizeButtonHint);
    other.DestroyWindow();
}

}  // namespace

// A label's mnemonic goes to the control after it, as on Windows, so the
// ampersand is not shown; a doubled ampersand or a plain text keeps none.
TEST_F(DialogTest, ALabelsMnemonicBelongsToTheNextControlThatTakesTheFocus) {
    // Four cases: 10 passes its mnemonic to the edit after it, 12 holds only a literal ampersand
    // and gets no buddy, 14 has to skip the static 15, which takes no focus, and 17 finds a push
    // button instead of a field.
    const DlgTemplate table{301,
                            "Labels",
                            {{10, DlgKind::Static, "&Zoom out factor"},
                             {11, DlgKind::Edit, nullptr},
                             {12, DlgKind::Static, "Pens && widths"},
                             {13, DlgKind::Edit, nullptr},
                             {14, DlgKind::Static, "Scale &Type"},
                             {15, DlgKind::Static, "(of the paper)"},
                             {16, DlgKind::ComboDropList, nullptr},
                             {17, DlgKind::Static, "Last &one"},
                             {IDOK, DlgKind::DefPushButton, "OK"}}};
    CDialog dialog(table);
    ASSERT_TRUE(dialog.Create());
    const auto buddy = [&dialog](int id) {
        return static_cast<QLabel*>(dialog.GetDlgItem(id)->Data().widget.data())->buddy();
    };
    const auto widget = [&dialog](int id) { return dialog.GetDlgItem(id)->Data().widget.data(); };
    EXPECT_EQ(buddy(10), widget(11));
    EXPECT_EQ(buddy(12), nullptr);
    EXPECT_EQ(buddy(14), widget(16));  // past the label between them
    EXPECT_EQ(buddy(17), widget(IDOK));
    std::string text;
    dialog.GetDlgItem(10)->GetWindowText(text);
    EXPECT_EQ(text, "&Zoom out factor");  // the text the program set is what it reads
    dialog.DestroyWindow();
}

TEST_F(DialogTest, TheDefaultButtonMovedAtInitialisationIsTheOneEnterPresses) {
    const DlgTemplate lookup{1,
                             "Lookup",
                             {
                                 {10, DlgKind::Edit, nullptr},
                                 {11, DlgKind::DefPushButton, "Search"},
                                 {IDOK, DlgKind::PushButton, "OK"},
                                 {IDCANCEL, DlgKind::PushButton, "Cancel"},
                             }};
    // The base handler runs first, then the default moves from the button the table declares, 11,
    // to IDOK.
    struct OkByEnter : CDialog {
        explicit OkByEnter(const DlgTemplate& t) : CDialog(t) {}
        BOOL OnInitDialog() override {
            CDialog::OnInitDialog();
            uiSetDefaultButton(*this, IDOK);
            return TRUE;
        }
    };
    OkByEnter dialog(lookup);
    // GetDefID carries the id in its low word. Asked before DoModal, it still gives the table's
    // choice.
    EXPECT_EQ(LOWORD(dialog.GetDefID()), 11);
    // Enter goes to the edit 10, which leaves it to the default button. The result is IDOK only if
    // that is the OK button by then; Search does not end the dialog.
    uiQueueAnswer(0, "key 10 Enter");
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

// A modeless dialog hears when it stops and starts being the active window.
class ActivationDialog : public CDialog {
public:
    using CDialog::CDialog;
    std::vector<UINT> states;
    // The low word of wParam holds the activation state and the high word tells whether the window
    // is minimised, so only the low word is kept. The message still goes on to the base class.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_ACTIVATE)
            states.push_back(LOWORD(wParam));
        return CDialog::WindowProc(message, wParam, lParam);
    }
};

TEST_F(DialogTest, AModelessDialogIsToldWhenAnotherWindowTakesTheActivation) {
    const DlgTemplate layout{3000, "First", {{IDOK, DlgKind::DefPushButton, "OK"}}};
    ActivationDialog first(layout), second(layout);
    ASSERT_TRUE(first.Create());
    first.Data().widget->activateWindow();
    // Activation changes may arrive through the event queue, so it is pumped after each request.
    QApplication::processEvents();
    ASSERT_TRUE(second.Create());
    second.Data().widget->activateWindow();
    QApplication::processEvents();
    ASSERT_FALSE(first.states.empty());
    // Only the last state is compared, because the number of messages on the way there may differ.
    // The check for an empty list must come first, since back() needs an element.
    EXPECT_EQ(first.states.back(), WA_INACTIVE);
    ASSERT_FALSE(second.states.empty());
    EXPECT_EQ(second.states.back(), WA_ACTIVE);
    second.DestroyWindow();
    first.DestroyWindow();
}

namespace {

// Laid out: each group box holds its group's rows.
const DlgTemplate kBoxedDialog{2100,
                               "Boxed",
                               {
                                   {-1, DlgKind::GroupBox, "Kind", "kind"},
                                   {2101, DlgKind::RadioButton, "One", "kind"},
                                   {2102, DlgKind::RadioButton, "Two", "kind"},
                                   {2103, DlgKind::ComboDropList, nullptr, "kind"},
                                   {2104, DlgKind::GroupBox, "Named", "named"},
                                   {2105, DlgKind::CheckBox, "Tick", "named"},
                                   {IDOK, DlgKind::DefPushButton, "OK"},
                                   {IDCANCEL, DlgKind::PushButton, "Cancel"},
                               }};

class BoxedDialog : public CDialog {
public:
    BoxedDialog() : CDialog(kBoxedDialog) {}
    std::vector<UINT> commands;
    // The list is filled here because the test's script selects "Pond" by its text.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        static_cast<CComboBox*>(GetDlgItem(2103))->AddString("Pond");
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        commands.push_back(static_cast<UINT>(wParam));
        return CDialog::OnCommand(wParam, lParam);
    }
};

TEST_F(DialogTest, ControlsInALaidOutGroupBoxAreTheDialogsChildren) {
    BoxedDialog dialog;
    uiQueueAnswer(0, "press 2102; select 2103 Pond; check 2105; press 1");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The whole list is compared, so the script must cause exactly one command per step. An extra
    // one, such as a notification for the AddString at initialisation, would fail the test.
    EXPECT_EQ(dialog.commands, (std::vector<UINT>{MAKELONG(2102, BN_CLICKED), MAKELONG(2103, CBN_SELCHANGE),
                                                  MAKELONG(2105, BN_CLICKED), MAKELONG(IDOK, BN_CLICKED)}));
    ASSERT_TRUE(dialog.Create());
    for (int id : {2101, 2103, 2104, 2105})
        EXPECT_EQ(dialog.GetDlgItem(id)->GetParent(), &dialog) << id;
    dialog.DestroyWindow();
}

}  // namespace

namespace {

// A tree of two families whose second child shares the first's name.
class TreeDialog : public CDialog {
public:
    static inline const DlgTemplate kTable{0,
                                           "Tree",
                                           {{300, DlgKind::TreeView, nullptr, nullptr, 5, 5, 100, 80},
                                            {IDOK, DlgKind::PushButton, "OK", nullptr, 5, 90, 50, 14}},
                                           110,
                                           110};
    TreeDialog() : CDialog(kTable) {}
    // The two "Kerb" entries look alike, so the item data 1 and 3 tell them apart. The top entries
    // get no data of their own.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        CTreeCtrl& tree = Tree();
        HTREEITEM first = tree.InsertItem("First");
        tree.SetItemData(tree.InsertItem("Kerb", first), 1);
        HTREEITEM second = tree.InsertItem("Second");
        tree.SetItemData(tree.InsertItem("Channel", second), 2);
        tree.SetItemData(tree.InsertItem("Kerb", second), 3);
        return TRUE;
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        // Each notification structure begins with an NMHDR, so the code can be read before the
        // exact type is known.
        if (reinterpret_cast<NMHDR*>(lParam)->code == TVN_SELCHANGED)
            ++changes;
        return CDialog::OnNotify(wParam, lParam, result);
    }
    void OnOK() override {
        HTREEITEM item = Tree().GetSelectedItem();
        // 0 means that nothing was selected, while the initial -1 would show that OnOK never ran.
        chosen = item != nullptr ? static_cast<int>(Tree().GetItemData(item)) : 0;
        CDialog::OnOK();
    }
    CTreeCtrl& Tree() { return *static_cast<CTreeCtrl*>(GetDlgItem(300)); }
    int chosen = -1;
    int changes = 0;
};

}  // namespace

TEST_F(DialogTest, SelectPicksATreesFirstEntryOfTheTextAndTellsTheDialog) {
    // "Kerb" must give 1, the entry under "First", and not 3. For "Nothing" no entry matches: the
    // selection stays empty, and the dialog still ends with IDOK.
    const struct {
        const char* script;
        int chosen;
    } cases[] = {{"select 300 Channel", 2}, {"select 300 Kerb", 1}, {"select 300 Nothing", 0}};
    for (const auto& c : cases) {
        TreeDialog dialog;
        uiQueueAnswer(IDOK, c.script);
        EXPECT_EQ(dialog.DoModal(), IDOK) << c.script;
        EXPECT_EQ(dialog.chosen, c.chosen) << c.script;
        // A match must tell the dialog exactly once, and a text that is not found must not tell it
        // at all.
        EXPECT_EQ(dialog.changes, c.chosen == 0 ? 0 : 1) << c.script;
    }
}

TEST_F(DialogTest, ATreeEntryWiderThanTheTreeIsShownWholeAndScrolledTo) {
    TreeDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    CTreeCtrl& tree = dialog.Tree();
    // 300 wide letters are far more than a tree of 100 units can show, in whatever font.
    const std::string text(300, 'w');
    tree.InsertItem(text.c_str());
    // Gives work queued by the insertion several turns to run before the column is measured.
    for (int i = 0; i < 5; ++i)
        PeekAndPump();
    auto* widget = qobject_cast<QTreeWidget*>(tree.Data().widget.data());
    ASSERT_NE(widget, nullptr);
    const int textWidth = widget->fontMetrics().horizontalAdvance(QString::fromStdString(text));
    // The column has to grow to the full text, otherwise the entry would be cut short; the scroll
    // range checked next is what makes the part outside the tree reachable.
    EXPECT_GE(widget->header()->sectionSize(0), textWidth);
    EXPECT_GT(widget->horizontalScrollBar()->maximum(), 0);
    dialog.DestroyWindow();
}
