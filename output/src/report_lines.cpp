#include "output/report_lines.h"

#include <algorithm>
#include <cstring>
#include <utility>

void tReportLines::Push(std::string_view line) {
    const std::size_t length = line.size();
    if (m_blocks.size() == m_firstBlock || m_blocks.back().size - m_blocks.back().used < length + 1) {
        const std::size_t size = std::max(kBlockBytes, length + 1);
        m_blocks.push_back(tBlock{BlockRoom(size), size, 0, 0});
    }
    tBlock& block = m_blocks.back();
    char* start = block.text.get() + block.used;
    std::memcpy(start, line.data(), length);
    start[length] = '\0';
    block.used += length + 1;
    ++block.lines;
    m_starts.push_back(start);
}

std::unique_ptr<char[]> tReportLines::BlockRoom(std::size_t size) {
    if (size != kBlockBytes || m_spare.empty())
        return std::make_unique_for_overwrite<char[]>(size);
    std::unique_ptr<char[]> room = std::move(m_spare.back());
    m_spare.pop_back();
    return room;
}

void tReportLines::PopFront() {
    if (Count() == 0)
        return;
    ++m_first;
    tBlock& oldest = m_blocks[m_firstBlock];
    if (--oldest.lines == 0) {
        if (m_firstBlock + 1 == m_blocks.size()) {
            // The newest block emptied (a window keeping no more than the
            // line it adds) is written again from its start, not made anew
            // for every line.
            oldest.used = 0;
        } else {
            oldest.text.reset();
            ++m_firstBlock;
        }
    }
    // What has left is dropped once it is as long as what stays, so that the
    // room of a window scrolling past its most lines stays bounded.
    if (m_first >= 1024 && m_first * 2 >= m_starts.size()) {
        m_starts.erase(m_starts.begin(), m_starts.begin() + static_cast<std::ptrdiff_t>(m_first));
        m_first = 0;
    }
    if (m_firstBlock >= 16 && m_firstBlock * 2 >= m_blocks.size()) {
        m_blocks.erase(m_blocks.begin(), m_blocks.begin() + static_cast<std::ptrdiff_t>(m_firstBlock));
        m_firstBlock = 0;
    }
}

void tReportLines::Clear() {
    for (std::size_t i = m_firstBlock; i < m_blocks.size(); ++i)
        if (m_blocks[i].size == kBlockBytes && m_blocks[i].text)
            m_spare.push_back(std::move(m_blocks[i].text));
    m_blocks.clear();
    m_firstBlock = 0;
    m_starts.clear();
    m_first = 0;
}

const char* tReportLines::At(int index) const {
    if (index < 0 || index >= Count())
        return nullptr;
    return m_starts[m_first + static_cast<std::size_t>(index)];
}
