#pragma once
// The listing of placing joins: its head, the base and the column heads,
// the join from the base to each extra station, then the walk through the
// scanned points, each with its join from the base and the leg from the
// point before it. Escape (the calculation state's flag, as dbfCheckEscape
// sets it) stops the listing where it stands.

#include <span>

struct SURVCOORD;

void surveyListPlacingJoins(const SURVCOORD& base, std::span<const unsigned> extras,
                            std::span<const unsigned> scanned);
