#pragma once
// The traverse field book: the one open book of the kind and its commands,
// bound to the command words SURVEYTRAVERSENEW, LOAD, SAVE and LIST.

#include <vector>

#include "survey/fieldbooks/field_book.h"

// The open traverse book: Window() its sheet, Loaded(), EscapeFlag().
CFieldBook& surveyTraverseBook();

void surveyNewTraverse();
void surveyLoadTraverse();
void surveySaveTraverse();
void surveyListTraverse();
// Installed on the book's window; asks to save a modified book once.
void surveyTraverseCloseHook();

// An angle as the sheet, the file and the listing show it: DDD.MMSS to whole
// seconds, a full turn kept as 360 so that a reading never becomes the 0 of
// one not observed.
double surveyTraverseSheetDms(double radians);

// The most set-ups one traverse holds.
inline constexpr int kTraverseMaxSetups = 199;

struct TraverseSetups {
    // The set-up rows in book order, then the first row past the book.
    std::vector<int> rows;
    // The smallest and largest set-up row; INT_MAX and 0 without a set-up.
    int firstRow = 0;
    int lastRow = 0;
    bool outsideOrientation = false;  // a "%" row
    bool network = false;             // an "n" row
    // The row that ended the walk (the book's rows run to it, not
    // included); below it the sheet may still hold rows that are read no further.
    int endRow = 1;
    int Count() const { return static_cast<int>(rows.size()) - 1; }
};

// The set-ups of the book, walked from row 1 through the row reader to the
// first row it does not give.
TraverseSetups surveyTraverseFindSetups();
// "No set-up in fieldbook", fewer than two or more than the limit said, and
// false; true when the book's set-ups can be listed and reduced.
bool surveyTraverseSetupsUsable(const TraverseSetups& setups);
