#pragma once
// The library's command history: the most recent command lines, newest first,
// in a fixed buffer; what no longer fits falls off the end.

#include <string>

#include "cad/base/cad_export.h"

inline constexpr int kCommandHistorySize = 1024;

class CAD_EXPORT tCommandHistory {
public:
    // Puts a line at the front (cut to what fits) and resets the read position.
    void Push(const char* line);
    // The next whole line from the read position, newest first; false at the end.
    bool ReadNext(std::string& line);
    void ResetReadPosition() { m_read = 0; }

private:
    char m_bytes[kCommandHistorySize] = {};
    int m_read = 0;
};

CAD_EXPORT tCommandHistory& cadCommandHistory();
