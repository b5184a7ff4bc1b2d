#pragma once
// A sequence kept in blocks of a fixed count: it grows without moving what it
// holds, where a vector grown past the caches copies everything into fresh
// memory at each doubling, and it allocates a block at a time, not an item.
// Items added are left unset, for the caller to fill.

#include <cstddef>
#include <memory>
#include <vector>

template <typename T, std::size_t kBlockCount>
class tBlockSequence {
public:
    // The next item.
    T& Add() {
        if (m_size == m_blocks.size() * kBlockCount)
            AddBlock();
        return m_blocks.back()[m_size++ % kBlockCount];
    }
    void push_back(const T& value) { Add() = value; }
    // Where the next count items (at most a block's) will lie together in
    // one block: the rest of a block too short for them is passed over. The
    // block is there, so the place may be taken before any is added.
    std::size_t StartTogether(std::size_t count) {
        if (m_size % kBlockCount + count > kBlockCount)
            m_size = (m_size / kBlockCount + 1) * kBlockCount;
        if (m_size == m_blocks.size() * kBlockCount)
            AddBlock();
        return m_size;
    }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T& operator[](std::size_t i) { return m_blocks[i / kBlockCount][i % kBlockCount]; }
    const T& operator[](std::size_t i) const { return m_blocks[i / kBlockCount][i % kBlockCount]; }

private:
    // Apart, so that adding an item stays small enough to inline.
    [[gnu::noinline]] void AddBlock() {
        m_blocks.push_back(std::make_unique_for_overwrite<T[]>(kBlockCount));
    }

    std::vector<std::unique_ptr<T[]>> m_blocks;
    std::size_t m_size = 0;
};
