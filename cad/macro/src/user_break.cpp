// The user's break while long work runs: a key press or a click on a
// window's frame waiting in the queue, read without taking it out.

#include "cad/base/key_polling.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cursor.h"
#include "cad/macro/input_flags.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "platform/ui/win_app.h"

namespace {

void LookForBreak(bool pointWaiting, bool loop) {
    MSG msg;
    if (PeekMessage(&msg, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE)) {
        if (pointWaiting)
            cadAbortFlag = msg.wParam == VK_ESCAPE ? 2 : 1;
        else
            cadAbortFlag = 2;
    } else if (loop && PeekMessage(&msg, nullptr, WM_NCLBUTTONDOWN, WM_USER, PM_NOREMOVE) &&
               msg.message == WM_NCLBUTTONDOWN) {
        cadAbortFlag = pointWaiting ? 1 : 2;
    }
}

}  // namespace

int tMacroPrompts::CheckUserBreak() {
    if (cadBreakSuspended())
        return 0;
    const bool loop = m_engine != nullptr && m_engine->Commands().Host().LoopFlag();
    const bool pointWaiting = cadPointInput().waiting != 0;
    // Only a waiting point or a loop makes anything in the queue a break.
    if (pointWaiting || loop)
        LookForBreak(pointWaiting, loop);
    // The window's own break (its Escape) counts as well.
    const int own = m_user->CheckUserBreak();
    return cadAbortFlag != 0 ? cadAbortFlag : own;
}
