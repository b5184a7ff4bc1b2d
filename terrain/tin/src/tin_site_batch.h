#pragma once
// Sites held back while a pass walks the database, to go into the mesh
// together in the insertion order. A line about to go in first takes the held
// sites lying near it, so that a site given before a line it lies on is in the
// mesh when the line arrives, as when each point went in as it came: the line
// then passes through it rather than the site being moved onto the line.

#include <cstdint>
#include <vector>

#include "tin_records.h"

class TinSiteBatch {
public:
    // An empty batch for sites expected in the box (they may lie outside it).
    TinSiteBatch(double minX, double minY, double maxX, double maxY, std::size_t expected);

    void Add(const TINPOINT& site);
    // The held sites within a millimetre of the segment ab, in the order they
    // were added; they are held no more.
    std::vector<TINPOINT> TakeNear(const TINPOINT& a, const TINPOINT& b);
    // The sites still held, in the order to insert them, as a list of their
    // own: read in that order they lie in sequence in memory. Of held sites
    // within coincidence (under a millimetre) of one another only the first
    // given is in it, as it alone went in when each went in as it came. The
    // batch is empty afterwards.
    std::vector<TINPOINT> TakeHeldInOrder(double coincidence);

private:
    std::int32_t CellOf(double x, double y) const;
    // Marks each held site within coincidence of an earlier one still held.
    void LeaveOutLaterTwins(double coincidence);

    double m_minX = 0;
    double m_minY = 0;
    double m_cellsPerUnit = 0;
    std::int32_t m_cellsAcross = 1;
    std::vector<TINPOINT> m_sites;
    std::vector<char> m_taken;
    // Each cell's sites as a list: its latest site, and each site's previous in its cell (-1 ends it).
    std::vector<std::int32_t> m_cellLatest;
    std::vector<std::int32_t> m_previousInCell;
};
