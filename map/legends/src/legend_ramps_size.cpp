#include <string>

#include "legend_ramp_positions.h"
#include "map/database/map_numbers.h"
#include "map/themes/legend.h"

void CLegend::GenerateSizeRamp(double first, double last, const char* field, int nClasses, int histogram,
                               int precision) {
    mapForEachRampClass(Entries, [&](int, CLegendSettings& entry, double t) {
        entry.Width_Size = static_cast<float>(mapRoundTo((1 - t) * first + t * last, 1));
    });
    Modified = 1;
    FillLegendTableIndexArray(field, nClasses, histogram, precision, nullptr);
}

void CLegend::GenerateSymbolRamp(std::string& fontName, int firstChar, int lastChar, const char* field,
                                 int nClasses, int histogram, int precision) {
    mapForEachRampClass(Entries, [&](int, CLegendSettings& entry, double t) {
        entry.SymChar = static_cast<int>(firstChar * (1 - t) + t * lastChar + 0.5);
        if (entry.SymFontShared == 0) {
            delete entry.pSymFont;
        }
        entry.pSymFont = new CFont;
        entry.pSymFont->CreatePointFont(120, fontName.c_str());
        entry.SymFontShared = 0;
    });
    Modified = 1;
    FillLegendTableIndexArray(field, nClasses, histogram, precision, nullptr);
}

void CLegend::GenerateWidthAndSymbolRamp(const char* field, int nClasses, int histogram, int precision) {
    GenerateSizeRamp(SizeRampStart, SizeRampEnd, field, nClasses, histogram, precision);
    GenerateSymbolRamp(SymbolFontName, SymbolRampStart, SymbolRampEnd, field, nClasses, histogram, precision);
}
