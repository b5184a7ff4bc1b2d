#pragma once
// The T-intersection commands: the layout and curve layouts made, loaded
// from and saved to an ".int" file, edited and listed, and both edges
// calculated, drawn in the road or CAD window and coordinated. Each ends the
// CAD function first and does nothing without a terrain database; all but
// New and Load need an intersection ("No Intersection file Loaded"; Save
// stays silent).

// A new, untitled intersection, its layout and then its curves asked for;
// the layout is valid when both dialogs end with OK.
void roadIntersectionNew();
void roadIntersectionLoad();
void roadIntersectionSave();
void roadIntersectionEditLayout();
void roadIntersectionEditCurves();
// The layout listed to the report window.
void roadIntersectionReviewLayout();
// Both edges calculated, listed and drawn in the road window.
void roadIntersectionCalculate();
// Calculated again and drawn into the CAD window's "__INTERSECT" layer.
void roadIntersectionCadDump();
// Both edges' points at the coordination interval listed (and stored).
void roadIntersectionCoordinate();
