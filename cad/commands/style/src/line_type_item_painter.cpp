/*
 * Paints a row of a line type list: background first, then a sample of the pattern, then the label
 * on top. The device context's text colour, background colour and background mode are put back
 * before returning.
 */
#include "line_type_item_painter.h"

#include <string>

#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/line_types.h"
#include "cad/render/tdc.h"
#include "cad/store/line_type_table.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/control_looks.h"

// An engine that has no view counts as no engine, so callers test a single pointer.
tCadEngine* cadCurrentWindowEngine() {
    tCadEngine* engine = cadCurrentEngine();
    return engine != nullptr && cadViewOf(*engine) != nullptr ? engine : nullptr;
}

void cadPaintLineTypeItem(tCadEngine* engine, const DRAWITEMSTRUCT& item, std::int32_t symbol, int extras) {
    if (engine == nullptr)
        return;
    const int position = static_cast<int>(item.itemID);
    const int count = cadLineTypes().GetCount();
    // An itemID of -1, which Windows sends for an empty combo, is rejected here. With 10 line
    // types and 3 extras, rows 0 to 12 pass.
    if (position < 0 || position > count + extras - 1)
        return;
    CDC* dc = CDC::FromHandle(item.hDC);
    if (dc == nullptr)
        return;
    tUseOtherhDC wrapper(dc, &engine->GetLayerTable());
    const std::string label = cadLineTypeLabel(*engine, position, symbol, extras);

    const COLORREF oldText = dc->GetTextColor();
    const COLORREF oldBack = dc->GetBkColor();
    RECT rect = item.rcItem;
    if ((item.itemState & ODS_SELECTED) != 0) {
        dc->SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
        dc->SetBkColor(GetSysColor(COLOR_HIGHLIGHT));
        dc->FillSolidRect(&rect, GetSysColor(COLOR_HIGHLIGHT));
        dc->SelectStockObject(WHITE_PEN);
    } else {
        dc->FillSolidRect(&rect, oldBack);
        dc->SelectStockObject(BLACK_PEN);
    }
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    // Rows from count onwards have no pattern of their own and get only the label.
    if (position < count && !disabled)
        cadDashedLine(rect.left, rect.bottom - 4, rect.right, rect.bottom - 4, position, wrapper);
    // Comes after the selection colours so that grey wins on a row both selected and disabled.
    if (disabled)
        dc->SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    // Transparent text keeps the label's background from covering the sample line.
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    dc->DrawText(label, &rect, 0);
    dc->SetBkMode(oldMode);
    dc->SetTextColor(oldText);
    dc->SetBkColor(oldBack);
}
