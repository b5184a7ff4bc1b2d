/*
 * Holds the fixed table of units and answers for a given index with a listed name or with a short
 * name and factor. Indexes outside the table are harmless to look up, and conversions are made by
 * dividing one factor by another of the same type.
 */
#include "survey/conversions/unit_table.h"

namespace {

// The factor is how many of the unit make one metre, square metre or cubic metre, so the base unit
// of a type has factor 1.
struct Unit {
    const char* listed;
    const char* shortName;
    double factor;
};

// Per square metre: the acre, of which four area units are parts.
constexpr double kAcre = 0.000247105811832;

// The order is part of the interface: eleven distances, eleven areas, then eleven volumes. The
// dialog finds a type by its block, so a unit moved or added must keep the blocks equal. Hectares
// to acres is 0.000247105811832 / 0.0001, about 2.471.
constexpr Unit kUnits[kUnitCount] = {
    {"Metres", "Int. Metres", 1},
    {"SA Geodetic Feet", "S.A.G. Feet", 3.2808693302666354},
    {"English Feet", "Eng. Feet", 3.2808427496046497},
    {"Geod. Cape Feet", "G. Cape Feet", 3.176059371},
    {"Geod. Cape Roods", "G. Cape Roods", 0.26467161},
    {"Chains", "Chains", 0.04970974},
    {"Fathoms", "Fathoms", 0.5468071},
    {"Nautical Miles", "N. Miles", 0.00053959},
    {"Statute Miles", "S. Miles", 0.00062137},
    {"Links", "Links", 4.970974},
    // A pole is a quarter of a chain (5.0292 m).
    {"Poles", "Poles", 0.19883896},
    {"Square Metres", "Sq. Metres", 1},
    {"English Sq. Feet", "Eng. Sq. Ft.", 10.7639291634},
    {"Hectares", "Hectares", 0.0001},
    {"Acres", "Acres", kAcre},
    {"Cape Sq. Feet", "Cape Sq. Ft.", 10.087191},
    {"Cape Sq. Roods", "Cape Sq. Rds.", 0.070049939},
    {"Morgen", "Morgen", 0.00011675},
    {"English Sq. Roods", "Eng. Sq. Roods.", 4 * kAcre},
    {"Square Chains", "Sq. Chains.", 10 * kAcre},
    {"Square Perches", "Sq. Perches", 160 * kAcre},
    {"Square Links", "Sq. Links", 100000 * kAcre},
    {"Cubic Metres", "Cu. Metres", 1},
    {"Cubic Feet", "Cu. Feet", 35.31475898},
    {"Litres", "Litres", 1000},
    {"Cubic Yards", "Cu. Yards.", 1.307954036},
    {"Imperial Gallons", "Imp. Gallons", 219.969},
    {"US Gallons", "U.S. Gallons", 264.173},
    {"Acre Feet", "Acre Feet", 0.00081071},
    {"Morgen Feet", "Morgen Feet", 0.000383038},
    {"Quarts", "Quarts (Liq.)", 1057},
    {"Cubic cm.", "Cubic cm.", 1000000},
    {"Barrels (Oil)", "Barrels (Oil)", 6.289833},
};

bool InTable(int index) {
    return index >= 0 && index < kUnitCount;
}

}  // namespace

const char* surveyUnitListedName(int index) {
    return InTable(index) ? kUnits[index].listed : "";
}

void surveyUnitFactor(int index, std::string& shortName, double& factor) {
    // Both outputs keep their former values here, so a caller has to give them sensible ones
    // beforehand.
    if (!InTable(index))
        return;
    shortName = kUnits[index].shortName;
    factor = kUnits[index].factor;
}

// Compares indexes, not factors, so two different units of equal size would still count as
// different.
bool surveyUnitsDiffer(const UNITCONV& conversion) {
    return conversion.fromIndex != conversion.toIndex;
}
