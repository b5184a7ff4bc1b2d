// ROADSECTIONFILE: the user picks the current road from the road list. The
// road is closed while the list may delete or copy road files, and opened
// again only when the user chose one.

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/road/road_opening.h"
#include "roads/road_files.h"
#include "runners/road_select_runner.h"
#include "shell/road_list.h"

void roadSectionFile() {
    if (!roadCommandMayStart())
        return;
    dbfRoadInit(0, 0);
    int roads[2] = {dbfCurrentRoadNumber(), 0};
    roads[1] = roads[0];
    if (!DisplayRoadSelectDlg(roads))
        return;
    if (roads[0] != roads[1])
        coreSetJobDefaultInt("Global", "RoadId", roadInRange(roads[0]));
    dbfRoadInit(1, 0);
}
