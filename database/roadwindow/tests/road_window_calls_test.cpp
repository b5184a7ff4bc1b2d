/*
 * Exercises the free functions through which another library drives the road window, both with a
 * window to act on and without one. A view start, by limits, by dialog or as a plan, makes the
 * window available; the later calls take no window argument and work on the one dbfRoadWnd
 * returns. Effects are read back as view limits, pixels, window state or events in
 * RoadHookRecorder, whose list is emptied just before the step under test because a view start can
 * add to it.
 */
#include "database/roadwindow/road_window_calls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/defaults.h"
#include "database/points/database_app.h"
#include "database/roadwindow/road_frame.h"
#include "database/roadwindow/road_window.h"
#include "database_fixture.h"
#include "platform/gdi/dc.h"
#include "platform/ui/shortcut_bar.h"
#include "road_hook_recorder.h"

namespace {

class RoadWindowCalls : public DatabaseTest {
protected:
    // The bar is a member of the fixture, so tests can compare its address with what
    // dbfRoadGetLegendBarPtr returns; null reports that it could not be created.
    COXShortcutBar* MakeLegendBar(CMDIFrameWnd& frame) override {
        return m_legends.Create(&frame, RECT{0, 0, 220, 700}, 0x1303) ? &m_legends : nullptr;
    }
    void TearDown() override {
        coreSetDefaultInt("Global", "RoadWindow", 0);
        DatabaseTest::TearDown();
    }
    // Edges do not count as covered. In a view of -20, 20, 110, 90 the point (0, 100) is inside,
    // since 90 < 100 < 110.
    static bool Covers(const _bsRECT& view, double x, double y) {
        // Levels run from the fourth member at the lower edge to the third at the upper.
        return view.left < x && x < view.right && view.top < y && y < view.bottom;
    }

    COXShortcutBar m_legends;
    RoadHookRecorder m_hook;
};

TEST_F(RoadWindowCalls, APlanIsShownAtTrueScaleWhateverTheSectionsExaggeration) {
    // A section would be drawn with this ratio; the plan has to report 1 in spite of it.
    coreSetDefaultInt("Vazuv", "Ratio", 3);
    _bsRECT plan{1000.0, 1400.0, 2300.0, 2000.0};
    ASSERT_EQ(dbfRoadLayoutInit(&plan, &RoadHookRecorder::Hook, SW_HIDE), 1);
    EXPECT_EQ(dbfRoadWnd()->Ratio(), 1);
    // Equal lengths across and up cover equal numbers of pixels.
    const CPoint origin = dbfRoadWindowCoords(1200.0, 2150.0);
    const CPoint across = dbfRoadWindowCoords(1250.0, 2150.0);
    const CPoint up = dbfRoadWindowCoords(1200.0, 2200.0);
    // Both steps are 50 units long, so equal pixel distances mean one scale for both axes; one
    // pixel is left for rounding.
    EXPECT_NEAR(std::abs(across.x - origin.x), std::abs(up.y - origin.y), 1);
    // Rules out two zero distances, which would also count as equal.
    EXPECT_GT(std::abs(across.x - origin.x), 10);

    // A section view afterwards takes the exaggeration again.
    _bsRECT section{-20.0, 20.0, 110.0, 90.0};
    ASSERT_EQ(dbfRoadInitView(&section, 0, &RoadHookRecorder::Hook, "Ratio", 1, SW_HIDE), 1);
    EXPECT_EQ(dbfRoadWnd()->Ratio(), 3);
    // The setting is program-wide, so it is not left at this test's 3.
    coreSetDefaultInt("Vazuv", "Ratio", 2);
}

TEST_F(RoadWindowCalls, AViewStartWithoutARectangleOnlySwapsTheHook) {
    _bsRECT section{-20.0, 20.0, 110.0, 90.0};
    ASSERT_EQ(dbfRoadInitView(&section, 0, &RoadHookRecorder::Hook, "Ratio", 1, SW_HIDE), 1);
    _bsRECT before{};
    dbfRoadGetViewLimits(before);
    RoadHookRecorder::Events().clear();

    ASSERT_EQ(dbfRoadInitView(nullptr, 0, nullptr, "Ratio", 1, SW_HIDE), 1);
    // The recorder was the hook until this call, so it is the one told of the replacement; the
    // view's limits and active state stay.
    EXPECT_EQ(RoadHookRecorder::Kinds(), std::vector<int>{kRoadHookReplaced});
    _bsRECT after{};
    dbfRoadGetViewLimits(after);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.right, before.right);
    EXPECT_EQ(after.bottom, before.bottom);
    EXPECT_EQ(after.top, before.top);
    EXPECT_TRUE(dbfRoadWnd()->IsActive());
}

TEST_F(RoadWindowCalls, WithoutARoadWindowTheCallsAnswerAsIfThereWereNone) {
    ASSERT_EQ(dbfRoadWnd(), nullptr);
    EXPECT_EQ(dbfIsRoadBusyInit(), 1);
    const CPoint pixel = dbfRoadWindowCoords(12.0, 34.0);
    EXPECT_EQ(pixel.x, 0);
    EXPECT_EQ(pixel.y, 0);
    // Calls that fill a caller's record must leave it untouched without a window, so it starts
    // with values that would show a change.
    _bsRECT limits{1.0, 2.0, 3.0, 4.0};
    dbfRoadGetViewLimits(limits);
    EXPECT_EQ(limits.left, 1.0);
    EXPECT_EQ(limits.top, 4.0);
    PNT_2D_record cursor{5.0, 6.0};
    dbfRoadGetCursorPos(cursor);
    EXPECT_EQ(cursor.x, 5.0);
    EXPECT_EQ(cursor.y, 6.0);
    SInfoBarData data;
    // These calls have no result to check: they have to return, and none may bring a window into
    // being, as the check after them confirms.
    dbfUpdateVerInfoBar(&data);
    dbfRoadEnableButtons();
    dbfRoadRedraw();
    dbfRoadPan(PNT_2D_record{1.0, 2.0});
    dbfRoadSetFocus();
    dbfCloseRoadWindow();
    EXPECT_EQ(dbfRoadWnd(), nullptr);
    EXPECT_EQ(dbfRoadGetLegendBarPtr(), &m_legends);
}

TEST_F(RoadWindowCalls, AViewStartBringsAMinimisedFrameBack) {
    _bsRECT section{-20.0, 20.0, 110.0, 90.0};
    ASSERT_EQ(dbfRoadInitView(&section, 0, &RoadHookRecorder::Hook, "Ratio", 1, SW_HIDE), 1);
    CWnd* frame = dbfRoadWnd()->GetParent();
    frame->ShowWindow(SW_MINIMIZE);
    PeekAndPump();
    ASSERT_TRUE(frame->IsIconic());
    ASSERT_EQ(dbfRoadInitView(&section, 0, &RoadHookRecorder::Hook, "Ratio", 1, SW_SHOW), 1);
    EXPECT_FALSE(frame->IsIconic());
    // Started with SW_SHOW, the view also makes its frame the active child and shows the
    // information bar.
    EXPECT_EQ(Frame().MDIGetActive(), frame);
    EXPECT_NE(dynamic_cast<CRoadFrame*>(frame)->InfoBar().GetStyle() & WS_VISIBLE, 0u);
}

// The road library's side: it knows nothing of the window's classes.
TEST_F(RoadWindowCalls, AnotherLibraryDrivesTheWindowThroughTheCallsAlone) {
    _bsRECT section{-20.0, 20.0, 110.0, 90.0};
    ASSERT_EQ(dbfRoadInitView(&section, 0, &RoadHookRecorder::Hook, "Ratio", 1, SW_HIDE), 1);
    EXPECT_EQ(dbfIsRoadBusyInit(), 0);
    _bsRECT view{};
    dbfRoadGetViewLimits(view);
    EXPECT_TRUE(Covers(view, 0.0, 100.0));

    // Limits asked of the user (OK on the dialog as it comes).
    uiQueueAnswer(IDOK);
    // The arguments run left, right, upper level, lower level, so the middle of the limits is
    // (200, 50).
    ASSERT_EQ(dbfRoadUserInit(100.0, 300.0, 60.0, 40.0, 0, &RoadHookRecorder::Hook, SW_HIDE), 1);
    dbfRoadGetViewLimits(view);
    EXPECT_TRUE(Covers(view, 200.0, 50.0));
    // The earlier section's middle has to be out of view: the limits are replaced, not widened.
    EXPECT_FALSE(Covers(view, 0.0, 100.0));

    _bsRECT plan{1000.0, 1400.0, 2300.0, 2000.0};
    ASSERT_EQ(dbfRoadLayoutInit(&plan, &RoadHookRecorder::Hook, SW_HIDE), 1);
    EXPECT_EQ(dbfRoadWnd()->GetLayout(), 1);
    dbfRoadGetViewLimits(view);
    EXPECT_TRUE(Covers(view, 1200.0, 2150.0));
    // The window's pixel of a world point lies in its client area.
    RECT client{};
    dbfRoadWnd()->GetClientRect(&client);
    const CPoint centre = dbfRoadWindowCoords(1200.0, 2150.0);
    EXPECT_TRUE(centre.x > client.left && centre.x < client.right && centre.y > client.top &&
                centre.y < client.bottom);

    // Drawing: the window asks its hook to paint.
    RoadHookRecorder::Events().clear();
    dbfRoadRedraw();
    PeekAndPump();
    const std::vector<int> kinds = RoadHookRecorder::Kinds();
    // The kind is searched for, not compared with the whole list, as other events may arrive while
    // messages are pumped.
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), kRoadPaint), kinds.end());

    EXPECT_EQ(dbfRoadGetLegendBarPtr(), &m_legends);
    dbfRoadSetSecLegend();

    CDC printer;
    printer.CreateCompatibleDC(nullptr);
    // The window keeps the address of the device context until printing stops, so the context must
    // live at least that long.
    dbfRoadStartPrinting(&printer, RECT{0, 0, 3000, 2000});
    EXPECT_EQ(dbfRoadWnd()->Printer(), &printer);
    dbfRoadStopPrinting();
    EXPECT_EQ(dbfRoadWnd()->Printer(), nullptr);

    RoadHookRecorder::Events().clear();
    dbfCloseRoadWindow();
    EXPECT_EQ(RoadHookRecorder::Kinds(), std::vector<int>{kRoadClosed});
    EXPECT_EQ(dbfRoadWnd(), nullptr);
    EXPECT_EQ(dbfIsRoadBusyInit(), 1);
}

TEST_F(RoadWindowCalls, APermanentRoadWindowStaysEmptyAndHooklessAfterItsViewAndIsUsedAgain) {
    coreSetDefaultInt("Global", "RoadWindow", 1);
    _bsRECT section{-20.0, 20.0, 110.0, 90.0};
    ASSERT_EQ(dbfRoadInitView(&section, 0, &RoadHookRecorder::Hook, "Ratio", 1, SW_SHOW), 1);
    CRoadWnd* road = dbfRoadWnd();
    auto* frame = dynamic_cast<CRoadFrame*>(road->GetParent());
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(frame->InfoBar().GetStyle() & WS_VISIBLE, 0u);
    // Gives the close below a prompt to clear.
    dbfRoadDisplayPrompt(const_cast<char*>("Pick a point"));

    RoadHookRecorder::Events().clear();
    dbfCloseRoadWindow();
    EXPECT_EQ(RoadHookRecorder::Kinds(), std::vector<int>{kRoadClosed});
    ASSERT_EQ(dbfRoadWnd(), road);
    EXPECT_STREQ(road->SavedPrompt(), "");
    EXPECT_EQ(road->GetLayout(), 0);
    EXPECT_EQ(frame->InfoBar().GetStyle() & WS_VISIBLE, 0u);
    RoadHookRecorder::Events().clear();
    // The window is still there to take the key; silence in the recorder shows that the close let
    // go of the hook.
    dbfRoadSendKey('A');
    EXPECT_TRUE(RoadHookRecorder::Events().empty());

    ASSERT_EQ(dbfRoadInitView(&section, 0, &RoadHookRecorder::Hook, "Ratio", 1, SW_HIDE), 1);
    EXPECT_EQ(dbfRoadWnd(), road);
}

TEST_F(RoadWindowCalls, UserLimitsComeFromTheViewSettingsDialog) {
    // OK on the limits as given: Top 110, Left -20, Right 20, Bottom 90.
    uiQueueAnswer(IDOK);
    ASSERT_EQ(dbfRoadUserInit(-20.0, 20.0, 110.0, 90.0, 0, &RoadHookRecorder::Hook, SW_HIDE), 1);
    const _bsRECT& full = dbfRoadWnd()->FullView();
    EXPECT_EQ(full.left, -20.0);
    // The members keep the order of a view rectangle, so bottom holds the upper level and top the
    // lower one.
    EXPECT_EQ(full.right, 20.0);
    EXPECT_EQ(full.bottom, 110.0);
    EXPECT_EQ(full.top, 90.0);
    EXPECT_TRUE(dbfRoadWnd()->IsActive());

    uiQueueAnswer(IDCANCEL);
    // Cancel still answers 1 and leaves a window, but the view that was active before is not
    // active any more.
    ASSERT_EQ(dbfRoadUserInit(-20.0, 20.0, 110.0, 90.0, 0, &RoadHookRecorder::Hook, SW_HIDE), 1);
    EXPECT_FALSE(dbfRoadWnd()->IsActive());
}

TEST_F(RoadWindowCalls, APanCentresTheViewOnThePoint) {
    _bsRECT section{-20.0, 20.0, 110.0, 90.0};
    ASSERT_EQ(dbfRoadInitView(&section, 0, &RoadHookRecorder::Hook, "Ratio", 1, SW_HIDE), 1);
    dbfRoadPan(PNT_2D_record{12.5, 104.0});
    _bsRECT view{};
    dbfRoadGetViewLimits(view);
    EXPECT_NEAR((view.left + view.right) / 2, 12.5, 1e-6);
    EXPECT_NEAR((view.bottom + view.top) / 2, 104.0, 1e-6);
    PNT_2D_record cursor{};
    dbfRoadGetCursorPos(cursor);
    // The middle of the section was (0, 100), so the pan shifts the centre by 12.5 and 4. The
    // cursor is expected the same shift beyond the point, at 25 and 108.
    EXPECT_NEAR(cursor.x, 12.5 + 12.5, 1e-6);
    EXPECT_NEAR(cursor.y, 104.0 + 4.0, 1e-6);
}

}  // namespace
