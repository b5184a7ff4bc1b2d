#include <gtest/gtest.h>

#include "road_view_fixture.h"

namespace {

class RoadZoom : public RoadView {
protected:
    _bsRECT Shown() const {
        _bsRECT shown{};
        m_road->GetViewLimits(shown);
        return shown;
    }
    static void ExpectView(const _bsRECT& view, const _bsRECT& expected, const char* name = "") {
        EXPECT_NEAR(view.left, expected.left, 1e-9) << name;
        EXPECT_NEAR(view.right, expected.right, 1e-9) << name;
        EXPECT_NEAR(view.bottom, expected.bottom, 1e-9) << name;
        EXPECT_NEAR(view.top, expected.top, 1e-9) << name;
    }
};

TEST_F(RoadZoom, PanCentresTheViewOnTheCursorWhichMovesWithIt) {
    CRoadWnd& road = WideRoad();  // the cursor at the upper-left corner (100, 50)
    road.Pan();
    ExpectView(Shown(), _bsRECT{70, 130, 70, 30});
    EXPECT_DOUBLE_EQ(road.GetCursorPos().x, 70);
    EXPECT_DOUBLE_EQ(road.GetCursorPos().y, 70);
    ExpectView(road.ZoomBase(), kWideView);
}

TEST_F(RoadZoom, ZoomingToARectangleCentresTheCursorAndStartsTheZoomLevelsAgain) {
    CRoadWnd& road = WideRoad();
    road.ZoomWindow(_bsRECT{110, 140, 40, 30});  // 30 by 10: the width governs
    ExpectView(Shown(), _bsRECT{110, 140, 45, 25});
    ExpectView(road.ZoomBase(), _bsRECT{110, 140, 40, 30});
    EXPECT_DOUBLE_EQ(road.GetCursorPos().x, 125);
    EXPECT_DOUBLE_EQ(road.GetCursorPos().y, 35);
    EXPECT_EQ(road.ZoomLevel(), '5');
    EXPECT_FALSE(road.ZoomBoxMode());
}

}  // namespace
