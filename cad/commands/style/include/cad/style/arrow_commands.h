#pragma once
// Arrows drawn and edited: ARROW (a leader of lines whose last segment
// becomes an arrow), ARROWDEF (the drawing's arrow defaults), the editing of
// one attribute block by prompts or the "ArrowStyle" dialog, and the edit of
// a double-clicked arrow.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;

// Points closer than this (drawing units) to the previous leader point add nothing.
inline constexpr double kLeaderMinimumStep = 10.0;

// ARROW: the number of arrows added.
CAD_EXPORT std::int32_t cadArrowCommand(tCadEngine& engine);
// ARROWDEF: the arrow defaults edited for the current layer; 0.
CAD_EXPORT std::int32_t cadArrowDefaultsCommand(tCadEngine& engine);
// tCadEngine::EditArrowSettings: edits a 24-byte block in place, by prompts
// when a macro or typed-ahead text answers, else in the dialog (layer is the
// one a by-layer pen refers to); the drawing's data is marked changed.
CAD_EXPORT void cadEditArrowSettings(tCadEngine& engine, std::uint8_t* block, int layer);
// tCadEngine::EditArrow: a double-clicked arrow of an object: erased, its
// block edited with the object's layer, written back and drawn again.
CAD_EXPORT void cadEditArrow(tCadEngine& engine, std::uint8_t* object, std::uint8_t* element);
