#pragma once
// The changes made to every object read from a DRG file: marks, fileblock
// seeds, the sequence counter, block-reference marks, pens of old drawings,
// old bitmap records, and the settings of older files.

#include <cstdint>
#include <vector>

#include "cad/base/cad_export.h"

class tDrawingDocument;
class tVirtualDrawing;

// Mark byte of the object and selection mark of each element.
CAD_EXPORT void cadMarkPattern(std::uint8_t* object, int mark);
// Fileblocks: loaded seeds become unloaded seeds with value 0. True when the
// object is a fileblock (the caller shows its notice once per load).
CAD_EXPORT bool cadUpgradeDataItems(std::uint8_t* object);
// Raises the drawing's sequence counter to the number of a name "P<n>".
CAD_EXPORT void cadKeepSequenceAbove(const std::uint8_t* object, tVirtualDrawing& drawing);
// Sets the new mark of every insert and symbol line of the object.
CAD_EXPORT void cadMarkBlockReferences(std::uint8_t* object);
// Drawings before version 300: the by-layer pen 255 becomes 256.
CAD_EXPORT void cadUpgradeOldRecords(tDrawingDocument& engine, std::uint8_t* object, int version);
// Old bitmap records (type 22, 132 or 312 bytes) grow in place to the new
// record (type 48, 352 bytes, tail zero) while the object stays within
// capacity; other lengths, or a record that no longer fits, become deleted
// records. Returns the object's new length.
CAD_EXPORT std::int32_t cadFixBitmapRecords(std::uint8_t* object, std::int32_t capacity);
// An object whose old bitmap records would grow past capacity comes back as
// pieces (each a copy of the header with a new sequence number and the
// elements that fit once grown, in a buffer of capacity bytes); empty when
// the object fits as it is.
CAD_EXPORT std::vector<std::vector<std::uint8_t>> cadSplitBitmapObject(std::uint8_t* object,
                                                                       tVirtualDrawing& drawing,
                                                                       std::int32_t capacity);
// Settings of files before the current format (after a fresh load).
CAD_EXPORT void cadUpgradeSettings(tDrawingDocument& engine, int version);
