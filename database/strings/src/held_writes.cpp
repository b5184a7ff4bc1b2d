#include "held_writes.h"

#include <algorithm>
#include <iterator>

#include "core/file_functions.h"

void CHeldWrites::Hold(std::uint64_t position, const unsigned char* bytes, std::size_t size) {
    std::uint64_t start = position, end = position + size;
    // The pieces the write touches: from the last one starting at or before it
    // (when that reaches it) to the last one starting within its end.
    auto first = m_pieces.upper_bound(position);
    if (first != m_pieces.begin() && std::prev(first)->first + std::prev(first)->second.size() >= position)
        --first;
    auto last = first;
    for (; last != m_pieces.end() && last->first <= end; ++last) {
        start = std::min(start, last->first);
        end = std::max<std::uint64_t>(end, last->first + last->second.size());
    }
    // A piece the file grows from keeps its bytes and is lengthened in place.
    std::vector<unsigned char> merged;
    auto copied = first;
    if (first != last && first->first == start) {
        merged = std::move(first->second);
        ++copied;
    }
    merged.resize(end - start);
    for (; copied != last; ++copied)
        std::copy(copied->second.begin(), copied->second.end(), merged.begin() + (copied->first - start));
    std::copy(bytes, bytes + size, merged.begin() + (position - start));
    m_pieces.erase(first, last);
    m_pieces.emplace(start, std::move(merged));
}

void CHeldWrites::WriteOut(FILE* file) {
    for (const auto& [position, bytes] : m_pieces) {
        if (m_failed)
            break;
        m_failed = !coreFileSetPointer(0, static_cast<std::int64_t>(position), file) ||
                   !coreFileBinWrite(bytes.data(), bytes.size(), file);
    }
    m_pieces.clear();
}

bool CHeldWrites::Finish(FILE* file) {
    WriteOut(file);
    const bool written = !m_failed;
    m_failed = false;
    return written;
}
