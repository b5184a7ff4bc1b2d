#include "shell/terrain_commands.h"

#include "database/points/point_lines.h"
#include "database/points/site_display.h"

void TerrainValidateLinesCommand() {
    // Without a point database there is nothing to check (the scan would
    // report a memory failure that did not happen).
    if (!dbfTerrainIsOpen())
        return;
    dbfValidateData();
}
