// List boxes: owner-drawn lines, the mouse on the lines, the press's
// activation question, the keys a list keeps from its dialog, and a list that
// ends itself in one of its own handlers.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/user_input.h"
#include "platform/ui/win_app.h"
#include "window_impl.h"

namespace {

// IDOK is the default push button here, which is what lets Enter in a list reach Dialog::OnOK. The
// lists under test are made in code with the ids 730 and 731.
const DlgTemplate kLists{
    720, "Lists", {{721, DlgKind::ListBox, nullptr}, {IDOK, DlgKind::DefPushButton, "OK"}}};

// Paints each line in the colour its data holds, 20 pixels high, and notes
// what it was asked and the messages it handled.
class ColourList : public CListBox {
public:
    // Grows with every line painted, so a test clears it before it asks whether something is drawn
    // again.
    std::vector<DRAWITEMSTRUCT> drawn;
    std::vector<std::string> heard;
    // Given back by OnMouseActivate in place of the base's answer, so a test chooses whether a
    // press is let through or eaten.
    int activation = MA_ACTIVATE;
    UINT dialogCode = 0;
    bool endOnFocusLoss = false;

    // Fill stores a colour as each line's data, so a pixel of the right colour proves that both
    // the data and the rectangle arrived with the request.
    void DrawItem(DRAWITEMSTRUCT* item) override {
        drawn.push_back(*item);
        CDC::FromHandle(item->hDC)->FillSolidRect(&item->rcItem, static_cast<COLORREF>(item->itemData));
    }
    void MeasureItem(MEASUREITEMSTRUCT* item) override { item->itemHeight = 20; }
    int OnMouseActivate(CWnd* desktop, UINT hitTest, UINT message) override {
        heard.push_back("MouseActivate " + std::to_string(hitTest) + " " + std::to_string(message));
        CListBox::OnMouseActivate(desktop, hitTest, message);
        return activation;
    }
    void OnLButtonDown(UINT flags, CPoint point) override {
        heard.push_back("LButtonDown");
        CListBox::OnLButtonDown(flags, point);
    }
    // The selection is noted before the base handles the release, so "sel 1" in the note means the
    // press alone had already selected the line.
    void OnLButtonUp(UINT flags, CPoint point) override {
        heard.push_back("LButtonUp " + std::to_string(point.x) + "," + std::to_string(point.y) + " sel " +
                        std::to_string(GetCurSel()));
        CListBox::OnLButtonUp(flags, point);
    }
    UINT OnGetDlgCode() override { return dialogCode; }
    // The base finishes its own work before the window goes. Only the window ends here: the object
    // is a member of the fixture, and its fields can still be read afterwards.
    void OnKillFocus(CWnd* next) override {
        heard.push_back("KillFocus");
        CListBox::OnKillFocus(next);
        if (endOnFocusLoss)
            DestroyWindow();
    }
    // AddString returns the new line's index, which SetItemData needs to put the colour on that
    // same line.
    void Fill() {
        SetItemData(AddString("red"), RGB(255, 0, 0));
        SetItemData(AddString("green"), RGB(0, 255, 0));
        SetItemData(AddString("blue"), RGB(0, 0, 255));
    }
};

class Dialog : public CDialog {
public:
    Dialog() : CDialog(kLists) {}
    int oks = 0;
    // The base is not called, so the press is counted and the dialog stays open for the next key.
    void OnOK() override { ++oks; }
};

class ListBoxTest : public ::testing::Test {
protected:
    // The dialog has to exist before the list, which is created as its child. The list is filled
    // before the pumping, so the first paint already finds three lines.
    void SetUp() override {
        ASSERT_TRUE(dialog.Create());
        dialog.MoveWindow(0, 0, 300, 260);
        dialog.ShowWindow(SW_SHOW);
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWFIXED,
                                RECT{10, 10, 160, 120}, &dialog, 730));
        list.Fill();
        PeekAndPump();
    }
    void TearDown() override { dialog.DestroyWindow(); }

    Dialog dialog;
    ColourList list;
};

TEST_F(ListBoxTest, AnOwnerDrawnListHasItsLinesDrawnByTheControlAtTheHeightItAsks) {
    // The last line is selected so that the last record drawn, read further down, is item 2 and
    // carries the selected state as well.
    list.SetCurSel(2);
    auto* view = dynamic_cast<QListWidget*>(list.Data().widget.data());
    ASSERT_NE(view, nullptr);
    // Grabbing renders the viewport at once, which fills list.drawn without waiting for a paint
    // message.
    const QImage lines = view->viewport()->grab().toImage();
    EXPECT_EQ(lines.pixelColor(20, 10), QColor(255, 0, 0));
    EXPECT_EQ(lines.pixelColor(20, 30), QColor(0, 255, 0)) << "the second line starts 20 pixels down";
    EXPECT_EQ(view->visualItemRect(view->item(1)).height(), 20);
    ASSERT_FALSE(list.drawn.empty());
    const DRAWITEMSTRUCT& last = list.drawn.back();
    EXPECT_EQ(last.CtlType, ODT_LISTBOX);
    EXPECT_EQ(last.CtlID, 730u);
    EXPECT_EQ(last.itemID, 2u);
    EXPECT_TRUE(last.itemState & ODS_SELECTED);
    EXPECT_EQ(last.rcItem.bottom - last.rcItem.top, 20);
}

// The messages pumped for up to half a second, until the list drew a line.
bool DrawnWithin(ColourList& list) {
    // Fifty rounds of 10 milliseconds make the half second. A list that already holds records
    // returns true without pumping, so the caller clears them first.
    for (int n = 0; n < 50 && list.drawn.empty(); ++n) {
        PeekAndPump();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !list.drawn.empty();
}

TEST_F(ListBoxTest, AnInvalidatedPartOfTheListHasItsLinesDrawnAgain) {
    // Lets the first paint pass, so that it is not taken for the answer to the invalidation below.
    // Its result does not matter here.
    DrawnWithin(list);
    list.drawn.clear();
    // A strip across the lines, in the client area's coordinates.
    const RECT strip{40, 0, 42, 300};
    // The strip is 2 pixels wide (40 to 42) and reaches below the list, yet touching a line is
    // enough to have it drawn.
    list.InvalidateRect(&strip);
    EXPECT_TRUE(DrawnWithin(list)) << "no line drawn again";
    list.drawn.clear();
    list.Invalidate();
    EXPECT_TRUE(DrawnWithin(list));
}

TEST_F(ListBoxTest, APressAsksForActivationAndTheLinesHearTheButtonInClientCoordinates) {
    // The click is given in the widget's coordinates; the lines start inside its frame.
    auto* view = dynamic_cast<QListWidget*>(list.Data().widget.data());
    // The viewport's origin seen from the widget is the width of the frame. With a frame of 1
    // pixel, a click at 30,25 would be heard as 29,24.
    const QPoint frame = view->viewport()->mapTo(view, QPoint(0, 0));
    uiClick(&list, POINT{30, 25});
    const std::string up =
        "LButtonUp " + std::to_string(30 - frame.x()) + "," + std::to_string(25 - frame.y());
    // The order is part of the check: the question comes before the press, and the press before
    // the release. The height of 25 lies in the second line, hence the selection 1.
    EXPECT_EQ(list.heard, (std::vector<std::string>{"MouseActivate " + std::to_string(HTCLIENT) + " " +
                                                        std::to_string(WM_LBUTTONDOWN),
                                                    "LButtonDown", up + " sel 1"}));
    list.heard.clear();
    list.activation = MA_ACTIVATEANDEAT;
    // The height of 45 lies in the third line, so a selection that stays at 1 shows that the list
    // never acted on the press.
    uiClick(&list, POINT{30, 45});
    EXPECT_EQ(list.heard.size(), 2u) << "an eaten press reaches neither the handler nor the list";
    EXPECT_EQ(list.GetCurSel(), 1);
}

TEST_F(ListBoxTest, AListThatWantsAllKeysKeepsEnterFromItsDialog) {
    list.SetFocus();
    uiPressKey(&list, VK_RETURN);
    EXPECT_EQ(dialog.oks, 1) << "without the dialog code Enter presses the default button";
    // The code is asked of the list through OnGetDlgCode. While it was 0 the dialog took Enter for
    // its button; now the keys belong to the list.
    list.dialogCode = DLGC_WANTARROWS | DLGC_WANTALLKEYS;
    list.SetCurSel(0);
    uiPressKey(&list, VK_RETURN);
    uiPressKey(&list, VK_DOWN);
    EXPECT_EQ(dialog.oks, 1);
    EXPECT_EQ(list.GetCurSel(), 1) << "the list still does its own work with the keys";
}

TEST_F(ListBoxTest, AListMayEndItselfAsItLosesTheFocus) {
    list.endOnFocusLoss = true;
    list.SetFocus();
    PeekAndPump();
    // Moving the focus calls the list's OnKillFocus, which destroys the list's window while the
    // change is still under way.
    dialog.GetDlgItem(IDOK)->SetFocus();
    PeekAndPump();
    EXPECT_EQ(list.heard.back(), "KillFocus");
    EXPECT_FALSE(list.IsWindow());
    EXPECT_EQ(list.m_hWnd, nullptr);
    // The button must still receive the focus although the window losing it ended in the middle of
    // the change.
    EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(IDOK));
}

}  // namespace

// A list wider than its box scrolls itself sideways; a click's character is
// found from that scroll, so the list must tell it.
TEST_F(ListBoxTest, AListScrolledSidewaysTellsItsScrollPosition) {
    // Three hundred wide letters cannot fit a box 150 pixels wide, so the list gets a sideways
    // range.
    list.AddString(std::string(300, 'W').c_str());
    PeekAndPump();
    auto* view = dynamic_cast<QListWidget*>(list.Data().widget.data());
    // The range must reach beyond 100, as Qt would otherwise cut the value set below down to the
    // maximum.
    ASSERT_GT(view->horizontalScrollBar()->maximum(), 100);
    EXPECT_EQ(list.GetScrollPos(SB_HORZ), 0);
    view->horizontalScrollBar()->setValue(100);
    PeekAndPump();
    EXPECT_EQ(list.GetScrollPos(SB_HORZ), 100);
    EXPECT_EQ(list.GetScrollPos(SB_VERT), view->verticalScrollBar()->value());
}

// The program says how far its lines scroll sideways: as far as the extent
// whatever the lines' widths, owner-drawn or not, and not at all when the
// list is as wide.
TEST_F(ListBoxTest, AHorizontalExtentIsHowFarTheLinesScrollSideways) {
    // Created without the owner-draw style, so the same checks run on a list that draws its own
    // lines.
    ColourList plain;
    ASSERT_TRUE(
        plain.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_HSCROLL, RECT{10, 130, 160, 240}, &dialog, 731));
    plain.AddString("short");
    for (CListBox* box : {static_cast<CListBox*>(&list), static_cast<CListBox*>(&plain)}) {
        auto* view = dynamic_cast<QListWidget*>(box->Data().widget.data());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(box->GetHorizontalExtent(), 0);
        struct Case {
            int extent;
            const char* line;
        };
        // The line is added before the extent is set: "a" stands for a single W, the long text for
        // 400 of them, and null adds nothing. The last case sets 300 under a line far wider than
        // that, and the extent must still win.
        for (const Case c :
             {Case{640, "a"}, Case{400, nullptr}, Case{300, "a line much wider than the list"}}) {
            if (c.line != nullptr)
                box->AddString(std::string(c.line == std::string("a") ? 1 : 400, 'W').c_str());
            box->SetHorizontalExtent(c.extent);
            PeekAndPump();
            EXPECT_EQ(box->GetHorizontalExtent(), c.extent);
            // The range is what does not fit: with a viewport 148 pixels wide, an extent of 640
            // leaves 492 to scroll.
            EXPECT_EQ(view->horizontalScrollBar()->maximum(), c.extent - view->viewport()->width())
                << "extent " << c.extent;
        }
        box->SetHorizontalExtent(view->viewport()->width());
        PeekAndPump();
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
    }
    // The window is ended before its object leaves the scope, while the dialog that is its parent
    // still exists.
    plain.DestroyWindow();
}
