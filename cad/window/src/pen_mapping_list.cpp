#include "cad/window/pen_mapping_list.h"

#include <algorithm>
#include <string>

#include "cad/base/dialog_units.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/control_looks.h"

namespace {

constexpr int kTabStopUnits = 74;
constexpr int kColourUnits = 30;
constexpr COLORREF kRowBackground = RGB(192, 192, 192);

}  // namespace

int CPenMappingList::ColourLeft(const RECT& row) const {
    const int afterWidth = row.left + cadDialogUnitsX(kTabStopUnits + kColourUnits);
    return std::min<int>(row.right, std::max<int>(afterWidth, row.right - cadDialogUnitsX(kColourUnits)));
}

void CPenMappingList::DrawItem(DRAWITEMSTRUCT* item) {
    if (item == nullptr || item->itemID >= static_cast<UINT>(kPrintPenCount))
        return;
    CDC* dc = CDC::FromHandle(item->hDC);
    if (dc == nullptr)
        return;
    const RECT row = item->rcItem;
    const RECT text{row.left, row.top, ColourLeft(row), row.bottom};
    dc->FillSolidRect(&row, kRowBackground);
    std::string line;
    GetText(static_cast<int>(item->itemID), line);
    CGdiObject* oldFont = dc->SelectStockObject(SYSTEM_FONT);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    const COLORREF oldColour = dc->SetTextColor(RGB(0, 0, 0));
    const int tab = cadDialogUnitsX(kTabStopUnits);
    dc->TabbedTextOut(text.left + 2, text.top, line, 1, &tab, text.left);
    dc->SetTextColor(oldColour);
    dc->SetBkMode(oldMode);
    if (auto* font = dynamic_cast<CFont*>(oldFont))
        dc->SelectObject(font);
    if (m_settings != nullptr) {
        const RECT box{text.right + 2, row.top + 1, row.right - 2, row.bottom - 1};
        if (box.right > box.left && box.bottom > box.top)
            dc->FillSolidRect(&box, m_settings->penColour[item->itemID] & 0xFFFFFF);
    }
    if ((item->itemState & ODS_SELECTED) != 0)
        dc->InvertRect(&text);
    if ((item->itemState & ODS_FOCUS) != 0)
        DrawFocusRect(item->hDC, &row);
}

void CPenMappingList::MeasureItem(MEASUREITEMSTRUCT* item) {
    if (item == nullptr)
        return;
    item->itemHeight = static_cast<UINT>(HIWORD(GetDialogBaseUnits()));
    RECT client{};
    if (m_hWnd != nullptr)
        GetClientRect(&client);
    item->itemWidth = static_cast<UINT>(client.right - client.left);
}
