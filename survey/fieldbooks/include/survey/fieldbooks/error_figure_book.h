#pragma once
// The error-figure field book: the observations that fix one station, the
// station to fix of its first row, from known stations. The one open book of
// the kind and its commands, bound to the command words SURVEYERRORNEW,
// LOAD, SAVE and LIST; and the state of the graphical error figure drawn
// from it, which the book's window ends when it closes.

#include "survey/fieldbooks/field_book.h"

// The open error-figure book: Window() its sheet, Loaded(), EscapeFlag().
CFieldBook& surveyErrorFigureBook();

void surveyNewErrorFigure();
void surveyLoadErrorFigure();
void surveySaveErrorFigure();
void surveyListErrorFigure();
// Installed on the book's window: a running figure ended as cancelled, then
// the offer to save a modified book, once.
void surveyErrorFigureCloseHook();

// The graphical error figure while it is shown and waits for a pick.
struct ErrorFigureState {
    bool active = false;
    // The book's rows the figure was collected from, the first included.
    int rowsUsed = 0;
    // The largest offset of the provisional position from an observation's
    // line, metres; then the half-side of the view it is drawn in.
    double spread = 0.0;
    // Half the cross at the provisional position, the arrowheads' unit.
    double tick = 0.0;
    double scaleLength = 0.0;
    double pickedY = 0.0;
    double pickedX = 0.0;
    // A point was picked since the figure's function started.
    bool picked = false;
    bool done = false;
    bool cancelled = false;
};

// Emptied with the book's settings by every New and Load.
ErrorFigureState& errorFigureState();
