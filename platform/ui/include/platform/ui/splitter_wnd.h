#pragma once
// CSplitterWnd: a static splitter, a grid of panes fixed at creation. Each
// row and column but the last takes its ideal size (none when that is below
// its minimum); the last takes what is left. The panes are the caller's
// windows, made children of the splitter with the ids of their places.

#include <vector>

#include "platform/ui/wnd.h"

class CSplitterWnd : public CWnd {
public:
    CSplitterWnd();
    ~CSplitterWnd() override;

    // A child of parent filling nothing yet (the owner sizes it); rows and
    // columns from 1 to 16.
    BOOL CreateStatic(CWnd* parent, int rows, int cols, DWORD style = WS_CHILD | WS_VISIBLE,
                      UINT id = AFX_IDW_PANE_FIRST);
    // Makes view's window (view is the caller's) the pane at (row, col), with
    // that row's and column's ideal sizes from initialSize.
    BOOL CreateView(int row, int col, CWnd* view, SIZE initialSize);
    CWnd* GetPane(int row, int col) const;
    int IdFromRowCol(int row, int col) const;
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    int GetColumnCount() const { return static_cast<int>(m_cols.size()); }

    void SetRowInfo(int row, int ideal, int minimum);
    // The row's size as last laid out, and its minimum.
    void GetRowInfo(int row, int& current, int& minimum) const;
    void SetColumnInfo(int col, int ideal, int minimum);
    void GetColumnInfo(int col, int& current, int& minimum) const;
    // Places the panes after a change of sizes.
    virtual void RecalcLayout();

    void SetActivePane(int row, int col);
    CWnd* GetActivePane(int* row = nullptr, int* col = nullptr) const;

    void OnSize(UINT type, int cx, int cy) override;

    // The pixels between two rows or two columns.
    static constexpr int kGap = 6;

private:
    struct Track {
        int ideal = 0;
        int minimum = 0;
        int current = 0;
    };
    static void Lay(std::vector<Track>& tracks, int total);

    std::vector<Track> m_rows;
    std::vector<Track> m_cols;
    std::vector<CWnd*> m_panes;
    int m_activeRow = -1;
    int m_activeCol = -1;
};
