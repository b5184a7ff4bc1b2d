#pragma once
// What the main program calls of the road edges.

// ROADEDGEGENERATELEVELS: the edge levels over a range the user gives.
void roadEdgeGenerateLevels();
// ROADSETSUPERDEVELOPMENT: the road's superelevation development method.
void RoadSetSuperDevelopment();
// ROADEDGEREVIEWCONTROL: the edge control data in the report window.
void roadEdgeReviewControl();
// ROADEDGELISTKERBS: the kerbs and edge points stored over a range.
void roadEdgeListKerbs();
