#pragma once
// The order a batch of sites goes into the mesh: along a Hilbert curve over
// their box, so that each insertion starts next to the one before and the
// pools' pages are used in sequence rather than all over, whatever order the
// sites come in.

#include <cstdint>
#include <vector>

#include "tin_records.h"

// The sites' indices in the order to insert them. Sites in the same cell of
// the curve's grid (identical ones among them) keep their given order, so
// that of two coinciding sites the one given first is the one placed.
std::vector<std::int32_t> tinInsertionOrder(const std::vector<TINPOINT>& sites);
