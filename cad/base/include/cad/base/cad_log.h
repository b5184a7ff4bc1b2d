#pragma once
// Remark lines of the CAD log. The log (a file or a window) attaches itself
// as the sink while logging is on; with no sink the lines go nowhere.

#include <functional>
#include <string>

using tRemarkSink = std::function<void(const std::string& line)>;

void cadSetRemarkSink(tRemarkSink sink);
void cadLogRemark(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Dispatches window messages for the given time.
void cadPumpMessages(int milliseconds);
