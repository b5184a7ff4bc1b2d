#pragma once
// A window's records bucket by bucket through the sorted positions of their
// cache slots: what a nearest-point search reads instead of every record of
// the blocks the window touches.

#include <cstdint>
#include <functional>
#include <vector>

#include "point_slot_positions.h"

struct RRect;

// The records of a bucket inside the window (widened by its tolerance) on a
// shown surface, in record order; cacheSlot holds the bucket until the
// visitor returns.
using WindowVisitor =
    std::function<void(std::uint32_t bucket, int cacheSlot, const std::vector<SlotPosition>& inside)>;

// Visits the buckets in the order dbfStartCoord and dbfNextCoord go through
// them, and leaves the scan limits at the window as dbfStartCoord does.
void dbfVisitWindow(RRect window, const WindowVisitor& visit);
