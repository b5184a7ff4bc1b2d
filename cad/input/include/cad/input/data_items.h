#pragma once
// Data items: labelled point records (type 12) of a drawing, added through
// the engine's data-item prototype.

#include <cstdint>

#include "cad/base/cad_export.h"

class tDrawingDocument;

inline constexpr int kDataItemAddedText = 148;

// The data-item flags word: kind in bits 0-4, a flag in bit 5, other bits kept.
CAD_EXPORT int cadDataItemKind(const std::uint8_t* item);
CAD_EXPORT void cadSetDataItemKind(std::uint8_t* item, int kind);
CAD_EXPORT int cadDataItemFlag(const std::uint8_t* item);
CAD_EXPORT void cadSetDataItemFlag(std::uint8_t* item, int flag);

// Fills the prototype (text cut to 148 characters, length 35 + text, made
// even); the prototype.
CAD_EXPORT std::uint8_t* cadFillDataItem(tDrawingDocument& engine, double x, double y, int kind,
                                         std::int32_t value, int flag, const char* text);
// The same, then adds it to the current object and, unless the drawing is
// being loaded or the window does not redraw, marks its place with the
// cursor mark; 0.
CAD_EXPORT int cadAddDataItem(tDrawingDocument& engine, double x, double y, int kind, std::int32_t value,
                              int flag, const char* text);
