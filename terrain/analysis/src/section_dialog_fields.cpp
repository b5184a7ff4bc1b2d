#include "section_dialog_fields.h"

#include <algorithm>
#include <cstdio>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/road/road_records.h"

namespace {

// Two chainages of -1000000.000 written with their decimals: 25 characters,
// so that the largest range the dialogs take reads back whole.
constexpr int kRangeKeySize = 32;

}  // namespace

int terrainReadRoadLayer() {
    return std::clamp(coreGetJobDefaultInt("Vazuv", "BaseSurf", 1), 1, kRoadLayers);
}

void terrainReadChainageRange(double& start, double& stop) {
    char key[kRangeKeySize] = {};
    dbfGetRoadDefault("Vazuv", "Range", "", key, kRangeKeySize);
    start = coreGetFieldDouble(key, 0, 1, ',');
    stop = coreGetFieldDouble(key, 100, 2, ',');
}

void terrainWriteChainageRange(double start, double stop) {
    char key[kRangeKeySize];
    std::snprintf(key, sizeof key, "%.3lf,%.3lf", start, stop);
    dbfSetRoadDefault("Vazuv", "Range", key);
}
