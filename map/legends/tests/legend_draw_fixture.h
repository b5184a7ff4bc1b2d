#pragma once
// Legends drawn into a real CAD window (theme_draw_fixture.h) and read back
// through the gs list (Drawn); the drawing's scale set so that a legend unit
// is a given length; legends of fixed classes.

#include <memory>
#include <string>
#include <vector>

#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "theme_draw_fixture.h"
#include "theme_fixture.h"

class LegendDrawTest : public ThemeDrawTest {
public:
    // A legend unit of u world units: the scale u over the divisor 100000;
    // mode and negated the drawing's mode word and direction flag.
    void SetLegendUnit(double u, long mode = 0, long negated = 0) {
        CCadWindow& w = Window();
        double scale = 0, factor = 0, ox = 0, oy = 0;
        long units = 0, paperUnits = 0, cartesian = 0, north = 0, reversed = 0;
        char paper[32] = {};
        w.gsGetDrawingParms(&scale, &units, &factor, paper, &paperUnits, &cartesian, &north, &ox, &oy,
                            &reversed);
        w.gsSetDrawingParmsEx(u, units, 100000, paper, paperUnits, mode, north, ox, oy, negated, 0);
    }
    static std::vector<tDrawnPrim> OfType(const std::vector<tDrawnPrim>& all, int type) {
        std::vector<tDrawnPrim> found;
        for (const tDrawnPrim& p : all)
            if (p.type == type)
                found.push_back(p);
        return found;
    }
};

// An entry of fixed colours, every switch as given, appended to the legend.
inline CLegendSettings& AddEntry(CLegend& legend, COLORREF pen, COLORREF brush, const std::string& value,
                                 const std::string& pretty) {
    auto* e = new CLegendSettings;
    e->PenColor = pen;
    e->BrushColor = brush;
    e->FieldValue = value;
    e->PrettyClass = pretty;
    e->Width_Size = 0;
    legend.AddLegendSetting(e);
    return *e;
}

// Classes 1 and 2 of a point legend given symbols: J in WingDings, the
// currency sign (164) in no font of its own.
inline void GiveSymbols(CLegend& legend) {
    CLegendSettings& symbol = *legend.Entries[1];
    symbol.SymChar = 'J';
    symbol.pSymFont = new CFont;
    symbol.pSymFont->CreatePointFont(120, "WingDings");
    legend.Entries[2]->SymChar = 164;
}

// A theme's legend classified into the classes given (value, label), its
// default entry's colours fixed; the classes' colours run from 1 up.
inline void Classify(CTheme& theme, const std::string& name, const std::string& type,
                     const std::vector<std::pair<std::string, std::string>>& classes) {
    CLegend& legend = *theme.Legend;
    FixedLook(theme);
    legend.RemoveRainbowColours();
    COLORREF c = 1;
    for (const auto& [value, pretty] : classes) {
        AddEntry(legend, RGB(c, 2 * c, 3 * c), RGB(200, c, 100), value, pretty);
        ++c;
    }
    legend.AttributeActive = 1;
    legend.RangeDescription = name;
    legend.LegendType = type;
}
