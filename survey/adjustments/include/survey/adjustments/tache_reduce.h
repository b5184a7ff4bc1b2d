#pragma once
// The tacheometric reduction, bound to SURVEYTACHEREDUCE: the open
// tacheometry book walked from its first row, each set-up's station taken
// from the point database, oriented on its orientation observations and
// confirmed by the user, and every observed point added to the point
// database as a new point and listed. The book itself is only read.

struct TacheObservation;
struct TacheReductionState;

// The orientation of a set-up on its orientation observations: the
// orientation dialog, then the observations listed with their corrections.
// 0 when the user cancels.
int surveyTacheOrientStation(TacheReductionState& state);
// One observation row reduced, added as a new point (its name with the
// book's suffix) and listed; 0 when the point database refused the point.
int surveyTacheReduceObservation(const TacheObservation& row, const TacheReductionState& state);

void surveyReduceTache();
