#pragma once
// Editing a bitmap record: the "Set Bitmap parameters" dialog of a
// double-clicked image and its clip button, which clears the clip polygon or
// asks for a new one point by point; and the vertex-by-vertex clip polygon of
// the importers.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;

CAD_EXPORT int cadEditBitmap(tCadEngine& engine, std::uint8_t* object, std::uint8_t* record);
// Clears an existing clip polygon (0), or asks for one: the number of vertices stored.
CAD_EXPORT int cadEditBitmapClip(tCadEngine& engine, std::uint8_t* object, std::uint8_t* record);
CAD_EXPORT int cadClearBitmapClip(tCadEngine& engine, std::uint8_t* object, std::uint8_t* record);
// Appends a 30-byte vertex (x, y in drawing units) to the clip polygon of the
// last record of the current object; -1 when that is no bitmap record or no room is left.
CAD_EXPORT int cadReplaceBitmapRecord(tCadEngine& engine, const std::uint8_t* vertex);
