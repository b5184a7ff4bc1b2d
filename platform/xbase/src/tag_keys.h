#pragma once
// A tag's entries in order: fixed-width keys with their record numbers, ties
// in record order, a descending tag reversing the keys only. The entries lie
// in sorted blocks of flat storage: a build is one sort with no allocation
// per record, and a change moves the entries of one block.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tvxbase {

class TagKeys {
public:
    // Where an entry stands; End() is one past the last.
    struct Position {
        std::size_t block = 0;
        std::size_t at = 0;
        bool operator==(const Position&) const = default;
    };

    TagKeys(std::size_t width, bool descending);

    bool Empty() const { return m_blocks.empty(); }
    void Clear();
    // Whether the entries are those a build from the records makes. A
    // unique tag's stop being once a record's key moves: it then holds a
    // key's record as the changes met it, not always the file's first.
    // Appends keep them so, as they come in record order.
    bool AsBuilt() const { return m_asBuilt; }

    // A build: entries added in record order, then put in order at once; a
    // unique tag keeps the first record of each key.
    void Add(std::string_view key, long n);
    // Room for a build of up to entries, so that adding does not grow it.
    void Reserve(std::size_t entries);
    // A build that starts from the entries of the records before n.
    void RestartBelow(long n);
    void Finish(bool unique);

    // Adds the entry unless unique and the key is held already.
    void Insert(std::string_view key, long n, bool unique);
    void Erase(std::string_view key, long n);

    Position Begin() const { return {}; }
    Position End() const { return {m_blocks.size(), 0}; }
    Position Last() const;
    void Next(Position& p) const;
    void Prev(Position& p) const;
    // The first entry not before (key, n).
    Position LowerBound(std::string_view key, long n) const;
    // The entry (key, n), End() when it is not held.
    Position Find(std::string_view key, long n) const;

    long Record(Position p) const { return m_blocks[p.block].records[p.at]; }
    std::string_view Key(Position p) const {
        return std::string_view(m_blocks[p.block].keys).substr(p.at * m_width, m_width);
    }

private:
    struct Block {
        std::string keys;  // the block's keys end to end, m_width bytes each
        std::vector<long> records;
    };

    // Whether entry (a, an) stands before (b, bn).
    bool Before(std::string_view a, long an, std::string_view b, long bn) const;
    void Split(std::size_t block);

    std::size_t m_width;
    bool m_descending;
    std::vector<Block> m_blocks;
    Block m_added;  // a build's entries before Finish
    bool m_asBuilt = true;
};

}  // namespace tvxbase
