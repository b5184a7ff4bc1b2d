#pragma once
// The library's debug log: with the debug switch on ("vellmor.ini"
// [Debugging] Mosaix), each run of an operation appends its lines to
// "Mosaix.dbg" in the users folder, every line flushed at once. A log that
// cannot be opened clears the switch for the rest of the process.

#include <cstdio>

// The library-wide switch, read once from the settings.
int& mosaixDebugSwitch();

class tMosaixLog {
public:
    // Starts a run: "<operation>: Debugging run started at <time>".
    explicit tMosaixLog(const char* operation);
    ~tMosaixLog();
    tMosaixLog(const tMosaixLog&) = delete;
    tMosaixLog& operator=(const tMosaixLog&) = delete;

    void Line(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Ends the run after success or after a failure; status is passed back.
    int End(int status);

private:
    std::FILE* m_file = nullptr;
};
