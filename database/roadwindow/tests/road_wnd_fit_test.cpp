/*
 * Checks how the road window fits a requested view to its client area and turns user coordinates
 * into pixels and back. The tests get a window from the shared fixture, start a view with InitView
 * and read back the limits, cursor and zoom state that result. The point conversions rest on the
 * scale that this fit sets.
 */
#include <gtest/gtest.h>

#include "road_view_fixture.h"

namespace {

using RoadFit = RoadView;

// Both rectangles list left, right, the level at the upper edge and the level at the lower edge;
// the last one is read back as top.
struct FitCase {
    const char* name;
    int ratio;
    int heightPerWidth;  // the client area's height in inches over its width
    _bsRECT given;
    _bsRECT shown;
};

// Pixels per inch are the same across and down here, so a client area of
// 200 by 400 pixels is twice as high as wide in inches (s = 2).
TEST_F(RoadFit, AViewIsFittedAboutItsCentreOnItsGoverningAxis) {
    // The shown width is the larger of the given width and the given height over s; the shown
    // height is that width times s over the ratio. For levels 150 to 50 at ratio 2, 100 / 2 = 50
    // beats 20, so the height is 50 * 2 / 2 = 50: 125 to 75 about 100.
    const FitCase cases[] = {
        {"width governs, ratio 2", 2, 2, {-10, 10, 105, 95}, {-10, 10, 110, 90}},
        {"width governs, ratio 1", 1, 2, {-10, 10, 105, 95}, {-10, 10, 120, 80}},
        {"height governs, ratio 1", 1, 2, {-10, 10, 150, 50}, {-25, 25, 150, 50}},
        {"height governs, ratio 2", 2, 2, {-10, 10, 150, 50}, {-25, 25, 125, 75}},
        {"lower level first: mirrored", 2, 2, {-10, 10, 95, 105}, {-10, 10, 90, 110}},
        {"right to left: mirrored", 2, 2, {10, -10, 105, 95}, {10, -10, 110, 90}},
        {"no width: taken as 1", 1, 2, {5, 5, 101, 99}, {4.5, 5.5, 101, 99}},
        {"a square client, ratio 3", 3, 1, {0, 30, 20, 0}, {0, 30, 15, 5}},
    };
    for (const FitCase& c : cases) {
        CRoadWnd& road = MakeRoad(c.ratio, 200, 200 * c.heightPerWidth);
        ASSERT_EQ(PixelsPerInch().first, PixelsPerInch().second);
        road.InitView(&c.given, 0, 1);
        ExpectView(Shown(), c.shown, c.name);
    }
}

TEST_F(RoadFit, AtRatio1AViewOfTheWindowsOwnAspectFillsTheClientArea) {
    CRoadWnd& road = WideRoad();
    EXPECT_EQ(road.UserWindow(100, 50), CPoint(0, 0));
    EXPECT_EQ(road.UserWindow(160, 10), CPoint(300, 200));
    EXPECT_EQ(road.UserWindow(130, 30), CPoint(150, 100));
    // Toward zero, on both sides of the origin.
    EXPECT_EQ(road.UserWindow(99.9, 50.1), CPoint(0, 0));
    // At 5 pixels a unit these are -1.5 and -2.5; rounding down would give -2 and -3.
    EXPECT_EQ(road.UserWindow(99.7, 50.5), CPoint(-1, -2));
    const PNT_2D_record corner = road.WindowUser(300, 200);
    EXPECT_DOUBLE_EQ(corner.x, 160);
    EXPECT_DOUBLE_EQ(corner.y, 10);
}

// 1e12 units are 5e12 pixels here, beyond int's range, so the result must be held on the point's
// side rather than wrap.
TEST_F(RoadFit, APointFarOutsideTheViewStaysOnItsOwnSide) {
    CRoadWnd& road = WideRoad();
    const CPoint right = road.UserWindow(1e12, 30);
    const CPoint below = road.UserWindow(130, -1e12);
    EXPECT_GT(right.x, 300);
    EXPECT_GT(below.y, 200);
    EXPECT_LT(road.UserWindow(-1e12, 30).x, 0);
    // And on the printer.
    CRecordingDC printer(1000, 800);
    road.StartPrint(&printer, RECT{0, 0, 600, 400});
    EXPECT_GT(road.UserPrinter(1e12, 30).x, 600);
    EXPECT_GT(road.UserPrinter(130, -1e12).y, 400);
    road.EndPrint();
}

TEST_F(RoadFit, AViewStartResetsTheZoomAndPlacesTheCursorOnlyWhenAsked) {
    CRoadWnd& road = MakeRoad(1, 300, 200);
    ASSERT_FALSE(road.IsActive());
    EXPECT_TRUE(road.GetBusyInit());
    const _bsRECT view{100, 160, 50, 10};
    road.InitView(&view, 1, 1);
    EXPECT_TRUE(road.IsActive());
    EXPECT_FALSE(road.GetBusyInit());
    EXPECT_EQ(road.ZoomLevel(), '5');
    EXPECT_DOUBLE_EQ(road.ZoomFactor(), 1.0);
    EXPECT_DOUBLE_EQ(road.GetCursorPos().x, 100);
    EXPECT_DOUBLE_EQ(road.GetCursorPos().y, 50);
    EXPECT_DOUBLE_EQ(road.ZoomBase().left, 100);
    EXPECT_DOUBLE_EQ(road.FullView().top, 10);

    const _bsRECT other{0, 30, 20, 0};
    // A last argument of 0 leaves the cursor alone, even outside the new view.
    road.InitView(&other, 0, 0);
    EXPECT_DOUBLE_EQ(road.GetCursorPos().x, 100);  // kept
    EXPECT_DOUBLE_EQ(road.FullView().right, 30);

    // A null view ends the busy state without making the window active.
    road.InitView(nullptr, 1, 1);
    EXPECT_FALSE(road.IsActive());
    EXPECT_FALSE(road.GetBusyInit());
}

}  // namespace
