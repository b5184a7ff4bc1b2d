#pragma once
// The font editor's verbs that open the character cell for a character
// (FONTECHAR), turn a drawn character into its strokes (FONTACHAR), store the stroke font table as a font
// file and load a font file into it (STOREFONT, LOADFONT), with the current character and font name.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class tCadEngine;

// The character code the font editor works on (64 at start).
CAD_EXPORT std::int16_t& cadCurrentFontCharacter();
// Clears the drawing, after offering to store it unless it is empty or holds
// the character cell, and loads the character-cell drawing "CHARCELL" of the
// program folder with a 5 mm grid, shown whole, the cursor snapping to the
// grid. -1 when the drawing was kept because it could not be stored.
CAD_EXPORT int cadPrepareCharCell(tCadEngine& engine);
// FONTECHAR: asks the character (one past the current one offered), opens
// the character cell, shows the stored character when asked and starts the
// object "font" and the code that the character is drawn into. The code, or
// -1 when cancelled or the drawing was kept.
CAD_EXPORT std::int32_t cadEditFontCharacterCommand(tCadEngine& engine);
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
