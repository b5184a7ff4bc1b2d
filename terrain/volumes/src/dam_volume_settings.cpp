/*
 * Keeps one set of dam settings for the whole process and moves it to and from a single
 * comma-separated job default. Reading and writing share the same eight fields in the same order,
 * so a change to one needs the same change in the other. The dialog resets the set, reads it, and
 * writes it back on OK; the computation then takes its values from the same object.
 */
#include "dam_volume_settings.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/defaults.h"
#include "core/string_functions.h"

namespace {

constexpr const char* kSection = "Terrain";
constexpr const char* kKey = "DamVol";
// Leaves room for the longest path, 259 characters, and name, 16 characters, beside the six
// numbers.
constexpr int kListSize = 512;

// A comma inside a name or path would shift every later field of the list.
std::string WithoutCommas(const char* text) {
    std::string kept(text);
    kept.erase(std::remove(kept.begin(), kept.end(), ','), kept.end());
    return kept;
}

}  // namespace

DamSettings& terrainDamSettings() {
    static DamSettings settings;
    return settings;
}

void terrainInitDamVolumeCommand() {
    terrainDamSettings() = DamSettings{};
}

// A field missing from the list takes the default given in its call, so a job without the entry
// starts with water level 0.001 and no reservoir output.
void terrainReadDamSettings() {
    DamSettings& s = terrainDamSettings();
    char list[kListSize];
    coreGetJobDefault(kSection, kKey, "", list, kListSize);
    s.waterLevel = coreGetFieldDouble(list, 0.001, 1, ',');
    s.depthIncrement = coreGetFieldDouble(list, 0.0, 2, ',');
    s.cadOutput = coreGetFieldInt(list, 0, 3, ',');
    s.labelLowest = coreGetFieldInt(list, 1, 4, ',');
    coreGetField(list, "LOW_POINT", s.lowestName, sizeof s.lowestName, 5, ',');
    s.surface = static_cast<std::uint16_t>(coreGetFieldInt(list, 1, 6, ','));
    s.reservoirOutput = coreGetFieldInt(list, 0, 7, ',');
    s.reservoirFile[0] = '\0';
    if (s.reservoirOutput != 0)
        coreGetField(list, "", s.reservoirFile, sizeof s.reservoirFile, 8, ',');
    // Reservoir output never stays on without a file name to write to.
    if (s.reservoirFile[0] == '\0')
        s.reservoirOutput = 0;
}

void terrainWriteDamSettings() {
    const DamSettings& s = terrainDamSettings();
    char list[kListSize];
    std::snprintf(list, sizeof list, "%.3f,%.3f,%d,%d,%s,%d,%d,%s", s.waterLevel, s.depthIncrement, s.cadOutput,
                  s.labelLowest, WithoutCommas(s.lowestName).c_str(), s.surface, s.reservoirOutput,
                  WithoutCommas(s.reservoirFile).c_str());
    coreSetJobDefault(kSection, kKey, list);
}
