/*
 * Runs COXShortcutBar inside a real frame window and checks how it orders, places, expands and
 * deletes its groups. The fixture makes the frame, a bar of 200 by 400 and three child windows; a
 * test puts children into groups, pumps messages so that layout takes effect, and reads back
 * visibility and rectangles. Groups are referred to by the handle InsertGroup returns, with 0
 * standing for no group.
 */
#include "platform/ui/shortcut_bar.h"

#include <gtest/gtest.h>

#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/user_input.h"
#include "platform/ui/win_app.h"

namespace {

class ShortcutBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 600, 500},
                                   nullptr, 0));
        ASSERT_TRUE(bar.Create(&frame, RECT{0, 0, 200, 400}, 0x1303));
        // The children start with empty rectangles, so a size seen later was given by the bar.
        // They share one id and are told apart by pointer.
        for (CWnd* child : {&first, &second, &third})
            ASSERT_TRUE(
                child->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 0, 0}, &bar, 10001));
        PeekAndPump();
    }

    // Converts from screen to bar coordinates, so the result compares directly with GetCaptionRect
    // and the bar's own size.
    RECT Placed(const CWnd& child) const {
        RECT rect;
        child.GetWindowRect(&rect);
        bar.ScreenToClient(&rect);
        return rect;
    }

    CMDIFrameWnd frame;
    COXShortcutBar bar;
    CWnd first, second, third;
};

TEST_F(ShortcutBarTest, GroupsStandInTheOrderOfTheirKeysWithTheKeysNotShown) {
    // Inserted as C, A, unkeyed and expected as A, C, unkeyed: the text before the backslash sorts
    // the group and is cut from its caption.
    const ShortcutGroup c = bar.InsertGroup({"C\\Height Shading Key", &third, RGB(1, 2, 3)});
    const ShortcutGroup a = bar.InsertGroup({"A\\DTM Surfaces", &first, RGB(1, 2, 3)});
    const ShortcutGroup plain = bar.InsertGroup({"Tools", &second, RGB(1, 2, 3)});
    ASSERT_EQ(bar.GetGroupCount(), 3);
    EXPECT_EQ(bar.GetGroup(0), a);
    EXPECT_EQ(bar.GetGroup(1), c);
    EXPECT_EQ(bar.GetGroup(2), plain);
    EXPECT_EQ(bar.GetGroup(3), 0);
    EXPECT_EQ(bar.GetGroupCaption(a), "DTM Surfaces");
    EXPECT_EQ(bar.GetGroupCaption(plain), "Tools");
    EXPECT_EQ(bar.GetGroupChild(c), &third);
    EXPECT_EQ(bar.InsertGroup({"No child", nullptr, 0}), 0);
}

TEST_F(ShortcutBarTest, TheExpandedGroupsChildFillsTheBarBelowTheCaptionsInsideTheMargin) {
    const ShortcutGroup a = bar.InsertGroup({"A\\One", &first, 0});
    const ShortcutGroup b = bar.InsertGroup({"B\\Two", &second, 0});
    bar.SetGroupMargin(0);
    ASSERT_TRUE(bar.ExpandGroup(b));
    bar.RedrawBar();
    PeekAndPump();
    EXPECT_FALSE(first.IsWindowVisible());
    ASSERT_TRUE(second.IsWindowVisible());
    // Group 1 is the last one, so its caption's bottom is where the child area begins, whichever
    // group is expanded.
    const RECT below = bar.GetCaptionRect(bar.GetGroup(1));
    const RECT placed = Placed(second);
    EXPECT_EQ(placed.left, 0);
    EXPECT_EQ(placed.top, below.bottom);
    EXPECT_EQ(placed.right, 200);
    EXPECT_EQ(placed.bottom, 400);
    // The margin comes off all four sides: 200 - 3 = 197 and 400 - 3 = 397. ExpandGroup alone
    // applies it, without RedrawBar.
    bar.SetGroupMargin(3);
    bar.ExpandGroup(a);
    PeekAndPump();
    EXPECT_FALSE(second.IsWindowVisible());
    const RECT inside = Placed(first);
    EXPECT_EQ(inside.left, 3);
    EXPECT_EQ(inside.top, below.bottom + 3);
    EXPECT_EQ(inside.right, 197);
    EXPECT_EQ(inside.bottom, 397);
    EXPECT_FALSE(bar.ExpandGroup(99));
}

TEST_F(ShortcutBarTest, AClickOnACaptionExpandsItsGroup) {
    const ShortcutGroup a = bar.InsertGroup({"A\\One", &first, 0});
    const ShortcutGroup b = bar.InsertGroup({"B\\Two", &second, 0});
    bar.RedrawBar();
    // Nothing was expanded explicitly; the first group is open by default.
    EXPECT_EQ(bar.GetExpandedGroup(), a);
    const RECT caption = bar.GetCaptionRect(b);
    uiClick(&bar, POINT{20, (caption.top + caption.bottom) / 2});
    PeekAndPump();
    EXPECT_EQ(bar.GetExpandedGroup(), b);
    EXPECT_TRUE(second.IsWindowVisible());
    EXPECT_FALSE(first.IsWindowVisible());
}

TEST_F(ShortcutBarTest, DeletingTheExpandedGroupHidesItsChildAndExpandsTheNext) {
    const ShortcutGroup a = bar.InsertGroup({"A\\One", &first, 0});
    const ShortcutGroup b = bar.InsertGroup({"B\\Two", &second, 0});
    bar.ExpandGroup(a);
    ASSERT_TRUE(bar.DeleteGroup(a));
    PeekAndPump();
    EXPECT_FALSE(first.IsWindowVisible());
    // Deleting a group hides its child but leaves the window alive.
    EXPECT_NE(first.m_hWnd, nullptr);
    EXPECT_EQ(bar.GetExpandedGroup(), b);
    EXPECT_TRUE(second.IsWindowVisible());
    EXPECT_FALSE(bar.DeleteGroup(a));
    ASSERT_TRUE(bar.DeleteGroup(b));
    EXPECT_EQ(bar.GetExpandedGroup(), 0);
    EXPECT_EQ(bar.GetGroupCount(), 0);
}

}  // namespace
