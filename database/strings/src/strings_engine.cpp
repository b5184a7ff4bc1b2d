/*
 * Binds one shared engine to the caller's file before each call and passes its block reads and
 * writes through a block cache. Bind decides whether the cached blocks still hold: they are kept
 * only inside an open work on the same file whose number has not changed since they were read.
 * Writes go straight to the file or, after HoldWrites, are held until WriteHeld sends them out.
 * Positions that are not a block's start are read past the cache, and lookups return position 0
 * when nothing matches.
 */
#include "strings_engine.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "core/file_functions.h"
#include "database/strings/road_strings.h"
#include "database/strings/strings_file.h"
#include "file_header_io.h"

namespace {

std::unique_ptr<CStringsFile> engine;

// The works under way: the outermost one's file, and a number told anew each
// time a work starts, ends, pauses or goes on, so that blocks read before are
// read again.
struct Works {
    int depth = 0;
    int passes = 0;  // of the works, those only reading the file
    FILE* file = nullptr;
    std::uint64_t number = 1;
    bool keep = true;
} works;

FILE* workFile(FILE* file) {
    return file != nullptr ? file : dbfRoadStringsFile();
}

// The image of an unused vertex slot: code ' ', every other byte 0.
struct UnusedSlots {
    unsigned char bytes[kVerticesPerBlock * kVertexRecordSize] = {};
    UnusedSlots() {
        for (int slot = 0; slot < kVerticesPerBlock; ++slot)
            bytes[slot * kVertexRecordSize + 56] = ' ';
    }
};

}  // namespace

// The reference is to the shared engine, so the next call rebinds it for every holder, and
// dbfDiscardStringsEngine leaves it dangling. A new engine has no path to keep and therefore takes
// even an empty one.
CStringsFile& dbfStringsEngine(FILE* file, const char* path) {
    const bool made = engine == nullptr;
    if (made)
        engine = std::make_unique<CStringsFile>();
    engine->Bind(file, path, made);
    return *engine;
}

void dbfDiscardStringsEngine() {
    engine.reset();
}

CStringsWork::CStringsWork(FILE* file) {
    // Only the outermost work sets the file; an inner one just adds to the depth, so it neither
    // changes the file nor makes the kept blocks be read again.
    if (works.depth++ == 0) {
        works.file = workFile(file);
        ++works.number;
    }
}

CStringsWork::~CStringsWork() {
    if (--works.depth == 0) {
        works.file = nullptr;
        ++works.number;
    }
}

CStringsFilePass::CStringsFilePass(FILE* file) : m_work(std::make_unique<CStringsWork>(file)) {
    ++works.passes;
}

CStringsFilePass::~CStringsFilePass() {
    // The body runs before m_work is destroyed, so the pass stops counting while its work is still
    // open.
    --works.passes;
}

// The paused works are set aside, not counted, while the pause lasts.
CStringsWorkPause::CStringsWorkPause() : m_depth(works.depth), m_passes(works.passes), m_file(works.file) {
    works.depth = 0;
    works.passes = 0;
    works.file = nullptr;
    // The number is not put back after the pause but moved on again: blocks read under number 2
    // meet number 4 after a pause that took 3, and are read again.
    ++works.number;
}

CStringsWorkPause::~CStringsWorkPause() {
    works.depth = m_depth;
    works.passes = m_passes;
    works.file = m_file;
    ++works.number;
}

void dbfStringsWorksKeepBlocks(bool keep) {
    works.keep = keep;
}

void CStringsFile::Bind(FILE* file, const char* path, bool takeEmptyPath) {
    if (file == nullptr) {
        file = dbfRoadStringsFile();
        path = dbfRoadStringsPath();
        takeEmptyPath = true;
    }
    m_file = file;
    if (path == nullptr)
        path = "";
    if (*path != '\0' || takeEmptyPath)
        m_path = path;
    m_header.blocks = 0;
    m_header.surface = 0;
    dbfReadStrFileHeader(m_file, m_header);
    // The caller may have written the file since the last call, unless the
    // call is one of a work of the library's on it.
    const bool inWork = works.keep && works.depth > 0 && works.file == m_file;
    const bool kept = inWork && m_blocksFile == m_file && m_blocksWork == works.number;
    if (!kept)
        m_blocks.Forget();
    m_blocks.MayView(inWork && works.passes > 0);
    m_blocksFile = m_file;
    m_blocksWork = works.number;
    m_fileHeaderWritten = false;
}

namespace {

// The block whose header starts at position; false between blocks.
bool blockAt(std::uint32_t position, std::uint32_t& block) {
    // The start of block 2, kStrFileHeaderSize + 2 * kStrBlockSize, gives 2; one byte further
    // leaves a remainder and gives false.
    if (position < kStrFileHeaderSize || (position - kStrFileHeaderSize) % kStrBlockSize != 0)
        return false;
    block = static_cast<std::uint32_t>((position - kStrFileHeaderSize) / kStrBlockSize);
    return true;
}

}  // namespace

bool CStringsFile::ReadHeader(std::uint32_t position, STR_HEADER& header) {
    if (m_file == nullptr)
        return false;
    std::uint32_t block = 0;
    if (blockAt(position, block))
        return m_blocks.Header(m_file, block, header);
    // Held changes must reach the file first, since this read goes past the cache.
    m_blocks.WriteOut(m_file);
    unsigned char image[kStrHeaderSize];
    if (!coreFileSetPointer(0, position, m_file) ||
        !coreFileBinRead(image, sizeof image, m_file))
        return false;
    dbfDecodeStrHeader(image, header);
    return true;
}

bool CStringsFile::WriteBytes(std::uint32_t position, const unsigned char* bytes, std::size_t size) {
    if (m_file == nullptr)
        return false;
    // A held write reports success here; its failure shows only in WriteHeld.
    if (m_holding) {
        m_blocks.Hold(position, bytes, size);
        return true;
    }
    return coreFileSetPointer(0, position, m_file) && coreFileBinWrite(bytes, size, m_file);
}

bool CStringsFile::WriteHeld() {
    const bool held = m_holding;
    m_holding = false;
    if (!held || m_blocks.Finish(m_file))
        return true;
    // The file lacks what the blocks kept of this call: a work's next call
    // reads it again.
    m_blocks.Forget();
    return false;
}

bool CStringsFile::WriteHeaderAt(std::uint32_t position, const STR_HEADER& header) {
    unsigned char image[kStrHeaderSize];
    dbfEncodeStrHeader(header, image);
    std::uint32_t block = 0;
    if (m_holding && blockAt(position, block) && m_blocks.HoldHeader(m_file, block, image))
        return true;
    const bool written = WriteBytes(position, image, sizeof image);
    if (written && blockAt(position, block))
        m_blocks.HeaderWritten(block, image);
    else
        m_blocks.Forget();  // a header written between blocks, or written in part
    return written;
}

bool CStringsFile::WriteFileHeader() {
    m_header.state = '1';
    unsigned char image[kStrFileHeaderSize];
    dbfEncodeFileHeader(m_header, image);
    // What this call last wrote is what the file holds.
    if (m_fileHeaderWritten && std::memcmp(image, m_fileHeaderImage, sizeof image) == 0)
        return true;
    // Bind resets m_fileHeaderWritten, so the first header of each call goes out, and a failed
    // write leaves it false, so the same image is tried again.
    m_fileHeaderWritten = WriteBytes(0, image, sizeof image);
    std::memcpy(m_fileHeaderImage, image, sizeof image);
    return m_fileHeaderWritten;
}

bool CStringsFile::WriteSlots(std::uint32_t position, std::vector<unsigned char>& images) {
    static const UnusedSlots unused;
    // The padding is taken from the same offset it fills: with 2 images it starts at slot 2, an
    // empty vector gets a whole block of unused slots, and a full one gets nothing. The caller's
    // vector grows by it.
    images.insert(images.end(), unused.bytes + std::min(images.size(), sizeof unused.bytes),
                  unused.bytes + sizeof unused.bytes);
    std::uint32_t block = 0;
    if (m_holding && blockAt(position, block) && m_blocks.HoldSlots(block, images))
        return true;
    const bool written = WriteBytes(position + kStrHeaderSize, images.data(), images.size());
    if (written && blockAt(position, block))
        m_blocks.SlotsWritten(block, images, m_holding);
    else
        m_blocks.Forget();
    return written;
}

std::span<const unsigned char> CStringsFile::SlotBytes(std::uint32_t position, std::vector<unsigned char>& scratch) {
    std::uint32_t block = 0;
    if (m_file != nullptr && blockAt(position, block))
        return m_blocks.Slots(m_file, block);
    scratch.clear();
    if (m_file != nullptr) {
        m_blocks.WriteOut(m_file);
        dbfReadSlotBytes(m_file, position, scratch);
    }
    return scratch;
}

std::uint32_t CStringsFile::Scan(const Visit& visit) {
    STR_HEADER header;
    // The end is the first header that cannot be read, not the block count in the file header, and
    // free blocks are visited too. The header is read anew for each block, so what a visit changes
    // in it lasts only if the visit writes it.
    for (std::uint32_t block = 0; ReadHeader(dbfBlockPosition(block), header); ++block) {
        if (visit(dbfBlockPosition(block), header))
            return dbfBlockPosition(block);
    }
    // No block can start at 0, where the file header lies, so 0 is free to mean none.
    return 0;
}

std::uint32_t CStringsFile::Find(const char* name, STR_HEADER& header) {
    std::uint32_t block = 0;
    if (m_file != nullptr && m_blocks.FirstNamed(m_file, name, block) && ReadHeader(dbfBlockPosition(block), header))
        return dbfBlockPosition(block);
    dbfInitHeader(header);
    return 0;
}

// The name must not be empty: it would match the first block with an unused child link.
std::uint32_t CStringsFile::FindParent(const char* name, STR_HEADER& header) {
    const std::uint32_t position = Scan([&](std::uint32_t, STR_HEADER& block) {
        if (std::strcmp(block.child1, name) != 0 && std::strcmp(block.child2, name) != 0)
            return false;
        header = block;
        return true;
    });
    if (position == 0)
        dbfInitHeader(header);
    return position;
}
