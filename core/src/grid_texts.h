#pragma once
// Texts of a grid's current sheet as a whole, for the grids' clearing and
// their CSV files.

class CUGCtrl;

// Empties every cell's text, keeping the cells' other properties.
void gridEmptyTexts(CUGCtrl& grid);
// The 0-based last row and column that hold a text; -1 and -1 when none does.
void gridTextExtent(const CUGCtrl& grid, long* lastRow, int* lastCol);
