// The looks of single cells: text colour, font, image and the read-only mark.

#include <QApplication>
#include <QFontInfo>
#include <cstring>

#include "gdi_private.h"
#include "grid_ctrl_impl.h"
#include "platform/gdi/dc.h"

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

COLORREF CGridCtrl::GetItemFgColour(int row, int col) const {
    const tvgridctrl::Cell* cell = m_grid->cells.Find(row, col);
    return cell != nullptr && cell->hasFgColour ? cell->fgColour : GetSysColor(COLOR_WINDOWTEXT);
}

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

LOGFONT CGridCtrl::GetItemFont(int row, int col) const {
    const tvgridctrl::Cell* cell = m_grid->cells.Find(row, col);
    if (cell != nullptr && cell->font) {
        return cell->font->description;
    }
    const QFont font = m_grid->view ? m_grid->view->font() : QApplication::font();
    LOGFONT description;
    description.lfHeight = -QFontInfo(font).pixelSize();
    description.lfWeight = font.bold() ? FW_BOLD : FW_NORMAL;
    description.lfItalic = font.italic() ? 1 : 0;
    std::strncpy(description.lfFaceName, font.family().toUtf8().constData(), LF_FACESIZE - 1);
    return description;
}

void CGridCtrl::SetImageList(CImageList* images) {
    m_grid->images = images;
    Refresh();
}

CImageList* CGridCtrl::GetImageList() const {
    return m_grid->images;
}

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

void CGridCtrl::SetGridLines(BOOL show) {
    m_grid->gridLines = show != FALSE;
    if (m_grid->view) {
        m_grid->view->setShowGrid(m_grid->gridLines);
    }
}

BOOL CGridCtrl::GetGridLines() const {
    return m_grid->gridLines ? TRUE : FALSE;
}
