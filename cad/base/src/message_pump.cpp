#include "cad/base/message_pump.h"

#include <utility>

#include "cad/base/cad_library.h"
#include "cad/base/tick_count.h"
#include "platform/ui/win_app.h"

namespace {

// The prompt area's messages to the frame, 1124 to 1129.
constexpr UINT kFirstPromptMessage = kCadPromptMessage;
constexpr UINT kLastPromptMessage = kCadWaitCursorMessage;

bool gPumped = false;
DWORD gLastPump = 0;

std::function<bool(MSG&)>& Filter() {
    static std::function<bool(MSG&)> filter;
    return filter;
}

// Takes the first waiting message of the window and range and dispatches it;
// a quit request is put back for the main loop.
void DispatchOne(HWND window, UINT first, UINT last) {
    MSG msg;
    if (!PeekMessage(&msg, window, first, last, PM_REMOVE))
        return;
    if (msg.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(msg.wParam));
        return;
    }
    TranslateMessage(&msg);
    DispatchMessage(&msg);
}

}  // namespace

void cadSetModelessDialogFilter(std::function<bool(MSG&)> filter) {
    Filter() = std::move(filter);
}

bool cadPumpInput() {
    const DWORD now = cadTickCount();
    if (gPumped && now - gLastPump < kPumpInputInterval)
        return true;
    gPumped = true;
    gLastPump = now;
    DispatchOne(nullptr, WM_KEYDOWN, WM_KEYDOWN);
    DispatchOne(nullptr, WM_MOUSEMOVE, WM_MOUSEMOVE);
    DispatchOne(nullptr, kFirstPromptMessage, kLastPromptMessage);
    if (const HWND statusBar = cadLibrary().statusWindow; statusBar != nullptr)
        DispatchOne(statusBar, 0, 0);
    return true;
}

void cadPumpAllMessages() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        // The filter may be replaced by a window the message reaches.
        const std::function<bool(MSG&)> filter = Filter();
        if (filter && filter(msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}
