/*
 * Checks controls from both ends: through the window classes' own calls and through the Qt widgets
 * behind them. Small subclasses stand in for a program's windows, and several keep what they hear
 * in a public member that the test compares afterwards. Dialogs run with DoModal are driven by a
 * script queued beforehand with uiQueueAnswer, whose steps run before the answer closes the
 * dialog; the others are made with Create and get their events directly. Drawing is judged by
 * single pixels, taken from a grabbed widget or a recording device context.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QHelpEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QToolTip>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/recording_dc.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/user_input.h"
#include "window_impl.h"

namespace {

// A parent that notes the commands of its controls.
class Parent : public CWnd {
public:
    // The whole WPARAM is kept, so a test sees the notification code in the high word as well as
    // the id in the low one.
    std::vector<WPARAM> commands;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        commands.push_back(wParam);
        return CWnd::OnCommand(wParam, lParam);
    }
};

// A result of -1 from OnCreate makes the creation of the window fail.
class RefusingEdit : public CEdit {
public:
    int OnCreate(LPCREATESTRUCT) override { return -1; }
};

TEST(ProgramControls, MadeControlsAreChildrenOfTheirKindThatNotifyTheParent) {
    Parent parent;
    ASSERT_TRUE(parent.Create(nullptr, "Parent", WS_OVERLAPPEDWINDOW, RECT{0, 0, 300, 200}, nullptr, 0));

    CButton box;
    ASSERT_TRUE(box.Create("Load all layers", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, RECT{10, 10, 150, 30},
                           &parent, 2669));
    EXPECT_EQ(parent.GetDlgItem(2669), &box);
    std::string text;
    box.GetWindowText(text);
    EXPECT_EQ(text, "Load all layers");
    RECT placed;
    box.GetWindowRect(&placed);
    // The control was placed in the parent's client coordinates, but GetWindowRect answers in
    // screen ones. Mapping the client corner (0, 0) to the screen makes the expected box hold
    // wherever the parent lies: the left edge is origin.x + 10 and the right origin.x + 150, still
    // 140 wide.
    POINT origin{0, 0};
    parent.ClientToScreen(&origin);
    EXPECT_EQ(CRect(placed), CRect(origin.x + 10, origin.y + 10, origin.x + 150, origin.y + 30));
    auto* button = qobject_cast<QAbstractButton*>(box.Data().widget.data());
    ASSERT_NE(button, nullptr);
    // The click is made on the Qt side, so the check mark and the single command both have to come
    // from the control. BS_AUTOCHECKBOX lets it change its own state without a handler.
    button->click();
    EXPECT_EQ(box.GetCheck(), BST_CHECKED);
    EXPECT_EQ(parent.commands, std::vector<WPARAM>{MAKELONG(2669, BN_CLICKED)});

    CEdit notes;
    // ES_MULTILINE is what calls for a QPlainTextEdit, and WS_DISABLED has to show in
    // IsWindowEnabled.
    ASSERT_TRUE(notes.Create(WS_CHILD | ES_MULTILINE | WS_DISABLED, RECT{10, 40, 150, 90}, &parent, 300));
    EXPECT_NE(qobject_cast<QPlainTextEdit*>(notes.Data().widget.data()), nullptr);
    EXPECT_FALSE(notes.IsWindowVisible());
    EXPECT_FALSE(notes.IsWindowEnabled());

    // A destroyed control must leave its parent's lookup too, or GetDlgItem would hand out a
    // window that is gone.
    EXPECT_TRUE(box.DestroyWindow());
    EXPECT_EQ(parent.GetDlgItem(2669), nullptr);

    RefusingEdit refused;
    // A refused creation leaves nothing behind: no child under id 301 and no handle in the object.
    EXPECT_FALSE(refused.Create(WS_CHILD | WS_VISIBLE, RECT{10, 100, 150, 120}, &parent, 301));
    EXPECT_EQ(parent.GetDlgItem(301), nullptr);
    EXPECT_EQ(refused.m_hWnd, nullptr);
}

// Of these controls TippedDialog has a text for 2652 and 2660 and none for 2653, which covers the
// case of a request that stays without text.
const DlgTemplate kFileblock{
    2650,
    "Create Fileblock",
    {
        {2652, DlgKind::Edit, nullptr},
        {2653, DlgKind::Edit, nullptr},
        {2660, DlgKind::ListBox, nullptr},
    },
};

// Answers tip requests as a dialog's handler does: by the control's handle.
class TippedDialog : public CDialog {
public:
    TippedDialog() : CDialog(kFileblock) {}
    std::vector<int> asked;  // ids of the controls asked about
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        auto* request = reinterpret_cast<TOOLTIPTEXT*>(lParam);
        if (request->hdr.code != TTN_NEEDTEXT) {
            return CDialog::OnNotify(wParam, lParam, result);
        }
        // Checked on every request: the flag says that idFrom is a window handle, which the next
        // line relies on.
        EXPECT_EQ(request->uFlags, TTF_IDISHWND);
        const int id = CWnd::FromHandle(reinterpret_cast<HWND>(request->hdr.idFrom))->GetDlgCtrlID();
        asked.push_back(id);
        // The two texts go back by the two ways a request allows: a pointer set in lpszText, or a
        // copy in the request's own buffer. For 2653 neither is touched, yet the request still
        // counts as handled.
        if (id == 2652) {
            request->lpszText = "Enter the name you want to give the fileblock here ";
        } else if (id == 2660) {
            // The copy is cut to the size of szText. The text has 57 characters, so it needs 58
            // with its terminator to arrive whole, as the test expects.
            std::snprintf(request->szText, sizeof request->szText, "%s",
                          "The list of layers which will be loaded in this fileblock");
        }
        return TRUE;
    }
};

// Sends the tip event straight to the widget, so no resting time of the mouse is needed, and
// returns the visible tip or an empty string. The event is handled before sendEvent returns. A
// target is given when a part of the control, and not its own widget, receives the mouse.
QString TipOf(CWnd& dialog, int id, QWidget* target = nullptr) {
    QWidget* widget = dialog.GetDlgItem(id)->Data().widget;
    target = target != nullptr ? target : widget;
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(target, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST(ToolTips, ControlsAskTheirDialogForTheTextOnceEnabled) {
    TippedDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    // The result is ignored, since only the lack of a request matters here.
    TipOf(dialog, 2652);
    EXPECT_TRUE(dialog.asked.empty()) << "tips off: nothing asked";

    dialog.EnableToolTips(TRUE);
    // Asked first on purpose of the check: TipOf reads whichever tip is visible, and at this point
    // the test has shown none yet.
    EXPECT_EQ(TipOf(dialog, 2653), "") << "no text, no tip";
    EXPECT_EQ(TipOf(dialog, 2652), "Enter the name you want to give the fileblock here ");
    // In a scroll area the mouse is over the viewport, a child of the list's widget. The request
    // must still name the list itself, which the id 2660 in asked confirms.
    QWidget* list = dialog.GetDlgItem(2660)->Data().widget;
    EXPECT_EQ(TipOf(dialog, 2660, static_cast<QAbstractScrollArea*>(list)->viewport()),
              "The list of layers which will be loaded in this fileblock");
    // Each event led to exactly one request, in order, and the one sent while tips were off left
    // nothing.
    EXPECT_EQ(dialog.asked, (std::vector<int>{2653, 2652, 2660}));
}

// A dialog that sets each control's tip and answers no request shows them.
TEST(ToolTips, AControlsOwnTipShowsWhenItsDialogGivesNoText) {
    TippedDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    dialog.EnableToolTips(TRUE);
    // The dialog handles the request for 2653 but gives no text, so the control's own tip is used.
    dialog.GetDlgItem(2653)->SetToolTip("The description of the fileblock");
    EXPECT_EQ(TipOf(dialog, 2653), "The description of the fileblock");
    // Where both have a text, the dialog's wins.
    dialog.GetDlgItem(2652)->SetToolTip("Not shown: the dialog answers for this one");
    EXPECT_EQ(TipOf(dialog, 2652), "Enter the name you want to give the fileblock here ");
}

}  // namespace

TEST(ProgramControls, APictureControlShowsItsBitmap) {
    Parent parent;
    ASSERT_TRUE(parent.Create(nullptr, "Parent", WS_OVERLAPPEDWINDOW, RECT{0, 0, 300, 200}, nullptr, 0));
    CStatic picture;
    ASSERT_TRUE(picture.Create("", WS_CHILD | WS_VISIBLE, RECT{10, 10, 42, 42}, &parent, 9090));
    // In these 32-bit pixels red is the third byte, 0x00FF0000, whereas RGB(255, 0, 0) is
    // 0x000000FF. Mixing up the two orders would show blue.
    const std::vector<DWORD> red(32 * 32, 0x00FF0000);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(32, 32, 1, 32, red.data()));

    uiSetPicture(picture, bitmap);

    // Grabbing renders the widget into a pixmap, so the parent need not be shown. The control is
    // 32 by 32, so (16, 16) is near its middle.
    const QPixmap shown = tvui::WidgetOf(picture.m_hWnd)->grab();
    EXPECT_EQ(shown.toImage().pixelColor(16, 16), QColor(255, 0, 0));
}

TEST(ProgramControls, AnOwnerDrawnButtonIsPaintedByItsWindowObject) {
    // The draw request goes to the parent by rule and comes back to the button through
    // OnChildNotify, so the button can paint itself. TRUE says that it did; other messages go on
    // to the base class.
    struct RedButton : CButton {
        UINT drawnId = 0;
        BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override {
            if (message != WM_DRAWITEM) {
                return CButton::OnChildNotify(message, wParam, lParam, result);
            }
            auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
            drawnId = item->CtlID;
            CDC::FromHandle(item->hDC)->FillSolidRect(&item->rcItem, RGB(255, 0, 0));
            return TRUE;
        }
    };
    Parent parent;
    ASSERT_TRUE(parent.Create(nullptr, "Parent", WS_OVERLAPPEDWINDOW, RECT{0, 0, 300, 200}, nullptr, 0));
    RedButton button;
    ASSERT_TRUE(
        button.Create("7", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, RECT{10, 10, 80, 40}, &parent, 9037));

    // The grab is what asks for the painting, so drawnId can be relied on only after it. The pixel
    // lies well inside the button's 70 by 30.
    const QImage shown = tvui::WidgetOf(button.m_hWnd)->grab().toImage();
    EXPECT_EQ(shown.pixelColor(20, 10), QColor(255, 0, 0));
    EXPECT_EQ(button.drawnId, 9037u);
}

namespace {

// A button that takes the mouse press itself, as the CAD pen button does.
class OwnPressButton : public CButton {
public:
    // The handler does not call the base class, so a press is counted but never turns into a
    // click.
    int presses = 0;
    void OnLButtonDown(UINT, CPoint) override { ++presses; }
};

const DlgTemplate kClickDialog{5100,
                               "Click",
                               {{7001, DlgKind::PushButton, "Own", nullptr, 10, 10, 60, 20, BS_OWNERDRAW},
                                {7002, DlgKind::PushButton, "Plain", nullptr, 10, 40, 60, 20},
                                {IDOK, DlgKind::DefPushButton, "OK"}}};

class ClickDialog : public CDialog {
public:
    ClickDialog() : CDialog(kClickDialog) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // Ties own to the control already made from the template, so that presses on 7001 reach
        // its handler. The object is a member and so lasts as long as the dialog.
        own.SubclassDlgItem(7001, this);
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        // OK and Cancel are left out because they end the dialog and would only add to the list.
        // The base class still gets every command, as it has to for OK to close.
        if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL)
            commands.push_back(LOWORD(wParam));
        return CDialog::OnCommand(wParam, lParam);
    }
    OwnPressButton own;
    std::vector<WORD> commands;
};

}  // namespace

TEST(ProgramControls, AScriptsClickIsAMousePressThatAButtonMayTakeItself) {
    ClickDialog dialog;
    // The script names 7001 twice, but only "click" goes through the mouse, so presses ends at 1.
    // The steps are queued before DoModal, which does not return until the dialog ends.
    uiQueueAnswer(IDOK, "click 7001; click 7002; press 7001");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.own.presses, 1) << "the press went to the button's handler";
    // The handler kept the press: no click from it; the plain button clicks; "press" clicks without the
    // mouse.
    EXPECT_EQ(dialog.commands, (std::vector<WORD>{7002, 7001}));
}

namespace {

// A list that notes where each mouse button came down.
class PressedList : public CListBox {
public:
    // Each entry pairs 'L' or 'R' with the point in the list's own coordinates. Neither handler
    // calls the base class, so the presses do not select a line.
    std::vector<std::pair<char, POINT>> presses;
    void OnLButtonDown(UINT, CPoint point) override { presses.push_back({'L', POINT{point.x, point.y}}); }
    void OnRButtonDown(UINT, CPoint point) override { presses.push_back({'R', POINT{point.x, point.y}}); }
};

const DlgTemplate kPressDialog{
    5101,
    "Press",
    {{7003, DlgKind::ListBox, "", nullptr, 10, 10, 100, 60}, {IDOK, DlgKind::DefPushButton, "OK"}}};

class PressDialog : public CDialog {
public:
    PressDialog() : CDialog(kPressDialog) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        list.SubclassDlgItem(7003, this);
        list.AddString("line");
        RECT area{};
        list.GetClientRect(&area);
        // Taken from the client area as it was made, not from the template's 100 by 60, so it
        // holds whatever size in pixels the list gets.
        middle = POINT{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
        return TRUE;
    }
    PressedList list;
    POINT middle{};
};

}  // namespace

TEST(ProgramControls, AScriptClicksEitherButtonAtAPointOfTheControlOrItsMiddle) {
    PressDialog dialog;
    // Two numbers after the id give a point in the control; without them the click goes to its
    // middle.
    uiQueueAnswer(IDOK, "click 7003 37 5; rclick 7003 52 9; click 7003");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The same presses given as the user's clicks at those points.
    PressDialog byHand;
    ASSERT_TRUE(byHand.Create());
    uiClick(&byHand.list, POINT{37, 5});
    uiClick(&byHand.list, POINT{52, 9}, MK_RBUTTON);
    uiClick(&byHand.list, byHand.middle);
    // The presses are kept in the C++ object and not in the window, so they can still be read
    // after this.
    byHand.DestroyWindow();
    // Both counts must hold before the loop indexes the lists.
    ASSERT_EQ(dialog.list.presses.size(), 3u);
    ASSERT_EQ(byHand.list.presses.size(), 3u);
    for (std::size_t n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(dialog.list.presses[n].first, byHand.list.presses[n].first);
        EXPECT_EQ(dialog.list.presses[n].second.x, byHand.list.presses[n].second.x);
        EXPECT_EQ(dialog.list.presses[n].second.y, byHand.list.presses[n].second.y);
    }
    EXPECT_EQ(byHand.list.presses[1].first, 'R');
    // The list's middle must not be at x 37 by chance, or a script whose point was ignored would
    // pass unnoticed.
    EXPECT_NE(dialog.list.presses[0].second.x, dialog.list.presses[2].second.x);
}

TEST(ProgramControls, EdgesAndFocusFramesDrawInTheSystemsColours) {
    CRecordingDC dc(20, 20);
    dc.FillSolidRect(0, 0, 20, 20, RGB(10, 20, 30));
    // The right and bottom of a RECT lie outside it, so the last pixel inside is 17. The outer
    // edge therefore runs at 2 and 17 and the inner one at 3 and 16, where the pixels below are
    // read.
    RECT r{2, 2, 18, 18};
    ASSERT_TRUE(DrawEdge(dc.GetSafeHdc(), &r, EDGE_RAISED, BF_RECT | BF_SOFT));
    EXPECT_EQ(dc.GetPixel(5, 2), GetSysColor(COLOR_3DHILIGHT));    // outer top
    EXPECT_EQ(dc.GetPixel(17, 5), GetSysColor(COLOR_3DDKSHADOW));  // outer right
    EXPECT_EQ(dc.GetPixel(5, 3), GetSysColor(COLOR_3DLIGHT));      // inner top
    EXPECT_EQ(dc.GetPixel(5, 16), GetSysColor(COLOR_BTNSHADOW));   // inner bottom
    EXPECT_EQ(dc.GetPixel(8, 8), RGB(10, 20, 30)) << "the inside is left alone";

    const RECT focus{4, 4, 16, 16};
    // The frame is drawn by inverting, so drawing the same rectangle again restores what was
    // there. It dots every other pixel: (4, 4) changes and (5, 4) does not.
    ASSERT_TRUE(DrawFocusRect(dc.GetSafeHdc(), &focus));
    const COLORREF dotted = dc.GetPixel(4, 4);
    EXPECT_NE(dotted, RGB(10, 20, 30));
    EXPECT_EQ(dc.GetPixel(5, 4), RGB(10, 20, 30)) << "every other pixel";
    EXPECT_EQ(dc.GetPixel(8, 8), RGB(10, 20, 30));
    ASSERT_TRUE(DrawFocusRect(dc.GetSafeHdc(), &focus));
    EXPECT_EQ(dc.GetPixel(4, 4), RGB(10, 20, 30)) << "drawn twice, it is gone";
    EXPECT_FALSE(DrawFocusRect(dc.GetSafeHdc(), nullptr));
}

namespace {

// A window of the dialog's own laid over its control: notes the mouse it hears.
class Tracker : public CWnd {
public:
    // 'M' is a move with the left button up, 'D' a move with it held and 'U' its release; points
    // are in this window's own coordinates.
    std::vector<std::pair<char, POINT>> heard;
    void OnMouseMove(UINT flags, CPoint point) override {
        heard.push_back({(flags & MK_LBUTTON) != 0 ? 'D' : 'M', POINT{point.x, point.y}});
    }
    void OnLButtonUp(UINT, CPoint point) override { heard.push_back({'U', POINT{point.x, point.y}}); }
};

class CoveredDialog : public CDialog {
public:
    CoveredDialog() : CDialog(kPressDialog) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // Made after the base class has set up the dialog, so it lies above the list. The RECT
        // holds corners, not sizes: from (20, 25) to (140, 90) the window is 120 by 65.
        tracker.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{origin.x, origin.y, 140, 90}, this, 7003);
        return TRUE;
    }
    Tracker tracker;
    POINT origin{20, 25};
};

}  // namespace

TEST(ProgramControls, AScriptMovesAndClicksTheMouseAtAPointOfTheDialogOnTheWindowLyingThere) {
    CoveredDialog dialog;
    // The list and the window over it share their id: only a point of the
    // dialog reaches the window the user sees there.
    uiQueueAnswer(IDOK, "move 0 45 40; click 0 47 41");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The script speaks in the dialog's coordinates and the tracker hears its own: 45 - 20 = 25
    // and 40 - 25 = 15. The click at 47 then arrives at 27, which is at.x + 2.
    const POINT at{45 - dialog.origin.x, 40 - dialog.origin.y};
    // Further moves may come between the two steps, so only the first and last entries are pinned
    // down.
    ASSERT_GE(dialog.tracker.heard.size(), 2u);
    EXPECT_EQ(dialog.tracker.heard.front().first, 'M');
    EXPECT_EQ(dialog.tracker.heard.front().second.x, at.x);
    EXPECT_EQ(dialog.tracker.heard.front().second.y, at.y);
    EXPECT_EQ(dialog.tracker.heard.back().first, 'U');
    EXPECT_EQ(dialog.tracker.heard.back().second.x, at.x + 2);
}
