/*
 * Builds the sheet's right-click menu and carries out the command picked from it. OnMenuStart
 * refills the menu to suit the section clicked and returns FALSE where none is wanted;
 * OnMenuCommand later gets the picked item with the cell's position. Commands that change cells
 * redraw the view and mark the sheet modified, while copying and writing a file leave the mark
 * alone.
 */
#include "spread_view.h"

int CSpreadView::OnMenuStart(int col, long /*row*/, int section) {
    if (section != UG_GRID && section != UG_SIDEHEADING) {
        return FALSE;
    }
    const bool grid = section == UG_GRID;
    EmptyMenu();
    if (grid) {
        AddMenuItem(static_cast<int>(ID_EDIT_CUT), "Cu&t");
        AddMenuItem(static_cast<int>(ID_EDIT_COPY), "&Copy");
        AddMenuItem(static_cast<int>(ID_EDIT_PASTE), "&Paste");
        AddMenuItem(0, nullptr);
    }
    AddMenuItem(kSpreadInsertRows, "&Insert Rows");
    AddMenuItem(kSpreadDeleteRows, "&Delete Rows");
    if (grid) {
        AddMenuItem(0, nullptr);
        AddMenuItem(kSpreadReadCsv, "&Read CSV File");
        AddMenuItem(kSpreadWriteCsv, "&Write CSV File");
        // A negative m_kerbSheet turns the entry off. The setting counts from one and
        // GetSheetNumber from zero, so 4 offers it from sheet index 3 on.
        if (m_kerbSheet >= 0 && GetSheetNumber() >= m_kerbSheet - 1 && col != 0) {
            AddMenuItem(0, nullptr);
            AddMenuItem(kSpreadKerbSelector, "&Kerb Selector");
        }
    }
    return TRUE;
}

void CSpreadView::OnMenuCommand(int col, long row, int section, int item) {
    if (section != UG_GRID && section != UG_SIDEHEADING) {
        return;
    }
    long first = 0;
    long count = 0;
    switch (item) {
        case static_cast<int>(ID_EDIT_COPY):
            CopySelected();
            break;
        case static_cast<int>(ID_EDIT_CUT):
            CutSelected();
            RedrawAll();
            MarkModified(TRUE);
            break;
        case static_cast<int>(ID_EDIT_PASTE):
            Paste();
            RedrawAll();
            MarkModified(TRUE);
            break;
        case kSpreadInsertRows:
        case kSpreadDeleteRows:
            if (!SelectedRowSpan(first, count)) {
                break;
            }
            if (item == kSpreadInsertRows) {
                InsertBlankRows(first, count);
            } else {
                DeleteRowsAt(first, count);
            }
            // Rows above the span keep their places, so numbering can start at its first row.
            NumberSideHeadings(first);
            RedrawAll();
            MarkModified(TRUE);
            break;
        case kSpreadReadCsv:
            ReadCSVFile();
            break;
        case kSpreadWriteCsv:
            WriteCSVFile();
            break;
        case kSpreadKerbSelector:
            if (m_kerbCallback != nullptr) {
                // The callback counts from one: cell column 2, row 3 arrives as (4, 3).
                m_kerbCallback(static_cast<int>(row) + 1, col + 1);
            }
            break;
        default:
            break;
    }
}
