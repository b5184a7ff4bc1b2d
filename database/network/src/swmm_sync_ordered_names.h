#pragma once
// Values by name for one run over the records. A rebuilt input holds its
// lines, and the settings their rain gages, in the order the last run met the
// records, often as two runs (what was there before the first rebuild, then
// what it added). So the entries after the ones the last two runs of lookups
// found, and those entries again, are tried before the hash, which on a long
// table misses the caches at almost every lookup.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace swmmsync {

template <class T>
class OrderedNames {
public:
    OrderedNames() = default;
    // A copy's index would view the original's keys.
    OrderedNames(const OrderedNames&) = delete;
    OrderedNames& operator=(const OrderedNames&) = delete;
    OrderedNames(OrderedNames&&) = default;
    OrderedNames& operator=(OrderedNames&&) = default;

    // A new last entry; a name's first entry is the one found.
    T& Add(std::string key, T value) {
        m_entries.push_back({std::move(key), std::move(value), false});
        Entry& entry = m_entries.back();
        entry.first = m_index.emplace(entry.key, m_entries.size() - 1).second;
        return entry.value;
    }

    // The name's first entry; null when none.
    T* Find(std::string_view key) {
        for (std::size_t run = 0; run < kRuns; ++run)
            for (const std::size_t at : {m_after[run], m_after[run] - 1})
                if (at < m_entries.size() && m_entries[at].first && m_entries[at].key == key)
                    return Found(run, at);
        const auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : Found(kRuns - 1, found->second);
    }

private:
    // The run found at goes first, the run it displaces after it.
    T* Found(std::size_t run, std::size_t at) {
        for (; run > 0; --run)
            m_after[run] = m_after[run - 1];
        m_after[0] = at + 1;
        return &m_entries[at].value;
    }

    struct Entry {
        std::string key;
        T value;
        bool first;
    };
    // A deque keeps its entries in place as it grows, so the index may view
    // their keys.
    std::deque<Entry> m_entries;
    std::unordered_map<std::string_view, std::size_t> m_index;
    static constexpr std::size_t kRuns = 2;
    // After the entry each run found last, the latest run first.
    std::size_t m_after[kRuns] = {};
};

}  // namespace swmmsync
