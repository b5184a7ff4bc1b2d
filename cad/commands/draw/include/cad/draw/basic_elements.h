#pragma once
// The commands that draw single elements by hand or from a macro: circles,
// arcs, rectangles, points, texts and data items. Each is a command loop that
// adds one element per pass, each its own undo step, until a prompt is
// cancelled; it returns the number of elements added (-1 where it fails).

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;

// The library-wide default radius (10.0 at start) and default diameter (2.0
// at start), world units, shared by every drawing while the program runs.
// A prompt that proposes one of them stores the value the user typed there.
extern CAD_EXPORT double cadDefaultRadius;
extern CAD_EXPORT double cadDefaultDiameter;

// The smallest radius CIR and CIR2P draw, the shortest chord of ARCR and how
// far its half chord may exceed the radius; drawing units.
inline constexpr double kSmallestCircleRadius = 2.0;
inline constexpr double kShortestArcChord = 10.0;
inline constexpr double kArcRadiusSlack = 10.0;

CAD_EXPORT std::int32_t cadCircleCommand(tCadEngine& engine);           // CIR
CAD_EXPORT std::int32_t cadCircleTwoPointsCommand(tCadEngine& engine);  // CIR2P
CAD_EXPORT std::int32_t cadCircleDiametersCommand(tCadEngine& engine);  // CIRDIA
CAD_EXPORT std::int32_t cadArcCommand(tCadEngine& engine);              // ARC
CAD_EXPORT std::int32_t cadArcRadiusCommand(tCadEngine& engine);        // ARCR
// RECT (own object true: each rectangle a grouped object of its own) and
// RECTPERIM (into the current object).
CAD_EXPORT std::int32_t cadRectanglesCommand(tCadEngine& engine, bool ownObject);
CAD_EXPORT std::int32_t cadPointCommand(tCadEngine& engine);  // POINT
CAD_EXPORT std::int32_t cadTextCommand(tCadEngine& engine);   // TEXT
// DATA (kind asked false: kind 0) and DATA_EX.
CAD_EXPORT std::int32_t cadDataItemCommand(tCadEngine& engine, bool askKind);
// DIE13 and DIEFP: a macro cannot make the program fault; nothing happens, 0.
CAD_EXPORT std::int32_t cadFaultTestCommand(tCadEngine& engine);
