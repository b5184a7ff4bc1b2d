#pragma once
// The kerb editor's grid: the outline's increments on the Geometry sheet
// (Hor, Ver and the one Stop box marking the back of the kerb) and the
// quantity lines on the Quantities sheet (Type, Formula, Description).

#include <array>
#include <string>

#include "core/grid_window.h"

class CKerbGrid;

// What the grid asks of the window it sits in.
class KerbGridOwner {
public:
    virtual ~KerbGridOwner() = default;
    virtual void KerbGridRedraw() = 0;
    // The formula cell's row (from 1) on the Quantities sheet.
    virtual void KerbGridDefineRegion(long row) = 0;
    virtual void KerbGridTestFormula(long row) = 0;
};

class CKerbGrid : public CGridWindow {
public:
    static constexpr int kGeometry = 0, kQuantities = 1;
    static constexpr long kGeometryRows = 98, kQuantityRows = 99;
    // Columns, 1-based.
    static constexpr int kHor = 1, kVer = 2, kStop = 3;
    static constexpr int kType = 1, kFormula = 2, kDescription = 3;
    // Context menu commands of their own.
    static constexpr int kMenuDefineRegion = 1100, kMenuTestFormula = 1101;
    // A formula may run past the column's width: a region of many edges.
    static constexpr int kFormulaLength = 200;
    // The Type cell's names by quantity type (0 volume, 1 area, 2 linear).
    static constexpr std::array<const char*, 3> kTypeNames = {"Volume", "Area", "Linear"};

    explicit CKerbGrid(KerbGridOwner* owner = nullptr) : m_owner(owner) {}

    // Builds both sheets; the Geometry sheet is left showing.
    void SetupSheets();
    void ShowSheet(int sheet);
    int Sheet() const { return m_shownSheet; }
    // Sheet changes that leave the shown sheet and its column checks alone,
    // for reading or writing the other sheet.
    void UseSheet(int sheet) { SetSheetNumber(sheet, FALSE); }
    void RestoreSheet() { SetSheetNumber(m_shownSheet, FALSE); }
    long SheetRows(int sheet) const { return sheet == kGeometry ? kGeometryRows : kQuantityRows; }

    // The type number of a Type text; -1 for none of the three.
    static int TypeOf(const std::string& text);
    // The quantity type of the row on the Quantities sheet.
    int RowType(long row);
    // The first row with Stop set on the Geometry sheet; 0 when none.
    long StopRow();
    // Empties every cell of the sheet, its special cells kept.
    void ClearSheet(int sheet);
    void ClearSheetRows(int sheet, long fromRow);

    void OnSetup() override;
    void OnSheetSetup(int sheetNumber) override;
    void OnTabSelected(int ID) override;
    void OnCellChange(int oldcol, int newcol, long oldrow, long newrow) override;
    void OnCharDown(UINT* vcKey, BOOL processed) override;
    void OnKeyDown(UINT* vcKey, BOOL processed) override;
    int OnEditFinish(int col, long row, CWnd* edit, LPCSTR string, BOOL cancelFlag) override;
    int OnCellTypeNotify(long ID, int col, long row, long msg, LONG_PTR param) override;
    int OnMenuStart(int col, long row, int section) override;
    void OnMenuCommand(int col, long row, int section, int item) override;

private:
    // The sheet's special cell (Stop box or Type list) on the 0-based row.
    void SetSpecialCell(int sheet, long row);
    void RenumberRows();
    void Redraw();

    KerbGridOwner* m_owner;
    std::array<decltype(m_columns), 2> m_sheetColumns{};
    int m_shownSheet = kGeometry;
    bool m_built = false;
    int m_font = -1;
};
