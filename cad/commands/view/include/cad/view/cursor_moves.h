#pragma once
// The keyboard verbs that steer the cursor without the mouse: arrow moves by
// typed steps (asked once, then repeated without asking), polar moves, moves
// to typed coordinates, jumps to the nearest feature, the angle lock that
// turns every move, the lock onto a circle that turns moves into steps around
// it, the hold and the distance query. Every change erases the figure at the
// old cursor and draws it at the new one, and the new position becomes the
// current and last point.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;
class tCadView;

// Steps of the working-area limit: arrow steps and polar moves.
inline constexpr double kArrowStepLimit = 3000, kPolarMoveLimit = 2000;
// The largest typed move (world units): k × scale × 100000 ÷ the units factor.
CAD_EXPORT double cadWorkingAreaLimit(tCadEngine& engine, double k);

// Moves the cursor by (a, b) drawing units from the last point: around the
// locked circle, turned by the locked angle (rotate set) or plain.
CAD_EXPORT void cadMoveCursorBy(tCadView& view, double a, double b, bool rotate);
// After an arrow move: the selected node handles, else the selected objects, move by (a, b).
CAD_EXPORT void cadNudgeSelection(tCadView& view, double a, double b);
// Ask the arrow steps in world units, the current step the default; a value
// beyond the working area is refused (0); stored in drawing units.
CAD_EXPORT void cadAskMoveDistance(tCadView& view, const char* prompt, double& step);
CAD_EXPORT void cadAskMoveDistances(tCadView& view, const char* prompt, double& stepX, double& stepY);
// Sets or clears the angle lock or the circle lock, from the menu or at the given angle.
CAD_EXPORT void cadLockAngle(tCadView& view, bool fromMenu, double angle);
// No angle lock, no circle lock.
CAD_EXPORT void cadResetCursorLock(tCadView& view);

// The macro setting AskJump: 0 makes the jumps search from the cursor without asking.
CAD_EXPORT extern int cadAskJump;

// Verbs.
CAD_EXPORT std::int32_t cadPolarMoveCommand(tCadEngine& engine);
CAD_EXPORT std::int32_t cadPolarMoveEnterCommand(tCadEngine& engine);
CAD_EXPORT std::int32_t cadCursorToCoordinatesCommand(tCadEngine& engine);
CAD_EXPORT std::int32_t cadCursorToCoordinatesEnterCommand(tCadEngine& engine);
CAD_EXPORT std::int32_t cadJumpFixedCommand(tCadEngine& engine);
CAD_EXPORT std::int32_t cadLockAngleCommand(tCadEngine& engine);
CAD_EXPORT std::int32_t cadLockPerpendicularCommand(tCadEngine& engine);
CAD_EXPORT std::int32_t cadLockIsometricCommand(tCadEngine& engine);
// 1 when the hold is now off.
CAD_EXPORT std::int32_t cadToggleHoldCommand(tCadEngine& engine);
// The number of queries made.
CAD_EXPORT std::int32_t cadQueryDistanceCommand(tCadEngine& engine);
