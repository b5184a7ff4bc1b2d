/*
 * Draws the extra marks in the cells of two legend grids and passes clicks on their fixed rows to
 * the parent window. Both grid classes hand their column numbers and selection flags to the same
 * drawing routine, and differ in the symbol column and in the message they send. The fixed-row
 * click runs the base handler first, then sends row and column synchronously, so the parent has
 * dealt with the click before the handler returns.
 */
#include "map/ui/legend_grid.h"

#include <array>

#include "map/ui/legend_page.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"

namespace {

// Pairs a column with its selection, so one drawing routine can serve grids that have different
// columns.
struct SelectableColumn {
    int col = -1;  // -1: the grid has none
    bool selected = false;
};

// The columns of one grid that draw more than the grid's own cell: the two
// switch and colour columns, and those inverted whole while selected.
struct SwitchColumns {
    SelectableColumn fill, line;
    std::array<SelectableColumn, 3> inverted;
};

void DrawSwitchCell(CGridCtrl& grid, CDC& dc, int row, int col, const CRect& rect, const SwitchColumns& c) {
    // Absent columns are stored as -1, so a negative column would otherwise match one of them and
    // be drawn.
    if (col < 0) {
        return;
    }
    if (col == c.fill.col || col == c.line.col) {
        if (col == c.fill.col ? c.fill.selected : c.line.selected) {
            CRect box(rect.left, rect.top, rect.left + kLegendCheckWidth, rect.bottom);
            // Inverting works on the pixels already there: the cell's own content must be drawn
            // first, and a second call would undo the mark.
            dc.InvertRect(&box);
        }
        CRect swatch(rect.left + kLegendCheckWidth, rect.top, rect.right, rect.bottom);
        swatch.DeflateRect(2, 2);
        const COLORREF colour = grid.GetItemFgColour(row, col);
        dc.FillSolidRect(&swatch, colour);
        // A drawn outline framed round the fill in the line's colour.
        if (col == c.fill.col && c.line.col >= 0 && grid.GetItemImage(row, c.line.col) == 1) {
            CBrush frame(grid.GetItemFgColour(row, c.line.col));
            dc.FrameRect(&swatch, &frame);
        }
        return;
    }
    for (const SelectableColumn& inverted : c.inverted) {
        if (col == inverted.col && inverted.selected) {
            CRect cell(rect);
            dc.InvertRect(&cell);
        }
    }
}

void SendHeaderClick(CGridCtrl& grid, const CCellID& cell, UINT message) {
    if (grid.IsValid(cell) && grid.GetParent() != nullptr) {
        grid.GetParent()->SendMessage(message, static_cast<WPARAM>(cell.row), static_cast<LPARAM>(cell.col));
    }
}

}  // namespace

void CLegendGrid::OnFixedRowClick(const CCellID& cell) {
    CGridCtrl::OnFixedRowClick(cell);
    SendHeaderClick(*this, cell, CLegendPage::kThematicHeaderClick);
}

void CLegendGrid::DrawCell(CDC* dc, int row, int col, const CRect& rect) {
    DrawSwitchCell(*this, *dc, row, col, rect,
                   {{m_fillColourCol, m_fillSelected != 0},
                    {m_lineColourCol, m_lineSelected != 0},
                    {{{m_symbolCol, m_symbolSelected != 0},
                      {m_screenHatchCol, m_screenHatchSelected != 0},
                      {m_plotHatchCol, m_plotHatchSelected != 0}}}});
}

void CLegendGrid::OnLButtonUp(UINT flags, CPoint point) {
    // Stored before the base handler, so anything that handler sets off sees the point of this
    // release and not of the one before.
    m_releasePoint = point;
    CGridCtrl::OnLButtonUp(flags, point);
}

void CLegendPieBarGrid::OnFixedRowClick(const CCellID& cell) {
    CGridCtrl::OnFixedRowClick(cell);
    SendHeaderClick(*this, cell, CLegendPage::kPieBarHeaderClick);
}

void CLegendPieBarGrid::DrawCell(CDC* dc, int row, int col, const CRect& rect) {
    DrawSwitchCell(*this, *dc, row, col, rect,
                   {{m_fillColourCol, m_fillSelected != 0},
                    {m_lineColourCol, m_lineSelected != 0},
                    {{{m_screenHatchCol, m_screenHatchSelected != 0}, {m_plotHatchCol, m_plotHatchSelected != 0}}}});
}

void CLegendPieBarGrid::OnLButtonUp(UINT flags, CPoint point) {
    m_releasePoint = point;
    CGridCtrl::OnLButtonUp(flags, point);
}
