/*
 * Reads shared settings from the program defaults, the project defaults and the road's design
 * file, and puts a usable value in place of a missing one. No state is kept here: each call reads
 * its setting anew.
 */
#include "shell/road_settings.h"

#include <algorithm>
#include <cstdio>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"

namespace {

constexpr int kFewestRecords = 100;
constexpr int kMostRecords = 16384;

// The field's first character once blanks are trimmed; the fallback when the
// text does not reach the field.
char FieldLetter(const char* text, char fallback, int field) {
    // From "E,N" field 1 gives 'E' and field 2 gives 'N'; from "E" alone, field 2 is not reached
    // and gives the fallback.
    char missing[2] = {fallback, '\0'};
    char value[16];
    coreGetField(text, missing, value, sizeof value, field, ',');
    coreTrimStr(value);
    return value[0] == ' ' ? '\0' : value[0];
}

}  // namespace

int roadRecordLimit(const char* key, int fallback) {
    // A stored 50 gives 100 and a stored 20000 gives 16384; the fallback is held to the same
    // limits.
    return std::clamp(coreGetDefaultInt("Vazuv", key, fallback), kFewestRecords, kMostRecords);
}

AxisLetters roadAxisLetters() {
    char labels[11];
    coreGetDefault("Global", dbfGetHemisphere() != 0 ? "NHAxisLabel" : "SHAxisLabel", "", labels, sizeof labels);
    AxisLetters letters;
    letters.first = FieldLetter(labels, 'H', 1);
    letters.second = FieldLetter(labels, 'V', 2);
    return letters;
}

char roadDmsSeparator() {
    char separator[10];
    coreGetDefault("Terrain", "DMSSeparator", "", separator, sizeof separator);
    return separator[0] != '\0' ? separator[0] : ' ';
}

ChainageRange LoadRoadRange(double stopFallback, bool jobFallback) {
    char range[256];
    dbfGetRoadDefault("Vazuv", "Range", "", range, sizeof range);
    if (range[0] != '\0' || !jobFallback)
        return {coreGetFieldDouble(range, 0.0, 1, ','), coreGetFieldDouble(range, stopFallback, 2, ',')};
    char key[24];
    std::snprintf(key, sizeof key, "Road%d", dbfCurrentRoadNumber());
    // A road without a stored range gets 0 and 1000 from this default text, so stopFallback counts
    // here only when a stored text lacks its fourth field.
    coreGetJobDefault("RoadRange", key, "1,1,0.000,1000.000,2,1", range, sizeof range);
    return {coreGetFieldDouble(range, 0.0, 3, ','), coreGetFieldDouble(range, stopFallback, 4, ',')};
}

short LoadApplySurface(const char* applyKey, const char* surfaceKey, int surfaceFallback) {
    const int apply = coreGetJobDefaultInt("Vazuv", applyKey, 0);
    if (apply != 0)
        return static_cast<short>(apply);
    return static_cast<short>(coreGetJobDefaultInt("Vazuv", surfaceKey, surfaceFallback));
}
