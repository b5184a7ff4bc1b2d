#pragma once
// Balloons: item labels of one or two short texts in a circle, with or without
// a leader of line segments ending in an arrow head (BALLOON), made of plain
// text, line, arc and arrow elements of the current object; their defaults
// live in the drawing's text-balloon record.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class tCadEngine;

// The text-balloon record (type 26).
struct TextBalloonLayout {
    static constexpr std::int32_t kArrows = 10, kFixedSize = 12, kTwoRows = 14;  // int16
};

// BALLOON: the number of balloons placed.
CAD_EXPORT std::int32_t cadBalloon(tCadEngine& engine);
// The label BALLOON proposes next, and the second text it proposes.
CAD_EXPORT std::string& cadBalloonLabel();
CAD_EXPORT std::string& cadBalloonSecondText();
