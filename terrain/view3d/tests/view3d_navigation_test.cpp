// Mouse drags across the 3D view turn and pan its camera settings.
#include <gtest/gtest.h>

#include "view_navigation.h"

TEST(View3DNavigation, LeftDragTurnsAndWrapsTheRotation) {
    struct Case {
        int rotation, dx, expected;
    } cases[] = {
        {0, 200, 180},   // half of a 400-pixel width: half a turn
        {200, 200, 20},  // 380 is stored as 20
        {180, 200, 0},   // exactly 360 stores 0
        {10, -40, 334},  // -26 gets 360 added
        {0, 1, 0},       // 0.9 degree truncates to nothing
        {0, -3, 358},    // -2.7 truncates toward zero to -2
    };
    for (const Case& c : cases) {
        ViewParams view;
        view.rotation = c.rotation;
        view.inclination = 30;
        ViewTurnByDrag(view, c.dx, 0, 400, 300);
        EXPECT_EQ(view.rotation, c.expected) << c.rotation << " + " << c.dx;
        EXPECT_EQ(view.inclination, 30);
    }
}

TEST(View3DNavigation, LeftDragTiltStaysBetweenLevelAndStraightDown) {
    struct Case {
        int inclination, dy, expected;
    } cases[] = {
        {30, 100, 60},               // a third of a 300-pixel height: 30 degrees
        {80, 100, 90},               // clamped at 90
        {10, -100, 0},               // clamped at 0
        {45, -301, 0}, {45, 2, 45},  // 0.6 degree truncates
    };
    for (const Case& c : cases) {
        ViewParams view;
        view.inclination = c.inclination;
        ViewTurnByDrag(view, 0, c.dy, 400, 300);
        EXPECT_EQ(view.inclination, c.expected) << c.inclination << " + " << c.dy;
        EXPECT_EQ(view.rotation, 0);
    }
}

TEST(View3DNavigation, RightDragPansAndHoldsTheEyeWithinOne) {
    ViewParams view;
    view.eyeX = 0.25;
    view.eyeY = 0.5;
    ViewPanByDrag(view, 100, 75, 400, 300);
    EXPECT_DOUBLE_EQ(view.eyeX, 0.5);
    EXPECT_DOUBLE_EQ(view.eyeY, 0.25);         // a drag down moves the eye down
    ViewPanByDrag(view, 400, -600, 400, 300);  // the full width: +1, clamped
    EXPECT_DOUBLE_EQ(view.eyeX, 1);
    EXPECT_DOUBLE_EQ(view.eyeY, 1);
    ViewPanByDrag(view, -1200, 900, 400, 300);
    EXPECT_DOUBLE_EQ(view.eyeX, -1);
    EXPECT_DOUBLE_EQ(view.eyeY, -1);
}
