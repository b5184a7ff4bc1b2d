/*
 * Keeps one set of drainage settings in memory and moves it to and from two comma-separated job
 * keys. The two keys share the pens, outputs and layers, so reading either replaces what the other
 * left there. Each reader and its writer must agree on the order of the fields.
 */
#include "drainage_settings.h"

#include <cstdio>

#include "core/defaults.h"
#include "core/string_functions.h"

namespace {

constexpr const char* kSection = "Terrain";
constexpr int kListSize = 256;

}  // namespace

DrainageSettings& terrainDrainageSettings() {
    static DrainageSettings settings;
    return settings;
}

void terrainReadFlowDirnSettings() {
    DrainageSettings& s = terrainDrainageSettings();
    char list[kListSize];
    coreGetJobDefault(kSection, "FlowDirn", "", list, kListSize);
    // The second argument is the fallback and the third the field's number, counted from 1.
    s.coursePen = coreGetFieldInt(list, 1, 1, ',');
    s.courseCad = coreGetFieldInt(list, 0, 2, ',');
    s.courseLayer = coreGetFieldInt(list, 0, 3, ',');
    s.catchmentPen = coreGetFieldInt(list, 14, 4, ',');
    s.catchmentCad = coreGetFieldInt(list, 0, 5, ',');
    s.catchmentLayer = coreGetFieldInt(list, 0, 6, ',');
}

void terrainWriteFlowDirnSettings() {
    const DrainageSettings& s = terrainDrainageSettings();
    char list[kListSize];
    // Six integers of at most 11 characters, five commas and the terminator need 72 bytes, well
    // within the list.
    std::snprintf(list, sizeof list, "%d,%d,%d,%d,%d,%d", s.coursePen, s.courseCad, s.courseLayer, s.catchmentPen,
                  s.catchmentCad, s.catchmentLayer);
    coreSetJobDefault(kSection, "FlowDirn", list);
}

void terrainReadDrainageNetSettings() {
    DrainageSettings& s = terrainDrainageSettings();
    char list[kListSize];
    coreGetJobDefault(kSection, "Drainage", "", list, kListSize);
    s.coursePen = coreGetFieldInt(list, 1, 1, ',');
    s.courseCad = coreGetFieldInt(list, 0, 2, ',');
    s.courseLayer = coreGetFieldInt(list, 0, 3, ',');
    // Field 4 is the threshold here but the catchment pen in FlowDirn, so the two lists cannot be
    // exchanged.
    s.routeThreshold = coreGetFieldInt(list, 4, 4, ',');
    s.subsequentCatchments = coreGetFieldInt(list, 0, 5, ',');
    s.shadeGrid = coreGetFieldInt(list, 1, 6, ',');
    // The fallback pen is 1 for this key, where FlowDirn uses 14.
    s.catchmentPen = coreGetFieldInt(list, 1, 7, ',');
    s.catchmentCad = coreGetFieldInt(list, 0, 8, ',');
    s.catchmentLayer = coreGetFieldInt(list, 0, 9, ',');
}

void terrainWriteDrainageNetSettings() {
    const DrainageSettings& s = terrainDrainageSettings();
    char list[kListSize];
    // The order is that of terrainReadDrainageNetSettings; a new field belongs at the end, so that
    // lists already stored keep their meaning.
    std::snprintf(list, sizeof list, "%d,%d,%d,%d,%d,%d,%d,%d,%d", s.coursePen, s.courseCad, s.courseLayer,
                  s.routeThreshold, s.subsequentCatchments, s.shadeGrid, s.catchmentPen, s.catchmentCad,
                  s.catchmentLayer);
    coreSetJobDefault(kSection, "Drainage", list);
}
