#include "grid_texts.h"

#include "platform/grid/ug_ctrl.h"

void gridEmptyTexts(CUGCtrl& grid) {
    const int cols = grid.GetNumberCols();
    const long rows = grid.GetNumberRows();
    for (int col = 0; col < cols; ++col) {
        for (long row = 0; row < rows; ++row) {
            const char* text = grid.QuickGetText(col, row);
            if (text != nullptr && *text != '\0')
                grid.QuickSetText(col, row, "");
        }
    }
}

void gridTextExtent(const CUGCtrl& grid, long* lastRow, int* lastCol) {
    *lastRow = -1;
    *lastCol = -1;
    const int cols = grid.GetNumberCols();
    const long rows = grid.GetNumberRows();
    for (int col = 0; col < cols; ++col) {
        for (long row = rows - 1; row >= 0; --row) {
            const char* text = grid.QuickGetText(col, row);
            if (text != nullptr && *text != '\0') {
                *lastCol = col;
                if (row > *lastRow)
                    *lastRow = row;
                break;
            }
        }
    }
}
