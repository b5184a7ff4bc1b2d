/*
 * Fills an owner-drawn drop list with one row per line type plus three special rows, and paints
 * each through cadPaintLineTypeItem. Setup must run before anything is drawn, since DrawItem does
 * nothing until m_ready is set.
 */
#include "cad/style/line_type_combo.h"

#include <cstdio>

#include "cad/store/line_type_table.h"
#include "line_type_item_painter.h"

CLineTypeCombo::CLineTypeCombo() = default;
CLineTypeCombo::~CLineTypeCombo() = default;

// Takes a one-based position, so 1 selects the first row. The text added is just the row number,
// because painting goes by item index. Call it once per window: it appends without clearing.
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
    // Repaints the closed combo, which may be showing the symbol row.
    if (m_hWnd != nullptr)
        Invalidate();
}

void CLineTypeCombo::DrawItem(DRAWITEMSTRUCT* item) {
    if (m_ready && item != nullptr)
        cadPaintLineTypeItem(cadCurrentWindowEngine(), *item, m_symbolIndex, 3);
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
