#include "block_cache.h"

#include <algorithm>
#include <cstddef>

#include "core/file_functions.h"
#include "core/messages.h"
#include "strings_engine.h"

namespace {

// Blocks read at a time: a family of a few thousand vertices in a few reads.
constexpr std::size_t kBlocksAhead = 32;
constexpr std::size_t kSlotsSize = kStrBlockSize - kStrHeaderSize;

}  // namespace

void dbfReadSlotBytes(FILE* file, std::uint32_t position, std::vector<unsigned char>& slots) {
    slots.resize(kSlotsSize);
    std::size_t got = 0;
    if (coreFileSetPointer(0, position + kStrHeaderSize, file)) {
        got = std::fread(slots.data(), 1, slots.size(), file);
        if (got < slots.size() && std::ferror(file))
            ErrorMessage("Error reading file");
    }
    slots.resize(got);
}

void CBlockCache::Forget() {
    m_blocks.clear();
    m_named.clear();
    m_toEnd = false;
}

void CBlockCache::Name(std::uint32_t block, const char* name) {
    m_named[name].insert(block);
}

void CBlockCache::Unname(std::uint32_t block) {
    const auto named = m_named.find(m_blocks[block].header.name);
    named->second.erase(block);
    if (named->second.empty())
        m_named.erase(named);
}

void CBlockCache::ReadAhead(FILE* file) {
    m_held.WriteOut(file);
    const std::uint32_t first = static_cast<std::uint32_t>(m_blocks.size());
    m_run.resize(kBlocksAhead * kStrBlockSize);
    std::size_t got = 0;
    if (coreFileSetPointer(0, dbfBlockPosition(first), file))
        got = std::fread(m_run.data(), 1, m_run.size(), file);
    std::uint32_t block = first;
    for (std::size_t at = 0; at + kStrHeaderSize <= got; at += kStrBlockSize, ++block) {
        Block& taken = m_blocks.emplace_back();
        dbfDecodeStrHeader(m_run.data() + at, taken.header);
        const std::size_t slotsEnd = std::min(at + kStrBlockSize, got);
        taken.slots.assign(m_run.data() + at + kStrHeaderSize, m_run.data() + slotsEnd);
        taken.slotsKnown = true;
        Name(block, taken.header.name);
    }
    m_toEnd = got < m_run.size();
}

bool CBlockCache::Header(FILE* file, std::uint32_t block, STR_HEADER& header) {
    while (block >= m_blocks.size() && !m_toEnd)
        ReadAhead(file);
    if (block >= m_blocks.size())
        return false;
    header = m_blocks[block].header;
    return true;
}

bool CBlockCache::FirstNamed(FILE* file, const char* name, std::uint32_t& block) {
    for (;;) {
        // The known blocks are the file's first, so the lowest known is its first.
        const auto named = m_named.find(name);
        if (named != m_named.end()) {
            block = *named->second.begin();
            return true;
        }
        if (m_toEnd)
            return false;
        ReadAhead(file);
    }
}

std::uint32_t CBlockCache::Count(FILE* file) {
    while (!m_toEnd)
        ReadAhead(file);
    return static_cast<std::uint32_t>(m_blocks.size());
}

const std::vector<unsigned char>& CBlockCache::Slots(FILE* file, std::uint32_t block) {
    static const std::vector<unsigned char> none;
    if (block >= m_blocks.size())
        return none;
    Block& known = m_blocks[block];
    if (!known.slotsKnown) {
        m_held.WriteOut(file);
        dbfReadSlotBytes(file, dbfBlockPosition(block), known.slots);
        known.slotsKnown = true;
    }
    return known.slots;
}

void CBlockCache::HeaderWritten(std::uint32_t block, const unsigned char* image) {
    if (block < m_blocks.size()) {
        Unname(block);
        dbfDecodeStrHeader(image, m_blocks[block].header);
    } else if (block == m_blocks.size()) {
        // Had the file ended before it, nothing follows it yet; else what
        // follows is still to be read.
        Block& added = m_blocks.emplace_back();
        dbfDecodeStrHeader(image, added.header);
        added.slotsKnown = m_toEnd;
    } else {
        Forget();  // a gap of blocks never read: they are read from the file again
        return;
    }
    Name(block, m_blocks[block].header.name);
}

void CBlockCache::SlotsWritten(std::uint32_t block, const std::vector<unsigned char>& images) {
    if (block >= m_blocks.size()) {
        Forget();
        return;
    }
    // The file holds the images over what it held there, if that is known.
    Block& known = m_blocks[block];
    if (!known.slotsKnown && images.size() < kSlotsSize)
        return;
    if (known.slots.size() < images.size())
        known.slots.resize(images.size());
    std::copy(images.begin(), images.end(), known.slots.begin());
    known.slotsKnown = true;
}
