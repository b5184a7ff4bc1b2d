#include "tag_keys.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tvxbase {
namespace {

// A build fills blocks to kFill entries; a block past kMost is split, so a
// change moves at most kMost entries.
constexpr std::size_t kFill = 512;
constexpr std::size_t kMost = 2 * kFill;

}  // namespace

TagKeys::TagKeys(std::size_t width, bool descending) : m_width(width), m_descending(descending) {}

void TagKeys::Clear() {
    m_blocks.clear();
    m_added = Block();
}

bool TagKeys::Before(std::string_view a, long an, std::string_view b, long bn) const {
    const int order = a.compare(b);
    if (order != 0)
        return m_descending ? order > 0 : order < 0;
    return an < bn;
}

void TagKeys::Add(std::string_view key, long n) {
    m_added.keys.append(key);
    m_added.records.push_back(n);
}

void TagKeys::Reserve(std::size_t entries) {
    m_added.keys.reserve(entries * m_width);
    m_added.records.reserve(entries);
}

void TagKeys::RestartBelow(long n) {
    for (const Block& block : m_blocks) {
        for (std::size_t i = 0; i < block.records.size(); ++i) {
            if (block.records[i] < n)
                Add(std::string_view(block.keys).substr(i * m_width, m_width), block.records[i]);
        }
    }
    m_blocks.clear();
}

void TagKeys::Finish(bool unique) {
    const Block added = std::move(m_added);
    m_added = Block();
    m_blocks.clear();
    m_asBuilt = true;
    const auto keyOf = [&](std::size_t i) { return std::string_view(added.keys).substr(i * m_width, m_width); };
    // The build's one sort compares a key's first eight bytes as one number
    // and the rest, if any, in place. Keys that come in order already (blank
    // fields, names given in turn) are only checked.
    struct Entry {
        std::uint64_t prefix;
        std::size_t index;
    };
    const char* keys = added.keys.data();
    const std::size_t width = m_width, head = std::min<std::size_t>(width, 8);
    std::vector<Entry> order(added.records.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        std::uint64_t prefix = 0;
        for (std::size_t b = 0; b < 8; ++b)
            prefix = prefix << 8 | (b < head ? static_cast<unsigned char>(keys[i * width + b]) : 0u);
        order[i] = {prefix, i};
    }
    const bool descending = m_descending;
    const auto before = [&](const Entry& a, const Entry& b) {
        if (a.prefix != b.prefix)
            return descending ? a.prefix > b.prefix : a.prefix < b.prefix;
        const int byRest =
            std::memcmp(keys + a.index * width + head, keys + b.index * width + head, width - head);
        if (byRest != 0)
            return descending ? byRest > 0 : byRest < 0;
        return added.records[a.index] < added.records[b.index];
    };
    if (!std::is_sorted(order.begin(), order.end(), before))
        std::sort(order.begin(), order.end(), before);
    std::string_view previous;
    bool first = true;
    for (const Entry& entry : order) {
        const std::size_t i = entry.index;
        const std::string_view key = keyOf(i);
        // Equal keys stand in record order, so the first of a run is the first record.
        if (unique && !first && key == previous)
            continue;
        previous = key;
        first = false;
        if (m_blocks.empty() || m_blocks.back().records.size() == kFill) {
            m_blocks.emplace_back();
            m_blocks.back().keys.reserve(kFill * m_width);
            m_blocks.back().records.reserve(kFill);
        }
        m_blocks.back().keys.append(key);
        m_blocks.back().records.push_back(added.records[i]);
    }
}

TagKeys::Position TagKeys::Last() const {
    return {m_blocks.size() - 1, m_blocks.back().records.size() - 1};
}

void TagKeys::Next(Position& p) const {
    if (++p.at == m_blocks[p.block].records.size())
        p = {p.block + 1, 0};
}

void TagKeys::Prev(Position& p) const {
    if (p.at == 0) {
        --p.block;
        p.at = m_blocks[p.block].records.size() - 1;
    } else {
        --p.at;
    }
}

TagKeys::Position TagKeys::LowerBound(std::string_view key, long n) const {
    const auto block = std::partition_point(m_blocks.begin(), m_blocks.end(), [&](const Block& b) {
        const std::size_t last = b.records.size() - 1;
        return Before(std::string_view(b.keys).substr(last * m_width, m_width), b.records[last], key, n);
    });
    if (block == m_blocks.end())
        return End();
    std::size_t low = 0, high = block->records.size();
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (Before(std::string_view(block->keys).substr(middle * m_width, m_width), block->records[middle], key, n))
            low = middle + 1;
        else
            high = middle;
    }
    return {static_cast<std::size_t>(block - m_blocks.begin()), low};
}

TagKeys::Position TagKeys::Find(std::string_view key, long n) const {
    const Position p = LowerBound(key, n);
    return p != End() && Record(p) == n && Key(p) == key ? p : End();
}

void TagKeys::Insert(std::string_view key, long n, bool unique) {
    // Records appended in the tag's order (pipes named in turn, a copy in
    // record order) go after the last entry, a key after it held nowhere.
    if (!m_blocks.empty()) {
        Block& last = m_blocks.back();
        const std::string_view lastKey = std::string_view(last.keys).substr(last.keys.size() - m_width);
        if (Before(lastKey, last.records.back(), key, n)) {
            if (unique && lastKey == key)
                return;
            last.keys.append(key);
            last.records.push_back(n);
            if (last.records.size() > kMost)
                Split(m_blocks.size() - 1);
            return;
        }
    }
    if (unique) {
        const Position held = LowerBound(key, 0);
        if (held != End() && Key(held) == key)
            return;
    }
    Position p = LowerBound(key, n);
    if (m_blocks.empty())
        m_blocks.emplace_back();
    if (p == End())
        p = {m_blocks.size() - 1, m_blocks.back().records.size()};
    Block& block = m_blocks[p.block];
    block.keys.insert(p.at * m_width, key);
    block.records.insert(block.records.begin() + static_cast<std::ptrdiff_t>(p.at), n);
    if (block.records.size() > kMost)
        Split(p.block);
}

void TagKeys::Erase(std::string_view key, long n) {
    m_asBuilt = false;  // only a change of a record's key erases
    const Position p = Find(key, n);
    if (p == End())
        return;
    Block& block = m_blocks[p.block];
    block.keys.erase(p.at * m_width, m_width);
    block.records.erase(block.records.begin() + static_cast<std::ptrdiff_t>(p.at));
    if (block.records.empty())
        m_blocks.erase(m_blocks.begin() + static_cast<std::ptrdiff_t>(p.block));
}

void TagKeys::Split(std::size_t at) {
    Block upper;
    Block& lower = m_blocks[at];
    const std::size_t half = lower.records.size() / 2;
    upper.keys = lower.keys.substr(half * m_width);
    upper.records.assign(lower.records.begin() + static_cast<std::ptrdiff_t>(half), lower.records.end());
    lower.keys.resize(half * m_width);
    lower.records.resize(half);
    m_blocks.insert(m_blocks.begin() + static_cast<std::ptrdiff_t>(at) + 1, std::move(upper));
}

}  // namespace tvxbase
