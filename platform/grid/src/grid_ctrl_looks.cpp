// The looks of single cells: text colour, font, image and the read-only mark;
// the lines between cells and the view's own scroll bars.

#include <QApplication>
#include <QFontInfo>
#include <QStyle>
#include <QTableView>
#include <cstring>

#include "gdi_private.h"
#include "grid_ctrl_impl.h"
#include "platform/gdi/dc.h"

// The separate flag marks the colour as set, so black, whose COLORREF is 0, still counts as a
// colour of the cell's own.
BOOL CGridCtrl::SetItemFgColour(int row, int col, COLORREF colour) {
    Grid& g = *m_grid;
    if (!g.IsCell(row, col)) {
        return FALSE;
    }
    tvgridctrl::Cell& cell = g.cells.At(row, col);
    cell.hasFgColour = true;
    cell.fgColour = colour;
    g.CellChanged(row, col);
    return TRUE;
}

// Falls back to the system's window text colour, so the result alone does not tell whether the
// cell has a colour of its own.
COLORREF CGridCtrl::GetItemFgColour(int row, int col) const {
    const tvgridctrl::Cell* cell = m_grid->cells.Find(row, col);
    return cell != nullptr && cell->hasFgColour ? cell->fgColour : GetSysColor(COLOR_WINDOWTEXT);
}

// A null font removes the cell's own font. If the description cannot be made into a font, the
// function returns before the cell is touched and the earlier font stays.
BOOL CGridCtrl::SetItemFont(int row, int col, const LOGFONT* font) {
    Grid& g = *m_grid;
    if (!g.IsCell(row, col)) {
        return FALSE;
    }
    std::shared_ptr<tvgridctrl::CellFont> own;
    if (font != nullptr) {
        CFont made;
        if (!made.CreateFontIndirect(font)) {
            return FALSE;
        }
        // The font as a context of the screen realises it, so the cell shows what a CDC would draw.
        CDC dc;
        dc.SelectObject(&made);
        own = std::make_shared<tvgridctrl::CellFont>(tvgridctrl::CellFont{*font, dc.Data().QtFont()});
    }
    g.cells.At(row, col).font = std::move(own);
    g.CellChanged(row, col);
    return TRUE;
}

// A cell with its own font gives back the LOGFONT that SetItemFont was handed; otherwise a
// description is built from the view's font, or the application's while there is no view.
LOGFONT CGridCtrl::GetItemFont(int row, int col) const {
    const tvgridctrl::Cell* cell = m_grid->cells.Find(row, col);
    if (cell != nullptr && cell->font) {
        return cell->font->description;
    }
    const QFont font = m_grid->view ? m_grid->view->font() : QApplication::font();
    LOGFONT description;
    // A negative lfHeight means the height of the characters rather than of the whole line, so a
    // font of 16 pixels is given as -16.
    description.lfHeight = -QFontInfo(font).pixelSize();
    description.lfWeight = font.bold() ? FW_BOLD : FW_NORMAL;
    description.lfItalic = font.italic() ? 1 : 0;
    std::strncpy(description.lfFaceName, font.family().toUtf8().constData(), LF_FACESIZE - 1);
    return description;
}

// Keeps the pointer, not a copy. The delegate reads the list at each paint of a cell with an
// image, so it must outlive its use here or be replaced with null first.
void CGridCtrl::SetImageList(CImageList* images) {
    m_grid->images = images;
    Refresh();
}

CImageList* CGridCtrl::GetImageList() const {
    return m_grid->images;
}

// Any negative number is stored as -1, the value GetItemImage also gives for a cell without a
// record; the delegate draws an image only from 0 up.
BOOL CGridCtrl::SetItemImage(int row, int col, int image) {
    Grid& g = *m_grid;
    if (!g.IsCell(row, col)) {
        return FALSE;
    }
    g.cells.At(row, col).image = image < 0 ? -1 : image;
    g.CellChanged(row, col);
    return TRUE;
}

int CGridCtrl::GetItemImage(int row, int col) const {
    const tvgridctrl::Cell* cell = m_grid->cells.Find(row, col);
    return cell != nullptr ? cell->image : -1;
}

// No change is told to the view, since the model hands out nothing that depends on this mark.
// EditCell and DropText look at it when they are about to write.
BOOL CGridCtrl::SetItemReadOnly(int row, int col, BOOL readOnly) {
    Grid& g = *m_grid;
    if (!g.IsCell(row, col)) {
        return FALSE;
    }
    g.cells.At(row, col).readOnly = readOnly != FALSE;
    return TRUE;
}

BOOL CGridCtrl::IsItemReadOnly(int row, int col) const {
    const tvgridctrl::Cell* cell = m_grid->cells.Find(row, col);
    return cell != nullptr && cell->readOnly ? TRUE : FALSE;
}

// The bar is used as an index into scrollBars, so SB_BOTH and other values are turned away first.
void CGridCtrl::EnableScrollBars(int bar, BOOL enable) {
    if (bar != SB_HORZ && bar != SB_VERT) {
        return;
    }
    m_grid->scrollBars[bar] = enable != FALSE;
    m_grid->ApplyScrollBars();
}

// Worked out from the sizes rather than asked of the view, which lays its
// bars out only once it is shown and its events have run.
BOOL CGridCtrl::IsScrollBarShown(int bar) const {
    const Grid& g = *m_grid;
    const QTableView* view = g.view;
    if (view == nullptr || (bar != SB_HORZ && bar != SB_VERT)) {
        return FALSE;
    }
    // Only the columns after the fixed ones scroll; the fixed column's width is taken off the room
    // instead.
    int across = 0;
    for (int col = g.fixedCols; col < g.Cols(); ++col) {
        across += g.widths[static_cast<size_t>(col)];
    }
    int down = 0;
    for (int row = g.fixedRows; row < g.Rows(); ++row) {
        down += g.heights[static_cast<size_t>(row)];
    }
    const int frame = 2 * view->frameWidth();
    const int width = view->width() - frame - (g.fixedCols > 0 ? g.widths[0] : 0);
    const int height = view->height() - frame - (g.fixedRows > 0 ? g.heights[0] : 0);
    const int extent = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    // The first guess takes each bar alone, the next step corrects it. With room 200 by 100, a bar
    // 16 thick and cells 250 by 90, only the horizontal bar is needed at first; it leaves 84 of
    // the height, and 90 no longer fits, so the vertical bar shows as well.
    bool horizontal = g.scrollBars[SB_HORZ] && across > width;
    bool vertical = g.scrollBars[SB_VERT] && down > height;
    // Each bar shown takes room from the other way.
    horizontal = g.scrollBars[SB_HORZ] && across > width - (vertical ? extent : 0);
    vertical = g.scrollBars[SB_VERT] && down > height - (horizontal ? extent : 0);
    return (bar == SB_HORZ ? horizontal : vertical) ? TRUE : FALSE;
}

// The flag is kept even without a view, so GetGridLines answers the same either way.
void CGridCtrl::SetGridLines(BOOL show) {
    m_grid->gridLines = show != FALSE;
    if (m_grid->view) {
        m_grid->view->setShowGrid(m_grid->gridLines);
    }
}

BOOL CGridCtrl::GetGridLines() const {
    return m_grid->gridLines ? TRUE : FALSE;
}
