#include "cad/base/key_polling.h"

#include "cad/base/cad_library.h"
#include "cad/base/cad_log.h"
#include "platform/ui/win_app.h"

namespace {

bool gBreakSuspended = false;
// The pump counts its time in 16 bits: longer pauses stop at its limit.
constexpr int kLongestPauseMs = 65535;

bool PeekKey(MSG& msg, UINT removeFlags) {
    return PeekMessage(&msg, nullptr, WM_KEYDOWN, WM_KEYDOWN, removeFlags) != FALSE;
}

}  // namespace

void cadDelay(int hundredths) {
    if (hundredths > 0)
        cadPumpMessages(hundredths >= kLongestPauseMs / 10 ? kLongestPauseMs : 10 * hundredths);
}

int cadPollEscape() {
    if (gBreakSuspended)
        return 0;
    MSG msg;
    if (!PeekKey(msg, PM_REMOVE))
        return 0;
    if (msg.wParam == VK_ESCAPE)
        return 1;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
    return 0;
}

int cadEscapePending() {
    MSG msg;
    return PeekKey(msg, PM_NOREMOVE) && msg.wParam == VK_ESCAPE ? 1 : 0;
}

int cadKeyPending() {
    MSG msg;
    return PeekKey(msg, PM_NOREMOVE) ? 1 : 0;
}

void cadSetBreakSuspended(bool on) {
    gBreakSuspended = on;
}

bool cadBreakSuspended() {
    return gBreakSuspended;
}

void cadQuitApplication() {
    PostQuitMessage(-1);
    if (CWnd* frame = cadLibrary().frame)
        frame->SendMessage(WM_QUIT, static_cast<WPARAM>(-1), 0);
}
