/*
 * Shows the line types in the combo's drop list and puts the chosen number into the grid cell.
 * Link and Fill have to run before it gets the focus. From then on it captures the mouse, and
 * losing the focus closes it: a pick moves the focus to the grid and so ends in OnKillFocus as
 * well. m_chosen tells the two endings apart, and m_col and m_row point to marks of the list's
 * owner, which carry back how the list ended.
 */
#include "cad/style/ug_line_type_list_box.h"

#include <cstdio>

#include "cad/input/cad_view.h"
#include "cad/store/line_type_table.h"
#include "line_type_item_painter.h"
#include "platform/grid/ug_ctrl.h"

// The grid's cells label "ByLayer" and the symbol line after the line types;
// the list offers the line types alone.
static constexpr int kExtras = 2;

CUGLineTypeListBox::CUGLineTypeListBox() = default;
CUGLineTypeListBox::~CUGLineTypeListBox() = default;

void CUGLineTypeListBox::Link(int* col, long* row, CUGCtrl* grid, int cellTypeId, tCadView* window) {
    m_col = col;
    m_row = row;
    m_grid = grid;
    m_cellTypeId = cellTypeId;
    m_window = window;
}

void CUGLineTypeListBox::Fill(int value) {
    const int count = cadLineTypes().GetCount();
    char text[16];
    for (int position = 0; position < count; ++position) {
        std::snprintf(text, sizeof text, "%d", position + 1);
        AddString(text);
    }
    // The texts are one-based numbers, so value 3 selects position 2; value 0 gives -1, which
    // selects nothing.
    SetCurSel(value - 1);
    m_ready = true;
}

void CUGLineTypeListBox::DrawItem(DRAWITEMSTRUCT* item) {
    // Items aren't painted until Fill has added them all and set m_ready.
    if (m_ready && item != nullptr && m_window != nullptr)
        cadPaintLineTypeItem(&m_window->Engine(), *item, m_symbolIndex, kExtras);
}

void CUGLineTypeListBox::MeasureItem(MEASUREITEMSTRUCT* item) {
    if (item != nullptr)
        item->itemHeight = static_cast<UINT>(GetSystemMetrics(SM_CYMENU));
}

void CUGLineTypeListBox::OnSetFocus(CWnd* oldWnd) {
    CListBox::OnSetFocus(oldWnd);
    SetCapture();
    m_open = true;
    m_chosen = false;
}

int CUGLineTypeListBox::OnMouseActivate(CWnd* /*desktopWnd*/, UINT /*hitTest*/, UINT /*message*/) {
    return MA_ACTIVATE;
}

void CUGLineTypeListBox::OnLButtonUp(UINT /*flags*/, CPoint /*point*/) {
    ReleaseCapture();
    if (GetCurSel() != LB_ERR)
        TakePick();
}

void CUGLineTypeListBox::OnKeyDown(UINT key, UINT repeatCount, UINT flags) {
    if (key == VK_ESCAPE) {
        DestroyWindow();
    } else if (key == VK_RETURN) {
        if (GetCurSel() == LB_ERR) {
            m_open = false;
            DestroyWindow();
        } else {
            TakePick();
        }
    }
    // A list that closed has nothing left to do with the key.
    if (m_hWnd != nullptr)
        CListBox::OnKeyDown(key, repeatCount, flags);
}

// Claims Enter, Escape and the arrows, which a dialog would otherwise take for itself.
UINT CUGLineTypeListBox::OnGetDlgCode() {
    return CListBox::OnGetDlgCode() | DLGC_WANTARROWS | DLGC_WANTALLKEYS;
}

void CUGLineTypeListBox::TakePick() {
    // Set before SetFocus below, which leads to OnKillFocus: otherwise that would write -2 over
    // the -1 and swallow the next press on a button.
    m_chosen = true;
    char text[16];
    std::snprintf(text, sizeof text, "%d", GetCurSel() + 1);
    if (m_grid != nullptr && m_col != nullptr && m_row != nullptr) {
        const int col = *m_col;
        const long row = *m_row;
        // The grid can refuse the pick by returning 0; the cell then keeps its text, but the marks
        // are still reset and the focus moves on.
        if (m_grid->OnCellTypeNotify(m_cellTypeId, col, row, UGCT_DROPLISTSELECT,
                                     reinterpret_cast<LONG_PTR>(text))) {
            CUGCell cell;
            m_grid->GetCell(col, row, &cell);
            cell.SetText(text);
            m_grid->SetCell(col, row, &cell);
            m_grid->RedrawCell(col, row);
        }
        *m_col = -1;
        *m_row = -1;
    }
    m_open = false;
    if (m_grid != nullptr && m_grid->GetGridWnd() != nullptr)
        m_grid->GetGridWnd()->SetFocus();
}

void CUGLineTypeListBox::OnKillFocus(CWnd* newWnd) {
    CListBox::OnKillFocus(newWnd);
    ReleaseCapture();
    DestroyWindow();
    m_open = false;
    // The click that closed the list must not open it again.
    if (!m_chosen && m_col != nullptr && m_row != nullptr) {
        *m_col = -2;
        *m_row = -2;
    }
    m_chosen = false;
    if (m_grid != nullptr && m_grid->GetGridWnd() != nullptr)
        m_grid->GetGridWnd()->SendMessage(WM_PAINT);
}
