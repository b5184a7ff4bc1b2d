#include "held_writes.h"

#include <algorithm>
#include <iterator>

#include "core/file_functions.h"

namespace {

constexpr std::size_t kSpareBuffers = 4;
constexpr std::size_t kPieceRoom = std::size_t{1} << 20;

}  // namespace

std::vector<unsigned char> CHeldWrites::TakeSpare() {
    if (m_spare.empty())
        return {};
    const auto largest = std::max_element(m_spare.begin(), m_spare.end(), [](const auto& a, const auto& b) {
        return a.capacity() < b.capacity();
    });
    std::vector<unsigned char> taken = std::move(*largest);
    m_spare.erase(largest);
    return taken;
}

void CHeldWrites::KeepSpare(std::vector<unsigned char>&& bytes) {
    bytes.clear();
    if (m_spare.size() < kSpareBuffers) {
        m_spare.push_back(std::move(bytes));
        return;
    }
    const auto smallest = std::min_element(m_spare.begin(), m_spare.end(), [](const auto& a, const auto& b) {
        return a.capacity() < b.capacity();
    });
    if (smallest->capacity() < bytes.capacity())
        *smallest = std::move(bytes);
}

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
    } else {
        merged = TakeSpare();
    }
    // A piece growing block after block is given room for many at once:
    // its bytes are then never copied, and room not written is never touched.
    if (merged.capacity() < end - start)
        merged.reserve(std::max<std::size_t>({end - start, 2 * merged.capacity(), kPieceRoom}));
    merged.resize(end - start);
    for (; copied != last; ++copied) {
        std::copy(copied->second.begin(), copied->second.end(), merged.begin() + (copied->first - start));
        KeepSpare(std::move(copied->second));
    }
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

void CHeldWrites::WriteOut(FILE* file) {
    for (const auto& [position, bytes] : m_pieces) {
        if (m_failed)
            break;
        m_failed = !coreFileSetPointer(0, static_cast<std::int64_t>(position), file) ||
                   !coreFileBinWrite(bytes.data(), bytes.size(), file);
    }
    for (auto& piece : m_pieces)
        KeepSpare(std::move(piece.second));
    m_pieces.clear();
}

bool CHeldWrites::Finish(FILE* file) {
    WriteOut(file);
    const bool written = !m_failed;
    m_failed = false;
    return written;
}
