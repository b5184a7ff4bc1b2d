#pragma once
// The order of a window walk over points a pass keeps by block: the
// window's blocks row by row, and in each block its points in their order.

#include <array>
#include <cstdint>

#include "core/geometry_records.h"
#include "database/points/point_blocks.h"

// runsAt(row, column) gives the block's points as runs of numbers, each with
// first and end, in their order; visitRun(run, bounds) for each run until it
// gives false, bounds being the positions the walk of window takes.
template <class RunsAt, class VisitRun>
void SiteWalkRuns(const RRect& window, RunsAt runsAt, VisitRun visitRun) {
    const tPointBlocks blocks = dbfBlocksOf(window);
    const tPointWalkBounds bounds(window);
    for (int row = blocks.minRow; row <= blocks.maxRow; ++row)
        for (int column = blocks.minColumn; column <= blocks.maxColumn; ++column)
            for (auto& run : runsAt(row, column))
                if (!visitRun(run, bounds))
                    return;
}

// The same, visit(number, bounds) for each number of the runs until it gives
// false.
template <class RunsAt, class Visit>
void SiteWalkBlockRuns(const RRect& window, RunsAt runsAt, Visit visit) {
    SiteWalkRuns(window, runsAt, [&](const auto& run, const tPointWalkBounds& bounds) {
        for (std::uint32_t i = run.first; i < run.end; ++i)
            if (!visit(i, bounds))
                return false;
        return true;
    });
}

// The same for blocks whose points are one run: blockAt(row, column) gives
// it as numbers first..end.
template <class BlockAt, class Visit>
void SiteWalkBlocks(const RRect& window, BlockAt blockAt, Visit visit) {
    SiteWalkBlockRuns(
        window, [&](int row, int column) { return std::array{blockAt(row, column)}; }, visit);
}
