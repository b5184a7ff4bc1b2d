#pragma once
// One row of the tacheometry field book as the reduction reads it: the
// sheet's columns turned into numbers, angles in radians. A value within
// 1e-12 of zero was not observed.

struct TacheObservation {
    // The record letter of column 1 ("{%etp"); '\0' when the cell is empty.
    char code = '\0';
    // Column 2, commas made blanks, trimmed, at most 16 characters.
    char name[17] = {};
    // Column 3, the observed direction.
    double horizontal = 0.0;
    // Column 4, a zenith angle: 90 degrees is level on face left.
    double vertical = 0.0;
    // Column 5, metres: slope, stadia or horizontal by the letter.
    double distance = 0.0;
    // Column 6, metres: the instrument height on a set-up, else the target's.
    double height = 0.0;
};

// Row r (from 1) of the open tacheometry book into row; 0 when r is outside
// the sheet's filled rows or the row is empty, else 1.
int surveyTacheReadRow(TacheObservation& row, int r);
