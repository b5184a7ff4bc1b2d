// The key verbs that end a point wait: ABORT_REPEAT inside a wait ends it
// without a point instead of repeating the last command; in a pick mode an
// ending key answers as any wait ended without a point does.
#include "cad/base/option_bars.h"
#include "cad/base/system_settings.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/macro/command_history.h"
#include "window_fixture.h"

namespace {

// Runs one command line on the window's engine once a point input waits.
class WaitingRunner : public CWnd {
public:
    WaitingRunner(CCadWindow& window, const char* line) : m_window(window), m_line(line) {
        Create(nullptr, "runner", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0);
        SetTimer(1, 1, nullptr);
    }
    void OnTimer(UINT_PTR) override {
        if (!cadPointInput().waiting)
            return;
        if (m_ran) {
            // The line did not end the wait: end it so that the test can fail.
            KillTimer(1);
            waitOutlived = true;
            cadPointInput().waiting = 0;
            return;
        }
        m_ran = true;
        m_window.Engine().ExecuteCommandLine(m_line);
    }
    bool waitOutlived = false;

private:
    bool m_ran = false;
    CCadWindow& m_window;
    const char* m_line;
};

class AbortRepeatTest : public WindowTest {};

TEST_F(AbortRepeatTest, InsideAPointWaitItEndsTheWaitAndRepeatsNothing) {
    CCadWindow& w = Window();
    UnitView();
    w.Cursor().SetSnapLetter('F');
    // The newest command line would switch the log on if it were repeated.
    cadCommandHistory().Push("SETWRITELOG 1");
    cadSystemSettings().WriteLogFile = 0;
    WaitingRunner runner(w, "#ABORT_REPEAT");
    double x = 7, y = 7;
    EXPECT_EQ(w.Input().PickPoint("Pick", x, y), 1);
    EXPECT_FALSE(runner.waitOutlived);
    EXPECT_EQ(cadSystemSettings().WriteLogFile, 0);
    EXPECT_EQ(cadPointInput().waiting, 0);
    EXPECT_EQ(cadPointInput().depth, 0);
    EXPECT_FALSE(w.Input().InPointInput());
}

TEST_F(AbortRepeatTest, EachEndingKeyEndsAPickModeWaitWithoutAPointAndNotAsACursorMove) {
    CCadWindow& w = Window();
    UnitView();
    w.Cursor().SetSnapLetter('F');
    // Pick mode 0 answers 1; a pick mode answers -1, which a tracking command
    // tells from a cursor move by the move flag.
    const struct {
        const char* key;
        int mode, result;
    } cases[] = {
        {"#ESCAPE", 0, 1},       {"#ESCAPE", 1, -1}, {"#ESCAPE", 2, -1}, {"#DONE", 0, 1},
        {"#DONE", 2, -1},        {"#ABORT_REPEAT", 0, 1}, {"#ABORT_REPEAT", 1, -1},
    };
    for (const auto& c : cases) {
        WaitingRunner runner(w, c.key);
        double x = 0, y = 0;
        EXPECT_EQ(w.Input().GetPointMode("Pick", x, y, c.mode), c.result) << c.key << " " << c.mode;
        EXPECT_FALSE(runner.waitOutlived) << c.key;
        EXPECT_EQ(cadPointInput().endedOnMove, 0) << c.key << " " << c.mode;
        EXPECT_EQ(w.Cursor().Get16(CursorLayout::kPickMode), 0);
        w.SetAbortFlag(false);
    }
}

int gCancelPresses = 0;
void CountCancelPress() {
    ++gCancelPresses;
}

TEST_F(AbortRepeatTest, EscapePressesTheBarsCancelOnlyWhileTheBarsAreInUse) {
    CCadWindow& w = Window();
    tOptionBarHost& host = cadOptionBarHost();
    const tOptionBarHost kept = host;
    host.sendCancel = CountCancelPress;
    for (const bool inUse : {false, true}) {
        cadSetBarsInUse(inUse);
        w.SetAbortFlag(false);
        gCancelPresses = 0;
        w.Input().Escape();
        EXPECT_EQ(gCancelPresses, inUse ? 1 : 0);
        EXPECT_TRUE(w.GetAbortFlag());
    }
    cadSetBarsInUse(false);
    host = kept;
    w.SetAbortFlag(false);
}

TEST_F(AbortRepeatTest, OutsideAWaitItRepeatsTheLastCommand) {
    Window();
    cadCommandHistory().Push("SETWRITELOG 1");
    cadSystemSettings().WriteLogFile = 0;
    Window().Engine().ExecuteCommandLine("ABORT_REPEAT");
    EXPECT_EQ(cadSystemSettings().WriteLogFile, 1);
    cadSystemSettings().WriteLogFile = 0;
}

}  // namespace
