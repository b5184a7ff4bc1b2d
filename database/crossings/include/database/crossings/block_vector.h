#pragma once
// A sequence kept in blocks of a fixed count: it grows without moving what
// it holds, where a vector grown past the caches copies everything into
// fresh memory at each doubling. A service's pipes are gathered so, their
// number not known until the source ends.

#include <cstddef>
#include <memory>
#include <vector>

namespace crossings {

template <typename T, std::size_t kBlockCount = 2048>
class tBlockVector {
public:
    void push_back(const T& value) {
        if (m_size == m_blocks.size() * kBlockCount)
            AddBlock();
        m_blocks.back()[m_size % kBlockCount] = value;
        ++m_size;
    }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const T& operator[](std::size_t i) const { return m_blocks[i / kBlockCount][i % kBlockCount]; }

private:
    // Apart, so that adding an element stays small enough to inline.
    [[gnu::noinline]] void AddBlock() {
        m_blocks.push_back(std::make_unique_for_overwrite<T[]>(kBlockCount));
    }

    std::vector<std::unique_ptr<T[]>> m_blocks;
    std::size_t m_size = 0;
};

}  // namespace crossings
