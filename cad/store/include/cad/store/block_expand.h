#pragma once
// Making blocks and inserts, and seeing block contents: an insert expands into
// transformed copies of its block's objects (nested inserts expand again, to
// six levels), which every caller receives through the object walk's
// callback. Extents and scales of all blocks and inserts.

#include <cstdint>
#include <functional>
#include <string>

#include "cad/base/cad_export.h"
#include "cad/store/pattern_walk.h"

class tDrawingDocument;
class UI_LIST;

inline constexpr int kMaxBlockNesting = 5;  // expansion depths 0 to 5

// Adds a block header (base z 0, the current drawing scale): a given key
// (not -1) already in use changes nothing; a name in use is renamed
// (NAME0, NAME1 ...) with rename set, else the old block is replaced. The
// key and the final name come back through the arguments.
CAD_EXPORT void cadAddBlockHeader(tDrawingDocument& engine, double x, double y, std::string& name,
                                  const char* fileName, int kind, int purged, std::int32_t& key, bool rename);
// When not 0, an insert whose resolved pen differs from it is not expanded.
extern CAD_EXPORT std::int16_t cadInsertPenFilter;

// Appends an insert built in the insert prototype (which keeps its pen and
// line type) to the current object; an external file given sets the insert's
// reference bit. With draw set the new insert is drawn unless new elements
// carry a mark. The insert added, or null.
CAD_EXPORT std::uint8_t* cadAddBlockInsert(tDrawingDocument& engine, int key, const char* name, double x,
                                           double y, double z, double sx, double sy, double sz,
                                           double rotation, bool draw = false,
                                           const char* externalFile = nullptr);
// Calls the walk's callback with each transformed copy of the insert's block objects.
CAD_EXPORT void cadExpandBlockInsert(tDrawingDocument& engine, const std::uint8_t* insert,
                                     tPatternCallback callback, tPatternWalk* walk);
// Calls the callback with each stored object of the insert's block in place.
CAD_EXPORT void cadPassActuall(tDrawingDocument& engine, const std::uint8_t* insert,
                               tPatternCallback callback, tPatternWalk* walk);
// Recomputes every block's extents summary from its objects.
CAD_EXPORT void cadRedoAllBlockMaxMin(tDrawingDocument& engine);
// Calls f with every insert element of the drawing and of its blocks.
CAD_EXPORT void cadForEachInsert(tDrawingDocument& engine, const std::function<void(std::uint8_t*)>& f);
// Multiplies the three scales of every insert (drawing and blocks).
CAD_EXPORT void cadScaleAllInserts(tDrawingDocument& engine, double factor);
// Scales every block's objects about its base point.
CAD_EXPORT void cadScaleAllBlocks(tDrawingDocument& engine, double factor);
// Divides the x and y scales of the inserts whose block (keys are positions
// here) is among the keys of the blocks scaled during a rescale; nothing
// without that list.
CAD_EXPORT void cadDivideInsertScales(tDrawingDocument& engine, double factor, const UI_LIST* scaledKeys);
// A header of another drawing copied in under the key with an empty object
// list: the key, or -1 when a block of that name exists.
CAD_EXPORT std::int32_t cadCopyBlockIn(tDrawingDocument& engine, std::int32_t key,
                                       const std::uint8_t* otherHeader);
// 1 and the file name (at most 259 characters) when the block at the position
// is an external reference, else 0.
CAD_EXPORT int cadIsInsertXRef(tDrawingDocument& engine, std::int32_t position, char* fileName);
// Gives every insert the current name of its block.
CAD_EXPORT void cadFixInsertNames(tDrawingDocument& engine);
