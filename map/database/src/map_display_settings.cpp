/*
 * Loads the job's map display defaults into the shared MapState, where mapDisplaySettings gives
 * read access to them, and shows or hides the legend group to match.
 */
#include "map/database/map_display_settings.h"

#include "core/defaults.h"
#include "map/database/map_legend_window.h"
#include "map/database/map_state.h"

void mapGetDisplaySettings() {
    MapDisplaySettings& s = mapState().display;
    s.showIndex = coreGetJobDefaultInt("MapDisplay", "ShowIndex", 0);
    s.showReference = coreGetJobDefaultInt("MapDisplay", "ShowReference", 0);
    s.referenceType = coreGetJobDefaultInt("MapDisplay", "ReferenceType", 1);
    s.referencePen = coreGetJobDefaultInt("MapDisplay", "ReferencePen", 255);
    s.referenceSize = coreGetJobDefaultDouble("MapDisplay", "ReferenceSize", 5.0);
    s.slowPolys = coreGetJobDefaultInt("MapDisplay", "SlowPolys", 0);
    s.showMap = coreGetJobDefaultInt("MapDisplay", "ShowMap", 1);
    // Has to follow the reading of showMap; without a shortcut bar or legend window it changes
    // nothing.
    mapShowLegendGroup(s.showMap);
}

const MapDisplaySettings& mapDisplaySettings() {
    return mapState().display;
}
