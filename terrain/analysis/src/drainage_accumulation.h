#pragma once
// Flow accumulation on the D8 directions: each node's count is 1 and the
// counts of the neighbours that flow into it.

#include <cstdint>
#include <vector>

#include "drainage_grid.h"

// Raises simple sinks in place: 30 passes, each along every row and then
// every column, a node below both its neighbours there set between them.
void terrainDrainageFillSinks(DrainageGrid& grid);

// The count of the neighbour of the code (1 while it is not counted) when it
// lies in the matrix and flows into the node; else 0.
std::int32_t terrainDrainageInflow(const DrainageGrid& grid, const std::vector<std::int32_t>& counts, int r, int c,
                                   int code);
// The code of the neighbour with the largest count, the later code on a tie.
int terrainDrainageLargestInflow(int r, int c, const DrainageGrid& grid, const std::vector<std::int32_t>& counts,
                                 std::int32_t& largest);

// Counts nodes as they are visited, highest first. The directions come from
// the heights before the sinks were filled, so the height order can reach a
// node before one that drains into it: such a node waits, and is counted as
// soon as the last of its inflows is.
class DrainageAccumulation {
public:
    explicit DrainageAccumulation(const DrainageGrid& grid);
    void Visit(int r, int c);
    const std::vector<std::int32_t>& Counts() const { return m_counts; }
    std::vector<std::int32_t>& Counts() { return m_counts; }

private:
    void Count(std::size_t node);

    const DrainageGrid& m_grid;
    std::vector<std::int32_t> m_counts;
    std::vector<std::uint8_t> m_waiting;  // inflows not yet counted
    std::vector<std::uint8_t> m_visited;
};
