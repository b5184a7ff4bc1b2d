// The legend painted into its row of the legend list window: the legend's
// name on the title row, then one sample and its label per drawn entry.
#include <string>
#include <vector>

#include "core/utf8_text.h"
#include "legend_draw_samples.h"
#include "map/legends/theme_widgets.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_defs.h"
#include "platform/ui/wnd.h"

namespace {

// Texts stand on the window's menu colour, as the rows' buttons do.
void MenuText(CDC& dc, int x, int y, const std::string& text) {
    dc.SetBkColor(GetSysColor(COLOR_MENU));
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    dc.TextOut(x, y, text);
}

// The fill, the screen hatch over it, or the hatch alone over what lies below.
void FillBox(CDC& dc, const CRect& box, const CLegendSettings& entry) {
    if (entry.HatchScreenOn != 0) {
        CBrush hatch(HS_FDIAGONAL, static_cast<COLORREF>(entry.HatchColor));
        const int mode = dc.SetBkMode(entry.BrushFillOn != 0 ? OPAQUE : TRANSPARENT);
        const COLORREF background = dc.SetBkColor(entry.BrushColor);
        dc.FillRect(&box, &hatch);
        dc.SetBkColor(background);
        dc.SetBkMode(mode);
    } else if (entry.BrushFillOn != 0) {
        CBrush solid(entry.BrushColor);
        dc.FillRect(&box, &solid);
    }
}

void DrawZigzag(CDC& dc, const CRect& box, const CLegendSettings& entry, float width) {
    const auto xy = mapLegendZigzag(box.left, box.top, box.right, box.bottom);
    POINT points[4];
    for (int i = 0; i < 4; ++i)
        points[i] = {static_cast<int>(xy[2 * i]), static_cast<int>(xy[2 * i + 1])};
    CPen pen(PS_SOLID, static_cast<int>(width), entry.PenColor);
    CPen* old = dc.SelectObject(&pen);
    dc.Polyline(points, 4);
    dc.SelectObject(old);
}

void DrawSymbol(CDC& dc, const CRect& box, const CLegendSettings& entry) {
    CFont* old = entry.pSymFont != nullptr ? dc.SelectObject(entry.pSymFont) : nullptr;
    dc.SetTextColor(entry.PenColor);
    // The device takes UTF-8, the CAD window the byte: the same character in both places.
    dc.TextOut(box.left, box.top + 1, coreByteCharacter(entry.SymChar));
    if (old != nullptr)
        dc.SelectObject(old);
}

}  // namespace

void CLegend::DrawLegendinThemeList(CDC* dc, CThemeWidgets* widgets) {
    if (dc == nullptr || widgets == nullptr)
        return;
    const std::vector<CRect>& rows = widgets->Rects;
    CFont* oldFont = dc->SelectObject(&ListFont);
    if (Visible != 0 && AttributeActive != 0 && !rows.empty())
        MenuText(*dc, rows[0].left, rows[0].top + 1, RangeDescription);
    const int kind = ThemeType();
    for (const tLegendSample& sample : mapLegendSamples(*this, kind)) {
        // The window lays out a rectangle per entry; one it has not laid out yet is left alone.
        if (sample.index >= static_cast<int>(rows.size()))
            break;
        const CRect& box = rows[static_cast<std::size_t>(sample.index)];
        const CLegendSettings& entry = *sample.entry;
        if (sample.boxed)
            FillBox(*dc, box, entry);
        if (entry.PenDrawOn != 0) {
            if (sample.boxed) {
                CBrush frame(entry.PenColor);
                dc->FrameRect(&box, &frame);
            } else if (kind == kLineTheme) {
                DrawZigzag(*dc, box, entry, sample.width);
            } else {
                DrawSymbol(*dc, box, entry);
            }
        }
        MenuText(*dc, box.right + 5, box.top + 1, sample.label);
    }
    dc->SelectObject(oldFont);
}
