#include "point_grid_counts.h"

#include <climits>
#include <cstdio>

#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/point_database.h"
#include "database/points/site_display.h"
#include "terrain_state.h"

bool terrainGridFits(double rows, double columns) {
    // Without a database nothing is stored, and the grid is not what is wrong.
    if (dbfTerrainIsOpen() == 0)
        return false;
    const std::uint64_t room = dbfPointRoom();
    // Counted as doubles: a spacing tiny against its rectangle, or a size
    // typed freely, makes more points than any integer holds.
    if (rows * columns <= static_cast<double>(room))
        return true;
    char text[200];
    std::snprintf(
        text, sizeof text,
        "A grid of %.6g by %.6g points is larger than the point database can take\n(%llu more points)", rows,
        columns, static_cast<unsigned long long>(room));
    ErrorMessage(text, terrainMainWindow());
    return false;
}

void terrainGridProgressBegin(const char* status) {
    dbfDispStatus(status, 4);
    dbfDispGraph(0, 0, status);
}

void terrainGridProgress(std::uint64_t done, std::uint64_t total) {
    std::uint64_t scale = 1;
    while (total / scale > INT_MAX)
        scale *= 2;
    dbfDispGraph(static_cast<int>(done / scale), static_cast<int>(total / scale), nullptr);
}

void terrainGridProgressEnd() {
    // The bar first: the help line takes no text while a bar is shown.
    dbfDispGraph(0, 0, nullptr);
    dbfDispStatus(nullptr, 5);
}
