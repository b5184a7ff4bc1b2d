#pragma once
// The arc-line and parallel-line intersections: the commands the main
// program's command table binds and the runners of their dialogs. Each
// command needs an open point database and lists under its title; each
// runner shows its dialog over the main frame until Close and answers 0 (the
// dialog does its work on every Process).

int surveyArcLineCalcDialog();
int surveyParallelCalcDialog();

// SURVEYCALCARCLINEINT: new points where a direction cuts an arc, the one
// adopted stored, drawn and listed.
void surveyArcLineIntersect();
// SURVEYCALCPARALLEL: new points where offset lines meet, stored, drawn and listed.
void surveyParallelLineIntersect();
