/*
 * Tests three window behaviours: how CSplitterWnd divides its height among rows, how CScrollView
 * limits and shares its scroll position, and how a frame runs a modal loop. The splitter and
 * scroll tests build real windows under a host, change sizes or positions, and compare the
 * resulting rectangles and positions. The modal tests queue actions beforehand; RunModalLoop runs
 * them in order while it also handles messages, until one calls EndModalLoop with the result. If
 * the queue runs dry, the loop closes the window instead, so a test does not wait for a user.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/dialog.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/splitter_wnd.h"
#include "platform/ui/win_app.h"

namespace {

// Several rounds, because a message handled in one may post another.
void SettleSplit() {
    for (int i = 0; i < 5; ++i) {
        PeekAndPump();
    }
}

CRect ChildRectIn(const CWnd& child, const CWnd& parent) {
    CRect r;
    child.GetWindowRect(&r);
    parent.ScreenToClient(&r);
    return r;
}

class PlainPane : public CWnd {};

TEST(SplitterWnd, RowsTakeTheirIdealSizesAndTheLastTheRest) {
    CWnd host;
    ASSERT_TRUE(host.Create(nullptr, "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    SettleSplit();
    CSplitterWnd split;
    ASSERT_TRUE(split.CreateStatic(&host, 2, 1));
    EXPECT_EQ(split.GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST));
    PlainPane top, bottom;
    ASSERT_TRUE(split.CreateView(0, 0, &top, CSize(130, 100)));
    ASSERT_TRUE(split.CreateView(1, 0, &bottom, CSize(0, 0)));
    EXPECT_FALSE(split.CreateView(1, 0, &bottom, CSize(0, 0)));  // the place is taken
    EXPECT_EQ(split.GetPane(0, 0), &top);
    EXPECT_EQ(split.GetPane(1, 0), &bottom);
    // Row 2 lies outside the two-row grid, so there is no pane to return.
    EXPECT_EQ(split.GetPane(2, 0), nullptr);
    EXPECT_EQ(top.GetDlgCtrlID(), split.IdFromRowCol(0, 0));
    EXPECT_EQ(bottom.GetDlgCtrlID(), split.IdFromRowCol(1, 0));
    EXPECT_NE(split.IdFromRowCol(0, 0), split.IdFromRowCol(1, 0));

    // Row 0 gets its ideal 180, replacing the 100 passed to CreateView, and row 1 gets what is
    // left of 250 after the gap.
    split.MoveWindow(0, 0, 300, 250);
    split.SetRowInfo(0, 180, 10);
    split.RecalcLayout();
    SettleSplit();
    int current = 0, minimum = 0;
    split.GetRowInfo(0, current, minimum);
    EXPECT_EQ(current, 180);
    EXPECT_EQ(minimum, 10);
    split.GetRowInfo(1, current, minimum);
    EXPECT_EQ(current, 250 - 180 - CSplitterWnd::kGap);
    EXPECT_EQ(ChildRectIn(top, split), CRect(0, 0, 300, 180));
    EXPECT_EQ(ChildRectIn(bottom, split), CRect(0, 180 + CSplitterWnd::kGap, 300, 250));

    // An ideal larger than the splitter leaves the last row nothing.
    split.SetRowInfo(0, 900, 0);
    split.RecalcLayout();
    // The ideal of 900 is cut to the full 250. Nothing remains for a gap or for row 1, whose pane
    // is hidden rather than left at zero height.
    split.GetRowInfo(0, current, minimum);
    EXPECT_EQ(current, 250);
    split.GetRowInfo(1, current, minimum);
    EXPECT_EQ(current, 0);
    EXPECT_FALSE(bottom.IsWindowVisible());

    // A row below its minimum folds away and the next one takes its room.
    split.SetRowInfo(0, 5, 10);
    split.RecalcLayout();
    // The ideal of 5 is under the minimum of 10, so row 0 drops to 0. Row 1 then gets all 250,
    // with no gap taken off for the folded row.
    split.GetRowInfo(0, current, minimum);
    EXPECT_EQ(current, 0);
    split.GetRowInfo(1, current, minimum);
    EXPECT_EQ(current, 250);
    EXPECT_FALSE(top.IsWindowVisible());
    EXPECT_TRUE(bottom.IsWindowVisible());

    // A resize lays the rows out again.
    split.SetRowInfo(0, 60, 0);
    // RecalcLayout is not called here; the size change alone must bring the new layout.
    split.MoveWindow(0, 0, 200, 100);
    SettleSplit();
    split.GetRowInfo(1, current, minimum);
    EXPECT_EQ(current, 100 - 60 - CSplitterWnd::kGap);

    split.SetActivePane(1, 0);
    int row = -1, col = -1;
    EXPECT_EQ(split.GetActivePane(&row, &col), &bottom);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 0);
}

TEST(SplitterWnd, RefusesBadGrids) {
    CWnd host;
    ASSERT_TRUE(host.Create(nullptr, "Host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100), nullptr, 0));
    // One splitter for each refusal, so that a failed call cannot influence the next.
    CSplitterWnd none, tooMany, noParent;
    EXPECT_FALSE(none.CreateStatic(&host, 0, 1));
    EXPECT_FALSE(tooMany.CreateStatic(&host, 17, 1));
    EXPECT_FALSE(noParent.CreateStatic(nullptr, 2, 1));
}

// Records the viewport origin OnDraw receives, which shows whether the scroll offset was applied
// before drawing.
class OriginView : public CScrollView {
public:
    void OnDraw(CDC* dc) override {
        drawnOrigin = dc->GetViewportOrg();
        ++draws;
    }
    CPoint drawnOrigin{-1, -1};
    int draws = 0;
};

TEST(ScrollView, PositionIsHeldWithinTheRangeThePictureLeaves) {
    CWnd host;
    ASSERT_TRUE(host.Create(nullptr, "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0));
    OriginView view;
    ASSERT_TRUE(view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 240, 160), &host, 1));
    view.SetScrollSizes(MM_TEXT, CSize(1000, 700));
    SettleSplit();
    CRect client;
    view.GetClientRect(&client);
    ASSERT_GT(client.Width(), 0);
    EXPECT_EQ(view.GetTotalSize(), CSize(1000, 700));
    EXPECT_EQ(view.GetScrollPosition(), CPoint(0, 0));

    view.ScrollToPosition(CPoint(130, 45));
    EXPECT_EQ(view.GetScrollPosition(), CPoint(130, 45));
    EXPECT_EQ(view.GetScrollPos(SB_HORZ), 130);
    EXPECT_EQ(view.GetScrollPos(SB_VERT), 45);
    view.ScrollToPosition(CPoint(5000, -20));
    // Both axes are clamped to the range, which is the total size less the client size. With a
    // client 240 wide, 5000 becomes 1000 - 240 = 760, and -20 becomes 0.
    EXPECT_EQ(view.GetScrollPosition(), CPoint(1000 - client.Width(), 0));

    // Drawing sees the picture moved by the position.
    view.ScrollToPosition(CPoint(70, 90));
    view.UpdateWindow();
    SettleSplit();
    EXPECT_GT(view.draws, 0);
    // The origin is the negated position: scrolling right by 70 moves the picture left by 70.
    EXPECT_EQ(view.drawnOrigin, CPoint(-70, -90));
    CClientDC dc(&view);
    view.OnPrepareDC(&dc);
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(-70, -90));

    // The bars step by lines and pages and jump to the ends.
    view.SetScrollSizes(MM_TEXT, CSize(1000, 700), CSize(100, 50), CSize(7, 3));
    // Setting the sizes again kept the position at (70, 90). One line right adds 7 to give 77, and
    // one page up takes 50 from 90 to give 40.
    view.SendMessage(WM_HSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(view.GetScrollPosition().x, 77);
    view.SendMessage(WM_VSCROLL, SB_PAGEUP, 0);
    EXPECT_EQ(view.GetScrollPosition().y, 40);
    view.SendMessage(WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(view.GetScrollPosition().y, 0);
    view.SendMessage(WM_HSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(view.GetScrollPosition().x, 1000 - client.Width());
    // The low word carries the scroll code and the high word the thumb's position, here 12.
    view.SendMessage(WM_HSCROLL, static_cast<WPARAM>(MAKELONG(SB_THUMBTRACK, 12)), 0);
    EXPECT_EQ(view.GetScrollPosition().x, 12);

    // A picture that fits leaves nothing to scroll.
    view.SetScrollSizes(MM_TEXT, CSize(50, 20));
    // The smaller picture has no scroll range, so the old position is pulled back to the origin
    // without a scroll call.
    EXPECT_EQ(view.GetScrollPosition(), CPoint(0, 0));
    view.ScrollToPosition(CPoint(10, 10));
    EXPECT_EQ(view.GetScrollPosition(), CPoint(0, 0));
}

// Two views stacked in a column scroll across together, each held within its
// own range; the vertical positions stay their own.
TEST(ScrollView, ViewsSharingTheirAcrossScrollMoveTogether) {
    CWnd host;
    ASSERT_TRUE(host.Create(nullptr, "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0));
    OriginView top, bottom;
    ASSERT_TRUE(top.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 240, 160), &host, 1));
    ASSERT_TRUE(bottom.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 170, 240, 230), &host, 2));
    top.SetScrollSizes(MM_TEXT, CSize(1000, 700));
    bottom.SetScrollSizes(MM_TEXT, CSize(600, 300));
    // Called on one view only, yet it links both ways: further down, scrolling bottom moves top as
    // well.
    top.ShareHorizontalScroll(&bottom);
    SettleSplit();
    CRect client;
    bottom.GetClientRect(&client);
    // With a client 240 wide, bottom can go to 360 and top to 760. The position bottomLimit + 200
    // = 560 used below is then inside top's range and outside bottom's.
    const int bottomLimit = 600 - client.Width();
    ASSERT_GT(bottomLimit, 0);

    top.ScrollToPosition(CPoint(130, 45));
    EXPECT_EQ(top.GetScrollPosition(), CPoint(130, 45));
    EXPECT_EQ(bottom.GetScrollPosition(), CPoint(130, 0));
    bottom.SendMessage(WM_HSCROLL, static_cast<WPARAM>(MAKELONG(SB_THUMBTRACK, 12)), 0);
    EXPECT_EQ(top.GetScrollPosition(), CPoint(12, 45));
    // Past the bottom's range: it stops at its end, the top does not come back.
    top.ScrollToPosition(CPoint(bottomLimit + 200, 45));
    EXPECT_EQ(top.GetScrollPosition().x, bottomLimit + 200);
    EXPECT_EQ(bottom.GetScrollPosition().x, bottomLimit);
    // A vertical move is the view's own.
    bottom.ScrollToPosition(CPoint(bottomLimit, 30));
    // Bottom's across position was already at its limit, so this call must not drag top back to
    // that value.
    EXPECT_EQ(top.GetScrollPosition(), CPoint(bottomLimit + 200, 45));
    // A view made wider holds its position within the smaller range left.
    top.MoveWindow(0, 0, 900, 160);
    SettleSplit();
    top.GetClientRect(&client);
    // A client 900 wide leaves a range of 100, less than top's position so far, so the resize
    // itself must pull both the position and the scroll bar back.
    EXPECT_EQ(top.GetScrollPosition().x, 1000 - client.Width());
    EXPECT_EQ(top.GetScrollPos(SB_HORZ), 1000 - client.Width());
}

constexpr UINT kPing = WM_USER + 77;

// Counts the messages that reach it during a modal loop. OnClose does not call the base class, so
// closing leaves the window alive for another loop, and endOnClose decides whether closing also
// ends the current one.
class ModalFrame : public CFrameWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kPing) {
            ++pings;
            return 0;
        }
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
    void OnClose() override {
        ++closes;
        if (endOnClose) {
            EndModalLoop(IDCANCEL);
        }
    }
    int pings = 0;
    int closes = 0;
    bool endOnClose = true;
};

// The queue of actions and the records are global. An action left by one test would otherwise run
// inside the next test's loop.
class ModalLoopTest : public ::testing::Test {
protected:
    void SetUp() override { uiClearAnswers(); }
    void TearDown() override { uiClearAnswers(); }
};

TEST_F(ModalLoopTest, ActionsRunInsideTheLoopAndEndingItGivesItsResult) {
    ModalFrame frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "Modal", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
    int seenPings = -1;
    bool continuing = false;
    // The ping is posted, not sent, so it is counted only if the loop dispatches messages before
    // it takes the next action.
    uiQueueModalAction([&](CWnd* wnd) {
        EXPECT_EQ(wnd, &frame);
        continuing = frame.ContinueModal() != FALSE;
        frame.PostMessage(kPing);
    });
    // Posted messages are handled while the loop runs.
    uiQueueModalAction([&](CWnd*) {
        seenPings = frame.pings;
        frame.EndModalLoop(42);
    });
    // Stays in the queue, because the action before it ends the loop.
    uiQueueModalAction([](CWnd*) { ADD_FAILURE() << "ran after the loop ended"; });
    EXPECT_EQ(frame.RunModalLoop(MLF_SHOWONIDLE), 42);
    EXPECT_TRUE(continuing);
    EXPECT_EQ(seenPings, 1);
    // The frame was created without WS_VISIBLE, so it was MLF_SHOWONIDLE that made it visible.
    EXPECT_TRUE(frame.IsWindowVisible());  // shown once idle
    EXPECT_EQ(frame.closes, 0);
    EXPECT_FALSE(frame.ContinueModal());
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().kind, "Frame");
    EXPECT_EQ(uiModalRecords().back().caption, "Modal");
    EXPECT_EQ(uiModalRecords().back().result, 42);

    // The action left over goes to the next loop; a second loop runs the same way.
    std::function<void(CWnd*)> left;
    // Takes the leftover action out without running it; in the second loop it would record a
    // failure.
    EXPECT_TRUE(uiTakeModalAction(left));
    EXPECT_EQ(frame.RunModalLoop(), IDCANCEL);  // nothing to do: closed as the user would
    EXPECT_EQ(frame.closes, 1);
}

TEST_F(ModalLoopTest, AWindowShownAlreadyKeepsItsStateThroughShowOnIdle) {
    ModalFrame frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "Shown", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr,
                               0));
    // Showing the window on idle must not restore it to its normal size, so the state is sampled
    // from inside the loop.
    frame.ShowWindow(SW_SHOWMAXIMIZED);
    ASSERT_TRUE(frame.IsZoomed());
    bool zoomed = false;
    uiQueueModalAction([&](CWnd*) {
        zoomed = frame.IsZoomed() != FALSE;
        frame.EndModalLoop(1);
    });
    EXPECT_EQ(frame.RunModalLoop(MLF_SHOWONIDLE), 1);
    EXPECT_TRUE(zoomed);
}

TEST_F(ModalLoopTest, AWindowThatDoesNotEndWhenClosedEndsWithMinusOne) {
    ModalFrame frame;
    frame.endOnClose = false;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "Stubborn", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
    // OnClose is called once but does not end the loop, which then gives up with -1 instead of
    // closing again.
    EXPECT_EQ(frame.RunModalLoop(), -1);
    EXPECT_EQ(frame.closes, 1);
    // Ending outside a loop does nothing to the next one.
    frame.EndModalLoop(5);
    frame.endOnClose = true;
    // The result is IDCANCEL from OnClose; the 5 given while no loop was running has been dropped.
    EXPECT_EQ(frame.RunModalLoop(), IDCANCEL);
}

TEST_F(ModalLoopTest, ALoopDoesNotStartInsideItself) {
    ModalFrame frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "Nested", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
    // Starts at 0 so that -1 can only come from the refused inner call. The outer loop is unharmed
    // and still returns its own 3.
    int inner = 0;
    uiQueueModalAction([&](CWnd*) {
        // A loop does not start inside itself.
        inner = frame.RunModalLoop();
        frame.EndModalLoop(3);
    });
    EXPECT_EQ(frame.RunModalLoop(), 3);
    EXPECT_EQ(inner, -1);
}


const DlgTemplate kAsked{
    900, "Asked", {{IDOK, DlgKind::DefPushButton, "OK", nullptr, 10, 10, 50, 14}}, 100, 40,
};

// Notes the parent during OnInitDialog, while the dialog's window exists, so the test can check it
// after DoModal has returned.
class OwnerNoting : public CDialog {
public:
    explicit OwnerNoting(CWnd* parent) : CDialog(kAsked, parent) {}
    BOOL OnInitDialog() override {
        owner = GetParent();
        return CDialog::OnInitDialog();
    }
    CWnd* owner = nullptr;
};

// A dialog asked for over the main frame while a modal window of the
// frame's has disabled it comes over that window; with none, over the frame.
TEST_F(ModalLoopTest, ADialogAskedOverTheOwnerComesOverItsActiveModalWindow) {
    CFrameWnd main;
    ASSERT_TRUE(main.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0));
    ModalFrame modal;
    ASSERT_TRUE(modal.CreateEx(0, nullptr, "Editor", WS_OVERLAPPEDWINDOW, CRect(20, 20, 320, 220), &main, 0));
    OwnerNoting during(&main);
    main.EnableWindow(FALSE);
    uiQueueModalAction([&](CWnd*) {
        // The modal frame is created hidden and shown only once its loop is idle, so it is given
        // time to appear before the dialog looks for a window to come over.
        for (int i = 0; i < 5; ++i)
            PeekAndPump();
        // The answer has to be queued before DoModal, which blocks until the dialog is answered.
        // Unlike a second loop on the same frame, a dialog may run inside the frame's loop.
        uiQueueAnswer(IDOK);
        EXPECT_EQ(during.DoModal(), IDOK);
        modal.EndModalLoop(1);
    });
    EXPECT_EQ(modal.RunModalLoop(MLF_SHOWONIDLE), 1);
    EXPECT_EQ(during.owner, &modal);
    // Main is enabled again and the modal frame destroyed, so the second dialog must take main
    // itself as its owner.
    main.EnableWindow(TRUE);
    modal.DestroyWindow();
    for (int i = 0; i < 5; ++i)
        PeekAndPump();
    OwnerNoting after(&main);
    uiQueueAnswer(IDOK);
    EXPECT_EQ(after.DoModal(), IDOK);
    EXPECT_EQ(after.owner, &main);
}

}  // namespace
