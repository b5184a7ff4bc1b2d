#include "block_cache.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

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
    HoldDirty(0, static_cast<std::uint32_t>(m_blocks.size()));
    m_blocks.clear();
    m_named.clear();
    m_toEnd = false;
    m_runsUsed = 0;
    m_heldBlocks.clear();
    // No block reads its bytes from the view any more.
    for (Run& run : m_runs)
        run.viewed = nullptr;
    m_view.Unmap();
}

void CBlockCache::Name(std::uint32_t block, const char* name) {
    const auto [named, added] = m_named.try_emplace(name, Named{block, 0});
    ++named->second.count;
    if (!added && block < named->second.first)
        named->second.first = block;
}

void CBlockCache::Unname(std::uint32_t block) {
    const auto named = m_named.find(m_blocks[block].header.name);
    Named& blocks = named->second;
    if (--blocks.count == 0) {
        m_named.erase(named);
        return;
    }
    // The others all lie after the first; only free blocks share a name
    // as a rule, and they are taken first to last.
    if (blocks.first == block)
        while (named->first != m_blocks[++blocks.first].header.name) {
        }
}

std::uint32_t CBlockCache::TakeRun() {
    if (m_runsUsed == m_runs.size())
        m_runs.emplace_back();
    Run& run = m_runs[m_runsUsed];
    run.viewed = nullptr;
    if (run.own == nullptr)
        run.own = std::make_unique_for_overwrite<unsigned char[]>(kRunSize);
    return static_cast<std::uint32_t>(m_runsUsed++);
}

std::uint32_t CBlockCache::TakeViewedRun(const unsigned char* viewed, std::size_t size) {
    if (m_runsUsed == m_runs.size())
        m_runs.emplace_back();
    m_runs[m_runsUsed].viewed = viewed;
    m_runs[m_runsUsed].viewedSize = size;
    return static_cast<std::uint32_t>(m_runsUsed++);
}

unsigned char* CBlockCache::WritableRunBytes(const Block& block) {
    Run& run = m_runs[block.run];
    if (run.viewed != nullptr) {
        if (run.own == nullptr)
            run.own = std::make_unique_for_overwrite<unsigned char[]>(kRunSize);
        std::memcpy(run.own.get(), run.viewed, run.viewedSize);
        run.viewed = nullptr;
    }
    return run.own.get() + block.at;
}

const unsigned char* CBlockCache::Viewed(FILE* file, std::uint64_t position, std::size_t& got) {
    got = 0;
    if (!m_mayView || (!m_view.Mapped() && !m_view.Map(file)))
        return nullptr;
    return m_view.Bytes(file, position, kRunSize, got);
}

void CBlockCache::ReadAhead(FILE* file) {
    WriteOut(file);
    const std::uint32_t first = static_cast<std::uint32_t>(m_blocks.size());
    std::size_t got = 0;
    const unsigned char* run = Viewed(file, dbfBlockPosition(first), got);
    std::uint32_t runIndex = 0;
    if (run != nullptr) {
        // Room for every block the view holds, taken at once rather than
        // grown and moved again and again along the file.
        if (first == 0)
            m_blocks.reserve(m_view.Size() / kStrBlockSize + 1);
        runIndex = TakeViewedRun(run, got);
    } else {
        runIndex = TakeRun();
        unsigned char* own = m_runs[runIndex].own.get();
        if (coreFileSetPointer(0, dbfBlockPosition(first), file))
            got = std::fread(own, 1, kRunSize, file);
        run = own;
    }
    std::uint32_t block = first;
    for (std::size_t at = 0; at + kStrHeaderSize <= got; at += kStrBlockSize, ++block) {
        Block& taken = m_blocks.emplace_back();
        dbfDecodeStrHeader(run + at, taken.header);
        taken.slots = Where::run;
        taken.placed = true;
        taken.run = runIndex;
        taken.at = static_cast<std::uint32_t>(at);
        taken.size = static_cast<std::uint32_t>(std::min(at + kStrBlockSize, got) - (at + kStrHeaderSize));
        Name(block, taken.header.name);
    }
    if (block == first)
        --m_runsUsed;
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
            block = named->second.first;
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
        return {RunBytes(known) + kStrHeaderSize, known.size};
    return known.own;
}

void CBlockCache::Dirtied(std::uint32_t block) {
    const Block& known = m_blocks[block];
    if (!known.headerDirty && !known.slotsDirty)
        m_dirtyBlocks.push_back(block);
}

bool CBlockCache::HoldHeader(FILE* file, std::uint32_t block, const unsigned char* image) {
    const std::uint32_t position = dbfBlockPosition(block);
    if (block < m_blocks.size()) {
        Block& known = m_blocks[block];
        if (!known.placed || m_held.Overlaps(position, kStrHeaderSize))
            return false;
        std::memcpy(WritableRunBytes(known), image, kStrHeaderSize);
        Unname(block);
        dbfDecodeStrHeader(image, known.header);
        Name(block, known.header.name);
        Dirtied(block);
        known.headerDirty = true;
        return true;
    }
    // A block after the file's last takes the place after that one's in its
    // run, else a run of its own.
    if (block != m_blocks.size() || !m_toEnd || m_held.Overlaps(position, kStrBlockSize))
        return false;
    GapFilled(block);
    std::uint32_t run = 0, at = 0;
    if (block == 0 || !m_blocks[block - 1].placed) {
        run = TakeRun();
    } else if (m_blocks[block - 1].at + 2 * kStrBlockSize <= kRunSize) {
        run = m_blocks[block - 1].run;
        at = static_cast<std::uint32_t>(m_blocks[block - 1].at + kStrBlockSize);
    } else {
        // A string growing block after block goes out a run at a time, its
        // run then taken again: a few runs for any length.
        run = m_blocks[block - 1].run;
        Release(file, run, block);
    }
    Block& added = m_blocks.emplace_back();
    added.slots = Where::run;
    added.placed = true;
    added.run = run;
    added.at = at;
    added.size = 0;
    std::memcpy(WritableRunBytes(added), image, kStrHeaderSize);
    dbfDecodeStrHeader(image, added.header);
    Name(block, added.header.name);
    Dirtied(block);
    added.headerDirty = true;
    return true;
}

bool CBlockCache::HoldSlots(std::uint32_t block, const std::vector<unsigned char>& images) {
    if (block >= m_blocks.size() || images.size() != kSlotsSize)
        return false;
    Block& known = m_blocks[block];
    if (!known.placed || known.slots != Where::run ||
        m_held.Overlaps(dbfBlockPosition(block) + kStrHeaderSize, kSlotsSize))
        return false;
    std::memcpy(WritableRunBytes(known) + kStrHeaderSize, images.data(), kSlotsSize);
    known.size = kSlotsSize;
    Dirtied(block);
    known.slotsDirty = true;
    return true;
}

void CBlockCache::HeaderWritten(std::uint32_t block, const unsigned char* image) {
    if (block < m_blocks.size()) {
        Unname(block);
        dbfDecodeStrHeader(image, m_blocks[block].header);
    } else if (block == m_blocks.size()) {
        // Had the file ended before it, nothing follows it yet; else what
        // follows is still to be read.
        GapFilled(block);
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
        // The run has room for the block's every slot.
        std::copy(images.begin(), images.end(), WritableRunBytes(known) + kStrHeaderSize);
        known.size = std::max<std::uint32_t>(known.size, static_cast<std::uint32_t>(images.size()));
        return;
    }
    if (known.slots == Where::unknown)
        known.own.clear();
    if (known.own.size() <= images.size())
        known.own.assign(images.begin(), images.end());
    else
        std::copy(images.begin(), images.end(), known.own.begin());
    known.slots = Where::own;
}

void CBlockCache::GapFilled(std::uint32_t block) {
    if (block == 0 || block != m_blocks.size())
        return;
    // The file cut short in the block before: writing after it fills the rest
    // of its slots with zeros.
    Block& cut = m_blocks[block - 1];
    if (cut.slots == Where::run && cut.size < kSlotsSize) {
        std::memset(WritableRunBytes(cut) + kStrHeaderSize + cut.size, 0, kSlotsSize - cut.size);
        cut.size = kSlotsSize;
    } else if (cut.slots == Where::own && cut.own.size() < kSlotsSize) {
        cut.own.resize(kSlotsSize, 0);
    }
}

void CBlockCache::HoldDirty(std::uint32_t first, std::uint32_t last) {
    std::erase_if(m_dirtyBlocks, [&](std::uint32_t block) {
        if (block < first || block >= last || block >= m_blocks.size())
            return false;
        Block& known = m_blocks[block];
        const std::uint32_t position = dbfBlockPosition(block);
        if (known.headerDirty)
            m_held.Hold(position, RunBytes(known), kStrHeaderSize);
        if (known.slotsDirty)
            m_held.Hold(position + kStrHeaderSize, RunBytes(known) + kStrHeaderSize, known.size);
        known.headerDirty = known.slotsDirty = false;
        return true;
    });
}

void CBlockCache::Hold(std::uint64_t position, const unsigned char* bytes, std::size_t size) {
    // Bytes kept in place under the write are held first, so that the write
    // goes over them.
    if (!m_dirtyBlocks.empty() && size > 0 && position + size > kStrFileHeaderSize) {
        const std::uint64_t from = std::max<std::uint64_t>(position, kStrFileHeaderSize) - kStrFileHeaderSize;
        const std::uint64_t to = position + size - kStrFileHeaderSize;  // past the write's last byte
        HoldDirty(static_cast<std::uint32_t>(std::min<std::uint64_t>(from / kStrBlockSize, UINT32_MAX)),
                  static_cast<std::uint32_t>(std::min<std::uint64_t>((to - 1) / kStrBlockSize + 1, UINT32_MAX)));
    }
    m_held.Hold(position, bytes, size);
}

void CBlockCache::Release(FILE* file, std::uint32_t run, std::uint32_t end) {
    std::uint32_t first = end;
    while (first > 0 && m_blocks[first - 1].placed && m_blocks[first - 1].run == run)
        --first;
    // What comes before the run goes out with it, in file order, so that a
    // full disk cuts the file at its end only.
    WriteDirty(file, 0, end);
    for (std::uint32_t block = first; block < end; ++block) {
        Block& known = m_blocks[block];
        known.placed = false;
        if (known.slots == Where::run)
            known.slots = Where::unknown;
    }
}

void CBlockCache::WriteDirty(FILE* file, std::uint32_t first, std::uint32_t last) {
    std::sort(m_dirtyBlocks.begin(), m_dirtyBlocks.end());
    // Parts next to each other both in the file and in a run go out as one.
    const unsigned char* start = nullptr;
    std::size_t length = 0;
    std::uint64_t position = 0;
    // The held pieces before a part go out first: a write-out cut short by
    // a full disk leaves what a write in file order leaves.
    const auto writePart = [&] {
        m_held.WriteBefore(file, position);
        m_held.WriteBytes(file, position, start, length);
    };
    const auto part = [&](const unsigned char* bytes, std::uint64_t at, std::size_t size) {
        if (start != nullptr && bytes == start + length && at == position + length) {
            length += size;
            return;
        }
        if (start != nullptr)
            writePart();
        start = bytes;
        position = at;
        length = size;
    };
    std::erase_if(m_dirtyBlocks, [&](std::uint32_t block) {
        if (block < first || block >= last)
            return false;
        Block& known = m_blocks[block];
        if (known.headerDirty)
            part(RunBytes(known), dbfBlockPosition(block), kStrHeaderSize);
        if (known.slotsDirty)
            part(RunBytes(known) + kStrHeaderSize, dbfBlockPosition(block) + kStrHeaderSize, known.size);
        known.headerDirty = known.slotsDirty = false;
        return true;
    });
    if (start != nullptr)
        writePart();
}

void CBlockCache::HeldWrittenOut() {
    for (const std::uint32_t block : m_heldBlocks) {
        if (block < m_blocks.size() && m_blocks[block].slots == Where::held)
            m_blocks[block].slots = Where::unknown;
    }
    m_heldBlocks.clear();
}

void CBlockCache::WriteOut(FILE* file) {
    WriteDirty(file, 0, UINT32_MAX);
    m_held.WriteOut(file);
    HeldWrittenOut();
}

bool CBlockCache::Finish(FILE* file) {
    WriteDirty(file, 0, UINT32_MAX);
    const bool written = m_held.Finish(file);
    HeldWrittenOut();
    return written;
}
