#pragma once
// The grid's line-type cell type (`CUGLineTypeCombo`, "CAD Line Type
// Combo"): a cell showing its line type's number and name over a sample of
// the pattern ("ByLayer" and the symbol line after the line types), with a
// button at its right edge that drops the list of line types below the cell.
// The grid's owner makes it with the CAD window and adds it with
// CUGCtrl::AddCellType; a pick reaches the owner's OnCellTypeNotify as
// UGCT_DROPLISTSELECT with the new text, and is written only when accepted.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/style/ug_line_type_list_box.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/grid/ug_cell_types.h"

class tCadView;

// A cell whose extended type bits carry this is drawn as a plain text cell
// unless it is the current cell.
inline constexpr long kLineTypeComboPlainUnlessCurrent = 0x200;

class CAD_EXPORT CUGLineTypeCombo : public CUGCellType {
public:
    explicit CUGLineTypeCombo(tCadView* window);
    ~CUGLineTypeCombo() override;

    LPCSTR GetName() override;
    const UGID* GetUGID() override;
    BOOL GetEditArea(RECT* rect) override;
    BOOL OnLClicked(int col, long row, int updn, RECT* rect, POINT* point) override;
    BOOL OnDClicked(int col, long row, RECT* rect, POINT* point) override;
    BOOL OnMouseMove(int col, long row, POINT* point, UINT flags) override;
    void OnKillFocus(int col, long row, CUGCell* cell) override;
    BOOL OnKeyDown(int col, long row, UINT* vcKey) override;
    BOOL OnCharDown(int col, long row, UINT* vcKey) override;
    void OnDraw(CDC* dc, RECT* rect, int col, long row, CUGCell* cell, int selected, int current) override;

    // Opens the list below the grid's current cell: 1 when it is open already, else 0.
    int StartDropList();
    // The value of the cell drawn or dropped last: a line type 1 .. count,
    // count + 1 for "ByLayer", count + 2 for the symbol line.
    int GetPen() const { return m_value; }
    void SetPen(int value) { m_value = value; }

    // The drop list (its window exists while it is open); for tests and owners.
    CUGLineTypeListBox& DropList() { return m_list; }
    int GetDropCol() const { return m_dropCol; }
    long GetDropRow() const { return m_dropRow; }

private:
    bool InButton(const RECT& cell, const POINT& point) const;

    std::int32_t m_buttonWidth;
    bool m_buttonPressed = false;
    int m_dropCol = -1;  // -1 none, -2 the list just closed without a pick
    long m_dropRow = -1;
    std::int32_t m_value = 1;
    RECT m_buttonRect{};
    std::int32_t m_symbolIndex = 0;
    CPen m_facePen;
    CBrush m_faceBrush;
    CUGLineTypeListBox m_list;
    tCadView* m_window;
};
