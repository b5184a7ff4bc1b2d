/*
 * Checks how the road window starts, fits, clears and repaints its view, and how its dialogs
 * change the limits and the exaggeration. Hooks write into vectors at file level, which the tests
 * empty before the step they watch. Dialogs take queued answers, so an answer is queued before the
 * call that opens the dialog. Views are compared at three stages: the full view, the zoom base,
 * and the part shown after fitting to the client area.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "road_view_fixture.h"

namespace {

std::vector<int> kinds;
// The hook is a plain function with no object to write to, which is why the kinds are kept at file
// level.
void RecordKind(EVENT* event) {
    kinds.push_back(event->kind);
}

class RoadViewOps : public RoadView {
protected:
    // The vector outlives a single test, so kinds left by an earlier one are dropped here.
    void SetUp() override {
        RoadView::SetUp();
        kinds.clear();
    }
    // Runs the paint the window waits for, if any.
    void Paint() {
        // UpdateWindow paints at once if part of the window is invalid and does nothing otherwise,
        // so calling it twice does not add an event.
        m_road->UpdateWindow();
        PeekAndPump();
    }
};

// The first paint runs before any view is started and sends nothing. Starting the view and
// refreshing it before one Paint gives a single event, and after the view is ended the list stays
// at that one.
TEST_F(RoadViewOps, APaintSendsTheHookItsEventOnlyWhileTheWindowIsActive) {
    CRoadWnd& road = MakeRoad(1, 300, 200);
    road.SetHookFunc(RecordKind);
    road.Invalidate(TRUE);
    Paint();
    EXPECT_TRUE(kinds.empty());
    const _bsRECT view{100, 160, 50, 10};
    road.InitView(&view, 0, 1);
    road.Refresh();
    Paint();
    EXPECT_EQ(kinds, std::vector<int>{kRoadPaint});
    road.InitView(nullptr, 0, 0);
    road.Refresh();  // nothing to repaint on an inactive window
    road.Invalidate(TRUE);
    Paint();
    EXPECT_EQ(kinds, std::vector<int>{kRoadPaint});
}

TEST_F(RoadViewOps, ASizeChangeFitsTheZoomBaseToTheNewClientAreaAndRepaints) {
    CRoadWnd& road = WideRoad();
    road.SetHookFunc(RecordKind);
    // The paint left over from the start is run and forgotten, so the event checked below comes
    // from the new size.
    Paint();
    kinds.clear();
    RECT outer{};
    road.GetWindowRect(&outer);
    // The client area grows from 200 to 400 pixels high. At 300 / 60 = 5 pixels a unit it holds 80
    // levels, 40 either side of the middle level 30.
    road.MoveWindow(0, 0, outer.right - outer.left, outer.bottom - outer.top + 200);
    // Twice as high: the width governs and the levels spread about their middle.
    ExpectView(Shown(), _bsRECT{100, 160, 70, -10});
    Paint();
    EXPECT_EQ(kinds, std::vector<int>{kRoadPaint});
}

// The box is 30 by 20 on 300 by 200 pixels, so it is shown without widening. Redraw then resets
// the part shown, the zoom base and the zoom level together.
TEST_F(RoadViewOps, RedrawGoesBackToTheFullViewAndRepaints) {
    CRoadWnd& road = MakeRoad(1, 300, 200);
    const _bsRECT view{100, 160, 50, 10};
    road.InitView(&view, 1, 1);
    road.ZoomWindow(_bsRECT{120, 150, 40, 20});
    ExpectView(Shown(), _bsRECT{120, 150, 40, 20});
    road.SetHookFunc(RecordKind);
    road.Redraw();
    ExpectView(Shown(), view);
    ExpectView(road.ZoomBase(), view);
    EXPECT_EQ(road.ZoomLevel(), '5');
    Paint();
    EXPECT_EQ(kinds, std::vector<int>{kRoadPaint});
}

// Pixel (70, 30) lies on the line drawn, so it shows whether the clear really reached the window.
// The grid is drawn by ClearView itself, after a single fill.
TEST_F(RoadViewOps, ClearingTheViewLeavesWhiteAndTheGridWhenShown) {
    CRoadWnd& road = SquareRoad();
    Paint();
    road.DrawLine(3, 5, CPoint(0, 30), CPoint(200, 30), PS_SOLID);
    ASSERT_NE(Cad().gsGetPenColor(3), RGB(255, 255, 255));
    EXPECT_EQ(ShownAt(70, 30), Cad().gsGetPenColor(3));
    road.ClearView();
    EXPECT_EQ(ShownAt(70, 30), RGB(255, 255, 255));

    EXPECT_TRUE(Lines(Drawn([&] { road.ClearView(); })).empty());
    uiQueueAnswer(IDOK);
    road.GridButtonClick();
    const auto calls = Drawn([&] { road.ClearView(); });
    EXPECT_EQ(Only(calls, {"FillRect"}).size(), 1u);
    EXPECT_EQ(Lines(calls).size(), 15u);
}

// The fourth argument of InitView, given as false, leaves out the clear that a start otherwise
// makes. The grid has to be on, since its lines make a clear in one scale differ from a clear in
// another.
TEST_F(RoadViewOps, APictureThatClearsTheWindowItselfDrawsWhatAClearedViewStartWouldLeave) {
    CRoadWnd& road = SquareRoad();
    uiQueueAnswer(IDOK);
    road.GridButtonClick();  // each clear draws the grid in the scale of its moment
    const _bsRECT square{-25, 25, 25, -25}, wider{-60, 60, 40, -40};
    const auto cleared = Drawn([&] {
        road.InitView(&wider, 0, 1);
        road.ClearView();
    });
    // Back to the first scale, so that both recordings start from the same state.
    road.InitView(&square, 0, 1);
    const auto picture = Drawn([&] {
        road.InitView(&wider, 0, 1, false);
        road.ClearView();
    });
    // The start cleared once in the old scale, then the picture's own clear.
    ASSERT_EQ(Only(cleared, {"FillRect"}).size(), 2u);
    // The search runs backwards, and base() points one past the element found, so the 1 taken off
    // leads to the last FillRect itself.
    const auto lastClear = std::find_if(cleared.rbegin(), cleared.rend(), [](const std::string& call) {
                               return call.rfind("FillRect", 0) == 0;
                           }).base() - 1;
    EXPECT_EQ(picture, std::vector<std::string>(lastClear, cleared.end()));
}

// Cancelling ends even a view that was active: the second call leaves the window inactive although
// the first one had started it.
TEST_F(RoadViewOps, UserInitStartsTheViewOnTheEnteredLimitsOrLeavesTheWindowInactive) {
    CRoadWnd& road = MakeRoad(1, 300, 200);
    uiQueueAnswer(IDOK, "type 9025 60");  // a higher top
    road.UserInit(100, 160, 50, 20, 1);
    ASSERT_TRUE(road.IsActive());
    ExpectView(road.FullView(), _bsRECT{100, 160, 60, 20});
    EXPECT_DOUBLE_EQ(road.GetCursorPos().x, 0);  // not placed
    uiQueueAnswer(IDCANCEL);
    road.UserInit(100, 160, 50, 20, 1);
    EXPECT_FALSE(road.IsActive());
}

// The left offset is saved without its sign: "12.5,30" is offered as -12.5 to 30, and an entered
// -20.25 is stored as 20.250. Levels go to the full view only, and cancelling changes nothing.
TEST_F(RoadViewOps, AlteredViewLimitsBecomeTheFullViewAndTheSavedOffsets) {
    CRoadWnd& road = MakeRoad(1, 300, 200);
    const _bsRECT view{-5, 5, 50, 10};
    road.InitView(&view, 1, 1);
    coreSetJobDefault("Section", "Offsets", "12.5,30");
    uiQueueAnswer(IDOK);  // as shown: the saved offsets across, the full view's levels
    road.SetViewLimits();
    ExpectView(road.FullView(), _bsRECT{-12.5, 30, 50, 10});
    uiQueueAnswer(IDOK, "type 9026 -20.25; type 9028 0");
    road.SetViewLimits();
    ExpectView(road.FullView(), _bsRECT{-20.25, 30, 50, 0});
    char offsets[64] = {};
    coreGetJobDefault("Section", "Offsets", "", offsets, sizeof offsets);
    EXPECT_STREQ(offsets, "20.250,30.000");
    EXPECT_TRUE(road.IsActive());
    uiQueueAnswer(IDCANCEL);
    road.SetViewLimits();
    ExpectView(road.FullView(), _bsRECT{-20.25, 30, 50, 0});
}

}  // namespace

namespace {

// Only the exaggeration changes: the full view and the zoom base stay, and the part shown is
// fitted again from the zoom base.
TEST_F(RoadViewOps, ANewExaggerationIsSavedUnderTheViewsKeyAndKeepsThePartShown) {
    CRoadWnd& road = WideRoad();
    road.SetRatio("Pipe", 0);  // pipes keep theirs under VerRatio
    road.ZoomWindow(_bsRECT{110, 140, 40, 30});
    uiQueueAnswer(IDOK, "type 9039 2");
    road.ScaleButtonClick();
    EXPECT_EQ(road.Ratio(), 2);
    EXPECT_EQ(coreGetDefaultInt("Vazuv", "VerRatio", 0), 2);
    ExpectView(road.FullView(), kWideView);
    ExpectView(road.ZoomBase(), _bsRECT{110, 140, 40, 30});
    // 30 across at ratio 2 in a 3 by 2 client: 10 levels, the box itself.
    ExpectView(Shown(), _bsRECT{110, 140, 40, 30});

    uiQueueAnswer(IDCANCEL);
    road.ScaleButtonClick();
    EXPECT_EQ(road.Ratio(), 2);
    ExpectView(Shown(), _bsRECT{110, 140, 40, 30});
}

// On an inactive window the new ratio is still taken. In layout mode the button opens no dialog,
// so the record of the first click remains the only one.
TEST_F(RoadViewOps, TheExaggerationButtonDoesNothingInLayoutModeAndStartsNoViewOnAnInactiveWindow) {
    CRoadWnd& road = MakeRoad(1, 300, 200);
    uiQueueAnswer(IDOK, "type 9039 3");
    road.ScaleButtonClick();
    EXPECT_EQ(road.Ratio(), 3);
    EXPECT_FALSE(road.IsActive());
    road.SetLayout(1);
    road.ScaleButtonClick();
    EXPECT_EQ(uiModalRecords().size(), 1u);
}

}  // namespace

namespace {

std::vector<std::pair<int, std::string>> texts;
void RecordText(int code, const char* text) {
    texts.emplace_back(code, text);
}

// The grade and the active text are set before the hook is, so the recorded texts come from the
// view start alone. SetUp does not empty this vector, so the test does.
TEST_F(RoadViewOps, AViewStartEmptiesTheFourTextsAndReleasesTheFixedGrade) {
    CRoadWnd& road = WideRoad();
    road.FixGrade(PNT_2D_record{120, 30}, 0.05);
    road.SetActive("Layer 3");
    texts.clear();
    road.MessageHook(RecordText);
    road.InitView(&kWideView, 0, 0);
    road.MessageHook(nullptr);
    EXPECT_FALSE(road.FixedGrade());
    for (int code : {CRoadWnd::kStatusMessage, CRoadWnd::kCoordsMessage, CRoadWnd::kSnapMessage,
                     CRoadWnd::kActiveMessage})
        EXPECT_NE(std::find(texts.begin(), texts.end(), std::make_pair(code, std::string())), texts.end()) << code;
    // The search above finds one empty text for each code; this makes sure that no other text was
    // sent along with them.
    for (const auto& [code, text] : texts)
        EXPECT_EQ(text, "") << code;
}

}  // namespace
