#pragma once
// Remark lines of the CAD log. The log (a file or a window) attaches itself
// as the sink while logging is on; with no sink the lines go nowhere.

#include <functional>
#include <string>

#include "cad/base/cad_export.h"

using tRemarkSink = std::function<void(const std::string& line)>;

CAD_EXPORT void cadSetRemarkSink(tRemarkSink sink);
CAD_EXPORT void cadLogRemark(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Dispatches window messages for the given time.
CAD_EXPORT void cadPumpMessages(int milliseconds);
