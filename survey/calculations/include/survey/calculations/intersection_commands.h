#pragma once
// The intersection, resection and trilateration calculations: the commands
// the main program's command table binds and the runners of their dialogs.
// Each command needs an open point database and lists under its title; each
// runner shows its dialog over the main frame until Close and answers 0 (the
// dialog does its work on every Process).

int surveyIntersectCalcDialog();
int surveyResectionCalcDialog();
int surveyTrilaterateCalcDialog();

// SURVEYCALCINTERSECTION: new points by intersection, stored, drawn and listed.
void surveyIntersection();
// SURVEYCALCRESECTION: occupied stations by resection, stored, drawn and listed.
void surveyResection();
// SURVEYCALCTRILAT: new points by trilateration, the one adopted stored, drawn and listed.
void surveyTrilateration();
