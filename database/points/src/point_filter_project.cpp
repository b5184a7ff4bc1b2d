// The project's current point filter: [Terrain] NameFilt and AddFilt.

#include <cstdio>
#include <cstring>
#include <string>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "database/points/surfaces.h"
#include "point_filter_fence.h"

namespace {

// The NameFilt key keeps the include patterns in fields 1 to 5, the exclude patterns in 6 to 10
// and the surface selection in 11; loading and saving must agree on this order.
constexpr int kPatterns = 5;

// A comma inside a field would split it when the key is read back.
std::string Field(const char* text) {
    return coreStripComma(std::string(text));
}

void LoadPatterns(NAMEFILT& filter) {
    char line[128];
    coreGetJobDefault("Terrain", "NameFilt", "", line, sizeof line);
    for (int i = 0; i < kPatterns; ++i) {
        // Only the first slot of each list has a word as its default; the others fall back to
        // "--", which the loop below takes as no pattern.
        coreGetField(line, i == 0 ? "ALL" : "--", filter.include[i], sizeof filter.include[i], i + 1, ',');
        coreGetField(line, i == 0 ? "NONE" : "--", filter.exclude[i], sizeof filter.exclude[i], i + 6, ',');
    }
    bool noExclusion = true;
    // A stored "--" in the first exclude slot keeps its default from applying, so when all five
    // exclude slots start with "--" the first is set to NONE here.
    for (int i = 0; i < kPatterns; ++i)
        noExclusion = noExclusion && std::strncmp(filter.exclude[i], "--", 2) == 0;
    if (noExclusion)
        std::strcpy(filter.exclude[0], "NONE");
    // A project without the key gets the reset filter's selection of every
    // active surface.
    filter.surface = static_cast<std::uint16_t>(coreGetFieldInt(line, kAllSurfaces, 11, ','));
}

void LoadAdditions(NAMEFILT& filter) {
    char line[256];
    coreGetJobDefault("Terrain", "AddFilt", "", line, sizeof line);
    filter.heightMode = static_cast<std::int16_t>(coreGetFieldInt(line, 0, 1, ','));
    filter.low = coreGetFieldDouble(line, 0.0, 2, ',');
    filter.high = coreGetFieldDouble(line, 0.0, 3, ',');
    filter.fenceOn = coreGetFieldInt(line, 0, 4, ',') ? 1 : 0;
    filter.fenceOutside = coreGetFieldInt(line, 0, 5, ',') ? 1 : 0;
    coreGetField(line, "", filter.fenceName, sizeof filter.fenceName, 6, ',');
}

}  // namespace

CArray<PNT_2D_record>& dbfFilterFence() {
    static CArray<PNT_2D_record> fence;
    return fence;
}

void dbfLoadNameFilter(NAMEFILT* filter) {
    LoadPatterns(*filter);
    LoadAdditions(*filter);
    // Emptied before the grab, so that a filter with no fence name leaves no vertices of the one
    // loaded before.
    dbfFilterFence().RemoveAll();
    // A fence that yields nothing turns the fence test off; left on with an empty polygon, it
    // would reject every point.
    if (filter->fenceName[0] == '\0' || dbfGrabFence(filter->fenceName, dbfFilterFence()) == 0)
        filter->fenceOn = 0;
}

void dbfSaveNameFilter(NAMEFILT* filter) {
    std::string names;
    for (int i = 0; i < kPatterns; ++i)
        names += Field(filter->include[i]) + ",";
    for (int i = 0; i < kPatterns; ++i)
        names += Field(filter->exclude[i]) + ",";
    names += std::to_string(filter->surface);
    coreSetJobDefault("Terrain", "NameFilt", names.c_str());

    char additions[256];
    // Heights keep three decimals, so 12.3456 is stored as 12.346.
    std::snprintf(additions, sizeof additions, "%d,%.3f,%.3f,%d,%d,%s", filter->heightMode, filter->low,
                  filter->high, filter->fenceOn ? 1 : 0, filter->fenceOutside ? 1 : 0,
                  Field(filter->fenceName).c_str());
    coreSetJobDefault("Terrain", "AddFilt", additions);
}
