#pragma once
// The entity-key verbs besides the key change: selecting an element by its
// key, the ID mode in which added elements are numbered per layer, and the
// verbs of the retired GIS link, which only say so.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;

// GISSELECTBYID: asks "Enter id of entity to select" and gives the first
// element carrying that key mark 1, in the first pick register, drawn again
// (its object's mark follows at the next count of the selection). Key 0 (no
// key) selects nothing. -1 in every case.
CAD_EXPORT std::int32_t cadGisSelectById(tCadEngine& engine);
// TOGGISIDMODE: switches the ID mode of every window, flashes "ID Mode is ON"
// or "ID Mode is OFF"; the previous mode (0 or 1).
CAD_EXPORT std::int32_t cadToggleGisIdMode(tCadEngine& engine);
// The verbs of the retired GIS link: "This function is no longer supported", 0.
CAD_EXPORT std::int32_t cadRetiredGisVerb(tCadEngine& engine);
