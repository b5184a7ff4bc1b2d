#include "survey/adjustments/heighting_points.h"

#include <cstring>

#include "database/points/point_lookup.h"
#include "database/points/point_records.h"

unsigned surveyHeightingLookUp(const std::string& name, SURVCOORD& rec) {
    char key[17] = "";
    std::strncpy(key, name.c_str(), 16);
    rec = SURVCOORD{};
    const unsigned ref = dbfLookup(kLookupAsk, key, rec);
    // A point asked for comes back by reference only: its record is read.
    if (ref != 0)
        dbfGrabCoord(rec, ref);
    return ref;
}
