#pragma once
// The processed bits of one surface pass's lines, kept in the pass's own copy
// of the points: bit k of a point's work reference for its line slot k, as
// terrainMarkLineProcessed keeps them in the database. A pass marks every
// line of the view once from each end, so the bits are stored to the
// database when the pass ends, however it ends, once for each point whose
// bits changed, rather than at every line marked.

#include <cstdint>
#include <vector>

#include "tin_contour_points.h"

class SurfacePassLines {
public:
    explicit SurfacePassLines(ContourPoints& points) : m_points(points) {}
    ~SurfacePassLines();
    SurfacePassLines(const SurfacePassLines&) = delete;
    SurfacePassLines& operator=(const SurfacePassLines&) = delete;

    // The point's three bytes of bits cleared, as the pass starts.
    void Clear(unsigned ref);
    // The line from a to b marked in a's bits.
    void Mark(unsigned a, unsigned b);
    // The other ends of the point's lines not marked yet, in slot order.
    void Open(unsigned ref, std::vector<unsigned>& open);

private:
    // The work reference of the point numbered n set to work.
    void SetWork(std::uint32_t n, std::uint32_t work);

    ContourPoints& m_points;
    // The work references the database holds, by the points' numbers, up
    // to the highest the pass changed: those it no longer matches are stored.
    std::vector<std::uint32_t> m_stored;
};
