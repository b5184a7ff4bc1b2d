/*
 * Lays out the two sheets of one grid and reacts to the user's edits in them. The column
 * descriptions in use sit in a single member, so a copy is held for each sheet and swapped in when
 * the shown sheet changes; a brief look at the other sheet switches only the sheet number and must
 * end with a restore. Changes that touch the drawing are passed to the owner, which may be null.
 * The RC calls count rows and columns from 1, while the Quick calls, the callbacks and the row
 * insertions count from 0.
 */
#include "templates/kerb_grid.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/messages.h"
#include "platform/grid/ug_cell.h"
#include "platform/grid/ug_cell_types.h"
#include "platform/ui/ui_defs.h"

namespace {

constexpr int kSheets = 2;
constexpr const char* kSheetNames[kSheets] = {"Geometry", "Quantities"};
constexpr const char* kFullSheet = "The sheet is full: delete its last row before inserting one";

// A cell's text as the file holds it: the comma separates the fields there.
bool HasComma(const char* text) {
    return text != nullptr && std::strchr(text, ',') != nullptr;
}

}  // namespace

// The comparison is exact: a different case or a stray blank gives -1, as does an empty cell.
int CKerbGrid::TypeOf(const std::string& text) {
    for (std::size_t n = 0; n < kTypeNames.size(); ++n)
        if (text == kTypeNames[n])
            return static_cast<int>(n);
    return -1;
}

void CKerbGrid::OnSetup() {
    CGridWindow::OnSetup();
    m_font = AddFont("Arial", -11, 400);
    SetDefFont(m_font);
    EnableMenu(TRUE);
}

void CKerbGrid::OnSheetSetup(int /*sheetNumber*/) {
    OnSetup();
}

void CKerbGrid::SetupSheets() {
    SetNumberSheets(kSheets);
    for (int s = 0; s < kSheets; ++s) {
        AddTab(kSheetNames[s], s);
        SetSheetNumber(s, FALSE);
        // The descriptions of the sheet before must not carry over. Each sheet starts from empty
        // ones and its finished set is stored at the end of the pass.
        m_columns = {};
        m_headingLines = 0;
        SetMaxCol(3);
        SetMaxRow(SheetRows(s));
        SetSH_Width(30);
        if (s == kGeometry) {
            SetColumn(kHor, GRIDCOL_NUMBER, 8, "Hor");
            SetMinMax(kHor, -9999, 9999, 3);
            SetColumn(kVer, GRIDCOL_NUMBER, 8, "Ver");
            SetMinMax(kVer, -9999, 9999, 3);
            SetColumn(kStop, GRIDCOL_NUMBER, 2, "Stop");
            SetMinMax(kStop, 0, 1, 0);
        } else {
            SetColumn(kType, GRIDCOL_TEXT, 10, "Type");
            for (const char* name : kTypeNames)
                SetColBuffer(kType, name);
            SetColBufferDone(kType);
            SetColumn(kFormula, GRIDCOL_TEXT, 20, "Formula");
            Column(kFormula)->limit = kFormulaLength;
            SetColumn(kDescription, GRIDCOL_TEXT, 30, "Description");
        }
        SetTH_Height(20);
        for (long row = 0; row < SheetRows(s); ++row)
            SetSpecialCell(s, row);
        RenumberRows();
        m_sheetColumns[static_cast<std::size_t>(s)] = m_columns;
    }
    SetTabWidth(200);
    AllowDeleteMenu(1);
    AllowCopyMenu(1);
    m_built = true;
    // After the loop the descriptions in use are those of the Quantities sheet. ShowSheet stores
    // them under the sheet noted as shown before it loads the new ones, so that sheet has to be
    // Quantities here; otherwise they would overwrite the Geometry set.
    m_shownSheet = kQuantities;
    ShowSheet(kGeometry);
}

void CKerbGrid::SetSpecialCell(int sheet, long row) {
    if (sheet == kGeometry) {
        QuickSetCellType(kStop - 1, row, UGCT_CHECKBOX);
        // Only an empty box gets its "0", so a box already ticked keeps its state when the cell is
        // set up again.
        const char* text = QuickGetText(kStop - 1, row);
        if (text == nullptr || *text == '\0')
            QuickSetText(kStop - 1, row, "0");
    } else {
        QuickSetCellType(kType - 1, row, UGCT_DROPLIST);
    }
}

void CKerbGrid::RenumberRows() {
    const long rows = GetNumberRows();
    // Column -1 is the side heading. Its numbers count from 1, and they have to be written again
    // after rows move.
    for (long row = 1; row <= rows; ++row)
        QuickSetText(-1, row - 1, std::to_string(row).c_str());
}

void CKerbGrid::ShowSheet(int sheet) {
    if (sheet < 0 || sheet >= kSheets)
        return;
    // Before the sheets are built there are no descriptions worth storing. Afterwards the outgoing
    // sheet's set is saved first, as the next step replaces it.
    if (m_built)
        m_sheetColumns[static_cast<std::size_t>(m_shownSheet)] = m_columns;
    m_columns = m_sheetColumns[static_cast<std::size_t>(sheet)];
    m_shownSheet = sheet;
    SetSheetNumber(sheet, TRUE);
}

void CKerbGrid::OnTabSelected(int ID) {
    // The open edit belongs to the sheet being left, so it is finished while that sheet and its
    // column descriptions are still in use.
    CommitEdit();
    ShowSheet(ID);
    if (ID == kQuantities)
        Redraw();
}

int CKerbGrid::RowType(long row) {
    // Reads the Quantities sheet whichever one is showing, then goes back to the shown sheet; the
    // column descriptions are not swapped.
    UseSheet(kQuantities);
    const int type = TypeOf(GetTextRC(row, kType));
    RestoreSheet();
    return type;
}

long CKerbGrid::StopRow() {
    UseSheet(kGeometry);
    long stop = 0;
    for (long row = 1; row <= kGeometryRows && stop == 0; ++row)
        if (GetIntRC(row, kStop) != 0)
            stop = row;
    RestoreSheet();
    return stop;
}

void CKerbGrid::ClearSheetRows(int sheet, long fromRow) {
    UseSheet(sheet);
    for (long row = fromRow; row <= SheetRows(sheet); ++row)
        for (int col = 1; col <= 3; ++col)
            SetTextRC(row, col, sheet == kGeometry && col == kStop ? "0" : "");
    RestoreSheet();
    RedrawAll();
}

void CKerbGrid::ClearSheet(int sheet) {
    ClearSheetRows(sheet, 1);
}

void CKerbGrid::Redraw() {
    if (m_owner != nullptr)
        m_owner->KerbGridRedraw();
}

void CKerbGrid::OnCellChange(int oldcol, int newcol, long oldrow, long newrow) {
    CGridWindow::OnCellChange(oldcol, newcol, oldrow, newrow);
    // Moving to another row redraws on either sheet. Within a row only leaving the Formula cell
    // does, since the text just typed may name another region.
    const bool leftFormula = m_shownSheet == kQuantities && oldcol == kFormula - 1 && newcol != oldcol;
    if (oldrow != newrow || leftFormula)
        Redraw();
}

void CKerbGrid::OnCharDown(UINT* vcKey, BOOL processed) {
    // Dropped before the base class sees it, so a comma typed in the grid cannot start an edit.
    // Commas that reach the edit box another way are removed when the edit finishes.
    if (vcKey != nullptr && *vcKey == ',')
        return;
    CGridWindow::OnCharDown(vcKey, processed);
}

void CKerbGrid::OnKeyDown(UINT* vcKey, BOOL processed) {
    CGridWindow::OnKeyDown(vcKey, processed);
    if (vcKey != nullptr && *vcKey == VK_F2 && m_editable)
        BeginEdit();
}

int CKerbGrid::OnEditFinish(int col, long row, CWnd* edit, LPCSTR string, BOOL cancelFlag) {
    if (cancelFlag)
        return TRUE;
    if (HasComma(string)) {
        // The edit stays open without the commas for the user to finish.
        std::string kept = string;
        std::erase(kept, ',');
        if (edit != nullptr)
            edit->SetWindowText(kept.c_str());
        return FALSE;
    }
    if (col == kHor - 1) {
        // The kit stores the text after this call; the drawing needs it now.
        QuickSetText(col, row, string != nullptr ? string : "");
        Redraw();
    }
    return TRUE;
}

int CKerbGrid::OnCellTypeNotify(long /*ID*/, int col, long row, long msg, LONG_PTR param) {
    // Ticking the box at index 4 while index 2 is ticked clears index 2, and StopRow then gives 5.
    // Unticking clears no other box and may leave the kerb without a stop, for which StopRow gives
    // 0.
    if (msg == UGCT_CHECKBOXSET && m_shownSheet == kGeometry && col == kStop - 1) {
        if (param != 0) {
            // A kerb has one back: the other boxes clear.
            for (long other = 0; other < kGeometryRows; ++other)
                if (other != row)
                    QuickSetText(kStop - 1, other, "0");
            QuickSetText(kStop - 1, row, "1");
            RedrawCol(kStop - 1);
        }
        SetModifiedFlag(true);
        Redraw();
    } else if (msg == UGCT_DROPLISTSELECT) {
        SetModifiedFlag(true);
    }
    return TRUE;
}

int CKerbGrid::OnMenuStart(int col, long row, int section) {
    if (!CGridWindow::OnMenuStart(col, row, section))
        return FALSE;
    if (m_shownSheet == kQuantities && section == UG_GRID && col == kFormula - 1) {
        const int type = TypeOf(GetTextRC(row + 1, kType));
        // Only Volume and Area rows are offered the two region commands. Linear rows measure no
        // edges, and a row without a known type has nothing to measure.
        if (type == 0 || type == 1) {
            AddMenuItem(kMenuDefineRegion, "Define Region");
            AddMenuItem(kMenuTestFormula, "Test Formula");
        }
    }
    return TRUE;
}

void CKerbGrid::OnMenuCommand(int col, long row, int section, int item) {
    if (section != UG_GRID && section != UG_SIDEHEADING)
        return;
    const long rows = GetNumberRows();
    switch (item) {
        case kMenuDelete:
            if (row < 0 || row >= rows)
                return;
            CommitEdit();
            // The sheet keeps its number of rows: one goes and an empty one is added at the end.
            // That new row has no Stop box or Type list until it is set up.
            DeleteRow(row);
            AppendRow();
            SetSpecialCell(m_shownSheet, rows - 1);
            RenumberRows();
            SetModifiedFlag(true);
            RedrawAll();
            Redraw();
            return;
        case kMenuInsert: {
            if (row < 0 || row >= rows)
                return;
            CommitEdit();
            // The last row would fall off the sheet: a point or a quantity line lost.
            bool lastUsed = false;
            for (int c = 1; c <= 3; ++c) {
                const std::string text = GetTextRC(rows, c);
                // An unticked Stop box always holds "0", so that alone does not make the row used;
                // otherwise no row could ever be inserted on the Geometry sheet.
                if (!text.empty() && !(m_shownSheet == kGeometry && c == kStop && text == "0"))
                    lastUsed = true;
            }
            if (lastUsed) {
                ErrorMessage(kFullSheet, ParentHandle());
                return;
            }
            InsertRow(row);
            // The insertion pushed the old last row to index rows, one past the former end. With
            // 98 rows it now stands at index 98, and deleting it restores the count.
            DeleteRow(rows);
            SetSpecialCell(m_shownSheet, row);
            RenumberRows();
            SetModifiedFlag(true);
            RedrawAll();
            Redraw();
            return;
        }
        case kMenuDefineRegion:
            // The menu counts rows from 0, the owner from 1.
            if (m_owner != nullptr)
                m_owner->KerbGridDefineRegion(row + 1);
            return;
        case kMenuTestFormula:
            if (m_owner != nullptr)
                m_owner->KerbGridTestFormula(row + 1);
            return;
        case kMenuCut:
        case kMenuPaste:
            // Cells changed by the menu are edits too: unmarked, a save
            // would pass them by.
            // An edit left open would write its old text over the cells
            // when it closes.
            CommitEdit();
            CGridWindow::OnMenuCommand(col, row, section, item);
            SetModifiedFlag(true);
            Redraw();
            return;
        default:
            CGridWindow::OnMenuCommand(col, row, section, item);
            return;
    }
}
