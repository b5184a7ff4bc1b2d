#pragma once
// What the heighting commands share: their beginning, Esc, and a zenith
// reading as listed.

#include <string>

// The common beginning of a heighting command: the CAD function ended,
// nothing more without a point database, the heighting state reset, Esc
// cleared and the output window prepared; false when the command stops.
bool surveyBeginHeighting();
// Esc asked of the user; once pressed it stays pressed until the next
// heighting command.
bool surveyHeightingEscape();
// Whether Esc was pressed, without asking again.
bool surveyHeightingEscaped();
// A zenith reading as whole degrees, minutes and rounded seconds with the
// listings' separator ("%3d%c%02d%c%02d").
std::string surveyHeightingReading(double radians);
