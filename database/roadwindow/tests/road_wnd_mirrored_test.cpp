#include <gtest/gtest.h>

#include "road_view_fixture.h"

namespace {

using RoadMirrored = RoadView;

// Right to left and lower level first: a box dragged either way keeps the
// view's own orientation. At ratio 1 the view fills 300 by 200 pixels, 5 a unit.
TEST_F(RoadMirrored, AZoomBoxOnAMirroredViewKeepsItMirrored) {
    const CPoint drags[][2] = {{{100, 50}, {250, 150}}, {{250, 150}, {100, 50}}, {{250, 50}, {100, 150}}};
    for (const auto& drag : drags) {
        CRoadWnd& road = MakeRoad(1, 300, 200);
        const _bsRECT view{160, 100, 10, 50};
        road.InitView(&view, 0, 1);
        road.ZoomButtonClick();
        for (const CPoint& corner : drag) {
            road.OnMouseMove(0, corner);
            road.OnLButtonDown(0, corner);
        }
        // Pixel column 100 is x 140, 250 is 110; row 50 is level 20, 150 is 40.
        ExpectView(road.ZoomBase(), _bsRECT{140, 110, 20, 40});
        ExpectView(Shown(), _bsRECT{140, 110, 20, 40});
    }
}

struct KeySequenceCase {
    const char* keys;
    _bsRECT view;
    int ratio;
    char level;
    _bsRECT shown;
};

// Worked out apart from the window from the zoom factors, the fitting and
// the restart past the last level.
TEST_F(RoadMirrored, ZoomKeysAboutTheCursorKeepEachViewsOrientation) {
    const KeySequenceCase cases[] = {
        {"mmmmmmdd", {100, 160, 50, 10}, 2, '5', {123.5, 138.5, 29.5, 24.5}},
        {"ddddddddddmm", {160, 100, 10, 50}, 3, '5', {611, -349, -79.6666667, 133.666667}},
        {"mdmmmmmmmmmm", {-7, 13, -2, 9}, 1, '3', {130.6875, 131.3125, 26.7916667, 27.2083333}},
    };
    for (const KeySequenceCase& c : cases) {
        CRoadWnd& road = MakeRoad(c.ratio, 300, 200);
        road.InitView(&c.view, 0, 1);
        road.SetCursorPos(PNT_2D_record{131, 27});
        for (const char* key = c.keys; *key != '\0'; ++key)
            road.OnChar(static_cast<UINT>(*key), 1, 0);
        EXPECT_EQ(road.ZoomLevel(), c.level) << c.keys;
        const _bsRECT shown = Shown();
        EXPECT_NEAR(shown.left, c.shown.left, 1e-6) << c.keys;
        EXPECT_NEAR(shown.right, c.shown.right, 1e-6) << c.keys;
        EXPECT_NEAR(shown.bottom, c.shown.bottom, 1e-6) << c.keys;
        EXPECT_NEAR(shown.top, c.shown.top, 1e-6) << c.keys;
    }
}

}  // namespace
