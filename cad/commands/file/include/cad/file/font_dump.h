#pragma once
// FONTDUMP: the stroke records of one character of the stroke font table.

#include <cstdint>
#include <cstdio>

#include "cad/base/cad_export.h"

class tCadEngine;

// Writes the character's records (x, y and pen) to out, up to and including
// the end record; a negative code asks for it (the current font character
// offered). The verb writes to standard output.
CAD_EXPORT void cadDumpFontCharacter(tCadEngine& engine, int code, std::FILE* out);
