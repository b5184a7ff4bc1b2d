/*
 * Spreads a colour ramp over a legend's classes. Each class's position from 0 to 1 is turned into
 * hue, saturation and lightness, which ReplaceColour converts to RGB and stores with new drawing
 * objects. The longer overload colours the entries first and then hands the classification
 * arguments on.
 */
#include <memory>

#include "core/colour_functions.h"
#include "legend_ramp_positions.h"
#include "map/legends/colour_ramp_gen.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"

// With two entries or fewer no class is recoloured, yet the legend is still marked as modified.
void CLegend::GenerateColourRamp(COLORREF start, COLORREF end, int hsl, int outlineInverse, COLORREF outline) {
    const CColourRampGen ramp(start, end, hsl);
    mapForEachRampClass(Entries, [&](int i, CLegendSettings&, const MapRampPosition& position) {
        double hue = 0;
        double saturation = 0;
        double lightness = 0;
        ramp.GetRampColour(position.T(), hue, saturation, lightness);
        ReplaceColour(i, hue, saturation, lightness, outlineInverse, outline);
    });
    Modified = 1;
}

void CLegend::GenerateColourRamp(COLORREF start, COLORREF end, int hsl, int outlineInverse, COLORREF outline,
                                 const char* field, int nClasses, int histogram, int precision) {
    GenerateColourRamp(start, end, hsl, outlineInverse, outline);
    FillLegendTableIndexArray(field, nClasses, histogram, precision, nullptr);
}

// Only a region fills; every other theme (pie and bar legends too) shows the
// colour in its line or symbol.
void CLegend::ReplaceColour(int i, double hue, double saturation, double lightness, int outlineInverse,
                            COLORREF outline) {
    // Entry 0, the default look, is never recoloured here.
    if (i <= 0) {
        return;
    }
    CLegendSettings* entry = EntryAt(i);
    if (entry == nullptr) {
        return;
    }
    const COLORREF colour = coreHSLtoRGB(hue, saturation, lightness);
    // Both objects go first, since only a region gets a new brush: any other theme would otherwise
    // keep one of the former colour.
    entry->pPen.reset();
    entry->pBrush.reset();
    if (ThemeType() == kRegionTheme) {
        entry->BrushColor = colour;
        entry->pBrush = std::make_unique<CBrush>(colour);
        entry->PenColor = outlineInverse != 0 ? mapInverseColour(colour) : outline;
    } else {
        entry->BrushColor = 0xFFFFFF;
        entry->PenColor = colour;
    }
    entry->PenStyle = PS_SOLID;
    // Made once PenColor is settled by either branch; width 0 is a pen one pixel wide.
    entry->pPen = std::make_unique<CPen>(PS_SOLID, 0, entry->PenColor);
    entry->BrushFillOn = 1;
    entry->PenDrawOn = 1;
    entry->Initialised = 1;
}
