#pragma once
// The global text buffer: one text record, with a flag that says it holds
// the text being edited, so that the text entry can echo the string live.
// The text edit sets it; the text entry clears the flag when it ends.

#include <cstdint>

#include "cad/base/cad_export.h"

// Copies a text record (its own length, at most a whole text record) into the
// buffer and sets the flag.
CAD_EXPORT void cadSetTextBuffer(const std::uint8_t* text);
CAD_EXPORT const std::uint8_t* cadTextBuffer();
CAD_EXPORT bool cadTextBufferIsSet();
CAD_EXPORT void cadClearTextBuffer();
