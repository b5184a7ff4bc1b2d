#pragma once
// One row of the traverse field book as the reductions read it: the sheet's
// columns turned into numbers, angles in radians. A value within 1e-12 of
// zero was not observed.

struct TraverseRow {
    // The record letter of column 1; '\0' when the cell is empty.
    char code = '\0';
    double distance = 0.0;
    double height = 0.0;
    double horizontalLeft = 0.0;
    double horizontalRight = 0.0;
    double verticalLeft = 0.0;
    double verticalRight = 0.0;
    // Column 2, commas made blanks, trimmed, at most 16 characters.
    char name[17] = {};
};

// Row r (from 1) of the open traverse book into row; 0 when r is outside the
// sheet's filled rows or the row is empty, else 1.
int surveyTraverseReadRow(TraverseRow& row, int r);
