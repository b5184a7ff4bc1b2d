#pragma once
// The control network field book: set-ups, each followed by the stations
// observed from it (both faces of the horizontal and vertical circle and a
// distance); the one open book of the kind and its commands, bound to the
// command words SURVEYCONTROLNEW, LOAD, SAVE and LIST.

#include <vector>

#include "survey/fieldbooks/field_book.h"

// The open control network book: Window() its sheet, Loaded(), EscapeFlag().
CFieldBook& surveyControlBook();

void surveyNewControl();
void surveyLoadControl();
// Say nothing when no book is loaded.
void surveySaveControl();
void surveyListControl();
// Installed on the book's window; asks to save a modified book once.
void surveyControlCloseHook();

// One row as the reduction reads it; a value within 1e-12 of zero was not observed.
struct ControlObservation {
    // '{' a set-up, 'n' an observation; '\0' when column 1 is empty.
    char code = '\0';
    // Column 2, commas made blanks, trimmed, at most 16 characters.
    char name[17] = {};
    // Radians.
    double horizontalLeft = 0.0;
    double horizontalRight = 0.0;
    // Metres, as booked (slope).
    double distance = 0.0;
    // Zenith angles, radians.
    double verticalLeft = 0.0;
    double verticalRight = 0.0;
};

// Row r (from 1) of the open book into row; 0 when r lies outside the
// sheet's filled rows or the row is empty, else 1.
int surveyControlReadRow(ControlObservation& row, int r);

struct ControlSetups {
    // The set-up rows in book order, then the row the walk ended at, so that
    // a set-up's observations are the rows between its entry and the next.
    std::vector<int> rows;
    // The smallest and largest set-up row; INT_MAX and 0 without a set-up.
    int firstRow = 0;
    int lastRow = 0;
    int Count() const { return static_cast<int>(rows.size()) - 1; }
};

// The set-ups of the book, walked from row 1 through the row reader to the
// first row it does not give.
ControlSetups surveyControlFindSetups();
