#pragma once
// The resident memory of the benchmark's process, read from /proc: what a
// run added at its peak over what was resident when it started.

#include <fstream>
#include <string>

// A field of /proc/self/status in bytes (VmRSS, VmHWM), or -1.
inline double StatusBytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0)
            return std::stod(line.substr(prefix.size())) * 1024.0;
    }
    return -1;
}

// Starts a new peak of the resident memory; false where the system does not allow it.
inline bool ResetPeakMemory() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

// The peak resident memory a piece of work added, in bytes; -1 where the
// peak cannot be restarted.
template <class F>
double PeakBytesAdded(F&& f) {
    const double before = StatusBytes("VmRSS");
    const bool known = ResetPeakMemory();
    f();
    return known ? StatusBytes("VmHWM") - before : -1;
}
