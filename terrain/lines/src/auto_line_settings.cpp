/*
 * Converts the intelli-line settings between the family and the job's text values. Each pass is
 * one comma-separated value, parsed and formatted by a matching pair of functions, so field order
 * must stay the same in both.
 */
#include "auto_line_settings.h"

#include <cstdio>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "terrain_families.h"

namespace {

constexpr const char* kAutoLine = "AutoLine";
constexpr const char* kTerrain = "Terrain";
constexpr int kValueSize = 512;

// Passes count from 0 but keys from 1: pass 0 is NameFilt1.
std::string PassKey(int pass) {
    return "NameFilt" + std::to_string(pass + 1);
}

}  // namespace

// Fields count from 1: the distance is field 1 and names[i] is field i + 2. From "30,EP" come 30,
// EP and nine times "--".
void terrainParseAutoLinePass(const char* text, AutoLinePass& pass) {
    pass.distance = coreGetFieldDouble(text, 0, 1, ',');
    for (int i = 0; i < 10; ++i)
        coreGetField(text, i == 0 ? "ALL" : "--", pass.names[i], sizeof pass.names[i], i + 2, ',');
}

std::string terrainFormatAutoLinePass(const AutoLinePass& pass) {
    char distance[64];
    // Three decimals are kept, so 30.12345 is read back as 30.123.
    std::snprintf(distance, sizeof distance, "%.3lf", pass.distance);
    std::string value = distance;
    // A comma inside a name would split it when the key is read back.
    for (const auto& name : pass.names)
        value += "," + coreStripComma(std::string(name));
    return value;
}

void terrainLoadAutoLineSettings(AutoLineFamily& family) {
    char value[kValueSize];
    for (int pass = 0; pass < 4; ++pass) {
        coreGetJobDefault(kAutoLine, PassKey(pass).c_str(), "", value, sizeof value);
        terrainParseAutoLinePass(value, family.pass[pass]);
    }
    family.useFence = coreGetJobDefaultInt(kAutoLine, "Fence", 0);
    coreGetJobDefault(kAutoLine, "FenceName", "", family.fenceName, sizeof family.fenceName);
    family.surface = static_cast<std::uint16_t>(coreGetJobDefaultInt(kTerrain, "BaseSurf", 1));
    coreGetJobDefault(kTerrain, "LineTypes", "21,1", value, sizeof value);
    // Indexed by feature: entry 0 for plain lines, entry 1 for feature lines.
    family.lineTypes[0] = coreGetFieldInt(value, 21, 1, ',');
    family.lineTypes[1] = coreGetFieldInt(value, 1, 2, ',');
}

// Line types are loaded but not written here.
void terrainSaveAutoLineSettings(const AutoLineFamily& family) {
    coreSetJobDefaultInt(kTerrain, "BaseSurf", family.surface);
    for (int pass = 0; pass < 4; ++pass)
        coreSetJobDefault(kAutoLine, PassKey(pass).c_str(),
                          terrainFormatAutoLinePass(family.pass[pass]).c_str());
    coreSetJobDefaultInt(kAutoLine, "Fence", family.useFence);
    coreSetJobDefault(kAutoLine, "FenceName", family.fenceName);
}
