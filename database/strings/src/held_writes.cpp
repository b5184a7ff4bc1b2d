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

std::span<const unsigned char> CHeldWrites::Bytes(std::uint64_t position, std::size_t size) const {
    auto piece = m_pieces.upper_bound(position);
    if (piece == m_pieces.begin())
        return {};
    --piece;
    if (piece->first + piece->second.size() < position + size)
        return {};
    return {piece->second.data() + (position - piece->first), size};
}

bool CHeldWrites::Overlaps(std::uint64_t position, std::size_t size) const {
    auto piece = m_pieces.lower_bound(position + size);  // the first starting after the bytes
    if (piece == m_pieces.begin())
        return false;
    --piece;
    return piece->first + piece->second.size() > position;
}

void CHeldWrites::WriteBytes(FILE* file, std::uint64_t position, const unsigned char* bytes, std::size_t size) {
    if (!m_failed)
        m_failed = !coreFileSetPointer(0, static_cast<std::int64_t>(position), file) ||
                   !coreFileBinWrite(bytes, size, file);
}

void CHeldWrites::WriteBefore(FILE* file, std::uint64_t position) {
    const auto end = m_pieces.lower_bound(position);
    for (auto piece = m_pieces.begin(); piece != end; ++piece)
        WriteBytes(file, piece->first, piece->second.data(), piece->second.size());
    m_pieces.erase(m_pieces.begin(), end);
}

void CHeldWrites::WriteOut(FILE* file) {
    for (const auto& [position, bytes] : m_pieces)
        WriteBytes(file, position, bytes.data(), bytes.size());
    m_pieces.clear();
}

bool CHeldWrites::Finish(FILE* file) {
    WriteOut(file);
    const bool written = !m_failed;
    m_failed = false;
    return written;
}
