#pragma once
// The reduction of the open traverse book and the three commands that run
// it: SURVEYTRAVERSEFLAT, SURVEYTRAVERSESLOPE and SURVEYTRAVERSEFULL.

// The whole reduction in the reduction state's mode: the set-ups placed leg
// by leg from the known start, the arrival compared with the known closing
// point, the misclosures adjusted on request and the new stations stored.
void surveyTraverseReduce();

// Distances as booked.
void surveyReduceFlatTraverse();
// Slope distances made horizontal.
void surveyReduceSlopeTraverse();
// And reduced to sea level and the LO grid, with the temperature correction.
void surveyReduceFullTraverse();
