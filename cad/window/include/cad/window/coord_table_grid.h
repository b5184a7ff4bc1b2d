#pragma once
// CCoordTableGrid: the editable grid of the coordinate table dialog, on the
// platform's CGridCtrl. Its right-button menu deletes and inserts rows,
// removes, inserts and renames columns and pastes the clipboard, each only
// while its permission is set; a paste grows the grid to hold what it brings.

#include <cstdint>
#include <memory>
#include <string>

#include "cad/base/cad_export.h"
#include "platform/grid/grid_ctrl.h"

class CAD_EXPORT CCoordTableGrid : public CGridCtrl {
public:
    // Menu commands.
    static constexpr UINT kDeleteRow = 11000, kInsertRow = 11001, kRemoveColumn = 11005,
                          kInsertColumn = 11006, kRenameColumn = 11007, kCut = 11010, kCopy = 11011,
                          kPaste = 11012;
    // Cell formats of appended and inserted cells.
    static constexpr UINT kCellFormat = 16, kHeadingFormat = 17;

    CCoordTableGrid();

    // The paste of text at the focus cell (or the first data cell), growing
    // the grid; separator ',' or tab, whichever the text shows first.
    virtual void PasteText(const std::string& text);
    // The clipboard's text pasted.
    virtual void PasteFromClipboard();
    void OnEndEditCell(int row, int col, std::string text) override;
    std::unique_ptr<CWnd> CreateInPlaceEditControl(const CRect& rect, DWORD style, UINT id, int row, int col,
                                                   const std::string& initText, UINT firstChar) override;

    // A row / column appended at the end; its index.
    int AddRow();
    int AddColumn();

    // The commands of the menu, on the clicked cell.
    void DeleteClickedRow();
    void InsertRowAtClick();
    void RemoveClickedColumn();
    void InsertColumnAtClick();
    void RenameClickedColumn();
    void Cut();

    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeatCount, UINT flags) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    std::uint8_t m_allowInsertColumn = 1;
    std::uint8_t m_allowRemoveColumn = 1;
    std::uint8_t m_allowRenameColumn = 1;
    std::uint8_t m_allowInsertRow = 1;
    std::uint8_t m_allowDeleteRow = 1;
    std::uint8_t m_allowPaste = 1;
    int m_modified = 0;
    int m_clickedRow = 0;
    int m_clickedCol = 0;

private:
    bool RunCommand(UINT command);
    void Notify(UINT code, int row, int col);
    void SizeColumnsToContents();
};
