#pragma once
// Escape pressed once a run's report holds a given number of lines, and the
// chainages a step apart that the runs walk: shared by the road runs' tests.

#include <vector>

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

// from, from + step, ... up to to.
inline std::vector<double> ChainagesEvery(double step, double from, double to) {
    std::vector<double> chainages;
    for (double c = from; c <= to + 1e-9; c += step)
        chainages.push_back(c);
    return chainages;
}
