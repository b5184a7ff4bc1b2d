/*
 * Checks window rectangles, saved placements and screen metrics against each other and against
 * Qt's own geometry, then how a dialog's tree control is subclassed. The placement tests build
 * real frames, move or maximise them, and read the rectangle back through GetWindowRect. The tree
 * test needs the dialog created first, since SubclassDlgItem attaches to a control that is already
 * there, and then sends a Qt event to see it come back as a WM_NOTIFY code.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTreeWidget>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/wnd.h"
#include "window_impl.h"

namespace {

// Turns the out-parameter of GetWindowRect into a value, so that a whole rectangle can be compared
// in one expectation.
CRect WindowRectOf(const CWnd& wnd) {
    RECT r{};
    wnd.GetWindowRect(&r);
    return CRect(r);
}

TEST(WindowPlacement, MoveWindowAndGetWindowRectSpeakOfTheSameRectangle) {
    CWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, "Frame", WS_OVERLAPPEDWINDOW, RECT{0, 0, 300, 200}, nullptr, 0));
    frame.ShowWindow(SW_SHOW);
    frame.MoveWindow(40, 50, 320, 240);
    // MoveWindow takes a width and height, CRect takes edges: 40 + 320 = 360 and 50 + 240 = 290.
    EXPECT_EQ(WindowRectOf(frame), CRect(40, 50, 360, 290));

    // A child moves in its parent's client coordinates; its window rectangle is on the screen.
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "Child", WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}, &frame, 7));
    child.MoveWindow(10, 20, 100, 60);
    POINT origin{0, 0};
    frame.ClientToScreen(&origin);
    // The frame's client origin on the screen is added to the child's position, and the size to
    // that: 10 + 100 = 110, 20 + 60 = 80.
    EXPECT_EQ(WindowRectOf(child), CRect(origin.x + 10, origin.y + 20, origin.x + 110, origin.y + 80));
}

TEST(WindowPlacement, PlacementKeepsTheNormalRectangleThroughMaximising) {
    CWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, "Frame", WS_OVERLAPPEDWINDOW, RECT{0, 0, 300, 200}, nullptr, 0));
    WINDOWPLACEMENT placement;
    placement.showCmd = SW_SHOWMAXIMIZED;
    placement.rcNormalPosition = RECT{30, 40, 430, 340};
    ASSERT_TRUE(frame.SetWindowPlacement(&placement));
    EXPECT_TRUE(frame.IsZoomed());
    EXPECT_FALSE(frame.IsIconic());
    EXPECT_TRUE(frame.IsWindowVisible());

    // A second structure, so that the values compared can't be left over from the one passed in.
    WINDOWPLACEMENT read;
    ASSERT_TRUE(frame.GetWindowPlacement(&read));
    EXPECT_EQ(read.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    EXPECT_EQ(CRect(read.rcNormalPosition), CRect(30, 40, 430, 340));

    frame.ShowWindow(SW_RESTORE);
    EXPECT_FALSE(frame.IsZoomed());
    // Restoring goes back to the normal rectangle from the placement, not to the 300 by 200 the
    // frame was created with.
    EXPECT_EQ(WindowRectOf(frame), CRect(30, 40, 430, 340));
}

TEST(WindowPlacement, ScreenSizeIsThePrimaryScreens) {
    CWnd frame;  // makes the application
    ASSERT_TRUE(frame.Create(nullptr, "Frame", WS_OVERLAPPEDWINDOW, RECT{0, 0, 30, 20}, nullptr, 0));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), screen.width());
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), screen.height());
    EXPECT_GT(GetSystemMetrics(SM_CXSCREEN), 1);
}

const DlgTemplate kTree{
    600,
    "Strings",
    {
        {200, DlgKind::TreeView, nullptr, nullptr},
    },
};

// Notes its set-up hook and what it hears.
class NotedTree : public CTreeCtrl {
public:
    int preSubclassed = 0;
    std::vector<UINT> notified;
    void PreSubclassWindow() override { ++preSubclassed; }
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        if (message == WM_NOTIFY) {
            notified.push_back(reinterpret_cast<const NMHDR*>(lParam)->code);
        }
        // The base class still gets each notification after it is noted, so noting doesn't change
        // what the tree does.
        return CTreeCtrl::OnChildNotify(message, wParam, lParam, result);
    }
};

TEST(Controls, SubclassingCallsTheSetUpHookAndTreesTellOfRightClicks) {
    CDialog dialog(kTree);
    ASSERT_TRUE(dialog.Create());
    NotedTree tree;
    ASSERT_TRUE(tree.SubclassDlgItem(200, &dialog));
    EXPECT_EQ(tree.preSubclassed, 1);

    auto* view = qobject_cast<QTreeWidget*>(tree.Data().widget.data());
    ASSERT_NE(view, nullptr);
    // The event goes to the viewport because that inner widget is where a Qt item view takes its
    // mouse input.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                            view->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(view->viewport(), &click);
    EXPECT_EQ(tree.notified, std::vector<UINT>{NM_RCLICK});

    // The client area is inside the tree's border.
    RECT client;
    tree.GetClientRect(&client);
    EXPECT_EQ(client.right, view->viewport()->width());
    EXPECT_LT(client.right, view->width());
}

}  // namespace
