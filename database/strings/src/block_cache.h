#pragma once
// The blocks of a bound strings file, headers and vertex slots, read ahead
// from the file in runs of blocks and kept as the engine writes them, so that
// the engine's walks by name and its reads of what it has just written cost
// no file access. It holds only while the engine alone writes the file: the
// engine forgets it when a caller binds a file outside a work of its own.
// It also holds the engine's writes for its call: a block's header and slots
// written over a block it read, or after the file's last block, are kept in
// the run in place, other writes as held pieces; both go out before it reads
// the file, and at the call's end.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "database/strings/string_records.h"
#include "file_view.h"
#include "held_writes.h"

// The bytes the file holds in the vertex slots of the block whose header is
// at position (fewer at the file's end).
void dbfReadSlotBytes(FILE* file, std::uint32_t position, std::vector<unsigned char>& slots);

class CBlockCache {
public:
    // Forgets the blocks; what is held for the file is still held.
    void Forget();
    // Whether blocks may be read in place through a view of the file (a
    // pass that nothing else writes), until the blocks are forgotten.
    void MayView(bool may) { m_mayView = may; }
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

    // Holds the header image (the slot images, every slot of the block) for
    // block k in place in its run; false when the block is not in a run, and
    // the image is then to be held and told as written.
    bool HoldHeader(FILE* file, std::uint32_t block, const unsigned char* image);
    bool HoldSlots(std::uint32_t block, const std::vector<unsigned char>& images);

    // The header image just written over block k, held or straight.
    void HeaderWritten(std::uint32_t block, const unsigned char* image);
    // The slot images just written over every slot of block k, held or
    // written straight into the file.
    void SlotsWritten(std::uint32_t block, const std::vector<unsigned char>& images, bool held);

    // Holds a write that is not kept in place.
    void Hold(std::uint64_t position, const unsigned char* bytes, std::size_t size);
    // What is held goes out (CHeldWrites::WriteOut, Finish); the slots read
    // from the held pieces are read from the file from then on.
    void WriteOut(FILE* file);
    bool Finish(FILE* file);

private:
    // Where a block's slot bytes are.
    enum class Where : std::uint8_t {
        unknown,  // still in the file only
        run,      // in its place in the block's run
        own,      // in the block's own bytes
        held,     // in the held pieces
    };
    struct Block {
        STR_HEADER header;
        Where slots = Where::unknown;
        bool placed = false;       // the block has its place in a run
        bool headerInRun = false;  // the run's header bytes may be written over in place
        bool headerDirty = false;  // the run holds a header the file is still to have
        bool slotsDirty = false;   // and slots
        std::uint32_t run = 0;
        std::uint32_t at = 0;    // the header's place in the run
        std::uint32_t size = 0;  // slot bytes the run holds
        std::vector<unsigned char> own;
    };
    // A run's bytes: its own, or the file's in the view until the run is
    // first written.
    struct Run {
        std::unique_ptr<unsigned char[]> own;  // kept once taken
        const unsigned char* viewed = nullptr;
        std::size_t viewedSize = 0;
    };
    // Reads the blocks of a run after the known ones.
    void ReadAhead(FILE* file);
    // The file's bytes from position on in the view, got of them; null when
    // they are to be read.
    const unsigned char* Viewed(FILE* file, std::uint64_t position, std::size_t& got);
    std::uint32_t TakeRun();
    std::uint32_t TakeViewedRun(const unsigned char* viewed, std::size_t size);
    const unsigned char* RunBytes(const Block& block) const {
        const Run& run = m_runs[block.run];
        return (run.viewed != nullptr ? run.viewed : run.own.get()) + block.at;
    }
    // The run's bytes to write over, its viewed bytes first taken as its own.
    unsigned char* WritableRunBytes(const Block& block);
    void Name(std::uint32_t block, const char* name);
    void Unname(std::uint32_t block);
    void Dirtied(std::uint32_t block);
    // Block k about to be written after the last known one.
    void GapFilled(std::uint32_t block);
    // The blocks' bytes still to go out, held as pieces (to keep their order
    // with a write over them); of blocks first to last, all from from on.
    void HoldDirty(std::uint32_t first, std::uint32_t last);
    // Writes out the bytes of blocks first to last still to go out.
    void WriteDirty(FILE* file, std::uint32_t first, std::uint32_t last);
    // Writes out the blocks in the run up to block end, with what is still to
    // go out before them, and takes the run from them, for the blocks that
    // follow.
    void Release(FILE* file, std::uint32_t run, std::uint32_t end);
    void HeldWrittenOut();

    std::vector<Block> m_blocks;  // of blocks 0 on, each with its header whole in the file
    bool m_toEnd = false;         // no block after the known ones has its header whole
    // The known blocks of a name: the lowest of them and how many there are.
    struct Named {
        std::uint32_t first;
        std::uint32_t count;
    };
    std::unordered_map<std::string, Named> m_named;
    // The runs, kept when the blocks are forgotten: each call reads the
    // file's blocks again into the same bytes.
    std::vector<Run> m_runs;
    std::size_t m_runsUsed = 0;
    std::vector<std::uint32_t> m_heldBlocks;   // blocks whose slots are in the held pieces
    std::vector<std::uint32_t> m_dirtyBlocks;  // blocks with bytes in their run still to go out
    CHeldWrites m_held;
    CFileView m_view;
    bool m_mayView = false;
};
