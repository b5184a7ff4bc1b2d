#pragma once
// The double polar: the command the main program's command table binds and
// the runners of its two dialogs.

// "Double Polar" over the main frame until Close; 0 (each Process does the work).
int surveyDoublePolarCalcDialog();
// "Orientation from <station>" for the station named at (y, x): 1 on OK
// with its correction (radians) in correction, else 0 with correction 0.
int surveyDPolarOrientDialog(const char* station, double y, double x, double& correction);

// SURVEYCALCDOUBLEPOLAR: new points by double polars from pairs of
// stations, stored, drawn and listed.
void surveyDoublePolar();
