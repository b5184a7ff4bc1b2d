#include "cad/macro/command_history.h"

#include <algorithm>
#include <cstring>

void tCommandHistory::Push(const char* line) {
    if (line == nullptr)
        line = "";
    const std::size_t length = std::min(std::strlen(line), static_cast<std::size_t>(kCommandHistorySize - 1));
    const std::size_t shift = length + 1;
    std::memmove(m_bytes + shift, m_bytes, kCommandHistorySize - shift);
    std::memcpy(m_bytes, line, length);
    m_bytes[length] = '\0';
    m_read = 0;
}

bool tCommandHistory::ReadNext(std::string& line) {
    const void* end =
        m_read < kCommandHistorySize
            ? std::memchr(m_bytes + m_read, '\0', static_cast<std::size_t>(kCommandHistorySize - m_read))
            : nullptr;
    // An entry cut by the end of the buffer is no longer a command line.
    if (end == nullptr)
        return false;
    const int length = static_cast<int>(static_cast<const char*>(end) - (m_bytes + m_read));
    if (length == 0)
        return false;
    line.assign(m_bytes + m_read, static_cast<std::size_t>(length));
    m_read += length + 1;
    return true;
}

tCommandHistory& cadCommandHistory() {
    static tCommandHistory history;
    return history;
}
