#pragma once
// The blocks of a bound strings file, headers and vertex slots, read ahead
// from the file in runs of blocks and kept as the engine writes them, so that
// the engine's walks by name and its reads of what it has just written cost
// no file access. It holds only while the engine alone writes the file: the
// engine forgets it each time a caller binds a file. Writes the engine holds
// for its call go out before the cache reads the file.

#include <cstdint>
#include <cstdio>
#include <set>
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
    // it holds whole (fewer than the block's slots at the file's end).
    const std::vector<unsigned char>& Slots(FILE* file, std::uint32_t block);

    // The header image just written over block k.
    void HeaderWritten(std::uint32_t block, const unsigned char* image);
    // The slot images just written over every slot of block k.
    void SlotsWritten(std::uint32_t block, const std::vector<unsigned char>& images);

    CHeldWrites& Held() { return m_held; }

private:
    struct Block {
        STR_HEADER header;
        bool slotsKnown = false;
        std::vector<unsigned char> slots;
    };
    // Reads the blocks of a run after the known ones.
    void ReadAhead(FILE* file);
    void Name(std::uint32_t block, const char* name);
    void Unname(std::uint32_t block);

    std::vector<Block> m_blocks;  // of blocks 0 on, each with its header whole in the file
    bool m_toEnd = false;         // no block after the known ones has its header whole
    std::unordered_map<std::string, std::set<std::uint32_t>> m_named;  // the known blocks by name
    std::vector<unsigned char> m_run;
    CHeldWrites m_held;
};
