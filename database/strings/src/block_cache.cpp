#include "block_cache.h"

#include <algorithm>
#include <cstddef>

#include "core/file_functions.h"
#include "core/messages.h"
#include "strings_engine.h"

namespace {

// Blocks read at a time: a family of a few thousand vertices in a few reads.
constexpr std::size_t kBlocksAhead = 32;
constexpr std::size_t kRunSize = kBlocksAhead * kStrBlockSize;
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
    m_runsUsed = 0;
    m_heldBlocks.clear();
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
    WriteOut(file);
    const std::uint32_t first = static_cast<std::uint32_t>(m_blocks.size());
    if (m_runsUsed == m_runs.size())
        m_runs.push_back(std::make_unique_for_overwrite<unsigned char[]>(kRunSize));
    const std::uint32_t runIndex = static_cast<std::uint32_t>(m_runsUsed++);
    unsigned char* run = m_runs[runIndex].get();
    std::size_t got = 0;
    if (coreFileSetPointer(0, dbfBlockPosition(first), file))
        got = std::fread(run, 1, kRunSize, file);
    std::uint32_t block = first;
    for (std::size_t at = 0; at + kStrHeaderSize <= got; at += kStrBlockSize, ++block) {
        Block& taken = m_blocks.emplace_back();
        dbfDecodeStrHeader(run + at, taken.header);
        taken.slots = Where::run;
        taken.run = runIndex;
        taken.offset = static_cast<std::uint32_t>(at + kStrHeaderSize);
        taken.size = static_cast<std::uint32_t>(std::min(at + kStrBlockSize, got) - taken.offset);
        Name(block, taken.header.name);
    }
    m_toEnd = got < kRunSize;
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

std::span<const unsigned char> CBlockCache::Slots(FILE* file, std::uint32_t block) {
    if (block >= m_blocks.size())
        return {};
    Block& known = m_blocks[block];
    if (known.slots == Where::held) {
        const std::span<const unsigned char> held = m_held.Bytes(dbfBlockPosition(block) + kStrHeaderSize, kSlotsSize);
        if (!held.empty())
            return held;
        known.slots = Where::unknown;
    }
    if (known.slots == Where::unknown) {
        WriteOut(file);
        dbfReadSlotBytes(file, dbfBlockPosition(block), known.own);
        known.slots = Where::own;
    }
    if (known.slots == Where::run)
        return {m_runs[known.run].get() + known.offset, known.size};
    return known.own;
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
        added.slots = m_toEnd ? Where::own : Where::unknown;
    } else {
        Forget();  // a gap of blocks never read: they are read from the file again
        return;
    }
    Name(block, m_blocks[block].header.name);
}

void CBlockCache::SlotsWritten(std::uint32_t block, const std::vector<unsigned char>& images, bool held) {
    if (block >= m_blocks.size()) {
        Forget();
        return;
    }
    // The file holds the images over what it held there, if that is known.
    Block& known = m_blocks[block];
    if (held && images.size() == kSlotsSize) {
        if (known.slots != Where::held)
            m_heldBlocks.push_back(block);
        known.slots = Where::held;
        known.own.clear();
        return;
    }
    if (known.slots == Where::held) {
        // What is held there is what the file will hold under the images.
        const std::span<const unsigned char> was = m_held.Bytes(dbfBlockPosition(block) + kStrHeaderSize, kSlotsSize);
        known.own.assign(was.begin(), was.end());
        known.slots = was.empty() ? Where::unknown : Where::own;
    }
    if (known.slots == Where::unknown && images.size() < kSlotsSize)
        return;
    if (known.slots == Where::run) {
        if (known.size >= images.size()) {
            std::copy(images.begin(), images.end(), m_runs[known.run].get() + known.offset);
            return;
        }
        const unsigned char* was = m_runs[known.run].get() + known.offset;
        known.own.assign(was, was + known.size);
    }
    if (known.slots == Where::unknown)
        known.own.clear();
    if (known.own.size() <= images.size())
        known.own.assign(images.begin(), images.end());
    else
        std::copy(images.begin(), images.end(), known.own.begin());
    known.slots = Where::own;
}

void CBlockCache::HeldWrittenOut() {
    for (const std::uint32_t block : m_heldBlocks) {
        if (block < m_blocks.size() && m_blocks[block].slots == Where::held)
            m_blocks[block].slots = Where::unknown;
    }
    m_heldBlocks.clear();
}

void CBlockCache::WriteOut(FILE* file) {
    m_held.WriteOut(file);
    HeldWrittenOut();
}

bool CBlockCache::Finish(FILE* file) {
    const bool written = m_held.Finish(file);
    HeldWrittenOut();
    return written;
}
