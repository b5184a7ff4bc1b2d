#include "map/database/map_command_start.h"
#include "map/database/map_messages.h"
#include "map/exchange/csv_commands.h"

void mapExportCSV() {
    if (mapStartCommand() == 0)
        return;
    mapError("This function is not yet implemented");
}
