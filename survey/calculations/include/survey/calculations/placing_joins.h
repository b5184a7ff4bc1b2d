#pragma once
// Placing joins (SURVEYCALCPLACINGJOIN), to set out from one base station:
// the joins from the base to stations chosen, then a walk through the
// database's points within walking distance of the base, each time on to
// the nearest point not yet visited. The dialogs close on OK and the
// command does the work; it makes no point.

#include <span>

struct SURVCOORD;

void surveyPlacingJoins();

// The command's work once its dialogs are done: the scan round base with
// the state's walking distance and the current point filter, the listing
// when it took in a point, and an empty line to end; nothing at all when
// Escape stopped the scan.
void surveyPlaceJoinsFrom(const SURVCOORD& base, std::span<const unsigned> extras);
