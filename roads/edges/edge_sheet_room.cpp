/*
 * Measures room from the last filled row, so empty rows above it count as used.
 */
#include "edges/edge_sheet_room.h"

#include <cstdio>

#include "core/messages.h"
#include "spread/spread_frame.h"

bool EdgeSheetHasRoom(CSpreadFrame& sheet, int added) {
    const int needed = sheet.LastFilledRow() + added;
    // With 100 rows and row 98 the last filled, adding 2 passes; adding 3 reports 101.
    if (added <= 0 || needed <= sheet.MaxRow())
        return true;
    EdgeTellCapacity(needed, sheet.MaxRow());
    return false;
}

// LoadSheet passes the file's row count here.
void EdgeTellCapacity(int count, int capacity) {
    char message[300];
    std::snprintf(message, sizeof message,
                  "The maximum number of Edge control points = %d, exceeds the maximum of %d\n"
                  "Please increase this value under [Vazuv] [Spreadsheets] in the Option Settings",
                  count, capacity);
    ErrorMessage(message);
}
