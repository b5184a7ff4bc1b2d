#pragma once
// One symbol of the loaded symbol file read into an object buffer, and the
// symbol index searched by name.

#include <cstdint>

#include "cad/base/cad_export.h"

class tDrawingDocument;

// Reads symbol number n (its place in the symbol index) from the symbol file
// into buffer (the maximum object size): on the current layer, mark byte 2,
// element selection marks cleared. 0, or -1 when the file cannot be opened
// ("Can't open file %s"), the number is outside the index, no object is there
// or the object there is not the symbol of that name.
CAD_EXPORT int cadLoadSymbol(tDrawingDocument& engine, int n, std::uint8_t* buffer);
// The first symbol of that name in the index (exactly, or without regard to
// letter case); -1 when there is none.
CAD_EXPORT int cadFindSymbol(const char* name, bool matchCase);
