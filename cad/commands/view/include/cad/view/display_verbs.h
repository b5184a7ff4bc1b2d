#pragma once
// Keyboard verbs that set single display values: the background colour
// (BACKCOL), the size below which objects are drawn as boxes (TINYPSIZ), a
// redraw of one line type and pen only (SHOWPEN), and the line types' repeat
// lengths or the plotter's fat lines (LINESTYL).

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;

CAD_EXPORT std::int32_t cadBackgroundColourCommand(tCadEngine& engine);  // BACKCOL
CAD_EXPORT std::int32_t cadTinyObjectSizeCommand(tCadEngine& engine);    // TINYPSIZ
CAD_EXPORT std::int32_t cadShowPenCommand(tCadEngine& engine);           // SHOWPEN
CAD_EXPORT std::int32_t cadLineRepeatCommand(tCadEngine& engine);        // LINESTYL
