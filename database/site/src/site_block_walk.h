#pragma once
// The order of a window walk over points a pass keeps by block: the
// window's blocks row by row, and in each block its points in their order.

#include <array>
#include <cstdint>

#include "core/geometry_records.h"
#include "database/points/point_blocks.h"

// runsAt(row, column) gives the block's points as runs of numbers, each with
// first and end, in their order; visit(number, bounds) for each until it
// gives false, bounds being the positions the walk of window takes.
template <class RunsAt, class Visit>
void SiteWalkBlockRuns(const RRect& window, RunsAt runsAt, Visit visit) {
    const tPointBlocks blocks = dbfBlocksOf(window);
    const tPointWalkBounds bounds(window);
    for (int row = blocks.minRow; row <= blocks.maxRow; ++row)
        for (int column = blocks.minColumn; column <= blocks.maxColumn; ++column)
            for (const auto& run : runsAt(row, column))
                for (std::uint32_t i = run.first; i < run.end; ++i)
                    if (!visit(i, bounds))
                        return;
}

// The same for blocks whose points are one run: blockAt(row, column) gives
// it as numbers first..end.
template <class BlockAt, class Visit>
void SiteWalkBlocks(const RRect& window, BlockAt blockAt, Visit visit) {
    SiteWalkBlockRuns(
        window, [&](int row, int column) { return std::array{blockAt(row, column)}; }, visit);
}
