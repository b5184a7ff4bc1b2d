#pragma once
// One row of the error-figure field book as its commands read it: the
// direction in radians, the distance in metres.

struct ErrorFigureRow {
    // The record letter of column 1; '\0' when the cell is empty.
    char code = '\0';
    // Columns 2 and 3, commas made blanks, trimmed, at most 16 characters.
    char base[17] = {};
    char target[17] = {};
    // "%": the direction, radians; "*": the distance, metres; else 0.
    double value = 0.0;
};

// Row r (from 1) of the open error-figure book into row; 0 when r is outside
// the sheet's filled rows or the row is empty, else 1.
int surveyErrorFigureReadRow(ErrorFigureRow& row, int r);
