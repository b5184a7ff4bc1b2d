#include "cad/base/tick_count.h"

#include <chrono>

DWORD cadSystemTickCount() {
    using namespace std::chrono;
    return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

DWORD (*cadTickSource)() = &cadSystemTickCount;

DWORD cadTickCount() {
    return cadTickSource != nullptr ? cadTickSource() : cadSystemTickCount();
}
