/*
 * Keeps a theme's legend as a list of owned entries, where entry 0 is the default and the later
 * ones are classes. The constructor prepares the highlight and the ramp defaults from the theme's
 * type, but adds no entry. Lookups go through EntryAt, so an index left over from removed classes
 * gives null instead of reading past the list. A legend without a theme behaves as one for points.
 */
#include "map/themes/legend.h"

#include <strings.h>

#include "cad/window/cad_window.h"
#include "core/colour_functions.h"
#include "map/database/map_state.h"
#include "map/themes/gindex_primes.h"
#include "map/themes/theme.h"

namespace {

// The map's CAD window's default text face, the legend's annotation font
// until the text page changes it; none before the library is started.
std::string cadDefaultTextFace() {
    CCadWindow* window = mapState().cad;
    if (window == nullptr) {
        return {};
    }
    double height = 0;
    double width = 0;
    char face[33] = {};
    long pen = 0;
    window->gsGetTextDefaultParams(&height, &width, face, &pen);
    // At most 31 characters are kept, the longest face name a Windows LOGFONT holds beside its
    // terminator.
    return std::string(face).substr(0, 31);
}

}  // namespace

CLegend::CLegend(CTheme* theme) : Theme(theme), TextFontName(cadDefaultTextFace()) {
    // The size is in tenths of a point, so 80 is 8 points.
    ListFont.CreatePointFont(80, "MS Sans Serif");
    // These pen and brush objects stay as made here; GetColourForThemeDraw later changes the
    // highlight's colour fields, not the objects.
    Highlight.pPen = std::make_unique<CPen>(PS_SOLID, 2, RGB(200, 200, 100));
    Highlight.PenColor = RGB(200, 200, 100);
    Highlight.pBrush = std::make_unique<CBrush>(RGB(255, 255, 0));
    Highlight.BrushColor = RGB(255, 255, 0);
    // Each ramp runs from hue 0 to hue 270, differing by type in saturation and lightness. Point
    // themes, and a legend with no theme, take the default branch.
    switch (ThemeType()) {
        case kLineTheme:
            RampStartColour = coreHSLtoRGB(0, 1.0, 0.45);
            RampEndColour = coreHSLtoRGB(270, 1.0, 0.45);
            SizeRampEnd = 5;
            break;
        case kRegionTheme:
            RampStartColour = coreHSLtoRGB(0, 0.65, 0.75);
            RampEndColour = coreHSLtoRGB(270, 0.65, 0.75);
            break;
        default:
            RampStartColour = coreHSLtoRGB(0, 1.0, 0.37);
            RampEndColour = coreHSLtoRGB(270, 1.0, 0.37);
            SizeRampStart = 70;
            SizeRampEnd = 140;
            SymbolRampStart = 168;
            SymbolRampEnd = 182;
            break;
    }
}

CLegend::~CLegend() = default;

int CLegend::ThemeType() const {
    return Theme != nullptr ? Theme->Type : kPointTheme;
}

// The entry remains owned by the list, so the pointer is good only until that entry is removed.
CLegendSettings* CLegend::EntryAt(int i) const {
    if (i < 0 || i >= static_cast<int>(Entries.size())) {
        return nullptr;
    }
    return Entries[static_cast<std::size_t>(i)].get();
}

CLegendSettings* CLegend::GetDefaultColour() const {
    return EntryAt(0);
}

// Takes ownership: the caller must pass an entry made with new and not delete it afterwards.
void CLegend::AddLegendSetting(CLegendSettings* entry) {
    Entries.emplace_back(entry);
}

void CLegend::RemoveRainbowColours() {
    // Entry 0 survives as the default; pointers to the erased class entries are no longer valid.
    if (Entries.size() > 1) {
        Entries.erase(Entries.begin() + 1, Entries.end());
    }
}

int CLegend::IsPieBarLegend() const {
    return strcasecmp(LegendType.c_str(), "PieChart") == 0 || strcasecmp(LegendType.c_str(), "BarChart") == 0
               ? 1
               : 0;
}

void CLegend::InitLegendTableIndexArray() {
    const int rows = Theme != nullptr ? Theme->GetNumAttribRows() : 0;
    // Sizes the table ahead of filling it: 1000 rows ask for 1031 buckets, and no rows for 107.
    ObjectEntries.rehash(static_cast<std::size_t>(CPrimes::GetNextBiggestPrime(rows)));
}

std::string CLegend::GetTextForThemeDraw(int, int& found) const {
    found = 0;
    return {};
}
