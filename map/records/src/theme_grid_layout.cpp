// The browser's geometry and paging: the grid fitted to whole rows beside
// the record scroll bar, and the scroll bar's moves turned into pages.

#include <algorithm>
#include <cstdio>

#include "map/database/recordset_generic.h"
#include "map/records/theme_grid_dlg.h"
#include "platform/ui/ui_defs.h"

// Fits the grid to whole rows when the window is sized and turns scroll bar moves into a new first
// record. OnSize works out a row count, LayoutGrid may lower it, and the page is refilled only if
// the first record or the row count differs from what FillGrid last noted. m_rowCount includes the
// header row in all these sums.
void CThemeGridDlg::OnSize(UINT type, int cx, int cy) {
    CDialogEx::OnSize(type, cx, cy);
    if (!IsIconic() && m_grid.m_hWnd != nullptr) {
        CRect rect = GridRect();
        rect.right = cx - kSizingMargin;
        rect.bottom = cy - kSizingMargin;
        // Whole rows only: a height of 205 with rows of 20 gives 10.
        int rows = rect.Height() / m_rowHeight;
        if (m_recordSet && m_recordSet->IsOpen())
            rows = std::min<long>(rows, m_recordSet->GetRecordCount() + 1L);
        // The least is the header and one record; with a horizontal scroll bar it is three, so
        // that LayoutGrid can give one row up to the bar and still keep two.
        m_rowCount = std::max(rows, m_grid.IsScrollBarShown(SB_HORZ) ? 3 : 2);
        LayoutGrid(rect);
    }
    CRect client;
    GetClientRect(&client);
    LayOutBars(client);
    // A size that keeps the page's records and rows keeps the page.
    if (m_recordSet && (m_firstShownRecord != m_filledFirst || m_rowCount != m_filledRows))
        FillGrid();
}

void CThemeGridDlg::LayoutGrid(CRect rect) {
    rect.bottom = rect.top + m_rowCount * m_rowHeight + 2;
    // Taken before the passes below shorten the grid, so the record scroll bar keeps the full
    // height even when a row is given up.
    int barBottom = rect.bottom - 1;
    m_grid.MoveWindow(&rect);
    // The second pass runs only if the first one shows a horizontal scroll bar and at least three
    // rows: 10 rows then become 9 and are laid out again.
    for (int pass = 0; pass < 2; ++pass) {
        m_grid.SetRowCount(m_rowCount);
        for (int row = 0; row < m_rowCount; ++row)
            m_grid.SetRowHeight(row, m_rowHeight);
        m_grid.EnableScrollBars(SB_VERT, FALSE);
        rect.bottom -= 1;
        m_grid.MoveWindow(&rect);
        // The horizontal scroll bar takes a row's room.
        if (pass > 0 || !m_grid.IsScrollBarShown(SB_HORZ) || m_rowCount < 3)
            break;
        --m_rowCount;
        rect.bottom -= 1;
    }
    if (m_recordScrollBar.m_hWnd != nullptr) {
        CRect bar;
        m_recordScrollBar.GetWindowRect(&bar);
        ScreenToClient(&bar);
        CRect client;
        GetClientRect(&client);
        const int width = bar.Width();
        bar.bottom = barBottom;
        bar.right = client.right - 6;
        bar.left = bar.right - width;
        m_recordScrollBar.MoveWindow(&bar);
    }
    UpdateScrollBar();
}

void CThemeGridDlg::UpdateScrollBar() {
    if (m_recordScrollBar.m_hWnd == nullptr)
        return;
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 1;
    // One more than the records, as the page size counts the header too. With 100 records and 11
    // rows the range ends at 101, and the thumb stops at 101 - 11 + 1 = 91, where records 91 to
    // 100 show.
    info.nMax = m_recordSet && m_recordSet->IsOpen() ? static_cast<int>(m_recordSet->GetRecordCount()) + 1 : 3;
    info.nPage = static_cast<UINT>(std::max(m_rowCount, 0));
    info.nPos = m_firstShownRecord;
    m_recordScrollBar.SetScrollInfo(&info, TRUE);
}

void CThemeGridDlg::OnVScroll(UINT sbCode, UINT /*pos*/, CScrollBar* /*scrollBar*/) {
    if (!m_recordSet || !m_recordSet->IsOpen())
        return;
    // The same limit as the scroll bar's own: 100 - 11 + 2 = 91. A table shorter than the page
    // gives 1.
    const int lastFirst = std::max(static_cast<int>(m_recordSet->GetRecordCount()) - m_rowCount + 2, 1);
    const int step = std::max(m_rowCount - 1, 1);
    SCROLLINFO info;
    // The message's own position has only 16 bits, so the thumb is read from nTrackPos, which
    // holds large record numbers.
    m_recordScrollBar.GetScrollInfo(&info, SIF_ALL);
    switch (sbCode) {
        case SB_LINEUP:
            m_firstShownRecord = std::max(m_firstShownRecord - 1, 1);
            m_dragging = false;
            break;
        case SB_LINEDOWN:
            m_firstShownRecord = std::min(m_firstShownRecord + 1, lastFirst);
            m_dragging = false;
            break;
        case SB_PAGEUP:
            m_firstShownRecord = std::max(m_firstShownRecord - step, 1);
            m_dragging = false;
            break;
        case SB_PAGEDOWN:
            m_firstShownRecord = std::min(m_firstShownRecord + step, lastFirst);
            m_dragging = false;
            break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: {
            // Only the text and the bar follow the thumb: the page is read
            // once, when the drag ends.
            char text[64];
            std::snprintf(text, sizeof text, "Scrolling record %d", info.nTrackPos);
            m_statusText = text;
            if (StatusBarMade())
                StatusBar().SetPaneText(0, text);
            m_dragging = true;
            m_trackPosition = info.nTrackPos;
            m_firstShownRecord = std::clamp(info.nTrackPos, 1, lastFirst);
            UpdateScrollBar();
            return;
        }
        // This code follows line and page moves too; those have filled their page and cleared
        // m_dragging, so only a drag goes on to read one.
        case SB_ENDSCROLL:
            if (!m_dragging)
                return;
            m_firstShownRecord = std::clamp(m_trackPosition, 1, lastFirst);
            m_dragging = false;
            break;
        default:
            break;
    }
    UpdateScrollBar();
    FillGrid();
}
