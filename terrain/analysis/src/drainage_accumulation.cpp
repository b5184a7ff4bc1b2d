// Sink filling and flow accumulation.

#include "drainage_accumulation.h"

namespace {

// The code from the neighbour back to the node.
int Opposite(int code) { return (code + 3) % 8 + 1; }

// Between a and b, rounded towards a; in 64 bits as stored heights may lie far apart.
std::int32_t Between(std::int32_t a, std::int32_t b) {
    // Between(10, 13) is 11 and Between(13, 10) is 12, as the halved difference is cut towards
    // zero.
    return static_cast<std::int32_t>(a - (static_cast<std::int64_t>(a) - b) / 2);
}

}  // namespace

// Heights change in place, so a raised node already counts for the next one in the same sweep. The
// ends of each row and column lack a second neighbour and are passed over in that sweep. A node
// level with either neighbour is left alone, and the number of passes is fixed, with no test that
// all sinks are gone.
void terrainDrainageFillSinks(DrainageGrid& grid) {
    for (int pass = 0; pass < 30; ++pass) {
        for (int r = 0; r < grid.rows; ++r)
            for (int c = 1; c < grid.cols - 1; ++c) {
                const std::int32_t a = grid.Height(r, c - 1), b = grid.Height(r, c + 1);
                if (grid.Height(r, c) < a && grid.Height(r, c) < b)
                    grid.Height(r, c) = Between(a, b);
            }
        for (int c = 0; c < grid.cols; ++c)
            for (int r = 1; r < grid.rows - 1; ++r) {
                const std::int32_t a = grid.Height(r - 1, c), b = grid.Height(r + 1, c);
                if (grid.Height(r, c) < a && grid.Height(r, c) < b)
                    grid.Height(r, c) = Between(a, b);
            }
    }
}

std::int32_t terrainDrainageInflow(const DrainageGrid& grid, const std::vector<std::int32_t>& counts, int r, int c,
                                   int code) {
    int nr = r, nc = c;
    // Flowing in means that the neighbour's own code points back: the neighbour at code 1 counts
    // only if its code is 5.
    if (terrainDrainageStep(nr, nc, code) == 0 || !grid.Inside(nr, nc) || grid.Code(nr, nc) != Opposite(code))
        return 0;
    const std::int32_t count = counts[grid.Index(nr, nc)];
    return count > 0 ? count : 1;
}

int terrainDrainageLargestInflow(int r, int c, const DrainageGrid& grid, const std::vector<std::int32_t>& counts,
                                 std::int32_t& largest) {
    largest = 0;
    int code = 0;
    for (int k = 1; k <= 8; ++k) {
        int nr = r, nc = c;
        if (terrainDrainageStep(nr, nc, k) == 0 || !grid.Inside(nr, nc))
            continue;
        const std::int32_t count = counts[grid.Index(nr, nc)];
        // Starting from 0 with "not less than" makes even an uncounted neighbour give a code, so 0
        // comes back only when no neighbour lies in the matrix. Whether the neighbour flows into
        // the node is not asked.
        if (count >= largest) {
            largest = count;
            code = k;
        }
    }
    return code;
}

DrainageAccumulation::DrainageAccumulation(const DrainageGrid& grid)
    : m_grid(grid), m_counts(grid.codes.size(), 0), m_waiting(grid.codes.size(), 0),
      m_visited(grid.codes.size(), 0) {
    // Each node adds one to the waiting number of the node it drains to. The grid is held by
    // reference and must outlive this object, and its codes must not change afterwards, or the
    // waiting numbers no longer match the inflows.
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.cols; ++c) {
            int nr = r, nc = c;
            const int code = grid.Code(r, c);
            if (code > 0 && code <= 8 && terrainDrainageStep(nr, nc, code) != 0 && grid.Inside(nr, nc))
                ++m_waiting[grid.Index(nr, nc)];
        }
}

void DrainageAccumulation::Visit(int r, int c) {
    if (!m_grid.Inside(r, c))
        return;
    const std::size_t node = m_grid.Index(r, c);
    if (m_visited[node] != 0)
        return;
    // Marked even when inflows are outstanding: the mark is what lets Count take the node up
    // later, when the last of them is counted.
    m_visited[node] = 1;
    if (m_waiting[node] == 0)
        Count(node);
}

// Entered only with no inflow waiting, so the neighbours' counts summed here are final. With A
// draining to B and B to C, visiting B first only marks it; visiting A then counts A as 1 and B as
// 2, and C gets 3 once visited. Nodes that drain round in a ring never come free and keep count 0.
void DrainageAccumulation::Count(std::size_t node) {
    // Each node drains to one neighbour, so a count can free at most the next node down.
    for (;;) {
        const int r = static_cast<int>(node / m_grid.cols), c = static_cast<int>(node % m_grid.cols);
        std::int32_t count = 1;
        for (int k = 1; k <= 8; ++k)
            count += terrainDrainageInflow(m_grid, m_counts, r, c, k);
        m_counts[node] = count;
        int nr = r, nc = c;
        const int code = m_grid.Code(r, c);
        if (code <= 0 || code > 8 || terrainDrainageStep(nr, nc, code) == 0 || !m_grid.Inside(nr, nc))
            return;
        const std::size_t down = m_grid.Index(nr, nc);
        // The decrement comes first, so it is made for an unvisited node too; Visit then finds
        // nothing waiting and counts that node itself.
        if (--m_waiting[down] != 0 || m_visited[down] == 0)
            return;
        node = down;
    }
}
