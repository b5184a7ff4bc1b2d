// The bend points made for one run (fast picks, road chainages): points of
// no surface and no height, removed again when the run or the picking ends.

#include <cstdio>

#include "bend_points.h"
#include "core/messages.h"
#include "database/points/point_lookup.h"
#include "database/points/point_records.h"
#include "database/points/survey_coord.h"
#include "terrain_families.h"
#include "terrain_state.h"

int terrainAddTemporaryBendPoint(const char* name, double y, double x) {
    SURVCOORD rec{};
    char copy[sizeof rec.name] = {};
    std::snprintf(copy, sizeof copy, "%s", name);
    dbfPackStruct(copy, y, x, 0, 0, rec);
    // The lookup reports a point the database refuses.
    const unsigned ref = dbfLookup(kLookupAdd, copy, rec);
    if (ref == 0)
        return 0;
    terrainFamilies().longSectionSettings.bendPoints.push_back(static_cast<std::int32_t>(ref));
    return 1;
}

int terrainAddFastBendPoint(double y, double x) {
    const auto& bendPoints = terrainFamilies().longSectionSettings.bendPoints;
    if (bendPoints.size() >= static_cast<std::size_t>(kMostBendPoints)) {
        ErrorMessage("Exceeded allowable number of bend points", terrainMainWindow());
        return 0;
    }
    char name[17];
    std::snprintf(name, sizeof name, "B%zu", bendPoints.size() + 1);
    return terrainAddTemporaryBendPoint(name, y, x);
}

void terrainRemoveBendPoints() {
    auto& bendPoints = terrainFamilies().longSectionSettings.bendPoints;
    for (auto ref = bendPoints.rbegin(); ref != bendPoints.rend(); ++ref)
        dbfRemCoord(static_cast<unsigned>(*ref));
    bendPoints.clear();
}

bool terrainBendPointsAreTemporary() {
    const LongSectionSettings& s = terrainFamilies().longSectionSettings;
    return s.mode == kLongFast || (s.mode == kLongByBendPoints && s.bendPointsByChainage != 0);
}
