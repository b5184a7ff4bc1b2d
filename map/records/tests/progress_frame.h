#pragma once
// The host's frame for the CAD window's progress bar: notes the bar's titles
// ("(off)" when it goes) and positions, and runs a test's step at the first
// position above 0, once the run's first object is done (the bar may also
// show 0 as it starts, when it last ended elsewhere).

#include <functional>
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "platform/ui/wnd.h"

class ProgressFrame : public CWnd {
public:
    ProgressFrame() { Create(nullptr, "frame", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kCadProgressOnOffMessage)
            titles.emplace_back(lParam != 0 ? reinterpret_cast<const char*>(lParam) : "(off)");
        if (message == kCadProgressPosMessage) {
            positions.push_back(static_cast<int>(wParam));
            if (wParam > 0 && !stepped && atFirstPosition) {
                stepped = true;
                atFirstPosition();
            }
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<std::string> titles;
    std::vector<int> positions;
    std::function<void()> atFirstPosition;

private:
    bool stepped = false;
};
