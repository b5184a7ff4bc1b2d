#pragma once
// What the horizontal commands share besides the module values of the
// shell: the current alignment and how its data stands.

class CHorAlignment;

struct HorizontalState {
    CHorAlignment* current = nullptr;
    // The current alignment's spreadsheet is open.
    int canEdit = 0;
    // The PI data is taken from the spreadsheet.
    int fromSheet = 0;
    // The stored alignment has been read, or the spreadsheet filled.
    int loaded = 0;
    int operation = 0;
    int escape = 0;
    int piCount = 0;
    int currentPI = 0;
    int insertState = 0;
    // Rows the design file gave.
    int rowsRead = 0;
    // The current alignment belongs to a running chainage query.
    int temporary = 0;
};

HorizontalState& horState();
