// The input-function protocol of other libraries and the library-wide
// services: codes and their order, suspension, the context-menu message, the
// counted wait cursor and the progress messages.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cad/base/cad_settings.h"
#include "cad/base/fake_tick_source.h"
#include "cad/base/notices.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/window/cad_app.h"
#include "platform/ui/win_app.h"
#include "window_fixture.h"

namespace {

// The tests drive a CAD window through its function hook, window messages and library calls, then
// check what came out and in which order. First and Second stand for input functions and append
// each code with its point to g_calls, while Frame keeps the messages the library sends to its
// host. The fixture starts the library with that frame before each test and stops it before the
// frame is destroyed. Since g_calls, the library record and the point input are shared, tests
// clear or restore what they use.
struct Call {
    int function;
    short code;
    double x, y;
};
// The list is global because the hooks are plain function pointers and can carry no state of their
// own. SetUp empties it for each test.
std::vector<Call> g_calls;

void First(CCadWindow*, short code, double x, double y) {
    g_calls.push_back({1, code, x, y});
}
void Second(CCadWindow*, short code, double x, double y) {
    g_calls.push_back({2, code, x, y});
}

// The host's frame: notes the messages it receives.
class Frame : public CWnd {
public:
    Frame() { Create(nullptr, "frame", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Only messages from WM_USER upwards are kept, so the ordinary traffic of a window does
        // not disturb the counts and orders the tests compare.
        if (message >= WM_USER)
            seen.push_back({message, wParam, lParam});
        return CWnd::WindowProc(message, wParam, lParam);
    }
    struct Seen {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Seen> seen;
};

class HooksTest : public WindowTest {
public:
    // The frame must exist before initCadAPI, which receives it. The import font is spoiled
    // beforehand so that finding ROMAN afterwards proves the settings were renewed.
    void SetUp() override {
        WindowTest::SetUp();
        g_calls.clear();
        m_frame = std::make_unique<Frame>();
        cadSettings().importFont = "LEFT FROM AN EARLIER START";
        initCadAPI(m_frame.get(), nullptr, nullptr, 0, 0, 0, "TV");
        // The library's start makes its settings record afresh.
        EXPECT_EQ(cadSettings().importFont, "ROMAN");
        // The wait count and the last progress decide whether a message is sent at all, so each
        // test begins with both at zero.
        cadLibrary().waitCount = 0;
        cadLibrary().lastProgress = 0;
        cadLibrary().progressActive = false;
    }
    void TearDown() override {
        // The library was given the frame, so it is shut down while the frame still exists.
        unInitCadAPI();
        m_frame.reset();
        WindowTest::TearDown();
    }
    std::unique_ptr<Frame> m_frame;
};

TEST_F(HooksTest, HookingAnotherFunctionEndsTheFirstBeforeStartingTheSecond) {
    CCadWindow& w = Window();
    w.FunctionHook(First);
    w.FunctionHook(Second);
    // Two hookings give three calls: start of First, end of First, start of Second. The old
    // function is ended before the new one hears anything.
    ASSERT_EQ(g_calls.size(), 3u);
    EXPECT_EQ(g_calls[0].function, 1);
    EXPECT_EQ(g_calls[0].code, kCodeStart);
    EXPECT_EQ(g_calls[1].function, 1);
    EXPECT_EQ(g_calls[1].code, kCodeEnd);
    EXPECT_EQ(g_calls[2].function, 2);
    EXPECT_EQ(g_calls[2].code, kCodeStart);
    EXPECT_TRUE(w.GetFunctionActive());
    w.EndFunc();
    EXPECT_EQ(g_calls.back().code, kCodeEnd);
    EXPECT_FALSE(w.GetFunctionActive());
}

TEST_F(HooksTest, HookingAFunctionDropsTheRubberBandLeftBehind) {
    CCadWindow& w = Window();
    // A rubber line is left on the cursor with no function running, as an earlier command might
    // leave it; hooking must switch it off.
    w.Cursor().SetRubberLine();
    w.FunctionHook(First);
    EXPECT_EQ(w.Cursor().RubberShape(), kRubberOff);
    w.EndFunc();
}

TEST_F(HooksTest, SuspendedFunctionHearsOnlyTheResentPoint) {
    CCadWindow& w = Window();
    UnitView();
    w.FunctionHook(First);
    w.SuspendFunc();
    // Whatever hooking and suspending sent is dropped, so any entry seen from here on comes from
    // the messages below.
    g_calls.clear();
    w.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(210, 140));
    w.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(210, 140));
    EXPECT_TRUE(g_calls.empty());
    tPointInput& input = cadPointInput();
    // The last point belongs to the shared point input, so its old value is kept and put back
    // further down.
    const double kept[2] = {input.lastPoint[0], input.lastPoint[1]};
    input.lastPoint[0] = 25;
    input.lastPoint[1] = -5;
    // This message reaches the function even while it is suspended, and the four zeros are not
    // used as the point: the function gets the last entered one.
    w.OnFuncMessage(2035, 0, 0, 0, 0);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].code, kCodePoint);
    // The point sent is the last entered one, also kept as the last shown coordinates.
    double x = 25, y = -5;
    // The last point is held in drawing coordinates, but the function is given world units, so the
    // expected values are converted in place first.
    w.Engine().DrawingToWorld(x, y);
    EXPECT_DOUBLE_EQ(g_calls[0].x, x);
    EXPECT_DOUBLE_EQ(w.GetLastCoordX(), x);
    EXPECT_DOUBLE_EQ(w.GetLastCoordY(), y);
    input.lastPoint[0] = kept[0];
    input.lastPoint[1] = kept[1];
    w.ResumeFunc();
    EXPECT_EQ(g_calls.back().code, kCodeResume);
}

TEST_F(HooksTest, TheResumedFunctionIsToldTheCursorsWorldPosition) {
    CCadWindow& w = Window();
    // The window's sheet is not its world: a cursor at (30, -40) on it is elsewhere there.
    double x = 30, y = -40;
    w.SetCursorPosition(x, y);
    w.Engine().DrawingToWorld(x, y);
    // If both coordinate systems agreed here, the test could not tell a converted position from an
    // unconverted one.
    ASSERT_NE(x, 30);
    w.FunctionHook(First);
    w.SuspendFunc();
    w.ResumeFunc();
    ASSERT_EQ(g_calls.back().code, kCodeResume);
    EXPECT_DOUBLE_EQ(g_calls.back().x, x);
    EXPECT_DOUBLE_EQ(g_calls.back().y, y);
    w.EndFunc();
}

TEST_F(HooksTest, FocusClearsThePointInputsAbortRequestAndMakesTheWindowCurrent) {
    CCadWindow& w = Window();
    // The current view is cleared so that only the focus message can make the window current
    // again.
    cadSetCurrentView(nullptr);
    cadPointInput().interrupted = 2;
    w.SendMessage(WM_SETFOCUS, 0, 0);
    EXPECT_EQ(cadPointInput().interrupted, 0);
    EXPECT_EQ(cadGetCurrentView(), &w);
}

TEST_F(HooksTest, TheWindowTheHostMakesCurrentAnswersForTheVerbs) {
    CCadWindow& w = Window();
    CCadWindow other(nullptr);
    ASSERT_TRUE(other.CreateView(100, 100));
    // Creating a view makes it the current one, so the verbs now go to the second window's engine
    // until the host chooses another.
    ASSERT_EQ(cadCurrentEngine(), &other.Engine());
    cadSetCurrentView(&w);
    EXPECT_EQ(cadCurrentEngine(), &w.Engine());
    cadSetActiveView(&other);
    EXPECT_EQ(cadCurrentEngine(), &other.Engine());
    const auto status = [](const char* verb) {
        char text[32];
        std::snprintf(text, sizeof text, "%s", verb);
        return cadGetFunctionStatus(text);
    };
    EXPECT_TRUE(status("CIR"));
    EXPECT_FALSE(status("NOTAVERB"));
    // No current window, or one that has lost its handle: no verb is available.
    cadSetActiveView(nullptr);
    EXPECT_FALSE(status("CIR"));
    // The object outlives its window here: it can still be made current, but without a handle it
    // offers no verbs. The first window is made current again before this object goes out of
    // scope.
    other.DestroyWindow();
    cadSetCurrentView(&other);
    EXPECT_FALSE(status("CIR"));
    cadSetCurrentView(&w);
    EXPECT_TRUE(status("CIR"));
}

TEST_F(HooksTest, MouseReachesTheFunctionInWorldUnitsAndTheEndSnapMovesAClick) {
    CCadWindow& w = Window();
    UnitView();
    // The line runs from 30,20 to 60,20 and gives the snap an end point to find.
    w.Engine().ExecuteCommandLine("LINE [30,20] [60,20] [#]");
    w.Cursor().SetSnapLetter('J');
    w.FunctionHook(First);
    g_calls.clear();
    // In the unit view the world origin is at pixel 200,150, one pixel is one unit and y grows
    // upwards, so pixel 210,145 is world 10,5.
    w.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(200 + 10, 150 - 5));
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].code, kCodeMove);
    EXPECT_NEAR(g_calls[0].x, 10, 1e-6);
    EXPECT_NEAR(g_calls[0].y, 5, 1e-6);
    w.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(200 + 32, 150 - 18));
    // The click lies at world 32,18, two units off the line's end in each direction, and is moved
    // to 30,20. The plain move above was passed on unsnapped.
    w.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200 + 32, 150 - 18));
    ASSERT_EQ(g_calls.back().code, kCodePoint);
    EXPECT_NEAR(g_calls.back().x, 30, 1e-6);  // the end point, not the click
    EXPECT_NEAR(g_calls.back().y, 20, 1e-6);
    w.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(200 + 32, 150 - 18));
    EXPECT_EQ(g_calls.back().code, kCodeLeftUp);
}

TEST_F(HooksTest, RightClickWithoutAFunctionAsksTheFrameForItsMenu) {
    CCadWindow& w = Window();
    // With no function hooked the click goes to the frame, with x in wParam and y in lParam
    // instead of both packed into one value.
    w.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(37, 21));
    ASSERT_FALSE(m_frame->seen.empty());
    const auto& menu = m_frame->seen.back();
    EXPECT_EQ(menu.message, kCadContextMenuMessage);
    EXPECT_EQ(menu.wParam, 37u);
    EXPECT_EQ(menu.lParam, 21);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(HooksTest, WaitCursorIsCountedAndProgressSendsOnlyChanges) {
    auto count = [&](UINT message) {
        return std::count_if(m_frame->seen.begin(), m_frame->seen.end(),
                             [&](const Frame::Seen& s) { return s.message == message; });
    };
    cadSetWaitCursor(true);
    cadSetWaitCursor(true);
    // Two requests and one release leave the count at 1, so only the message that switched the
    // cursor on has been sent. The next release brings it to 0 and sends the second.
    cadSetWaitCursor(false);
    EXPECT_EQ(count(kCadWaitCursorMessage), 1);
    cadSetWaitCursor(false);
    cadSetWaitCursor(false);  // already released: nothing
    EXPECT_EQ(count(kCadWaitCursorMessage), 2);
    EXPECT_EQ(m_frame->seen.back().wParam, 0u);
    EXPECT_EQ(cadLibrary().waitCount, 0);

    m_frame->seen.clear();
    // A total of 0 with a text shows the bar, and without a text hides it. Other calls send a
    // percentage: 50 of 200 gives 25, and 300 of 200 is held at 100.
    cadSetProgress(0, 0, "Loading");
    cadSetProgress(50, 200, nullptr);
    cadSetProgress(50, 200, nullptr);  // the same percentage: nothing
    cadSetProgress(300, 200, nullptr);
    cadSetProgress(0, 0, nullptr);
    std::vector<std::pair<UINT, WPARAM>> got;
    for (const auto& s : m_frame->seen)
        got.emplace_back(s.message, s.wParam);
    const std::vector<std::pair<UINT, WPARAM>> expected = {{kCadProgressOnOffMessage, 1},
                                                           {kCadProgressPosMessage, 25},
                                                           {kCadProgressPosMessage, 100},
                                                           {kCadProgressOnOffMessage, 0}};
    EXPECT_EQ(got, expected);
    m_frame->seen.clear();
    // Showing the bar normally sends one message. Here the last percentage was 100, so a position
    // of 0 follows to bring the bar back to its start.
    cadSetProgress(0, 0, "Again");  // the last percentage sent is still 100
    ASSERT_EQ(m_frame->seen.size(), 2u);
    EXPECT_EQ(m_frame->seen[1].message, kCadProgressPosMessage);
    EXPECT_EQ(m_frame->seen[1].wParam, 0u);
    cadSetProgress(0, 0, nullptr);
}

// A window's steps come faster than a screen shows them: the first after the
// bar is shown and the last go through, those between at most every 40 ms.
TEST_F(HooksTest, AWindowsProgressStepsReachTheBarAtTheSpacingOfAScreen) {
    CCadWindow& cad = Window();
    auto positions = [&] {
        std::vector<WPARAM> sent;
        for (const auto& s : m_frame->seen)
            if (s.message == kCadProgressPosMessage)
                sent.push_back(s.wParam);
        return sent;
    };
    // The time stands still until a test moves it on, so the spacing does not depend on how fast
    // the machine runs.
    tFakeTickSource clock;
    m_frame->seen.clear();
    cad.gsSetProgress(0, 0, "Contours");
    for (int done = 1; done <= 200; ++done)
        cad.gsSetProgress(done, 200, nullptr);
    cad.gsSetProgress(0, 0, nullptr);
    // No time passes during the 200 steps, so only the first percentage, 1, and the final 100 get
    // through.
    EXPECT_EQ(positions(), (std::vector<WPARAM>{1, 100}));
    ASSERT_FALSE(m_frame->seen.empty());
    EXPECT_EQ(m_frame->seen.back().message, kCadProgressOnOffMessage);

    m_frame->seen.clear();
    cad.gsSetProgress(0, 0, "Again");  // the bar shown again shows its next step
    cad.gsSetProgress(30, 100, nullptr);
    // At 39 ms after the step to 30 the step to 40 is held back; one more millisecond completes
    // the 40 ms and lets 50 through. The leading 0 in the result is the bar being reset from 100.
    clock.Now() += 39;
    cad.gsSetProgress(40, 100, nullptr);
    clock.Now() += 1;
    cad.gsSetProgress(50, 100, nullptr);
    cad.gsSetProgress(0, 0, nullptr);
    EXPECT_EQ(positions(), (std::vector<WPARAM>{0, 30, 50}));
}

TEST_F(HooksTest, WhatTheDrawingReportedIsShownOnceTheWindowHandledTheMessage) {
    CCadWindow& w = Window();
    uiClearAnswers();
    // The report is only kept at first, with its numbers already due to be filled in. Handling any
    // window message then shows it, here a mouse move.
    cadReport(tNoticeKind::Error, "***loadram: asked to load drgno %d > than numdrawings=%d", 7, 1);
    EXPECT_TRUE(uiModalRecords().empty());
    w.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Error");
    EXPECT_EQ(uiModalRecords()[0].text, "***loadram: asked to load drgno 7 > than numdrawings=1");
}

TEST_F(HooksTest, MouseMoveShowsScaleAndPaperInTheHelpPane) {
    // The status window keeps what it is sent.
    class Status : public CWnd {
    public:
        Status() { Create(nullptr, "status", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0); }
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            // The help pane is addressed by 0x100 in wParam. The text is copied, as lParam holds
            // only a pointer to it.
            if (message == kCadStatusTextMessage && wParam == 0x100)
                help = reinterpret_cast<const char*>(lParam);
            return CWnd::WindowProc(message, wParam, lParam);
        }
        std::string help;
    } status;
    // SetUp started the library without a status window, so it is started again with this one's
    // handle before the CAD window is used.
    initCadAPI(m_frame.get(), nullptr, status.m_hWnd, 0, 0, 0, "TV");
    CCadWindow& w = Window();
    std::uint8_t* dd = w.Engine().GetDrawingState().GetDrawingDefaults();
    cadPut(dd, DrawingDefaultsLayout::kScale, 500.0);
    cadPut(dd, DrawingDefaultsLayout::kPaperSize, std::int16_t{13});
    w.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    EXPECT_EQ(status.help, "Scale = 1:500  Paper = A3 297x420mm  No Grid");
    std::uint8_t* grid = w.Engine().GetDrawingState().GetRecord(kRecGridDefaults);
    // This 16-bit field of the grid record switches the grid on; the text then changes from No
    // Grid to the spacing of 10.
    cadPut(grid, 38, std::int16_t{1});
    w.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(11, 10));
    EXPECT_EQ(status.help, "Scale = 1:500  Paper = A3 297x420mm Grid = 10");
    cadPut(grid, 26, 20.0);  // the grid drawn coarser than its spacing
    w.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    EXPECT_EQ(status.help, "Scale = 1:500  Paper = A3 297x420mm Grid = 10 Display every 20");
    // While this flag is set, a mouse move leaves the pane alone. The text is emptied first so
    // that any write would show, and the flag is cleared afterwards because the library record is
    // shared.
    cadLibrary().holdHelpText = true;
    status.help.clear();
    w.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(12, 10));
    EXPECT_EQ(status.help, "");
    cadLibrary().holdHelpText = false;
}

TEST_F(HooksTest, PolylineVertexLimitFollowsTheObjectSize) {
    // A record of its own is used, so the changed object size does not reach the shared library.
    // Reducing the size to 15800 lowers the limit from 2158 to 518 vertices.
    tCadLibrary lib;
    EXPECT_EQ(lib.MaxPolylineVertices(), 2158);
    lib.maxObjectSize = 15800;
    EXPECT_EQ(lib.MaxPolylineVertices(), 518);
}

TEST_F(HooksTest, NodeSelectModeEndsTheRunningFunctionAndGivesThePreviousStyle) {
    CCadWindow& w = Window();
    w.FunctionHook(First);
    // The result is the mode that was in force before, not an error code: 0 here, and 1 when the
    // verb below sets the mode back to 0.
    EXPECT_EQ(w.Engine().ExecuteCommandLine("#SELECTNODES 1"), 0);  // the previous style
    EXPECT_EQ(w.Engine().handles.nodeMode, 1);
    EXPECT_EQ(g_calls.back().function, 1);
    EXPECT_EQ(g_calls.back().code, kCodeEnd);
    EXPECT_FALSE(w.GetFunctionActive());
    EXPECT_EQ(w.Engine().Commands().InvokeVerb("SELECTNODES", "0", false), 1);
    EXPECT_EQ(w.Engine().handles.nodeMode, 0);
}

}  // namespace
