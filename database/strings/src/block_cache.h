#pragma once
// The blocks of a bound strings file, headers and vertex slots, read ahead
// from the file in runs of blocks and kept as the engine writes them, so that
// the engine's walks by name and its reads of what it has just written cost
// no file access. It holds only while the engine alone writes the file: the
// engine forgets it each time a caller binds a file. It also holds the
// engine's writes for its call, which go out before it reads the file; slots
// written while held are read from what is held rather than kept twice.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "database/strings/string_records.h"
#include "held_writes.h"

// The bytes the file holds in the vertex slots of the block whose header is
// at position (fewer at the file's end).
void dbfReadSlotBytes(FILE* file, std::uint32_t position, std::vector<unsigned char>& slots);

class CBlockCache {
public:
    void Forget();
    // Block k's header; false when the file does not hold it whole.
    bool Header(FILE* file, std::uint32_t block, STR_HEADER& header);
    // The first block of that name; false when none is.
    bool FirstNamed(FILE* file, const char* name, std::uint32_t& block);
    // The blocks the file holds whole, the first after them being where a
    // new block goes.
    std::uint32_t Count(FILE* file);
    // The bytes the file holds in the vertex slots of block k, whose header
    // it holds whole (fewer than the block's slots at the file's end); they
    // stay valid until the cache is next called.
    std::span<const unsigned char> Slots(FILE* file, std::uint32_t block);

    // The header image just written over block k.
    void HeaderWritten(std::uint32_t block, const unsigned char* image);
    // The slot images just written over every slot of block k, held or
    // written straight into the file.
    void SlotsWritten(std::uint32_t block, const std::vector<unsigned char>& images, bool held);

    void Hold(std::uint64_t position, const unsigned char* bytes, std::size_t size) {
        m_held.Hold(position, bytes, size);
    }
    // The held writes go out (CHeldWrites::WriteOut, Finish); the slots read
    // from them are read from the file from then on.
    void WriteOut(FILE* file);
    bool Finish(FILE* file);

private:
    // Where a block's slot bytes are.
    enum class Where : std::uint8_t {
        unknown,  // still in the file only
        run,      // in the run read ahead with the block
        own,      // in the block's own bytes
        held,     // in the held writes
    };
    struct Block {
        STR_HEADER header;
        Where slots = Where::unknown;
        std::uint32_t run = 0;
        std::uint32_t offset = 0;  // in the run
        std::uint32_t size = 0;    // in the run
        std::vector<unsigned char> own;
    };
    // Reads the blocks of a run after the known ones.
    void ReadAhead(FILE* file);
    void Name(std::uint32_t block, const char* name);
    void Unname(std::uint32_t block);
    void HeldWrittenOut();

    std::vector<Block> m_blocks;  // of blocks 0 on, each with its header whole in the file
    bool m_toEnd = false;         // no block after the known ones has its header whole
    std::unordered_map<std::string, std::set<std::uint32_t>> m_named;  // the known blocks by name
    // The runs read, kept when the blocks are forgotten: each call reads the
    // file's blocks again into the same bytes.
    std::vector<std::unique_ptr<unsigned char[]>> m_runs;
    std::size_t m_runsUsed = 0;
    std::vector<std::uint32_t> m_heldBlocks;  // blocks whose slots are held
    CHeldWrites m_held;
};
