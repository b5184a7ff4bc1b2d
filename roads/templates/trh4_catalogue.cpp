/*
 * Answers a catalogue query by a linear scan that stops at the first matching row, then copies
 * that row's designs into strings and counts the caller owns.
 */
#include "templates/trh4_catalogue.h"

namespace {

bool RegionMatches(Trh4Region region, int pavementType, int climaticRegion) {
    // For other pavement types neither the row's region nor the caller's climaticRegion is looked
    // at.
    if (pavementType != kGranularBases)
        return true;
    switch (region) {
        case Trh4Region::Wet:
            return climaticRegion == 0;
        case Trh4Region::ModerateOrDry:
            return climaticRegion == 1 || climaticRegion == 2;
        case Trh4Region::Any:
            break;
    }
    return true;
}

PavementOption Offered(const Trh4Design& design) {
    PavementOption option;
    option.picture = design.picture;
    for (const Trh4Layer& layer : design.layers) {
        // A design using all four layers has no ending entry; the array's size stops the loop, so
        // layerCount never passes kPavementMostLayers.
        if (layer.descriptor == nullptr)
            break;
        PavementLayer& out = option.layers[static_cast<std::size_t>(option.layerCount++)];
        out.descriptor = std::string(layer.descriptor).substr(0, kPavementDescriptorLength);
        out.thickness = layer.thickness;
    }
    return option;
}

}  // namespace

PavementOptions trh4Designs(int pavementType, int climaticRegion, int roadCategory, int trafficClass) {
    PavementOptions found;
    for (std::size_t i = 0; i < kTrh4CatalogueRows; ++i) {
        const Trh4Row& row = kTrh4Catalogue[i];
        if (row.pavementType != pavementType || row.roadCategory != roadCategory ||
            row.trafficClass != trafficClass || !RegionMatches(row.region, pavementType, climaticRegion))
            continue;
        // Options are packed: a row whose first design has picture -1 puts its second in
        // options[0].
        for (const Trh4Design* design : {&row.first, &row.second})
            if (design->picture >= 0)
                found.options[static_cast<std::size_t>(found.offered++)] = Offered(*design);
        break;
    }
    return found;
}
