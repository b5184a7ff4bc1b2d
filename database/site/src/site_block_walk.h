#pragma once
// The order of a window walk over points a pass keeps by block: the
// window's blocks row by row, and in each block its points in their order.

#include <cstdint>

#include "core/geometry_records.h"
#include "database/points/point_blocks.h"

// blockAt(row, column) gives the block's points as numbers first..end;
// visit(number, bounds) for each until it gives false, bounds being the
// positions the walk of window takes.
template <class BlockAt, class Visit>
void SiteWalkBlocks(const RRect& window, BlockAt blockAt, Visit visit) {
    const tPointBlocks blocks = dbfBlocksOf(window);
    const tPointWalkBounds bounds(window);
    for (int row = blocks.minRow; row <= blocks.maxRow; ++row)
        for (int column = blocks.minColumn; column <= blocks.maxColumn; ++column) {
            const auto [first, end] = blockAt(row, column);
            for (std::uint32_t i = first; i < end; ++i)
                if (!visit(i, bounds))
                    return;
        }
}
