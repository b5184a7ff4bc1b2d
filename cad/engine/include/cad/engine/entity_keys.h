#pragma once
// The entity key of element records (the int32 after the record length and
// type, 0 for none), by which other programs tie elements to their own
// records: the search for the highest key and the count of keyed entities.

#include <cstdint>

#include "cad/base/cad_export.h"

class tDrawingDocument;

// True for a keyed entity: a line or polyline with a non-zero key, or a block
// insert with a non-zero key whose block name is NODE in any case.
CAD_EXPORT bool cadIsKeyedEntity(const std::uint8_t* element);
// The highest key of the elements of every object on the layer (-1: every
// layer), hatched objects left out; 0 when there is none. With count given it
// receives the number of keyed entities among them.
CAD_EXPORT std::int32_t cadHighestEntityKey(tDrawingDocument& document, std::int16_t layer,
                                            std::int32_t* count = nullptr);
