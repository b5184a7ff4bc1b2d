#include "cad/base/tick_count.h"

#include <time.h>

DWORD cadSystemTickCount() {
    // The coarse clock is read without asking the hardware, so pacing loops
    // may poll it freely; a few milliseconds of resolution are all a tick
    // count promises.
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return static_cast<DWORD>(static_cast<unsigned long long>(now.tv_sec) * 1000u +
                              static_cast<unsigned long long>(now.tv_nsec) / 1000000u);
}

DWORD (*cadTickSource)() = &cadSystemTickCount;

DWORD cadTickCount() {
    return cadTickSource != nullptr ? cadTickSource() : cadSystemTickCount();
}
