#include "cad/base/cad_log.h"

#include <chrono>
#include <cstdarg>
#include <thread>

#include "cad/base/message_boxes.h"
#include "platform/ui/win_app.h"

namespace {

tRemarkSink& Sink() {
    static tRemarkSink sink;
    return sink;
}

}  // namespace

void cadSetRemarkSink(tRemarkSink sink) {
    Sink() = std::move(sink);
}

void cadLogRemark(const char* format, ...) {
    if (!Sink())
        return;
    va_list args;
    va_start(args, format);
    const std::string text = cadFormatV(format, args);
    va_end(args);
    Sink()(text);
}

void cadPumpMessages(int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // What waits is dispatched once even when no time is given.
    while (PeekAndPump() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}
