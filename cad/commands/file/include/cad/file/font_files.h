#pragma once
// The font editor's verbs that turn a drawn character into its strokes
// (FONTACHAR), store the stroke font table as a font file and load a font file
// into it (STOREFONT, LOADFONT), with the current character and font name.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class tCadEngine;

// The character code the font editor works on (64 at start).
CAD_EXPORT std::int16_t& cadCurrentFontCharacter();
// FONTACHAR: the drawing's object named "font" and the current code becomes
// that character's strokes in the table (its arcs keep their snapped end
// points); an error when there is no such object or its strokes do not fit.
CAD_EXPORT std::int32_t cadFontCharacterCommand(tCadEngine& engine);

// The current font name (upper case once stored; empty at start).
CAD_EXPORT std::string& cadCurrentFontName();
// STOREFONT: asks the name, writes the table to the name plus ".FNT" in the
// user folder; -1 when the file cannot be made, 0 otherwise.
CAD_EXPORT std::int32_t cadStoreFontCommand(tCadEngine& engine);
// LOADFONT: asks the name and loads that font file of the program folder.
CAD_EXPORT std::int32_t cadLoadFontCommand(tCadEngine& engine);
