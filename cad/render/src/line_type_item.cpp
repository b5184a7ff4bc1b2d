/*
 * Paints one row of an owner-drawn line type list: background, a sample line for positions that
 * stand for a real line type, the label, and the focus mark. The renderer's device context is
 * replaced by the list item's for the duration, so that the ordinary line drawing can make the
 * sample, and is put back at the end.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "cad/base/window_services.h"
#include "cad/render/line_types.h"
#include "cad/render/renderer.h"
#include "cad/render/tdc.h"
#include "cad/store/line_type_table.h"
#include "platform/ui/controls.h"

namespace {

constexpr UINT kDrawActions = ODA_DRAWENTIRE | ODA_SELECT | ODA_FOCUS;
// "MS SANS SERIF" of 8 points on a 96-dpi screen.
constexpr int kLabelHeight = 11;

}  // namespace

void tRenderer::DrawLineTypeItem(DRAWITEMSTRUCT* item, std::int32_t pen, float width, std::int32_t symbol) {
    if (item == nullptr || (item->itemAction & kDrawActions) == 0)
        return;
    const int position = static_cast<int>(item->itemID);
    const int count = cadLineTypes().GetCount();
    CDC* dc = CDC::FromHandle(item->hDC);
    if (position < 0 || position > count + 2 || dc == nullptr)
        return;
    // A damaged width (no number, or beyond any int) is cut like any other.
    const int pixels = std::isnan(width) ? 0 : static_cast<int>(std::clamp(std::trunc(width), -0x1p30f, 4.0f));

    tUseOtherhDC itemDC(dc, &m_engine.GetLayerTable());
    tDC* own = GetDC();
    SetDC(&itemDC);
    const RECT& rect = item->rcItem;
    const bool grey = cadDrawSwatchBackground(*dc, itemDC.PenColour(pen), rect) != 0;
    const int height = rect.bottom - rect.top;
    if (position < count) {
        // The sample runs below the middle, near the foot of the row: with top 0 and bottom 20, y
        // is 10 + 8 = 18.
        const int y = (rect.top + rect.bottom) / 2 + static_cast<int>(0.4 * height);
        DrawDeviceLine(rect.left, y, rect.right, y, pen, position, pixels);
    }
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    itemDC.DrawText(kLabelHeight, "MS SANS SERIF", 0, 0, TA_LEFT | TA_TOP, nullptr,
                    grey ? RGB(255, 255, 255) : RGB(0, 0, 0), rect.left + 3, rect.top,
                    cadLineTypeLabel(m_engine, position, symbol));
    dc->SetBkMode(oldMode);
    if ((item->itemAction & ODA_FOCUS) != 0 && (item->itemState & ODS_FOCUS) != 0)
        dc->InvertRect(&rect);
    // The item's objects are restored while its context is still in place, before the renderer
    // gets its own back.
    itemDC.RestoreObjects();
    SetDC(own);
}
