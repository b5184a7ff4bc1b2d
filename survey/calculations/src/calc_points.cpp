#include "survey/calculations/calc_points.h"

#include <algorithm>
#include <vector>

#include "database/points/point_lookup.h"
#include "database/points/point_records.h"
#include "database/site/site_points.h"
#include "survey/entry/survey_settings_calculations.h"

unsigned surveyCalcLookup(std::string& name, SURVCOORD& rec) {
    // The lookup writes back the name of a point chosen in the dialog.
    std::vector<char> buffer(std::max(name.size(), sizeof rec.name) + 1, '\0');
    name.copy(buffer.data(), name.size());
    const unsigned ref = dbfLookup(kLookupAsk, buffer.data(), rec);
    // A point asked for leaves only its name in rec: its place is read back.
    if (ref == 0 || !dbfGrabCoord(rec, ref))
        return 0;
    name = rec.name;
    return ref;
}

SURVCOORD surveyCalcNewPoint(const std::string& name, double y, double x, double z) {
    std::string copy = name;
    SURVCOORD rec{};
    dbfPackStruct(copy.data(), y, x, z, surveyCalcState().destinationSurface, rec);
    return rec;
}

unsigned surveyCalcAddPoint(SURVCOORD& rec) {
    unsigned ref = 0;
    if (dbfAddCoord(rec, ref) == 0 || ref == 0)
        return 0;
    dbfPlotPoint(ref, rec, 1);
    return ref;
}
