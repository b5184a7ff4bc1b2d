#pragma once
// The block engine behind the strings file functions: the library's one
// engine, bound before every call to the caller's file (or the current road
// strings file) with a copy of that file's header.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "block_cache.h"
#include "database/strings/string_records.h"

// The name of a free block, taken by the next new string.
constexpr char kFreeBlockName[] = "_deleteme";

class CStringsFile {
public:
    // Takes the file (null: the current road strings file) and reads its file
    // header; the path replaces the engine's unless it is empty and
    // takeEmptyPath is false.
    void Bind(FILE* file, const char* path, bool takeEmptyPath);

    FILE* File() const { return m_file; }
    const std::string& Path() const { return m_path; }
    STR_FILEHEADER& Header() { return m_header; }

    // The 222-byte header of the block at position; false when it cannot be
    // positioned or read.
    bool ReadHeader(std::uint32_t position, STR_HEADER& header);
    bool WriteHeaderAt(std::uint32_t position, const STR_HEADER& header);
    // Marks the file changed and writes the engine's file header at offset 0.
    bool WriteFileHeader();
    // Writes the vertex images into the slots of the block at position, the
    // slots after them as unused.
    bool WriteSlots(std::uint32_t position, std::vector<unsigned char>& images);
    // The bytes the file holds in the vertex slots of the block whose header
    // is at position (fewer at the file's end), valid until the engine next
    // reads or writes; scratch holds them when that is not a block's position.
    std::span<const unsigned char> SlotBytes(std::uint32_t position, std::vector<unsigned char>& scratch);

    // The block named name (compared byte for byte); 0 and a reset header
    // when there is none.
    std::uint32_t Find(const char* name, STR_HEADER& header);
    // The first block whose first or second child is name.
    std::uint32_t FindParent(const char* name, STR_HEADER& header);
    // Follows first (firstSide) or second child links from name to the
    // string with no child on that side.
    std::uint32_t FindLeaf(bool firstSide, const char* name, STR_HEADER& header);

    // Writes a string header over the block of its name, else into the first
    // free block, else after the last block; its position, 0 on failure.
    std::uint32_t AddHeader(const STR_HEADER& header);
    // Appends the vertices of the string whose block is at position: every
    // section (section 0) or only the one numbered. 1 when read.
    int ReadVertices(std::uint32_t position, UI_LIST& vertices, int section);
    // Every section's vertices as ReadVertices reads them into a list, as
    // values in the list's order, in place of what vertices held.
    int ReadVertexValues(std::uint32_t position, std::vector<VertexValues>& vertices);
    // The least and greatest plan coordinates of the vertices ReadVertices
    // reads of the first section at position, without making the vertices;
    // NaNs are passed over, as the extents pass over them.
    struct PlanBounds {
        double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
        void Take(double x, double y) {
            minX = std::min(minX, x);
            minY = std::min(minY, y);
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
        }
    };
    void SectionPlan(std::uint32_t position, PlanBounds& bounds);
    // Writes the active vertices over the string whose head block is at
    // position, in as many sections as they need. 1 when written.
    int WriteVertices(std::uint32_t position, UI_LIST& vertices);
    // Frees the block of name with the sections behind it and clears the
    // child links to it. 1 when a block of that name was freed.
    int Delete(const char* name);
    void DeleteChildren(const STR_HEADER& header);

    // From here the engine's writes are held, every read of the call still
    // seeing them, until WriteHeld writes them out in file order; false
    // when any of them failed to go out.
    void HoldWrites() { m_holding = m_file != nullptr; }
    bool WriteHeld();

private:
    // Writes bytes at position, or holds them; false when the write failed.
    bool WriteBytes(std::uint32_t position, const unsigned char* bytes, std::size_t size);
    // Calls visit for each block from the first on until it returns true;
    // that block's position, or 0.
    using Visit = std::function<bool(std::uint32_t position, STR_HEADER& header)>;
    std::uint32_t Scan(const Visit& visit);
    void TakeSurface();

    std::string m_path;
    STR_FILEHEADER m_header{};
    FILE* m_file = nullptr;
    CBlockCache m_blocks;
    FILE* m_blocksFile = nullptr;    // the file the blocks were read from
    std::uint64_t m_blocksWork = 0;  // and the work they were read in
    bool m_holding = false;
    bool m_fileHeaderWritten = false;  // in this call, as m_fileHeaderImage
    unsigned char m_fileHeaderImage[kStrFileHeaderSize] = {};
};

// A piece of work of the library on one strings file (null: the current road
// strings file) in which only the engine writes it: what the engine knows of
// the file's blocks is kept from call to call instead of read again, until
// the work ends. Works nest; an inner work on another file keeps nothing.
class CStringsWork {
public:
    explicit CStringsWork(FILE* file);
    ~CStringsWork();
    CStringsWork(const CStringsWork&) = delete;
    CStringsWork& operator=(const CStringsWork&) = delete;
};

// Within a work, a caller's code that may write the file itself (a hook):
// the engine reads the file again at each call from here until the work
// goes on, and once more then. A work the caller's code starts in the pause
// is a work of its own, kept as any outermost one.
class CStringsWorkPause {
public:
    CStringsWorkPause();
    ~CStringsWorkPause();
    CStringsWorkPause(const CStringsWorkPause&) = delete;
    CStringsWorkPause& operator=(const CStringsWorkPause&) = delete;

private:
    int m_depth;
    int m_passes;
    FILE* m_file;
};

// Whether works keep the blocks (they do unless told not to); without, every
// call reads the file again, as outside a work.
void dbfStringsWorksKeepBlocks(bool keep);

// The engine bound to file and path (made when there is none).
CStringsFile& dbfStringsEngine(FILE* file, const char* path);
// Discards the engine.
void dbfDiscardStringsEngine();

// Position of block k (from 0).
constexpr std::uint32_t dbfBlockPosition(std::uint32_t block) {
    return kStrFileHeaderSize + block * kStrBlockSize;
}
