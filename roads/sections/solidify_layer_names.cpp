/*
 * Loads the road layer names over the defaults, renames single ones and writes the table back;
 * without a design file, loading gives the defaults and saving does nothing.
 */
#include "sections/solidify_layer_names.h"

#include <cstdio>

#include "core/ini_list.h"
#include "database/points/database_utilities.h"
#include "horizontal/road_elements.h"

RoadLayerNames LoadRoadLayerNames() {
    RoadLayerNames names = roadDefaultLayerNames();
    if (INI_LIST* design = dbfGetDesFile())
        roadReadLayerNames(*design, names);
    return names;
}

void SetRoadLayerName(int layer, const char* name, RoadLayerNames& names) {
    if (name == nullptr || name[0] == '\0' || layer < 1 || layer > static_cast<int>(names.size()))
        return;
    RdLayerElement element(layer);
    std::snprintf(element.name, sizeof element.name, "%s", names[layer - 1].c_str());
    element.Rename(layer, name, nullptr);
    // Taken from the element, not from the argument, so the table follows what Rename left there.
    names[layer - 1] = element.name;
}

void SaveRoadLayerNames(const RoadLayerNames& names) {
    INI_LIST* design = dbfGetDesFile();
    if (design == nullptr)
        return;
    roadWriteLayerNames(*design, names);
    design->Save();
}
