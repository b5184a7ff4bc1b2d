#pragma once
// Themes with the legends a published site is written from: a default look
// and, when classified, class entries of given values and colours.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "map/themes/legend.h"
#include "map/themes/theme.h"

// The colour at each point (x,y in pixels) of a picture, one a line, after its size.
inline constexpr const char* kPublishPixels = R"(import sys
from PIL import Image
im = Image.open(sys.argv[1]).convert('RGB')
print(*im.size)
for a in sys.argv[2:]:
    x, y = map(int, a.split(','))
    print(*im.getpixel((x, y)))
)";

struct tPublishClass {
    tPublishClass(std::string v, COLORREF p = 0, COLORREF f = 0, int c = 108, std::string face = {})
        : value(std::move(v)), pen(p), fill(f), character(c), font(std::move(face)) {}
    std::string value;
    COLORREF pen;
    COLORREF fill;
    int character;
    std::string font;  // none: the entry has no symbol font
};

// A theme of the kind named; legend entry 0 from the first class, the
// others as classes by field with the kind ("NumericRainbow") when kind is given.
inline std::unique_ptr<CTheme> PublishTheme(int type, const std::string& name,
                                            const std::vector<tPublishClass>& entries,
                                            const std::string& kind = {}, const std::string& field = {}) {
    std::unique_ptr<CTheme> theme;
    if (type == kPointTheme)
        theme = std::make_unique<CPointTheme>(name, name + "_Crd", name + "_Atr");
    else if (type == kLineTheme)
        theme = std::make_unique<CLineTheme>(name, name + "_Crd", name + "_Atr");
    else
        theme = std::make_unique<CRegionTheme>(name, name + "_Crd", name + "_Atr");
    CLegend& legend = *theme->Legend;
    legend.Entries.clear();
    for (const tPublishClass& c : entries) {
        auto* entry = new CLegendSettings;
        entry->FieldValue = c.value;
        entry->PenColor = c.pen;
        entry->BrushColor = c.fill;
        entry->SymChar = c.character;
        if (!c.font.empty())
            entry->SetSymFontFace(c.font);
        legend.AddLegendSetting(entry);
    }
    legend.AttributeActive = kind.empty() ? 0 : 1;
    legend.LegendType = kind;
    legend.FieldName = field;
    return theme;
}
