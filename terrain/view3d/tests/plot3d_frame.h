#pragma once
// The main frame of a perspective plot run: it answers the new-window
// message (both parameters 0) with a CAD window of its own making, or with
// none when told to refuse.

#include <memory>
#include <vector>

#include "cad/window/cad_window.h"
#include "platform/ui/mdi_frame_wnd.h"

// A main frame making the plot's drawing windows, or refusing to.
class Plot3DFrame : public CMDIFrameWnd {
public:
    static constexpr UINT kOpenDrawingWindow = WM_USER + 31;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != kOpenDrawingWindow || wParam != 0 || lParam != 0)
            return CMDIFrameWnd::WindowProc(message, wParam, lParam);
        if (!canMake)
            return 0;
        made.push_back(std::make_unique<CCadWindow>(nullptr));
        made.back()->CreateView(900, 640 + made.back()->GetRulerHeight());
        return reinterpret_cast<LRESULT>(made.back().get());
    }
    bool canMake = true;
    std::vector<std::unique_ptr<CCadWindow>> made;
};
