#pragma once
// CMemFile: the class library's file in memory, a byte buffer with a position
// that grows as it is written past its end.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/win/windefs.h"

class CMemFile {
public:
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    void Write(const void* data, UINT count) {
        if (m_position + count > m_bytes.size())
            m_bytes.resize(m_position + count);
        std::memcpy(m_bytes.data() + m_position, data, count);
        m_position += count;
    }
    // The number of bytes read; fewer than count at the end of the file.
    UINT Read(void* data, UINT count) {
        const std::size_t available = m_position < m_bytes.size() ? m_bytes.size() - m_position : 0;
        const UINT taken = static_cast<UINT>(std::min<std::size_t>(count, available));
        std::memcpy(data, m_bytes.data() + m_position, taken);
        m_position += taken;
        return taken;
    }
    // A position before the start becomes the start; beyond the end is allowed.
    std::uint64_t Seek(std::int64_t offset, UINT from) {
        std::int64_t base = 0;
        if (from == current)
            base = static_cast<std::int64_t>(m_position);
        else if (from == end)
            base = static_cast<std::int64_t>(m_bytes.size());
        m_position = static_cast<std::size_t>(std::max<std::int64_t>(0, base + offset));
        return m_position;
    }
    void SeekToBegin() { m_position = 0; }
    std::uint64_t GetPosition() const { return m_position; }
    std::uint64_t GetLength() const { return m_bytes.size(); }
    void SetLength(std::uint64_t length) {
        m_bytes.resize(static_cast<std::size_t>(length));
        m_position = std::min<std::size_t>(m_position, m_bytes.size());
    }

private:
    std::vector<unsigned char> m_bytes;
    std::size_t m_position = 0;
};
