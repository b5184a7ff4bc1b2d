/*
 * Divides a window into a fixed grid of panes, where each row and column is a track with an ideal,
 * a minimum and a current extent. CreateStatic sets up the grid and its window, and CreateView
 * then fills one cell at a time. RecalcLayout turns the ideals into current extents and moves the
 * panes, on a resize or when called. SetRowInfo and SetColumnInfo only record values, so a change
 * shows after the next RecalcLayout.
 */
#include "platform/ui/splitter_wnd.h"

#include <algorithm>

CSplitterWnd::CSplitterWnd() = default;
CSplitterWnd::~CSplitterWnd() = default;

BOOL CSplitterWnd::CreateStatic(CWnd* parent, int rows, int cols, DWORD style, UINT id) {
    // 16 is the most either way because IdFromRowCol sets 16 ids aside for each row. A splitter
    // that already has a window is refused.
    if (parent == nullptr || rows < 1 || cols < 1 || rows > 16 || cols > 16 || m_hWnd != nullptr) {
        return FALSE;
    }
    // The grid is filled before the window is made, so a resize during creation finds its tracks.
    m_rows.assign(static_cast<std::size_t>(rows), Track{});
    m_cols.assign(static_cast<std::size_t>(cols), Track{});
    m_panes.assign(static_cast<std::size_t>(rows * cols), nullptr);
    CRect rect;
    parent->GetClientRect(&rect);
    return CWnd::Create(nullptr, "", style | WS_CHILD, rect, parent, id);
}

BOOL CSplitterWnd::CreateView(int row, int col, CWnd* view, SIZE initialSize) {
    // The bounds are tested before the cell is looked up. A cell that already has a view is
    // refused.
    if (view == nullptr || row < 0 || col < 0 || row >= GetRowCount() || col >= GetColumnCount() ||
        m_panes[static_cast<std::size_t>(row * GetColumnCount() + col)] != nullptr) {
        return FALSE;
    }
    // The row and column take the size of the view created last in them: a later view in the same
    // row replaces the row's ideal height.
    m_rows[static_cast<std::size_t>(row)].ideal = initialSize.cy;
    m_cols[static_cast<std::size_t>(col)].ideal = initialSize.cx;
    if (!view->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, initialSize.cx, initialSize.cy), this,
                      static_cast<UINT>(IdFromRowCol(row, col)))) {
        return FALSE;
    }
    // Stored only after the window was made, so a cell whose view failed stays empty and can be
    // tried again.
    m_panes[static_cast<std::size_t>(row * GetColumnCount() + col)] = view;
    return TRUE;
}

// Null stands both for a place outside the grid and for a cell without a view.
CWnd* CSplitterWnd::GetPane(int row, int col) const {
    if (row < 0 || col < 0 || row >= GetRowCount() || col >= GetColumnCount()) {
        return nullptr;
    }
    return m_panes[static_cast<std::size_t>(row * GetColumnCount() + col)];
}

// Row 1, column 2 gives AFX_IDW_PANE_FIRST + 18. With at most 16 columns no two cells share an id.
int CSplitterWnd::IdFromRowCol(int row, int col) const {
    return static_cast<int>(AFX_IDW_PANE_FIRST) + row * 16 + col;
}

void CSplitterWnd::SetRowInfo(int row, int ideal, int minimum) {
    if (row >= 0 && row < GetRowCount()) {
        m_rows[static_cast<std::size_t>(row)].ideal = std::max(ideal, 0);
        m_rows[static_cast<std::size_t>(row)].minimum = std::max(minimum, 0);
    }
}

// Reports the extent the last layout gave, not the ideal; outside the grid both values are 0.
void CSplitterWnd::GetRowInfo(int row, int& current, int& minimum) const {
    current = minimum = 0;
    if (row >= 0 && row < GetRowCount()) {
        current = m_rows[static_cast<std::size_t>(row)].current;
        minimum = m_rows[static_cast<std::size_t>(row)].minimum;
    }
}

void CSplitterWnd::SetColumnInfo(int col, int ideal, int minimum) {
    if (col >= 0 && col < GetColumnCount()) {
        m_cols[static_cast<std::size_t>(col)].ideal = std::max(ideal, 0);
        m_cols[static_cast<std::size_t>(col)].minimum = std::max(minimum, 0);
    }
}

void CSplitterWnd::GetColumnInfo(int col, int& current, int& minimum) const {
    current = minimum = 0;
    if (col >= 0 && col < GetColumnCount()) {
        current = m_cols[static_cast<std::size_t>(col)].current;
        minimum = m_cols[static_cast<std::size_t>(col)].minimum;
    }
}

// Hands out the total in order, and the last track takes whatever is left, whatever its own ideal
// and minimum. With a total of 300 and ideals of 100 and 50, the first gets 100 and the second 200
// less the gap.
void CSplitterWnd::Lay(std::vector<Track>& tracks, int total) {
    int left = std::max(total, 0);
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        Track& t = tracks[i];
        if (i + 1 == tracks.size()) {
            t.current = left;
            break;
        }
        // A track below its minimum is folded away; the gap goes with it.
        t.current = t.ideal >= t.minimum ? std::min(t.ideal, left) : 0;
        left -= t.current;
        if (t.current > 0) {
            left = std::max(left - kGap, 0);
        }
    }
}

void CSplitterWnd::RecalcLayout() {
    if (m_hWnd == nullptr) {
        return;
    }
    CRect client;
    GetClientRect(&client);
    Lay(m_rows, client.Height());
    Lay(m_cols, client.Width());
    int y = 0;
    for (int r = 0; r < GetRowCount(); ++r) {
        const int h = m_rows[static_cast<std::size_t>(r)].current;
        int x = 0;
        for (int c = 0; c < GetColumnCount(); ++c) {
            const int w = m_cols[static_cast<std::size_t>(c)].current;
            if (CWnd* pane = GetPane(r, c)) {
                pane->MoveWindow(x, y, w, h, TRUE);
                // A pane in a folded row or column is hidden, and shown again once a layout gives
                // it room.
                pane->ShowWindow(w > 0 && h > 0 ? SW_SHOW : SW_HIDE);
            }
            // The gap follows the same rule as in Lay: none after a folded track or the last one.
            // If the two differed, the panes would no longer fill the client area exactly.
            x += w + (w > 0 && c + 1 < GetColumnCount() ? kGap : 0);
        }
        y += h + (h > 0 && r + 1 < GetRowCount() ? kGap : 0);
    }
}

// An empty cell or a place outside the grid leaves the active pane as it was.
void CSplitterWnd::SetActivePane(int row, int col) {
    if (CWnd* pane = GetPane(row, col)) {
        m_activeRow = row;
        m_activeCol = col;
        pane->SetFocus();
    }
}

// Reports the cell SetActivePane last recorded and does not ask which window has the focus.
CWnd* CSplitterWnd::GetActivePane(int* row, int* col) const {
    if (row != nullptr) {
        *row = m_activeRow;
    }
    if (col != nullptr) {
        *col = m_activeCol;
    }
    return GetPane(m_activeRow, m_activeCol);
}

void CSplitterWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    RecalcLayout();
}
