#pragma once
// CNumericFormat: the cell format of number columns. A cell that holds a text
// shows its number with the cell's decimals ("%1.<d>lf"), or with six when it
// carries none; an empty cell stays empty. Every cell is accepted.

#include "platform/grid/ug_cell.h"

class CNumericFormat : public CUGCellFormat {
public:
    void ApplyDisplayFormat(CUGCell* cell) override;
    int ValidateCellInfo(CUGCell* cell) override;
};
