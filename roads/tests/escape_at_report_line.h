#pragma once
// Escape pressed once a run's report holds a given number of lines, and the
// chainages a step apart that the runs walk: shared by the road runs' tests.

#include <gtest/gtest.h>

#include <vector>

#include "cad/base/fake_tick_source.h"
#include "cad/window/cad_window.h"
#include "output/output_wnd.h"
#include "platform/ui/wnd.h"

// Each poll of the run delivers the one message waiting, which posts the
// next until the report is long enough; then Escape is pressed.
class tEscapeAtReportLine : public CWnd {
public:
    static constexpr UINT kPoll = WM_USER + 41;

    CCadWindow* cad = nullptr;
    COutputWnd* report = nullptr;
    int pressAt = 0;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != kPoll)
            return CWnd::WindowProc(message, wParam, lParam);
        if (report->GetLineCount() >= pressAt) {
            cad->SetAbortFlag(true);
            return 0;
        }
        PostMessage(kPoll);
        return 0;
    }
};

// run() with Escape pressed once the report holds pressAt lines, the clock
// moving tick milliseconds a reading so that the run's polls let the waiting
// messages through; the abort flag cleared after.
template <class Run>
void tRunEscapedAtReportLine(CCadWindow& cad, COutputWnd& report, int pressAt, DWORD tick, Run&& run) {
    tEscapeAtReportLine key;
    key.cad = &cad;
    key.report = &report;
    key.pressAt = pressAt;
    ASSERT_TRUE(key.Create(nullptr, "Esc", WS_OVERLAPPEDWINDOW, RECT{0, 0, 50, 50}, nullptr, 0));
    key.PostMessage(tEscapeAtReportLine::kPoll);
    {
        tFakeTickSource clock(tick);
        run();
    }
    key.DestroyWindow();
    cad.SetAbortFlag(false);
}

// from, from + step, ... up to to.
inline std::vector<double> ChainagesEvery(double step, double from, double to) {
    std::vector<double> chainages;
    for (double c = from; c <= to + 1e-9; c += step)
        chainages.push_back(c);
    return chainages;
}
