/*
 * Runs command functions against the real main frame and checks their effect on its bars. The show
 * commands must flip the visibility of their bar and flip it back. The manager command must turn
 * the frame's mode into a report window, bring that window's tab forward and open one dialog, or
 * do nothing in a mode without a report window.
 */
#include <functional>
#include <string>

#include "output/output_wnd.h"
#include "shell/legend_bar.h"
#include "shell/output_bar.h"
#include "shell/output_commands.h"
#include "shell_fixture.h"

namespace {

TEST_F(ShellTest, OutputAndLegendShowToggleTheirBars) {
    struct Case {
        const char* word;
        void (*command)();
        // A function instead of a pointer, so the bar is looked up when its case runs, not while
        // the table is being built.
        std::function<CControlBar*()> bar;
    };
    const Case cases[] = {
        {"OUTPUTSHOW", OutputShowCommand, [this] { return &Frame().OutputBar(); }},
        {"LEGENDSHOW", LegendShowCommand, [this] { return &Frame().LegendBar(); }},
    };
    for (const Case& c : cases) {
        CControlBar* bar = c.bar();
        // The starting state is not assumed: two calls must give the opposite state and then this
        // one again, which also leaves the bar as it was.
        const bool first = bar->IsWindowVisible() != FALSE;
        c.command();
        EXPECT_EQ(bar->IsWindowVisible() != FALSE, !first) << c.word;
        c.command();
        EXPECT_EQ(bar->IsWindowVisible() != FALSE, first) << c.word;
    }
}

TEST_F(ShellTest, OutputManagerOpensThePrintManagerOfTheModesReportWindow) {
    struct Case {
        int mode;
        int window;  // -1: none
        const char* name;
    };
    // Modes 4, 5 and 6 share window 0, so the table cannot be replaced by an offset from the mode.
    const Case cases[] = {
        {2, 1, "Sewer Output"}, {3, 2, "Storm Output"}, {4, 0, "Output"}, {5, 0, "Output"}, {6, 0, "Output"},
        {7, 3, "Water Output"}, {8, 4, "Map Output"},   {1, -1, ""},      {0, -1, ""},
    };
    COutputBar& bar = Frame().OutputBar();
    for (const Case& c : cases) {
        EXPECT_EQ(ModeOutputWindow(c.mode), c.window) << c.mode;
        if (c.window >= 0) {
            EXPECT_EQ(bar.GetOutputWnd(c.window)->GetName(), c.name);
        }
        // Start from another tab, so that bringing the window forward shows.
        bar.SendMessage(WM_OUTPUT_SHOW, c.window == 4 ? 3 : 4, 0);
        Frame().SetMode(c.mode);
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL);
        OutputManagerCommand();
        if (c.window < 0) {
            // The cancel answer queued above stays unused here, because no dialog may open.
            EXPECT_TRUE(uiModalRecords().empty()) << c.mode;
            continue;
        }
        ASSERT_EQ(uiModalRecords().size(), 1u) << c.mode;
        EXPECT_EQ(uiModalRecords()[0].kind, "Dialog") << c.mode;
        EXPECT_EQ(bar.GetCurrentTab(), c.window) << c.mode;
    }
}

}  // namespace
