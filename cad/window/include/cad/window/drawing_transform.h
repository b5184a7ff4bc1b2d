#pragma once
// Moving the whole drawing, or its visible or selected elements, to another
// coordinate system in place: TRANSFORM fits a similarity transformation to
// common point pairs (indicated, or kept in CAD.INI [Transform] Coord1 to
// Coord100); VLKTRANSFORM hands each point to the projection library's
// coordinate transformation. Both walk the current CAD window's elements
// through its list handle.

#include <cstdint>
#include <functional>
#include <string>

#include "cad/base/cad_export.h"

class tCadEngine;
class CCadWindow;

// The selection mode of an answer's first letter: 1 visible (V), 2 selected
// (S), 0 all (A and anything else, also an empty answer).
CAD_EXPORT int cadTransformSelectionMode(const std::string& answer);
// Asks "Transform all, visible or selected (A/V/S)"; a cancelled question gives 0.
CAD_EXPORT int cadAskTransformSelectionMode(tCadEngine& engine);

// Maps one world point in place; false when the point cannot be transformed.
using tPointMap = std::function<bool(double& first, double& second)>;
// Rewrites the elements of the mode (see above) through the window's list
// handle, each point mapped. A text's angle gains textTurn (tenths of a
// degree). An element with a point that fails stays as it was: with
// stopOnFailure the walk ends there, else its kind's counter (the order of
// kTransformKindNames) goes up and the walk goes on. False when it stopped.
CAD_EXPORT bool cadTransformElements(CCadWindow& window, int mode, const tPointMap& map,
                                     std::int16_t textTurn, bool stopOnFailure, int* failures);
inline constexpr int kTransformKindCount = 11;
CAD_EXPORT extern const char* const kTransformKindNames[kTransformKindCount];

// TRANSFORM: the mode asked, then cadTransformByCommonPoints; 1.
CAD_EXPORT std::int32_t cadTransform(tCadEngine& engine);
// 1 when the walk over the elements ran, 0 when the command ended before it.
CAD_EXPORT int cadTransformByCommonPoints(tCadEngine& engine, int mode);

// VLKTRANSFORM: the mode and the central LO asked (the LO stored), then
// cadTransformByProjection; 1.
CAD_EXPORT std::int32_t cadVlkTransform(tCadEngine& engine);
// 1 when the walk ran, 0 with no current CAD window or when the projection
// library cannot be set up.
CAD_EXPORT int cadTransformByProjection(tCadEngine& engine, int mode, int centralLo);

// The report of the elements the projection could not transform; empty when none failed.
CAD_EXPORT std::string cadTransformFailureReport(const int* failures);
