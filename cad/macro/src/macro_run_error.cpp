/*
 * Holds the single run position shared by the whole program, and turns a run error into its stop
 * flag plus a warning naming source and line.
 */
#include "cad/macro/macro_run_error.h"

#include <cstdarg>

#include "cad/base/message_boxes.h"

tMacroRunPosition& macRunPosition() {
    static tMacroRunPosition position;
    return position;
}

void macRunError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string message = cadFormatV(format, args);
    va_end(args);
    tMacroRunPosition& position = macRunPosition();
    position.stop = true;
    cadWarningBox(nullptr, "%s line %lu: %s", position.sourceName.c_str(), position.line, message.c_str());
}
