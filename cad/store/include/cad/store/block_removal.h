#pragma once
// Repairs of the block list and of the inserts that name its blocks, and the
// removal of blocks no object uses. After a removal the keys are 0 to n - 1
// in list order and every insert names a block that holds a live element.

#include <cstdint>

#include "cad/base/cad_export.h"

class tDrawingDocument;

// Inserts whose key names no block of the list become deleted records.
CAD_EXPORT void cadRemoveInsertsThatPointToNonExistentBlocks(tDrawingDocument& engine);
// Flags blocks without live elements (bit 18), then deletes the inserts of
// such blocks and of missing ones.
CAD_EXPORT void cadCheckEmptyBlocks(tDrawingDocument& engine);
// Flags (bit 17) every block that the drawing's objects use as an insert or a
// line symbol, directly or through the blocks so used, at any depth.
CAD_EXPORT void cadMarkReferencedBlocks(tDrawingDocument& engine);
// Renumbers the blocks 0 to n - 1 in list order and re-keys their references.
CAD_EXPORT void cadResetAllInsertKeysToZeroBase(tDrawingDocument& engine);
// Removes every unreferenced block; the number removed.
CAD_EXPORT int cadRemoveUnreferencedBlocks(tDrawingDocument& engine);
// Removes the unreferenced blocks at positions between the two indexes
// (inclusive, visited from the higher down), but none that a block outside
// them uses; the number removed.
CAD_EXPORT int cadRemoveBlocksInRange(tDrawingDocument& engine, std::int32_t start, std::int32_t end);
// Verb REMOVEBLOCKS.
CAD_EXPORT std::int32_t cadRemoveBlocksCommand(tDrawingDocument& engine);
