#include <gtest/gtest.h>

#include "cad/base/cad_library.h"
#include "road_view_fixture.h"

namespace {

using RoadZoom = RoadView;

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

struct KeyCase {
    const char* keys;
    char level;
    _bsRECT shown;
};

TEST_F(RoadZoom, ZoomKeysStepThroughTheLevelsAboutTheCursorAndStartAgainPastTheEnds) {
    const KeyCase cases[] = {
        {"d", '6', {85, 175, 60, 0}},
        {"dm", '5', {100, 160, 50, 10}},
        {"mmmm", '1', {122.5, 137.5, 35, 25}},
        // Past '1' the view shown becomes the base: 0.75 of it.
        {"mmmmm", '4', {124.375, 135.625, 33.75, 26.25}},
        {"DDDD", '9', {10, 250, 110, -50}},
        {"DDDDD", '6', {-50, 310, 150, -90}},
    };
    for (const KeyCase& c : cases) {
        CRoadWnd& road = WideRoad();
        road.SetCursorPos(PNT_2D_record{130, 30});
        for (const char* key = c.keys; *key != '\0'; ++key)
            road.OnChar(static_cast<UINT>(*key), 1, 0);
        EXPECT_EQ(road.ZoomLevel(), c.level) << c.keys;
        ExpectView(Shown(), c.shown, c.keys);
        EXPECT_DOUBLE_EQ(road.GetCursorPos().x, 130) << c.keys;
    }
}

class RoadZoomBox : public RoadZoom {
protected:
    void SetUp() override {
        RoadZoom::SetUp();
        WideRoad();  // 5 pixels a unit both ways
        m_road->SetPrompt("Pick a section");
        m_road->ZoomButtonClick();
    }
    // The mouse to a pixel, then the left button pressed there.
    void PressAt(int x, int y) {
        m_road->OnMouseMove(0, CPoint(x, y));
        m_road->OnLButtonDown(0, CPoint(x, y));
    }
};

TEST_F(RoadZoomBox, TwoCornersZoomToTheBoxInTheViewsOwnOrientation) {
    ASSERT_TRUE(m_road->ZoomBoxMode());
    EXPECT_EQ(cadLibrary().prompt, "Enter corner of box (Esc to cancel)");
    m_road->OnMouseMove(0, CPoint(250, 150));
    EXPECT_EQ(m_road->ZoomBox(kZoomLeftDown), 0);  // the first corner
    // Dragged up and to the left: the rubber box follows in not-xor.
    const auto calls = Drawn([&] { m_road->OnMouseMove(0, CPoint(100, 50)); });
    EXPECT_EQ(Only(calls, {"SetROP2"}), std::vector<std::string>(8, "SetROP2(10)"));
    const std::vector<std::string> drawn = Lines(calls);
    ASSERT_EQ(drawn.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(drawn.begin() + 4, drawn.end()),
              (std::vector<std::string>{"MoveTo(250,150) LineTo(250,50)", "MoveTo(100,50) LineTo(250,50)",
                                        "MoveTo(250,150) LineTo(100,150)", "MoveTo(100,50) LineTo(100,150)"}));
    EXPECT_EQ(m_road->ZoomBox(kZoomLeftDown), 1);
    ExpectView(m_road->ZoomBase(), _bsRECT{120, 150, 40, 20});
    ExpectView(Shown(), _bsRECT{120, 150, 40, 20});
    EXPECT_FALSE(m_road->ZoomBoxMode());
    EXPECT_EQ(cadLibrary().prompt, "Pick a section");
}

TEST_F(RoadZoomBox, ABoxWithoutWidthZoomsNothingAndEndsTheMode) {
    PressAt(100, 50);
    PressAt(100, 120);
    ExpectView(Shown(), kWideView);
    ExpectView(m_road->ZoomBase(), kWideView);
    EXPECT_FALSE(m_road->ZoomBoxMode());
    EXPECT_EQ(cadLibrary().prompt, "Pick a section");
}

TEST_F(RoadZoomBox, ARightPressDropsTheBoxButKeepsTheModeForTheNext) {
    PressAt(100, 50);
    m_road->OnMouseMove(0, CPoint(200, 150));
    m_road->OnRButtonDown(0, CPoint(200, 150));
    EXPECT_TRUE(m_road->ZoomBoxMode());
    EXPECT_EQ(cadLibrary().prompt, "Pick a section");
    PressAt(50, 50);
    PressAt(200, 150);
    ExpectView(Shown(), _bsRECT{110, 140, 40, 20});
}

TEST_F(RoadZoomBox, EscapeErasesTheBoxAndEndsTheMode) {
    PressAt(100, 50);
    m_road->OnMouseMove(0, CPoint(200, 150));
    const auto calls = Drawn([&] { m_road->OnChar(27, 1, 0); });
    EXPECT_EQ(Lines(calls).size(), 4u);  // drawn again in not-xor: gone
    EXPECT_FALSE(m_road->ZoomBoxMode());
    ExpectView(Shown(), kWideView);
    // The next box starts from its first corner again.
    m_road->ZoomButtonClick();
    PressAt(50, 50);
    PressAt(200, 150);
    ExpectView(Shown(), _bsRECT{110, 140, 40, 20});
}

}  // namespace
