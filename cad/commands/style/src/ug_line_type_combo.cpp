/*
 * Draws a grid cell as a line type combo box and opens a list box below it. A press on the button
 * or a key leads to StartDropList, which reads the cell's value, places the list and hands it
 * pointers to m_dropCol and m_dropRow. These two are the state shared with the list: -1 means no
 * cell, -2 that the list has just closed without a pick, and other values name the cell it was
 * opened for. The list needs the focus to stay open, so it is shown and filled before it gets it.
 */
#include "cad/style/ug_line_type_combo.h"

#include <algorithm>
#include <cstdlib>

#include "line_type_item_painter.h"
#include "platform/grid/ug_ctrl.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/window_font.h"

namespace {

// The list's id among the grid view's children.
constexpr UINT kDropListId = 124;
// Lines the list shows at once.
constexpr int kDropLines = 16;

}  // namespace

CUGLineTypeCombo::CUGLineTypeCombo(tCadView* window)
    : m_buttonWidth(GetSystemMetrics(SM_CXVSCROLL)),
      m_facePen(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE)),
      m_faceBrush(GetSysColor(COLOR_BTNFACE)),
      m_window(window) {}

// An open list holds pointers to this object's m_dropCol and m_dropRow, so it has to go first.
CUGLineTypeCombo::~CUGLineTypeCombo() {
    if (m_list.m_hWnd != nullptr)
        m_list.DestroyWindow();
}

LPCSTR CUGLineTypeCombo::GetName() {
    return "CAD Line Type Combo";
}

const UGID* CUGLineTypeCombo::GetUGID() {
    // {0F6B8D00-C618-4A2E-9B63-9D47744077B8}
    static const UGID id{0x0F6B8D00, 0xC618, 0x4A2E, {0x9B, 0x63, 0x9D, 0x47, 0x74, 0x40, 0x77, 0xB8}};
    return &id;
}

BOOL CUGLineTypeCombo::GetEditArea(RECT* rect) {
    // One pixel more than the button, the same text area as OnDraw uses: with right at 100 and a
    // 17 pixel button it ends at 82.
    rect->right -= m_buttonWidth + 1;
    return TRUE;
}

bool CUGLineTypeCombo::InButton(const RECT& cell, const POINT& point) const {
    return point.x > cell.right - m_buttonWidth;
}

BOOL CUGLineTypeCombo::OnLClicked(int col, long row, int updn, RECT* rect, POINT* point) {
    if (updn) {
        if (InButton(*rect, *point)) {
            const bool openHere = col == m_dropCol && row == m_dropRow;
            // -2 means this same click has just closed the list; it is used up here, the marks go
            // back to -1 and the next press opens again.
            if (!openHere && m_dropCol != -2) {
                m_buttonRect = RECT{rect->right - m_buttonWidth, rect->top, rect->right, rect->bottom};
                m_buttonPressed = true;
                m_dropCol = col;
                m_dropRow = row;
                m_ctrl->RedrawCell(col, row);
                StartDropList();
                return TRUE;
            }
            // A press on the open cell's button, or the one that just closed the list.
            m_dropCol = -1;
            m_dropRow = -1;
            if (m_list.m_hWnd != nullptr)
                m_list.DestroyWindow();
        } else if (m_dropCol == -2) {
            m_dropCol = -1;
            m_dropRow = -1;
        }
        return FALSE;
    }
    if (m_buttonPressed) {
        m_buttonPressed = false;
        m_ctrl->RedrawCell(col, row);
        return TRUE;
    }
    return FALSE;
}

// A double click arrives in place of the second press, so it is passed on as one; otherwise a fast
// second click on the button would be lost.
BOOL CUGLineTypeCombo::OnDClicked(int col, long row, RECT* rect, POINT* point) {
    if (InButton(*rect, *point))
        return OnLClicked(col, row, TRUE, rect, point);
    return FALSE;
}

BOOL CUGLineTypeCombo::OnMouseMove(int /*col*/, long /*row*/, POINT* point, UINT flags) {
    if ((flags & MK_LBUTTON) == 0)
        return TRUE;
    // m_buttonRect is the button of the last press; dragging off it raises the button and dragging
    // back presses it again.
    const bool inside = point->x >= m_buttonRect.left && point->x < m_buttonRect.right &&
                        point->y >= m_buttonRect.top && point->y < m_buttonRect.bottom;
    if (m_buttonPressed != inside) {
        m_buttonPressed = inside;
        m_ctrl->RedrawCell(m_dropCol, m_dropRow);
    }
    return TRUE;
}

void CUGLineTypeCombo::OnKillFocus(int /*col*/, long /*row*/, CUGCell* /*cell*/) {
    m_dropCol = -1;
    m_dropRow = -1;
}

BOOL CUGLineTypeCombo::OnKeyDown(int /*col*/, long /*row*/, UINT* vcKey) {
    if (*vcKey == VK_RETURN || (*vcKey == VK_DOWN && GetKeyState(VK_CONTROL) < 0)) {
        StartDropList();
        return TRUE;
    }
    return FALSE;
}

BOOL CUGLineTypeCombo::OnCharDown(int /*col*/, long /*row*/, UINT* vcKey) {
    return *vcKey == 13 || *vcKey == 40 ? TRUE : FALSE;
}

void CUGLineTypeCombo::OnDraw(CDC* dc, RECT* rect, int col, long row, CUGCell* cell, int selected,
                              int current) {
    tCadEngine* engine = cadCurrentWindowEngine();
    if (engine == nullptr)
        return;
    // With this flag a cell looks like plain text until it is the current one.
    if ((cell->GetCellTypeEx() & kLineTypeComboPlainUnlessCurrent) != 0 && !current) {
        CUGCellType::OnDraw(dc, rect, col, row, cell, selected, current);
        return;
    }
    // The button: its edge, face, a line of face colour down its left side and the arrow.
    RECT button{rect->right - m_buttonWidth, rect->top, rect->right, rect->bottom};
    const bool pressed = m_buttonPressed && current;
    DrawEdge(dc->GetSafeHdc(), &button, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    RECT face{button.left + 2, button.top + 2, button.right - 2, button.bottom - 2};
    dc->FillRect(&face, &m_faceBrush);
    CPen* oldPen = dc->SelectObject(&m_facePen);
    dc->MoveTo(button.left, button.top);
    dc->LineTo(button.left, button.bottom);
    dc->SelectStockObject(BLACK_PEN);
    // Centres an arrow 5 wide and 3 high: a 17 pixel button puts it 6 from the left. LineTo leaves
    // out its end point, so the rows are 5, 3 and 1 pixels long.
    const int x = button.left + (m_buttonWidth - 5) / 2;
    const int y = button.top + (button.bottom - button.top - 3) / 2;
    for (int k = 0; k < 3; ++k) {
        dc->MoveTo(x + k, y + k);
        dc->LineTo(x + 5 - k, y + k);
    }
    dc->SelectObject(oldPen);

    // The text area: the label over the pattern's sample, in the selected look when current.
    double number = 0;
    cell->GetNumber(&number);
    m_value = static_cast<std::int32_t>(number);
    DRAWITEMSTRUCT item;
    // Cells count line types from 1, the painter's items from 0: value 3 is item 2.
    item.itemID = static_cast<UINT>(m_value - 1);
    item.itemState = current ? ODS_SELECTED : 0;
    item.hDC = dc->GetSafeHdc();
    item.rcItem = RECT{rect->left, rect->top, rect->right - (m_buttonWidth + 1), rect->bottom};
    cadPaintLineTypeItem(engine, item, m_symbolIndex, 2);
}

// Returns 1 only when the list is already open; 0 covers both a new list and a failure.
int CUGLineTypeCombo::StartDropList() {
    if (m_list.m_hWnd != nullptr)
        return 1;
    CWnd* view = m_ctrl->GetGridWnd();
    if (view == nullptr)
        return 0;
    m_dropCol = m_ctrl->GetCurrentCol();
    m_dropRow = m_ctrl->GetCurrentRow();
    CUGCell cell;
    m_ctrl->GetCell(m_dropCol, m_dropRow, &cell);
    // The cell's own value: the grid repaints later, so its drawing may not have read it yet.
    double number = 0;
    cell.GetNumber(&number);
    m_value = static_cast<std::int32_t>(number);
    CFont* font = cell.GetFontIndex() >= 0 ? m_ctrl->GetFont(cell.GetFontIndex()) : nullptr;
    if (font == nullptr) {
        CUGCell defaults;
        m_ctrl->GetGridDefault(&defaults);
        font = m_ctrl->GetFont(defaults.GetFontIndex());
    }
    LOGFONT logFont{};
    logFont.lfHeight = 12;
    if (font != nullptr)
        font->GetLogFont(&logFont);
    // lfHeight may be negative in GDI. A height of 12 gives a list of 12 * 16 + 2 = 194 pixels.
    const int fontHeight = std::abs(static_cast<int>(logFont.lfHeight));

    // Below the cell, 10 pixels right, kept inside the view.
    RECT list{};
    m_ctrl->GetCellRect(m_dropCol, m_dropRow, &list);
    m_ctrl->ClientToScreen(&list);
    view->ScreenToClient(&list);
    const int width = list.right - list.left;
    const int height = fontHeight * kDropLines + 2;
    list.top = list.bottom;
    list.left += 10;
    list.bottom = list.top + height;
    RECT area{};
    view->GetClientRect(&area);
    // In a view 300 high, a 194 pixel list starting at 200 would end at 394, so it moves up to
    // 106. In a view lower than the list it starts at 0 and runs over the bottom edge.
    if (list.bottom > area.bottom) {
        list.top = std::max(0, static_cast<int>(area.bottom) - height);
        list.bottom = list.top + height;
    }
    if (list.left + width > area.right)
        list.left = std::max(0, static_cast<int>(area.right) - width);
    list.right = list.left + width;

    if (!m_list.Create(WS_CHILD | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWFIXED, list, view, kDropListId))
        return 0;
    if (font != nullptr)
        SetWindowFont(&m_list, logFont);
    m_list.MoveWindow(&list);
    // Link comes before Fill and the focus: drawing needs the window, and OnKillFocus needs the
    // pointers.
    m_list.Link(&m_dropCol, &m_dropRow, m_ctrl, GetID(), m_window);
    m_list.Fill(m_value);
    m_list.ShowWindow(SW_SHOW);
    // The list lives while it has the focus.
    m_list.SetFocus();
    m_buttonPressed = false;
    m_ctrl->RedrawCell(m_dropCol, m_dropRow);
    return 0;
}
