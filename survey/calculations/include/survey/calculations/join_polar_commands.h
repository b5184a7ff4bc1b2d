#pragma once
// The join and polar calculations: the commands the main program's command
// table binds and the runners of their dialogs. Each command needs an open
// point database and lists under its title; each runner shows its dialog
// over the main frame until Close and answers 0 (the dialog does its work
// on every Process).

int surveyJoinCalcDialog();
int surveyPolarCalcDialog();

// SURVEYCALCJOIN: joins between stations, listed.
void surveyJoin();
// SURVEYCALCPOLAR: new points by polars from stations, stored, drawn and listed.
void surveyPolar();
