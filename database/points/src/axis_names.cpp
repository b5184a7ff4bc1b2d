// The names of the axes in the project's hemisphere, from the program defaults.

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"

namespace {

struct tAxisKey {
    const char* northKey;
    const char* northDefault;
    const char* southKey;
    const char* southDefault;
};

constexpr tAxisKey kAxes[] = {
    {"NHAxis", "X Coord", "SHAxis", "Y Coord"},
    {"NVAxis", "Y Coord", "SVAxis", "X Coord"},
    {"NZAxis", "Z Coord", "SZAxis", "Z Coord"},
};

char gAxisName[256];
char gShortAxisName[10];

}  // namespace

char* dbfAxisName(int axis) {
    gAxisName[0] = '\0';
    if (axis < 0 || axis > 2)
        return gAxisName;
    const tAxisKey& key = kAxes[axis];
    if (dbfGetHemisphere() != 0)
        coreGetDefault("Global", key.northKey, key.northDefault, gAxisName, sizeof gAxisName);
    else
        coreGetDefault("Global", key.southKey, key.southDefault, gAxisName, sizeof gAxisName);
    return gAxisName;
}

char* dbfShortAxisName(int axis) {
    char labels[256] = {};
    coreGetDefault("Global", dbfGetHemisphere() != 0 ? "NHAxisLabel" : "SHAxisLabel", "Y,X,Z", labels,
                   sizeof labels);
    coreGetField(labels, "", gShortAxisName, sizeof gShortAxisName, axis + 1, ',');
    return gShortAxisName;
}
