/*
 * Checks how control bars dock, float, hide and come back from a saved layout, using real frames
 * and windows. The tests put LabelBar objects on a frame, move them with DockControlBar,
 * FloatControlBar or ShowControlBar, and in most cases call Settle before they measure, so that
 * the layout has taken effect. Positions are judged by comparing window rectangles with the
 * frame's client area. The grouping into rows is read from a CDockState, where each dock bar lists
 * its bar ids and a zero closes a row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "bar_test_support.h"
#include "platform/ui/dock_state.h"

using bartest::ClientArea;
using bartest::FrameTest;
using bartest::LabelBar;
using bartest::Settle;
using bartest::WindowRect;

namespace {

using DockingTest = FrameTest;

// The name is there for SCOPED_TRACE, so that a failure inside the loop tells which side it
// belongs to.
struct SideCase {
    UINT side;
    const char* name;
};

TEST_F(DockingTest, ABarDockedOnASideLiesBetweenThatEdgeAndTheClientArea) {
    const SideCase cases[] = {{AFX_IDW_DOCKBAR_TOP, "top"},
                              {AFX_IDW_DOCKBAR_LEFT, "left"},
                              {AFX_IDW_DOCKBAR_RIGHT, "right"},
                              {AFX_IDW_DOCKBAR_BOTTOM, "bottom"}};
    for (const SideCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The bar lives for one pass only. Its destruction at the end of the pass frees the id
        // 0xE880 for the next Create, and the check after the loop relies on the last one having
        // left the frame too.
        LabelBar label(60, 12);
        ASSERT_TRUE(label.Create(frame.get(), 0xE880));
        frame->DockControlBar(&label.bar, c.side, nullptr);
        Settle();
        const CRect bar = WindowRect(label.bar);
        const CRect client = ClientArea(*frame);
        EXPECT_TRUE(label.bar.IsVisible());
        EXPECT_FALSE(label.bar.IsFloating());
        EXPECT_EQ(label.bar.GetDockingFrame(), frame.get());
        EXPECT_EQ(frame->GetControlBar(0xE880), &label.bar);
        // The comparisons allow equality, because a bar may touch the client area: a bar ending at
        // y = 30 above a client area starting at y = 30 passes, one ending at 31 does not.
        switch (c.side) {
            case AFX_IDW_DOCKBAR_TOP:
                EXPECT_LE(bar.bottom, client.top);
                EXPECT_EQ(label.bar.GetBarStyle() & CBRS_ALIGN_ANY, CBRS_ALIGN_TOP);
                break;
            case AFX_IDW_DOCKBAR_LEFT:
                EXPECT_LE(bar.right, client.left);
                EXPECT_EQ(label.bar.GetBarStyle() & CBRS_ALIGN_ANY, CBRS_ALIGN_LEFT);
                break;
            case AFX_IDW_DOCKBAR_RIGHT:
                EXPECT_GE(bar.left, client.right);
                break;
            default:
                EXPECT_GE(bar.top, client.bottom);
                break;
        }
        // A docked bar keeps its default size and is not stretched along the side it lies on.
        EXPECT_EQ(bar.Size(), label.bar.m_sizeDefault);
    }
    EXPECT_EQ(frame->GetControlBar(0xE880), nullptr);
}

TEST_F(DockingTest, DockSidesAnswerToTheirIdsOnlyOnceDockingIsEnabledThere) {
    // This frame is built here because the test needs one on which no side has been enabled yet.
    CMDIFrameWnd other;
    ASSERT_TRUE(other.CreateEx(0, nullptr, "Other", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
    EXPECT_EQ(other.GetControlBar(AFX_IDW_DOCKBAR_TOP), nullptr);
    other.EnableDocking(CBRS_ALIGN_TOP);
    ASSERT_NE(other.GetControlBar(AFX_IDW_DOCKBAR_TOP), nullptr);
    EXPECT_EQ(other.GetControlBar(AFX_IDW_DOCKBAR_TOP)->GetDlgCtrlID(),
              static_cast<int>(AFX_IDW_DOCKBAR_TOP));
    EXPECT_EQ(other.GetControlBar(AFX_IDW_DOCKBAR_LEFT), nullptr);

    // A bar cannot go to a side the frame keeps closed.
    LabelBar label(40, 10);
    ASSERT_TRUE(label.Create(&other, 0xE881));
    other.DockControlBar(&label.bar, AFX_IDW_DOCKBAR_LEFT, nullptr);
    EXPECT_FALSE(label.bar.IsVisible());
    // Side 0 names no particular side, so the bar goes to one the frame has enabled, here the top.
    // The style is read without Settle, so the docking call itself has to set it.
    other.DockControlBar(&label.bar, 0, nullptr);
    EXPECT_EQ(label.bar.GetBarStyle() & CBRS_ALIGN_ANY, CBRS_ALIGN_TOP);
}

TEST_F(DockingTest, BarsDockedWithRectanglesLieInRowsOrderedByThem) {
    LabelBar a(60, 12), b(40, 12), c(50, 12);
    ASSERT_TRUE(a.Create(frame.get(), 0xE890));
    ASSERT_TRUE(b.Create(frame.get(), 0xE891));
    ASSERT_TRUE(c.Create(frame.get(), 0xE892));
    // Measured before any bar is docked, so the three rectangles are laid out from the client area
    // without bars.
    const CRect client = ClientArea(*frame);
    const int h = a.bar.m_sizeDefault.cy;
    // Suppose h is 20 and the client area starts at y = 0. Then atRight spans 0 to 20 and atLeft 2
    // to 22, which overlap enough to share a row, while below starts at 25, under both, and needs
    // a row of its own.
    const CRect atRight(client.left + 300, client.top, client.left + 400, client.top + h);
    const CRect atLeft(client.left + 10, client.top + 2, client.left + 80, client.top + 2 + h);
    const CRect below(client.left + 10, client.top + h + 5, client.left + 80, client.top + 2 * h + 5);
    frame->DockControlBar(&a.bar, AFX_IDW_DOCKBAR_TOP, &atRight);
    frame->DockControlBar(&c.bar, AFX_IDW_DOCKBAR_TOP, &below);
    // Docked last although it belongs first: b has to be put in front of a in a row that already
    // has another row beneath it. Docking in left-to-right order would not show that the
    // rectangles decide.
    frame->DockControlBar(&b.bar, AFX_IDW_DOCKBAR_TOP, &atLeft);
    Settle();

    const CRect ra = WindowRect(a.bar), rb = WindowRect(b.bar), rc = WindowRect(c.bar);
    EXPECT_EQ(ra.top, rb.top) << "one row";
    EXPECT_LE(rb.right, ra.left) << "ordered by their rectangles";
    EXPECT_GE(rc.top, ra.bottom) << "the lower rectangle starts a row below";

    CDockState state;
    frame->GetDockState(state);
    const CControlBarInfo* top = nullptr;
    for (const CControlBarInfo& info : state.m_arrBarInfo) {
        if (info.m_bDockBar && info.m_nBarID == AFX_IDW_DOCKBAR_TOP) {
            top = &info;
        }
    }
    ASSERT_NE(top, nullptr);
    // Read as rows: b then a, a zero that ends the first row, then c and the zero that ends the
    // second. The docking order was a, c, b.
    EXPECT_EQ(top->m_arrBarID, (std::vector<UINT>{0xE891, 0xE890, 0, 0xE892, 0}));
}

TEST_F(DockingTest, AFloatingBarStandsInASmallFrameAtThePointCaptionedWithItsText) {
    LabelBar label(60, 12);
    ASSERT_TRUE(label.Create(frame.get(), 0xE8A0));
    // The text is set before the bar floats, since the small frame's caption is expected to come
    // from it.
    label.bar.SetWindowText("Tools");
    frame->DockControlBar(&label.bar, AFX_IDW_DOCKBAR_TOP, nullptr);
    frame->FloatControlBar(&label.bar, CPoint(300, 220), CBRS_ALIGN_TOP);
    Settle();

    ASSERT_TRUE(label.bar.IsFloating());
    EXPECT_TRUE(label.bar.IsVisible());
    CFrameWnd* floating = label.bar.GetParentFrame();
    ASSERT_NE(floating, nullptr);
    ASSERT_NE(floating, frame.get());
    // The point given to FloatControlBar is the corner of the small frame, not of the bar inside
    // it.
    EXPECT_EQ(WindowRect(*floating).TopLeft(), CPoint(300, 220));
    std::string caption;
    floating->GetWindowText(caption);
    EXPECT_EQ(caption, "Tools");
    EXPECT_TRUE(label.bar.GetBarStyle() & CBRS_FLOATING);

    // The caller may move the small frame; the bar goes with it.
    const CRect before = WindowRect(label.bar);
    floating->MoveWindow(400, 260, WindowRect(*floating).Width(), WindowRect(*floating).Height());
    Settle();
    // The frame moves from x = 300 to x = 400, so the bar must move by 100. Comparing the
    // difference keeps the width of the frame's border out of the check.
    EXPECT_EQ(WindowRect(label.bar).left - before.left, 100);

    frame->DockControlBar(&label.bar, AFX_IDW_DOCKBAR_LEFT, nullptr);
    Settle();
    EXPECT_FALSE(label.bar.IsFloating());
    // Docking takes the bar out of the small frame, so its parent frame is the main one again.
    EXPECT_EQ(label.bar.GetParentFrame(), frame.get());
    EXPECT_LE(WindowRect(label.bar).right, ClientArea(*frame).left);
}

TEST_F(DockingTest, HidingABarGivesItsRoomToTheClientAreaAndShowingTakesItBack) {
    LabelBar label(60, 20);
    ASSERT_TRUE(label.Create(frame.get(), 0xE8B0));
    frame->DockControlBar(&label.bar, AFX_IDW_DOCKBAR_TOP, nullptr);
    Settle();
    const int withBar = ClientArea(*frame).Height();

    frame->ShowControlBar(&label.bar, FALSE, FALSE);
    Settle();
    EXPECT_FALSE(label.bar.IsVisible());
    EXPECT_GT(ClientArea(*frame).Height(), withBar);

    frame->ShowControlBar(&label.bar, TRUE, FALSE);
    Settle();
    EXPECT_TRUE(label.bar.IsVisible());
    // Exact equality is wanted here: a hidden bar keeps its place in the dock, so showing it must
    // not open a new row or change the height in another way.
    EXPECT_EQ(ClientArea(*frame).Height(), withBar);
}

TEST_F(DockingTest, TheBarLayoutSavedFromOneFrameIsRestoredInAnother) {
    struct Bars {
        LabelBar a{60, 12}, b{40, 12}, c{30, 40}, d{50, 12}, e{50, 12};
        // ASSERT_TRUE returns from the function it stands in, so this one has to return void.
        void Create(CFrameWnd* f) {
            ASSERT_TRUE(a.Create(f, 0xE8C0));
            ASSERT_TRUE(b.Create(f, 0xE8C1));
            ASSERT_TRUE(c.Create(f, 0xE8C2));
            ASSERT_TRUE(d.Create(f, 0xE8C3));
            ASSERT_TRUE(e.Create(f, 0xE8C4));
        }
    };
    // Both sets of bars use the same ids, because a stored layout refers to bars by id.
    Bars first;
    first.Create(frame.get());
    const CRect client = ClientArea(*frame);
    const CRect right(client.left + 300, client.top, client.left + 400, client.top + 20);
    const CRect left(client.left + 10, client.top, client.left + 80, client.top + 20);
    // The five bars cover different cases: a and b share the top row in reverse order of docking,
    // c is on the left, d floats, and e is hidden while docked at the bottom.
    frame->DockControlBar(&first.a.bar, AFX_IDW_DOCKBAR_TOP, &right);
    frame->DockControlBar(&first.b.bar, AFX_IDW_DOCKBAR_TOP, &left);
    frame->DockControlBar(&first.c.bar, AFX_IDW_DOCKBAR_LEFT, nullptr);
    frame->FloatControlBar(&first.d.bar, CPoint(500, 300), CBRS_ALIGN_TOP);
    frame->DockControlBar(&first.e.bar, AFX_IDW_DOCKBAR_BOTTOM, nullptr);
    frame->ShowControlBar(&first.e.bar, FALSE, FALSE);
    Settle();
    frame->SaveBarState("Layout");

    auto second = MakeFrame(CRect(40, 40, 840, 640));
    Bars again;
    again.Create(second.get());
    // All the bars start on the right, a side the saved layout leaves empty, so any place they
    // have afterwards must come from LoadBarState.
    for (CDialogBar* bar : {&again.a.bar, &again.b.bar, &again.c.bar, &again.d.bar, &again.e.bar}) {
        second->DockControlBar(bar, AFX_IDW_DOCKBAR_RIGHT, nullptr);
    }
    second->LoadBarState("Layout");
    Settle();

    EXPECT_EQ(WindowRect(again.a.bar).top, WindowRect(again.b.bar).top);
    EXPECT_LE(WindowRect(again.b.bar).right, WindowRect(again.a.bar).left);
    EXPECT_LE(WindowRect(again.c.bar).right, ClientArea(*second).left);
    ASSERT_TRUE(again.d.bar.IsFloating());
    // The floating position is kept in screen coordinates, so it is the same although the second
    // frame stands elsewhere.
    EXPECT_EQ(WindowRect(*again.d.bar.GetParentFrame()).TopLeft(), CPoint(500, 300));
    EXPECT_FALSE(again.e.bar.IsVisible());
    EXPECT_TRUE(again.a.bar.IsVisible());

    CDockState saved, restored;
    frame->GetDockState(saved);
    second->GetDockState(restored);
    // The entries are compared index by index, so their order must match as well. A difference in
    // size stops the test before the loop could read past the shorter list.
    ASSERT_EQ(saved.m_arrBarInfo.size(), restored.m_arrBarInfo.size());
    for (std::size_t i = 0; i < saved.m_arrBarInfo.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(saved.m_arrBarInfo[i].m_nBarID, restored.m_arrBarInfo[i].m_nBarID);
        EXPECT_EQ(saved.m_arrBarInfo[i].m_arrBarID, restored.m_arrBarInfo[i].m_arrBarID);
        EXPECT_EQ(saved.m_arrBarInfo[i].m_bFloating, restored.m_arrBarInfo[i].m_bFloating);
        EXPECT_EQ(saved.m_arrBarInfo[i].m_bVisible, restored.m_arrBarInfo[i].m_bVisible);
    }
}

TEST_F(DockingTest, AStoredDockStateListsEachSideAndFloatingFrameWithTheBarsInIt) {
    CDockState none;
    // A name under which nothing was saved gives FALSE and leaves the list empty.
    EXPECT_FALSE(none.LoadState("Nothing"));
    EXPECT_TRUE(none.m_arrBarInfo.empty());

    LabelBar shown(40, 12), hidden(40, 12), floating(40, 12);
    ASSERT_TRUE(shown.Create(frame.get(), 0xE8D0));
    ASSERT_TRUE(hidden.Create(frame.get(), 0xE8D1));
    ASSERT_TRUE(floating.Create(frame.get(), 0xE8D2));
    frame->DockControlBar(&shown.bar, AFX_IDW_DOCKBAR_BOTTOM, nullptr);
    frame->DockControlBar(&hidden.bar, AFX_IDW_DOCKBAR_BOTTOM, nullptr);
    frame->ShowControlBar(&hidden.bar, FALSE, FALSE);
    frame->FloatControlBar(&floating.bar, CPoint(100, 100), CBRS_ALIGN_TOP);
    frame->SaveBarState("Check");

    CDockState state;
    ASSERT_TRUE(state.LoadState("Check"));
    std::vector<UINT> bottom;
    std::vector<UINT> floatingFrames;
    for (const CControlBarInfo& info : state.m_arrBarInfo) {
        if (info.m_bDockBar && info.m_nBarID == AFX_IDW_DOCKBAR_BOTTOM) {
            bottom = info.m_arrBarID;
        }
        // Floating frames are listed as dock bars too. They share one id, so the floating flag is
        // what tells them from the sides.
        if (info.m_bDockBar && info.m_bFloating) {
            floatingFrames = info.m_arrBarID;
            EXPECT_EQ(info.m_nBarID, AFX_IDW_DOCKBAR_FLOAT);
        }
    }
    // A hidden bar is listed 65536 above its id.
    EXPECT_EQ(bottom, (std::vector<UINT>{0xE8D0, 0, 0x1E8D1, 0}));
    EXPECT_EQ(floatingFrames, std::vector<UINT>{0xE8D2});
}

}  // namespace

namespace {

TEST_F(DockingTest, ABarAndItsFrameMayGoInEitherOrder) {
    {
        LabelBar label(40, 12);
        ASSERT_TRUE(label.Create(frame.get(), 0xE8E0));
        frame->DockControlBar(&label.bar, AFX_IDW_DOCKBAR_TOP, nullptr);
        // The main frame's window goes first, as it does when the program closes.
        frame->DestroyWindow();
        // Destroying the frame's window takes the bar's window with it, while the bar object lives
        // on until the end of the block.
        EXPECT_FALSE(label.bar.IsWindow());
    }
    // The bar object is gone by now, but the frame object still answers, so it must no longer hold
    // a pointer to the bar.
    EXPECT_EQ(frame->GetControlBar(0xE8E0), nullptr);
    frame.reset();

    auto other = MakeFrame(CRect(0, 0, 500, 400));
    LabelBar outliving(40, 12);
    ASSERT_TRUE(outliving.Create(other.get(), 0xE8E1));
    // The opposite order: the whole frame object goes while the bar object remains. The bar has to
    // forget its frame, or its own destruction would reach for a deleted one.
    other.reset();
    EXPECT_EQ(outliving.bar.GetDockingFrame(), nullptr);
}

}  // namespace
