/*
 * Takes the two ends of a ramp from legend entry 1 and the last entry, leaving entry 0 out; with
 * fewer than two entries the ramp fields keep their old values.
 */
#include "map/themes/legend.h"
#include "map/themes/theme.h"

void CLegend::GetStartEndColours() {
    if (Entries.size() < 2) {
        return;
    }
    const CLegendSettings& first = *Entries[1];
    const CLegendSettings& last = *Entries.back();
    const int type = ThemeType();
    if (type == kRegionTheme) {
        RampStartColour = first.BrushColor;
        RampEndColour = last.BrushColor;
        // An outline equal to the inverse of the start fill is kept as a flag, and
        // RampOutlineColour then stays as it was.
        RampOutlineInverse = first.PenColor == mapInverseColour(RampStartColour) ? 1 : 0;
        if (RampOutlineInverse == 0) {
            RampOutlineColour = first.PenColor;
        }
        return;
    }
    RampStartColour = first.PenColor;
    RampEndColour = last.PenColor;
    SizeRampStart = first.Width_Size;
    SizeRampEnd = last.Width_Size;
    if (type == kPointTheme) {
        SymbolFontName.clear();
        BYTE charset = 0;
        first.GetSymFontNameAndCharset(SymbolFontName, charset);
        SymbolRampStart = first.SymChar;
        SymbolRampEnd = last.SymChar;
    }
}
