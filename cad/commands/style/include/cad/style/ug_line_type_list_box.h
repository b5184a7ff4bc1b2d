#pragma once
// The drop list of the grid's line-type cell (`CUGLineTypeListBox`): the
// drawing's line types with a sample of each, then "ByLayer" and the symbol
// line, painted from its CAD window's drawing. It lives while it has the
// focus: a click or Enter takes the pick (asked of the grid with
// UGCT_DROPLISTSELECT), Escape or losing the focus closes it.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "platform/ui/controls.h"

class CUGCtrl;
class tCadView;

class CAD_EXPORT CUGLineTypeListBox : public CListBox {
public:
    CUGLineTypeListBox();
    ~CUGLineTypeListBox() override;

    // Ties the list to the cell it drops from (the combo's current drop
    // column and row, set to -1 once a pick is taken and to -2 when the list
    // closes without one), its grid, the cell type's id and the CAD window.
    void Link(int* col, long* row, CUGCtrl* grid, int cellTypeId, tCadView* window);
    // Adds the texts "%d" of 1 .. count + 2 (the line types, "ByLayer" and
    // the symbol line), selects value's position and starts painting.
    void Fill(int value);
    bool IsOpen() const { return m_open; }

    void DrawItem(DRAWITEMSTRUCT* item) override;
    void MeasureItem(MEASUREITEMSTRUCT* item) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnKillFocus(CWnd* newWnd) override;
    int OnMouseActivate(CWnd* desktopWnd, UINT hitTest, UINT message) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeatCount, UINT flags) override;
    UINT OnGetDlgCode() override;

private:
    void TakePick();

    bool m_ready = false;
    std::int32_t m_symbolIndex = 0;
    CUGCtrl* m_grid = nullptr;
    bool m_open = false;
    int* m_col = nullptr;
    long* m_row = nullptr;
    bool m_chosen = false;
    int m_cellTypeId = -1;
    tCadView* m_window = nullptr;
};
