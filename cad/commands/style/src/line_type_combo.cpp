#include "cad/style/line_type_combo.h"

#include <cstdio>

#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/line_types.h"
#include "cad/render/tdc.h"
#include "cad/store/line_type_table.h"
#include "cad/store/style_list.h"
#include "platform/gdi/gdi_objects.h"

namespace {

// The engine of the current CAD window; null while no window shows a drawing.
tCadEngine* CurrentWindowEngine() {
    tCadEngine* engine = cadCurrentEngine();
    return engine != nullptr && cadViewOf(*engine) != nullptr ? engine : nullptr;
}

}  // namespace

CLineTypeCombo::CLineTypeCombo() = default;
CLineTypeCombo::~CLineTypeCombo() = default;

void CLineTypeCombo::Setup(int lineType) {
    const int count = cadLineTypes().GetCount();
    char text[16];
    for (int position = 0; position < count + 3; ++position) {
        std::snprintf(text, sizeof text, "%d", position + 1);
        AddString(text);
    }
    SetCurSel(lineType - 1);
    m_ready = true;
}

void CLineTypeCombo::SetSymbolIndex(int index) {
    m_symbolIndex = index;
    if (m_hWnd != nullptr)
        Invalidate();
}

void CLineTypeCombo::DrawItem(DRAWITEMSTRUCT* item) {
    tCadEngine* engine = CurrentWindowEngine();
    if (!m_ready || engine == nullptr || item == nullptr)
        return;
    const int position = static_cast<int>(item->itemID);
    const int count = cadLineTypes().GetCount();
    if (position < 0 || position > count + 2)
        return;
    CDC* dc = CDC::FromHandle(item->hDC);
    if (dc == nullptr)
        return;
    tUseOtherhDC wrapper(dc, &engine->GetLayerTable());
    const std::string label = cadLineTypeLabel(*engine, position, m_symbolIndex);

    const COLORREF oldText = dc->GetTextColor();
    const COLORREF oldBack = dc->GetBkColor();
    RECT rect = item->rcItem;
    if ((item->itemState & ODS_SELECTED) != 0) {
        dc->SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
        dc->SetBkColor(GetSysColor(COLOR_HIGHLIGHT));
        dc->FillSolidRect(&rect, GetSysColor(COLOR_HIGHLIGHT));
        dc->SelectStockObject(WHITE_PEN);
    } else {
        dc->FillSolidRect(&rect, oldBack);
        dc->SelectStockObject(BLACK_PEN);
    }
    const bool disabled = (item->itemState & ODS_DISABLED) != 0;
    if (position < count && !disabled)
        cadDashedLine(rect.left, rect.bottom - 4, rect.right, rect.bottom - 4, position, wrapper);
    if (disabled)
        dc->SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    dc->DrawText(label, &rect, 0);
    dc->SetBkMode(oldMode);
    dc->SetTextColor(oldText);
    dc->SetBkColor(oldBack);
}

void CLineTypeCombo::MeasureItem(MEASUREITEMSTRUCT* item) {
    if (item != nullptr)
        item->itemHeight = static_cast<UINT>(GetSystemMetrics(SM_CYMENU));
}

BOOL CLineTypeCombo::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style = WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_OWNERDRAWFIXED | CBS_DROPDOWNLIST;
    return CComboBox::PreCreateWindow(cs);
}

int CLineTypeCombo::OnCreate(LPCREATESTRUCT cs) {
    return CComboBox::OnCreate(cs) == -1 ? -1 : 0;
}
