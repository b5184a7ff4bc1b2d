#pragma once
// The points placing joins walk to from their base: those of the point
// database the point filter passes within walking distance of the base and
// more than a metre from it.

#include <cstddef>
#include <vector>

struct NAMEFILT;
struct SURVCOORD;

// The scan takes in at most this many points.
inline constexpr std::size_t kPlacingScanned = 200;

// The references of the points the filter passes farther than 1 and nearer
// than walking from base (a point on either circle left out), in the order
// the walk of the whole database meets them, up to the 200th; none unless
// walking is above zero. "Scanning site (Esc to cancel)" stands in the
// status line with the busy cursor meanwhile. Escape stops the scan (escape
// set, as dbfCheckEscape sets it), the points met till then handed back.
std::vector<unsigned> surveyScanPlacingPoints(const SURVCOORD& base, double walking, const NAMEFILT& filter,
                                              int& escape);
