#include "map/database/map_display_settings.h"

#include "core/defaults.h"
#include "map/database/map_state.h"

void mapGetDisplaySettings() {
    MapDisplaySettings& s = mapState().display;
    s.showReference = coreGetJobDefaultInt("MapDisplay", "ShowReference", 0);
    s.referenceType = coreGetJobDefaultInt("MapDisplay", "ReferenceType", 1);
    s.referencePen = coreGetJobDefaultInt("MapDisplay", "ReferencePen", 255);
    s.referenceSize = coreGetJobDefaultDouble("MapDisplay", "ReferenceSize", 5.0);
    s.slowPolys = coreGetJobDefaultInt("MapDisplay", "SlowPolys", 0);
}

const MapDisplaySettings& mapDisplaySettings() {
    return mapState().display;
}
