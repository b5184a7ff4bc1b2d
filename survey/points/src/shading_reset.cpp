/*
 * Switches off the slope or height shading of the terrain display when a filter that selects by
 * surface alone covers the shaded surface. The switches are one comma-separated line in the job
 * defaults; it is read, the two shading fields are cleared where needed, and the line is written
 * again. The result is true only when a shading was switched off and the line rewritten.
 */
#include "survey/points/shading_reset.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/name_filter.h"
#include "database/points/surfaces.h"

namespace {

constexpr const char* kDefaults = "1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0";
constexpr int kSlopeShading = 10;
constexpr int kHeightShading = 17;
constexpr int kWrittenFields = 18;

// Counts commas plus one, so "1,0,1" gives 3; the empty line is handled apart because it would
// otherwise count as one field.
int FieldCount(const char* line) {
    return line[0] == '\0' ? 0 : 1 + static_cast<int>(std::count(line, line + std::strlen(line), ','));
}

bool Shows(const NAMEFILT& filter, int shadedSurface) {
    return filter.surface == shadedSurface || (filter.surface & kAllSurfaces) != 0;
}

}  // namespace

bool surveyResetShadingDisplay(const NAMEFILT& filter) {
    char line[256];
    coreGetJobDefault("Terrain", "DisplayControl", kDefaults, line, sizeof line);
    // Fields are numbered from 1. One absent from the stored line takes its value from kDefaults,
    // and 0 past the end of that: with the line "1,0", field 11 reads as 1 and field 19 as 0.
    const auto field = [&](int number) {
        return coreGetFieldInt(line, coreGetFieldInt(kDefaults, 0, number, ','), number, ',');
    };
    const int slopeSurface = coreGetJobDefaultInt("Terrain", "ShadeSurf", 1);
    const int heightSurface = coreGetJobDefaultInt("Terrain", "ShadeHeightSurf", 1);
    // Only a deletion by surface alone can have emptied a shaded surface.
    if (std::strcmp(filter.include[0], "ALL") != 0 || std::strcmp(filter.exclude[0], "NONE") != 0)
        return false;
    // With field 10 at 1, ShadeSurf 3 and a filter on surface 3, slopeOff is true; a filter on
    // surface 4 without the all-surfaces bit leaves it false.
    const bool slopeOff = field(kSlopeShading) != 0 && Shows(filter, slopeSurface);
    const bool heightOff = field(kHeightShading) != 0 && Shows(filter, heightSurface);
    if (!slopeOff && !heightOff)
        return false;
    // The switches the site display keeps past the eighteenth are written
    // back as they stood, so that the change of a shading keeps them.
    const int count = std::max(kWrittenFields, FieldCount(line));
    std::string written;
    for (int number = 1; number <= count; ++number) {
        bool on = field(number) == 1;
        if (number == kSlopeShading)
            on = field(number) != 0 && !slopeOff;
        else if (number == kHeightShading)
            on = field(number) != 0 && !heightOff;
        if (number > 1)
            written += ',';
        written += on ? '1' : '0';
    }
    coreSetJobDefault("Terrain", "DisplayControl", written.c_str());
    return true;
}
