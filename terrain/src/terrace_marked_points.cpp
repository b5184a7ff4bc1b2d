/*
 * Gathers the references of the marked points in a window, one database block at a time. A block's
 * candidates are collected during the visit and put to the caller's surface test afterwards, and
 * Escape is polled between blocks.
 */
#include "terrace_marked_points.h"

#include "database/points/point_blocks.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"

bool terrainMarkedPoints(const RRect& window, const std::function<bool(std::uint16_t surface)>& taken,
                         int* escape, std::vector<unsigned>& marked) {
    marked.clear();
    const tPointBlocks blocks = dbfBlocksOf(window);
    const tPointWalkBounds bounds(window);
    struct Candidate {
        unsigned ref;
        std::uint16_t surface;
    };
    std::vector<Candidate> found;
    for (int row = blocks.minRow; row <= blocks.maxRow; ++row)
        for (int column = blocks.minColumn; column <= blocks.maxColumn; ++column) {
            // Emptied for each block but declared outside the loops, so its storage is reused.
            found.clear();
            dbfVisitBlock(row, column, [&](unsigned ref, const tPointImage& image) {
                // The mark is tested before the position is worked out, so unmarked points cost
                // little.
                if (image.Mark() == 0)
                    return;
                double y = 0, x = 0;
                image.Position(y, x);
                // The blocks may reach past the window, so each position is tested too.
                if (bounds.Contain(y, x))
                    found.push_back({ref, image.Surface()});
            });
            // The visit reads no database call; the surface check comes after it.
            for (const Candidate& c : found)
                if (taken(c.surface))
                    marked.push_back(c.ref);
            // On Escape, marked keeps what the blocks so far gave; a null escape means the walk
            // can't be stopped.
            if (escape != nullptr && dbfCheckEscape(*escape, 1) != 0)
                return false;
        }
    return true;
}

bool terrainTerraceMarkedPoints(const RRect& window, std::uint16_t work, int& escape,
                                std::vector<unsigned>& marked) {
    return terrainMarkedPoints(
        window, [work](std::uint16_t surface) { return dbfCheckSurface(surface, work) != 0; }, &escape, marked);
}
