#pragma once
// Making blocks from the drawing's own elements, exploding inserts back into
// objects, scaling one block, and gathering a loaded seed's objects into a block.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class tDrawingDocument;

struct tCreateBlockRequest {
    std::string name;
    std::string fileName;  // an external reference's file (kind bit 2)
    double baseX = 0, baseY = 0;
    bool erase = true;         // the gathered elements leave the view
    bool noSelection = false;  // no selection needed; an empty block gets a placeholder
    int kind = 0;
    int purged = 0;
    bool rename = true;  // a clashing name is numbered, else the old block is replaced
    std::int32_t key = -1;
    int gatherMark = 1;    // selection mark of the elements gathered
    bool loading = false;  // a file read into the block: layer states do not matter
};

// Moves the elements of the gather mark out of the drawing into a new block
// (one block object per source object at least, flushed before the maximum
// object size); the block's key, or -1 when nothing was made (no selection).
CAD_EXPORT std::int32_t cadCreateBlock(tDrawingDocument& engine, tCreateBlockRequest request);
// Reads a drawing file into a block of the given name (an external reference
// to the path; a clashing name is numbered) under the given key (-1 for a new
// one): the block's key, or -1 when the file does not exist or cannot be read.
CAD_EXPORT std::int32_t cadLoadBlockFromFile(tDrawingDocument& engine, const std::string& path,
                                             const std::string& blockName, std::int32_t key);
// Reads a drawing file, completed with the symbol folder when it names no
// folder, into a block named after the file (an external reference to the
// name) under the given key (-1 for a new one): the block's key, or -1 when
// the file does not exist or cannot be read.
CAD_EXPORT std::int32_t cadAttemptToLoadBlockDrg(tDrawingDocument& engine, const std::string& name,
                                                 std::int32_t key);
// Reads the files of the external references among the blocks from position
// first on: the stored file, else its name in the drawing folder, else beside
// the drawing being read (readingPath), else beside the window's drawing
// ("Unable to find xref file %s" when none exists). Nothing while a repair runs.
CAD_EXPORT void cadLoadXrefs(tDrawingDocument& engine, std::int32_t first, const std::string& readingPath);
// Replaces an insert of the object by its block's objects, transformed, each a
// new object of the drawing (nested inserts stay inserts); the object goes on
// the undo stack first and each new object as a bare header. A new undo step
// is begun unless a macro runs; without newUndoStep the records join the
// step the caller began.
CAD_EXPORT void cadExplodeInsert(tDrawingDocument& engine, std::uint8_t* object, std::uint8_t* insert,
                                 bool newUndoStep = true);
// Scales the objects of the block with the key about its base point; false
// (reported once per process) when no block has the key.
CAD_EXPORT bool cadScaleBlock(tDrawingDocument& engine, std::int32_t key, double factor);
// Appends every object of the virtual drawings of a seed to the block with the
// key; the number of objects appended.
CAD_EXPORT int cadCollectSeedIntoBlock(tDrawingDocument& engine, std::int16_t seedId, std::int32_t key);
