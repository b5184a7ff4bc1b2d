/*
 * Moves the polyline settings between one shared struct and two comma-separated texts in the job.
 * The load functions split a text by field number and the store functions write it in the same
 * order, so a field added to one must be added to its partner. The point name bypasses the struct:
 * it is read into and written from the point family's next name.
 */
#include "poly_to_dtm_settings.h"

#include <cstdio>
#include <string>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "terrain_families.h"

namespace {

constexpr const char* kSection = "Terrain";

std::string JobText(const char* key) {
    char text[256] = {};
    coreGetJobDefault(kSection, key, "", text, sizeof text);
    return text;
}

}  // namespace

PolyDtmSettings& terrainPolyDtmSettings() {
    static PolyDtmSettings settings;
    return settings;
}

void polyDtmLoad() {
    PolyDtmSettings& s = terrainPolyDtmSettings();
    const std::string text = JobText("PolyDTM");
    char* name = terrainFamilies().point.nextName;
    // The name lands directly in the family's buffer, so loading replaces whatever next name stood
    // there, with C1 as the fallback.
    coreGetField(text.c_str(), "C1", name, sizeof terrainFamilies().point.nextName, 1, ',');
    s.height = coreGetFieldDouble(text.c_str(), 0, 2, ',');
    s.surface = static_cast<std::uint16_t>(coreGetFieldInt(text.c_str(), 1, 3, ','));
    s.lineType = coreGetFieldInt(text.c_str(), 0, 4, ',');
    s.spacing = coreGetFieldDouble(text.c_str(), 0, 5, ',');
}

void polyDtmLoadMultiple() {
    PolyDtmSettings& s = terrainPolyDtmSettings();
    const std::string text = JobText("PolyDTMMultiple");
    s.startHeight = coreGetFieldDouble(text.c_str(), 0, 1, ',');
    s.interval = coreGetFieldDouble(text.c_str(), 1, 2, ',');
    s.increment = coreGetFieldInt(text.c_str(), 1, 3, ',');
}

void polyDtmStore() {
    const PolyDtmSettings& s = terrainPolyDtmSettings();
    // A comma in the name would split the fields it is read back from.
    const std::string name = coreStripComma(std::string(terrainFamilies().point.nextName));
    char text[160];
    // Untouched defaults with the name C1 give "C1,0.000,1,0,0.000". Lengths keep three decimals,
    // so a height of 12.3456 is read back as 12.346.
    std::snprintf(text, sizeof text, "%s,%.3f,%d,%d,%.3f", name.c_str(), s.height, s.surface, s.lineType,
                  s.spacing);
    coreSetJobDefault(kSection, "PolyDTM", text);
}

void polyDtmStoreMultiple() {
    const PolyDtmSettings& s = terrainPolyDtmSettings();
    char text[96];
    std::snprintf(text, sizeof text, "%.3f,%.3f,%d", s.startHeight, s.interval, s.increment);
    coreSetJobDefault(kSection, "PolyDTMMultiple", text);
}

bool polyDtmSpaced() {
    return terrainPolyDtmSettings().spacing > 1e-12;
}
