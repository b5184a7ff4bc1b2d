/*
 * Gathers point references block by block through one shared walk; the other two functions only
 * supply the test a point's mark and surface must pass, so a change to the walk reaches them all.
 */
#include "terrace_marked_points.h"

#include "database/points/point_blocks.h"
#include "database/points/site_display.h"

bool terrainWindowPoints(const RRect& window,
                         const std::function<bool(std::uint8_t mark, std::uint16_t surface)>& taken, int* escape,
                         std::vector<unsigned>& refs) {
    refs.clear();
    const tPointBlocks blocks = dbfBlocksOf(window);
    const tPointWalkBounds bounds(window);
    // Both bounds are inclusive: rows 3 to 3 visit one row, while a maximum below its minimum
    // visits none and still returns true with refs empty.
    for (int row = blocks.minRow; row <= blocks.maxRow; ++row)
        for (int column = blocks.minColumn; column <= blocks.maxColumn; ++column) {
            dbfVisitBlock(row, column, [&](unsigned ref, const tPointImage& image) {
                if (!taken(image.Mark(), image.Surface()))
                    return;
                double y = 0, x = 0;
                image.Position(y, x);
                // A block can hold points outside the window, so each accepted point's own
                // position decides.
                if (bounds.Contain(y, x))
                    refs.push_back(ref);
            });
            // On false, refs keeps what the blocks visited so far gave, a partial list.
            if (escape != nullptr && dbfCheckEscape(*escape, 1) != 0)
                return false;
        }
    return true;
}

bool terrainMarkedPoints(const RRect& window, const std::function<bool(std::uint16_t surface)>& taken,
                         int* escape, std::vector<unsigned>& marked) {
    // A null escape passes straight through, making the walk uninterruptible and the result true.
    return terrainWindowPoints(
        window, [&](std::uint8_t mark, std::uint16_t surface) { return mark != 0 && taken(surface); }, escape,
        marked);
}

bool terrainTerraceMarkedPoints(const RRect& window, std::uint16_t work, int& escape,
                                std::vector<unsigned>& marked) {
    return terrainWindowPoints(
        window,
        [work](std::uint8_t mark, std::uint16_t surface) {
            return terrainTerraceMarked(mark, surface, work);
        },
        &escape, marked);
}
