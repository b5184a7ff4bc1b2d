#include "map/database/map_pump_messages.h"

#include <chrono>

#include "cad/window/cad_window.h"
#include "map/database/map_state.h"
#include "platform/ui/win_app.h"

int mapPumpMessages(unsigned milliseconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        if (!PeekAndPump())
            return 0;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0)
            return 1;
        // Sleeps until a message comes or the time is up, rather than spinning.
        if (!WaitAndPump(static_cast<int>(left)))
            return 0;
    }
}

int mapCheckEscape(int& stopped, int clear) {
    const bool quit = mapPumpMessages(0) == 0;
    int abort = 0;
    if (CCadWindow* cad = mapState().cad)
        cad->CheckEscapePressed(abort, clear);
    if (stopped == 1 || quit || abort != 0)
        stopped = 1;
    return stopped;
}
