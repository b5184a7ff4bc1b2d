#pragma once
// The font editor's verbs that store the stroke font table as a font file
// and load a font file into it (STOREFONT, LOADFONT), with the current font
// name they both offer.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class tCadEngine;

// The current font name (upper case once stored; empty at start).
CAD_EXPORT std::string& cadCurrentFontName();
// STOREFONT: asks the name, writes the table to the name plus ".FNT" in the
// user folder; -1 when the file cannot be made, 0 otherwise.
CAD_EXPORT std::int32_t cadStoreFontCommand(tCadEngine& engine);
// LOADFONT: asks the name and loads that font file of the program folder.
CAD_EXPORT std::int32_t cadLoadFontCommand(tCadEngine& engine);
