// Small services of the CAD window: survey drawings, the legend bar and pen
// list messages, the scroll-bar verb, closing while a command loops.
#include <fstream>
#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "cad/input/cursor.h"
#include "cad/store/drg_file.h"
#include "platform/ui/win_app.h"
#include "window_fixture.h"

namespace {

// Plays the host's side, with small windows that note the messages the library sends to its frame
// and status bar. The tests pass such a window to initCadAPI, act on the CAD window, end the
// library and then compare what was noted. Others drive the window through verbs or direct calls
// and read the result from the cursor record, the view defaults or a recording device context. The
// macro state, the library and the cursor locks hold their values between calls, so steps within a
// test depend on their order.
class Frame : public CWnd {
public:
    Frame() { Create(nullptr, "frame", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0); }
    // Notes the two messages of interest and still passes them on, so the window otherwise behaves
    // as usual.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kCadLegendBarMessage || message == kCadPenListMessage)
            seen.push_back({message, wParam});
        return CWnd::WindowProc(message, wParam, lParam);
    }
    struct Seen {
        UINT message;
        WPARAM wParam;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
};

class StatusTest : public WindowTest {};

// Keeps the lock pane's texts.
class StatusBar : public CWnd {
public:
    StatusBar() { Create(nullptr, "status", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kCadStatusTextMessage && wParam == 1)
            lockPane.push_back(reinterpret_cast<const char*>(lParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<std::string> lockPane;
};

TEST_F(StatusTest, AViewChangeShowsTheCursorsLockInTheLockPane) {
    CCadWindow& w = Window();
    StatusBar status;
    initCadAPI(nullptr, nullptr, status.m_hWnd, 0, 0, 0, "TV");
    struct Case {
        // The arc lock wins when both are on. With neither, five blanks are sent, which overwrite
        // an old text in the pane.
        int angleLock, arcLock;
        const char* text;
    } cases[] = {{0, 0, "     "}, {1, 1, "LOKARC"}, {0, 1, "LOKARC"}};
    for (const Case& c : cases) {
        w.Cursor().Set16(CursorLayout::kAngleLock, static_cast<std::int16_t>(c.angleLock));
        w.Cursor().Set16(CursorLayout::kArcLock, static_cast<std::int16_t>(c.arcLock));
        status.lockPane.clear();
        w.SetViewChangeStuff();
        EXPECT_EQ(status.lockPane, std::vector<std::string>{c.text}) << c.angleLock << c.arcLock;
    }
    w.Cursor().Set16(CursorLayout::kArcLock, 0);
    w.Cursor().Set16(CursorLayout::kAngleLock, 1);
    status.lockPane.clear();
    w.SetViewChangeStuff();
    unInitCadAPI();
    ASSERT_EQ(status.lockPane.size(), 1u);
    // Just the beginning is compared; what follows "LOCK " is left open.
    EXPECT_EQ(status.lockPane[0].rfind("LOCK ", 0), 0u) << status.lockPane[0];
}

// A 1 in the coordinate system byte gives 0, while 0 and 2 give 1. A file that is missing or
// shorter than the header gives -1.
TEST_F(StatusTest, SurveyDrawingIsToldByItsHeader) {
    CCadWindow& w = Window();
    EXPECT_EQ(w.gsIsSurveyDrawing((m_folder / "missing.drg").c_str()), -1);
    for (const std::uint8_t system : {1, 0, 2}) {
        const auto path = m_folder / "plan.drg";
        std::vector<char> header(kDrgHeaderLength, 0);
        header[DrgLayout::kCoordSystem] = static_cast<char>(system);
        std::ofstream(path, std::ios::binary)
            .write(header.data(), static_cast<std::streamsize>(header.size()));
        EXPECT_EQ(w.gsIsSurveyDrawing(path.c_str()), system == 1 ? 0 : 1) << int(system);
    }
    const auto shortFile = m_folder / "short.drg";
    std::ofstream(shortFile, std::ios::binary).write("abc", 3);
    EXPECT_EQ(w.gsIsSurveyDrawing(shortFile.c_str()), -1);
}

TEST_F(StatusTest, LegendBarAndPenListGoToTheFrame) {
    Frame frame;
    CCadWindow& w = Window();
    initCadAPI(&frame, nullptr, nullptr, 0, 0, 0, "TV");
    // Lets the messages caused by the start arrive and then forgets them, so that the list holds
    // only what the calls below send.
    PeekAndPump();
    frame.seen.clear();
    w.gsShowLegendBar(1);
    w.UpdatePenCombo();
    tMacroState& state = cadMacroState();
    state.SetTypedAhead("1 2");
    state.TextActive = 1;
    w.UpdatePenCombo();  // input pending: the control waits
    state.SetTypedAhead("");
    state.TextActive = 0;
    unInitCadAPI();
    // One pen list message for two UpdatePenCombo calls, since the second came while input was
    // pending.
    const std::vector<Frame::Seen> expected = {{kCadLegendBarMessage, 1}, {kCadPenListMessage, 0}};
    EXPECT_EQ(frame.seen, expected);
}

TEST_F(StatusTest, PromptsAreShownAndRecordedOnlyWithAHostFrame) {
    CCadWindow& w = Window();
    // Called before a frame is known, so nothing may be recorded. The same call with a frame then
    // shows the difference.
    w.gsSetPrompt("Enter first point");
    EXPECT_EQ(w.GetStandardPrompt(), "");  // no frame: nothing happens
    Frame frame;
    initCadAPI(&frame, nullptr, nullptr, 0, 0, 0, "TV");
    w.gsSetPrompt("Enter first point");
    unInitCadAPI();
    EXPECT_EQ(w.GetStandardPrompt(), "Enter first point");
}

TEST_F(StatusTest, AfterAHashVerbTheInterruptedPromptShowsAndRecordingGoesOn) {
    CCadWindow& w = Window();
    Frame frame;
    initCadAPI(&frame, nullptr, nullptr, 0, 0, 0, "TV");
    w.gsSetPrompt("Enter first point");
    w.Engine().ExecuteCommandLine("#SCROLLBARON 1");
    // Copied at once, because the next gsSetPrompt replaces it.
    const std::string shown = cadLibrary().prompt;
    w.gsSetPrompt("Enter second point");  // recording goes on after the verb
    unInitCadAPI();
    EXPECT_EQ(shown, "Enter first point");
    EXPECT_EQ(w.GetStandardPrompt(), "Enter second point");
}

TEST_F(StatusTest, ScrollBarVerbSetsTheSwitchAndReturnsTheOldOne) {
    CCadWindow& w = Window();
    std::uint8_t* view = w.Engine().GetDrawingState().GetViewDefaults();
    // A page step of 0 shows that the verb also fills in the step, which becomes 20.
    cadPut<std::int16_t>(view, CCadWindow::kViewPageStep, 0);
    cadPut<std::int16_t>(view, CCadWindow::kViewScrollBars, 1);
    w.Engine().ExecuteCommandLine("SCROLLBARON 0");
    EXPECT_EQ(cadGet<std::int16_t>(view, CCadWindow::kViewScrollBars), 0);
    EXPECT_EQ(cadGet<std::int16_t>(view, CCadWindow::kViewPageStep), 20);
    EXPECT_FALSE(w.PointInScrollBar(CPoint(500, 10), true));
    EXPECT_EQ(cadScrollBarsOnCommand(w.Engine()), 0);  // asked with no answer: the switch stays
    // A value other than 0 switches the bars on and is stored as 1, not as 5.
    w.Engine().ExecuteCommandLine("SCROLLBARON 5");
    EXPECT_EQ(cadGet<std::int16_t>(view, CCadWindow::kViewScrollBars), 1);
    // The same point as before, which counts as inside the bar only while the switch is on. The
    // point at x = 5 lies outside it even then.
    EXPECT_TRUE(w.PointInScrollBar(CPoint(500, 10), true));
    EXPECT_FALSE(w.PointInScrollBar(CPoint(5, 10), true));
}

TEST_F(StatusTest, LoopingCommandKeepsTheWindowOpenAndIsAskedToStop) {
    CCadWindow& w = Window();
    w.gsSetLoopFlag(true);
    // True here means that a command is still looping and the window has to stay. The call also
    // sets the abort flag, which asks the command to stop.
    EXPECT_TRUE(w.gsCanClose());
    EXPECT_TRUE(w.GetAbortFlag());
    w.gsSetLoopFlag(false);
    w.SetAbortFlag(false);
    EXPECT_FALSE(w.gsCanClose());
}

}  // namespace

#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/render/tdc.h"
#include "cad/window/os_info.h"
#include "platform/gdi/recording_dc.h"

namespace {

struct OsCase {
    std::int32_t platform, major, minor, code;
};

TEST(OsInfo, VersionCodesFollowPlatformAndVersion) {
    // The codes depend on both version parts in places: on platform 3, 5.0 gives 9, 5.1 gives 10
    // and 5.2 gives 0. For major version 6 the minor part makes no difference in the cases tried.
    const OsCase cases[] = {{2, 4, 0, 4}, {2, 4, 10, 5}, {2, 4, 90, 6}, {3, 3, 51, 7}, {3, 4, 0, 8},
                            {3, 5, 0, 9}, {3, 5, 1, 10}, {3, 5, 2, 0},  {3, 6, 0, 11}, {3, 6, 3, 11}};
    for (const OsCase& c : cases)
        EXPECT_EQ(cadOsVersionCode(c.platform, c.major, c.minor), c.code) << c.major << "." << c.minor;
    initCadAPI(nullptr, nullptr, nullptr, 0, 0, 0, "TV");
    ASSERT_NE(GetOSInfo(), nullptr);
    EXPECT_EQ(GetOSInfo()->platform, 3);
    EXPECT_EQ(GetOSInfo()->constant, 1);
    EXPECT_NE(cadLibrary().clipboardFormat, 0u);  // the drawing objects' clipboard format
    unInitCadAPI();
}

TEST_F(StatusTest, HomePutsTheCursorOnTheViewCentreAsTheLastPoint) {
    CCadWindow& w = Window();
    UnitView();
    // Set so that the check at the end shows HOME releasing the lock.
    w.Cursor().Set16(CursorLayout::kAngleLock, 1);
    w.Engine().ExecuteCommandLine("HOME");
    double cx, cy;
    w.GetVPort()->GetViewCentre(cx, cy);
    EXPECT_DOUBLE_EQ(w.Cursor().X(), cx);
    EXPECT_DOUBLE_EQ(cadPointInput().lastPoint[0], cx);
    EXPECT_DOUBLE_EQ(cadPointInput().lastPoint[1], cy);
    EXPECT_EQ(w.Cursor().Get16(CursorLayout::kAngleLock), 0);
}

TEST_F(StatusTest, DisplayMarkerOnlyInsideTheView) {
    CCadWindow& w = Window();
    UnitView();
    CRecordingDC dc(400, 300);
    tDC wrapper(&dc, &w.Engine().GetLayerTable());
    // The wrapper is local, so the window's former context must be put back before the test
    // returns.
    tDC* old = w.SetpDC(&wrapper);
    double x = 10, y = 10;
    w.Engine().WorldToDrawing(x, y);
    dc.ClearCalls();
    cadDisplayMarker(x, y, 3, 2, &w);
    // The number is taken now because ClearCalls empties the list before the second marker. Being
    // above 0, it shows that the marker does draw, so the empty list later is due to the point
    // lying outside the view.
    const int inside = static_cast<int>(dc.GetCalls().size());
    double fx = 1000, fy = 10;
    w.Engine().WorldToDrawing(fx, fy);
    dc.ClearCalls();
    cadDisplayMarker(fx, fy, 3, 2, &w);
    EXPECT_GT(inside, 0);
    EXPECT_TRUE(dc.GetCalls().empty());
    w.SetpDC(old);
}

}  // namespace

namespace {

TEST_F(StatusTest, SetupPlotReleasesTheCursorLockAndTakesPenOne) {
    CCadWindow& w = Window();
    w.Cursor().Set16(CursorLayout::kAngleLock, 1);
    w.Cursor().Set16(CursorLayout::kArcLock, 1);
    // Written as 30.0 so that cadPut stores a double, which is how the angle is read back below.
    cadPut(w.Cursor().Record(), CursorLayout::kLockedAngle, 30.0);
    std::uint8_t* defaults = w.Engine().GetDrawingState().GetLineArcDefaults();
    // Pen 7 differs from the expected 1, so SetupPlot has to change it.
    cadPut<std::int32_t>(defaults, LineArcDefaultsLayout::kPen, 7);
    w.SetupPlot();
    EXPECT_EQ(w.Cursor().Get16(CursorLayout::kAngleLock), 0);
    EXPECT_EQ(w.Cursor().Get16(CursorLayout::kArcLock), 0);
    EXPECT_EQ(cadGet<double>(w.Cursor().Record(), CursorLayout::kLockedAngle), 0.0);
    EXPECT_EQ(cadGet<std::int32_t>(defaults, LineArcDefaultsLayout::kPen), 1);
    EXPECT_EQ(w.Cursor().SnapLetter(), 'A');
}

}  // namespace
