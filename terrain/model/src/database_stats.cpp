// TERRAINSTATS: how the database's blocks and buckets are filled, as the
// Database library counts them, reported beside (database_stats_report.cpp).

#include "core/messages.h"
#include "database/points/point_database.h"
#include "database_stats_report.h"
#include "terrain/database_maintenance.h"
#include "terrain_families.h"
#include "terrain_state.h"

void terrainDbaseStats() {
    if (!terrainCommandOpening(true, terrainInitPointCommand, &terrainFamilies().point.escape))
        return;
    DBASESTATS stats{};
    if (dbfDbaseStats(stats) != 1) {
        ErrorMessage("No statistics available", terrainMainWindow());
        return;
    }
    terrainDbaseStatsReport(stats);
}
