#pragma once
// The report-window words: showing the output and legend bars, and the
// current mode's report window (its Print Manager and ending its printout).

// The index of the mode's report window in the output bar, -1 for none
// (the design environment and no mode).
int ModeOutputWindow(int mode);

// Shows the bar when hidden, hides it when shown.
void OutputShowCommand();
void LegendShowCommand();
void OutputManagerCommand();
void OutputSpoolCommand();
