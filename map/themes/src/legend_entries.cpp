/*
 * Makes legend entries: InitColours a default one with random colours and sizes, CreateColour one
 * of a given colour. Both set the colours first, as fill or as line, and then call FinishEntry,
 * which builds the pen from the colour already chosen. The finished entry is appended to the
 * legend's list, which owns it.
 */
#include <algorithm>

#include "core/colour_functions.h"
#include "map/themes/legend.h"
#include "map/themes/legend_colours.h"
#include "map/themes/theme.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

// A region entry (or a chart's) fills with the colour and outlines in its
// inverse; any other draws its line or symbol in it.
void SetFillColour(CLegendSettings& entry, COLORREF colour) {
    entry.BrushColor = colour;
    entry.pBrush = std::make_unique<CBrush>(colour);
    entry.PenColor = mapInverseColour(colour);
}

void SetLineColour(CLegendSettings& entry, COLORREF colour) {
    entry.BrushColor = kWhite;
    // No brush object is kept, so the white colour field is all that remains of a fill.
    entry.pBrush.reset();
    entry.PenColor = colour;
}

// What every entry made here ends with: a solid pen of its colour, no
// class value yet, everything drawn.
void FinishEntry(CLegendSettings& entry) {
    entry.PenStyle = PS_SOLID;
    // Reads PenColor, so the entry's colour must be set before this function is called.
    entry.pPen = std::make_unique<CPen>(PS_SOLID, 0, entry.PenColor);
    entry.FieldValue.clear();
    entry.PrettyClass.clear();
    entry.BrushFillOn = 1;
    entry.PenDrawOn = 1;
    entry.Initialised = 1;
}

// Spaces become underscores: a theme named "Main Roads" gets the layer "Theme_Main_Roads".
std::string ThemeCadLayer(const std::string& themeName) {
    if (themeName.empty()) {
        return "Map_Themes";
    }
    std::string layer = "Theme_" + themeName;
    std::replace(layer.begin(), layer.end(), ' ', '_');
    return layer;
}

// Random draws in the order the default colours have always taken them.
double DrawFraction(int base) {
    // The draw is 0 to 59, so base 60 gives 0.25 to about 0.496 and base 120 gives 0.5 to about
    // 0.746.
    return (mapLegendRandom(60) + base) / 240.0;
}

}  // namespace

void CLegend::InitColours() {
    auto entry = std::make_unique<CLegendSettings>();
    const int type = ThemeType();
    if (type == kRegionTheme) {
        // Each draw advances the shared generator, so reordering these lines would change the
        // colours that a given seed produces.
        const double lightness = DrawFraction(120);
        const double saturation = DrawFraction(60);
        const double hue = mapLegendRandom(360);
        SetFillColour(*entry, coreHSLtoRGB(hue, saturation, lightness));
    } else {
        const double lightness = DrawFraction(60);
        const double hue = mapLegendRandom(360);
        SetLineColour(*entry, coreHSLtoRGB(hue, 1.0, lightness));
        // Replaces the ramp colours set by the constructor for line and point themes; region
        // themes keep theirs.
        RampStartColour = coreHSLtoRGB(0, 1.0, 0.5);
        RampEndColour = coreHSLtoRGB(270, 1.0, 0.5);
    }
    if (type == kPointTheme) {
        // Gives a size from 70 to 139, within the ramp set below; the symbol that follows is 168
        // to 181.
        entry->Width_Size = static_cast<float>(mapLegendRandom(70) + 70);
        entry->SymChar = mapLegendRandom(14) + 168;
        entry->pSymFont = new CFont;
        entry->pSymFont->CreatePointFont(120, SymbolFontName.c_str());
        SizeRampStart = 70;
        SizeRampEnd = 140;
    } else if (type == kLineTheme) {
        // Gives a width from 2 to 11.
        entry->Width_Size = static_cast<float>(mapLegendRandom(10) + 2);
        SizeRampStart = 0;
        SizeRampEnd = 10;
    } else {
        entry->Width_Size = 0;
        SizeRampStart = 0;
        SizeRampEnd = 0;
    }
    FinishEntry(*entry);
    entry->CadLayer = ThemeCadLayer(Theme != nullptr ? Theme->Name : std::string());
    // On an empty list this becomes entry 0, the one GetDefaultColour returns.
    Entries.push_back(std::move(entry));
}

void CLegend::CreateColour(double hue, double saturation, double lightness) {
    auto entry = std::make_unique<CLegendSettings>();
    const COLORREF colour = coreHSLtoRGB(hue, saturation, lightness);
    // A chart's entry is filled whatever the theme's type, so a pie over a point theme has a brush
    // too.
    if (IsPieBarLegend() || ThemeType() == kRegionTheme) {
        SetFillColour(*entry, colour);
    } else {
        SetLineColour(*entry, colour);
    }
    if (ThemeType() == kPointTheme) {
        // Matches the lower end of the point size ramp; unlike InitColours, no symbol, font or CAD
        // layer is set here.
        entry->Width_Size = 70;
    }
    FinishEntry(*entry);
    Entries.push_back(std::move(entry));
}
