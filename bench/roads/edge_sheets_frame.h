#pragma once
// A spreadsheet frame of the single road's five edge sheets as the editor
// lays them out (names, rows, columns), made offscreen with nothing in it.

#include <cstdlib>

#include "edges/edge_sheet.h"
#include "spread/spread_frame.h"

inline CSpreadFrame* tSingleEdgeSheets(const char* title, int rows) {
    CSpreadFrame* frame = createSpreadFrame(title, "Tevan6", "Edge_Levels_Spreadsheet.htm");
    if (!frame)
        std::abort();
    frame->StartLongOp();
    frame->NumSheets(kEdgeSheetCount);
    for (int s = 1; s <= kEdgeSheetCount; ++s) {
        const EdgeSheetLayout& layout = edgeSheetLayout(s, false);
        frame->SheetName(s, layout.name);
        frame->Sheet(s, 0);
        frame->MaxRow(rows);
        frame->MaxCol(static_cast<int>(layout.columns.size()));
    }
    frame->Sheet(1, 0);
    frame->EndLongOp();
    return frame;
}
