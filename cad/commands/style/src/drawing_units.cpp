/*
 * Holds the conversion factors behind the drawing's length and area units and the two lists of
 * plot scales. The factors count the same small length, 100000 to the millimetre, so values in
 * different units compare directly. Lookups take a plain index and answer an unknown one with an
 * empty symbol or 0.0. The scale lists are built on first use, and cadNearestScale works on
 * whichever list cadScalesOfType hands out.
 */
#include "cad/style/drawing_units.h"

#include <cmath>
#include <vector>

namespace {

struct tUnitRow {
    const char* symbol;
    double factor;
};

// The index is the unit number, so the order is fixed. A forgotten row would still compile,
// leaving a null symbol and factor 0 at the end.
constexpr tUnitRow kWorkingUnits[kWorkingUnitCount] = {
    {"mm", 100000.0},    {" m", 100000000.0},    {"\"", 2540000.0},
    {"uu", 100000000.0}, {"", 30480000.0},       {"'", 30480000.0},
    {"yd", 91440000.0},  {"km", 100000000000.0}, {"mile", 160934400000.0},
};

// Areas are squares of the length factors: an inch is 2540000, and 2540000 squared gives
// 6.4516e12.
constexpr double kAreaFactors[kAreaUnitCount] = {
    1e16, 6.4516e12, 9.290304e14, 8.3612736e15, 4.0468564224e19, 2.589988110336e22, 1e10,
    1e12, 1e16,      1e20,        1e22,
};

}  // namespace

const char* cadWorkingUnitSymbol(int units) {
    return units >= 0 && units < kWorkingUnitCount ? kWorkingUnits[units].symbol : "";
}

double cadWorkingUnitFactor(int units) {
    return units >= 0 && units < kWorkingUnitCount ? kWorkingUnits[units].factor : 0.0;
}

double cadAreaUnitFactor(int area) {
    return area >= 0 && area < kAreaUnitCount ? kAreaFactors[area] : 0.0;
}

std::span<const tScaleEntry> cadArchitecturalScales() {
    // The ratio is 12 inches over the paper length: 3/32" gives 12 / 0.09375 = 128. Being static,
    // the list outlives the returned span.
    static const std::vector<tScaleEntry> scales = {
        {"3/32\" = 1'", 128},  {"1/8\"  = 1'", 96}, {"3/16\" = 1'", 64}, {"1/4\"  = 1'", 48},
        {"3/8\"  = 1'", 32},   {"1/2\"  = 1'", 24}, {"3/4\"  = 1'", 16}, {"1\"    = 1'", 12},
        {"1\u00BD\"   = 1'", 8}, {"3\"    = 1'", 4},
    };
    return scales;
}

std::span<const tScaleEntry> cadEngineeringScales() {
    static const std::vector<tScaleEntry> scales = [] {
        const int feet[] = {10,  20,  30,  40,  50,   60,   70,   80,   90,   100,  150,  200,  250,
                            300, 400, 500, 750, 1000, 1500, 2000, 2500, 3000, 4000, 5000, 7500, 10000};
        std::vector<tScaleEntry> list;
        for (int n : feet)
            list.push_back({"1\" = " + std::to_string(n) + "'", 12.0 * n});
        return list;
    }();
    return scales;
}

std::span<const tScaleEntry> cadScalesOfType(int scaleType) {
    if (scaleType == kScaleArchitectural)
        return cadArchitecturalScales();
    if (scaleType == kScaleEngineering)
        return cadEngineeringScales();
    return {};
}

// Returns -1 for an empty list. On a tie the earlier entry wins: 20 lies 4 from both 24 and 16,
// and the architectural list yields 24.
int cadNearestScale(std::span<const tScaleEntry> scales, double scale) {
    int nearest = -1;
    double best = 0;
    for (int i = 0; i < static_cast<int>(scales.size()); ++i) {
        const double difference = std::fabs(scales[static_cast<std::size_t>(i)].ratio - scale);
        if (nearest < 0 || difference < best) {
            nearest = i;
            best = difference;
        }
    }
    return nearest;
}
