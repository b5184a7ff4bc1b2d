#include "pump_messages.h"

#include "cad/base/cad_library.h"
#include "platform/ui/win_app.h"

int PumpMessages() {
    // What a message runs is no part of a run that defers its pumping.
    const tPumpingResumed resumed;
    CWinApp* app = AfxGetApp();
    MSG message;
    while (PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE)) {
        // Without the program's application object (a library's tests) the
        // platform's own pump stands in for it.
        const BOOL carryOn = app != nullptr ? app->PumpMessage() : PeekAndPump();
        if (!carryOn) {
            PostQuitMessage(0);
            return 0;
        }
    }
    return 1;
}
