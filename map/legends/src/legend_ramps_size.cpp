/*
 * Spreads line widths or symbol sizes, and symbol characters, evenly over a legend's classes. Each
 * ramp writes its entries, marks the legend as modified and then passes the classification
 * arguments on.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "legend_ramp_positions.h"
#include "map/database/map_numbers.h"
#include "map/themes/legend.h"

void CLegend::GenerateSizeRamp(double first, double last, const char* field, int nClasses, int histogram,
                               int precision) {
    // Sizes of a decimal or two stand a hair off their halves (0.3 x 3 + 0.1
    // is below 1): taken a hair away from zero, a half rounds as one.
    const double hair = 1e-9 * std::max({1.0, std::fabs(first), std::fabs(last)});
    mapForEachRampClass(Entries, [&](int, CLegendSettings& entry, const MapRampPosition& position) {
        const double size = position.Between(first, last);
        // The hair follows the sign, so a negative half also moves away from zero. It grows with
        // the larger end: ends 1 and 5000 make it 0.000005.
        entry.Width_Size = static_cast<float>(mapRoundTo(size + std::copysign(hair, size), 1));
    });
    Modified = 1;
    FillLegendTableIndexArray(field, nClasses, histogram, precision, nullptr);
}

void CLegend::GenerateSymbolRamp(std::string& fontName, int firstChar, int lastChar, const char* field,
                                 int nClasses, int histogram, int precision) {
    mapForEachRampClass(Entries, [&](int, CLegendSettings& entry, const MapRampPosition& position) {
        // The cast cuts off decimals, so 0.5 is added first: characters 65 to 70 over three
        // classes give 65, 68 (from 67.5) and 70.
        entry.SymChar = static_cast<int>(position.Between(firstChar, lastChar) + 0.5);
        entry.SetSymFontFace(fontName);
    });
    Modified = 1;
    FillLegendTableIndexArray(field, nClasses, histogram, precision, nullptr);
}

void CLegend::GenerateWidthAndSymbolRamp(const char* field, int nClasses, int histogram, int precision) {
    GenerateSizeRamp(SizeRampStart, SizeRampEnd, field, nClasses, histogram, precision);
    GenerateSymbolRamp(SymbolFontName, SymbolRampStart, SymbolRampEnd, field, nClasses, histogram, precision);
}
