/*
 * Maps positions to element pointers held in blocks, so that a lookup skips whole blocks by size
 * and an insertion shifts the pointers of one block only. It refers to the elements without owning
 * them.
 */
#include "ui_list_index.h"

#include <cstddef>

#include "core/ui_list.h"

namespace {
constexpr std::size_t kBlock = 512;
}

UiListIndex::UiListIndex(UI_ELEMENT* first) {
    for (UI_ELEMENT* e = first; e; e = e->Next()) {
        if (m_blocks.empty() || m_blocks.back().size() == kBlock) {
            m_blocks.emplace_back();
            m_blocks.back().reserve(2 * kBlock);
        }
        m_blocks.back().push_back(e);
    }
}

UI_ELEMENT* UiListIndex::At(int position) const {
    std::size_t rest = static_cast<std::size_t>(position);
    for (const auto& block : m_blocks) {
        if (rest < block.size())
            return block[rest];
        rest -= block.size();
    }
    return nullptr;
}

void UiListIndex::Insert(int position, UI_ELEMENT* element) {
    if (m_blocks.empty())
        m_blocks.emplace_back();
    std::size_t rest = static_cast<std::size_t>(position);
    std::size_t b = 0;
    // A position on the border of two blocks falls to the end of the earlier one: with a first
    // block of 512, position 512 is appended to it.
    while (b + 1 < m_blocks.size() && rest > m_blocks[b].size())
        rest -= m_blocks[b++].size();
    auto& block = m_blocks[b];
    block.insert(block.begin() + static_cast<std::ptrdiff_t>(rest), element);
    if (block.size() >= 2 * kBlock) {
        // A block reaching 1024 is halved into 512 and 512. Inserting into m_blocks invalidates
        // the reference block, so that step comes last.
        std::vector<UI_ELEMENT*> upper(block.begin() + kBlock, block.end());
        block.resize(kBlock);
        m_blocks.insert(m_blocks.begin() + static_cast<std::ptrdiff_t>(b) + 1, std::move(upper));
    }
}
