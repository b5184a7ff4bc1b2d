/*
 * Inserts and deletes blocks of rows without changing the sheet's row count, and turns a selection
 * into a row span. Rows and columns count from zero here.
 */
#include <algorithm>

#include "spread_view.h"

void CSpreadView::InsertBlankRows(long firstRow, long count) {
    const long rows = GetNumberRows();
    const int cols = GetNumberCols();
    // Rows inserted beyond the rows left would only be cut off again.
    count = std::min(count, rows - firstRow);
    if (firstRow < 0 || count <= 0) {
        return;
    }
    for (long i = 0; i < count; ++i) {
        InsertRow(firstRow);
        for (int col = 0; col < cols; ++col) {
            CUGCell below;
            // The row pushed down now stands at firstRow + 1; the new row takes its cell types and
            // drop lists, not its text.
            if (GetCell(col, firstRow + 1, &below) != UG_SUCCESS) {
                continue;
            }
            QuickSetCellType(col, firstRow, below.GetCellType());
            if (below.GetCellType() == UGCT_DROPLIST) {
                QuickSetLabelText(col, firstRow, below.GetLabelText());
            }
        }
    }
    SetNumberRows(rows, FALSE);
}

void CSpreadView::DeleteRowsAt(long firstRow, long count) {
    const long rows = GetNumberRows();
    count = std::min(count, rows - firstRow);
    if (firstRow < 0 || count <= 0) {
        return;
    }
    for (long i = 0; i < count; ++i) {
        // Appending first keeps the count level while rows are removed: each pass adds a blank row
        // at the end.
        AppendRow();
        DeleteRow(firstRow);
    }
    SetNumberRows(rows, FALSE);
}

bool CSpreadView::SelectedRowSpan(long& first, long& count) {
    int col = 0;
    long row = 0;
    if (EnumFirstSelected(&col, &row) != UG_SUCCESS) {
        return false;
    }
    first = row;
    long last = row;
    while (EnumNextSelected(&col, &row) == UG_SUCCESS) {
        last = row;
    }
    // Cells can be enumerated upwards: rows 4 then 3 give first 3, count 2.
    if (last < first) {
        std::swap(first, last);
    }
    count = last - first + 1;
    return true;
}
