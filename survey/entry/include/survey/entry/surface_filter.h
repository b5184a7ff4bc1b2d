#pragma once
// A point tested against the current point filter as if the filter selected
// one surface only, as the commands that choose their surfaces in their own
// dialog test the points of each.

#include <cstdint>

struct SURVCOORD;

// The current filter itself is left as it is.
bool surveyPassesSurfaceFilter(const SURVCOORD& rec, std::uint16_t surface);
