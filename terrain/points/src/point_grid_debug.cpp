// TERRAINPOINTDEBUGGRID: a square of points one unit apart, rows going down
// from the top left corner, whose heights ripple about the square's centre.

#include "point_grid_debug.h"

#include <cmath>
#include <cstdint>

#include "database/points/point_records.h"
#include "point_grid_counts.h"
#include "terrain/point_grids.h"

namespace {

constexpr const char* kStatus = "Creating DTM points...";

void StoreDebugGrid(std::uint64_t n, double left, double top) {
    const std::uint64_t total = n * n;
    const std::uint64_t step = total < 100 ? 1 : total / 100;
    const double side = static_cast<double>(n);
    char name[] = "G";
    for (std::uint64_t i = 0; i < n; ++i) {
        for (std::uint64_t j = 0; j < n; ++j) {
            const double horizontal = left + static_cast<double>(j);
            const double vertical = top - static_cast<double>(i);
            const double z = terrainDebugGridHeight(side, left, top, horizontal, vertical);
            SURVCOORD rec;
            dbfPackStruct(name, horizontal, vertical, z, 1, rec);
            unsigned ref = 0;
            // A refusal has told the user why; the next points would only
            // tell it again, once each.
            if (dbfAddCoord(rec, ref) == 0)
                return;
            const std::uint64_t done = i * n + j + 1;
            if (done % step == 0)
                terrainGridProgress(done, total);
        }
    }
}

}  // namespace

void terrainStoreDebugGrid(double side, double left, double top) {
    if (!(side > 1e-12))
        return;
    const double n = std::round(side);
    if (!terrainGridFits(n, n))
        return;
    terrainGridProgressBegin(kStatus);
    StoreDebugGrid(static_cast<std::uint64_t>(n), left, top);
    terrainGridProgressEnd();
}
