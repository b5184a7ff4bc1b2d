#pragma once
// A stored chainage's batter record (layer 2) holding the areas a section
// run leaves in it, for the volume runs and listings to read.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "database/road/section_file.h"
#include "earthworks/area_volume.h"

struct tBatterAreas {
    float cut, fill, cutStrip, fillStrip;
    int base;
    int state;
};

// Without a template index the record keeps its own.
inline void tStoreBatterAreas(double chainage, const tBatterAreas& areas,
                              std::optional<int> templateIndex = std::nullopt) {
    double at = chainage;
    ASSERT_NE(dbfFindChainage(at, 1), 0u);
    LAYBASE layer{};
    ASSERT_EQ(dbfGrabLayer(chainage, 2, &layer), 1);
    layerCutArea(layer) = areas.cut;
    layerFillArea(layer) = areas.fill;
    layerCutStrip(layer) = areas.cutStrip;
    layerFillStrip(layer) = areas.fillStrip;
    layerAreaBase(layer) = static_cast<std::uint8_t>(areas.base);
    layerState(layer) = static_cast<std::int16_t>(areas.state);
    if (templateIndex)
        layerTemplateIndex(layer) = static_cast<std::int16_t>(*templateIndex);
    ASSERT_EQ(dbfStoreLayer(chainage, 2, &layer), 1);
}
