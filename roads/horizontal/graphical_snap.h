#pragma once
// What the graphical functions share around the CAD window: the snap mode
// taken over for their picks and given back, the terrain's point snap, and
// the window left as it was.

class CCadWindow;

// The user's snap saved and snapping off for the function's own picks.
void TakeOverSnap(CCadWindow& cad);
// With the terrain's point snap on, the point moved onto the nearest survey
// point and the cursor with it.
void SnapToSurveyPoint(CCadWindow& cad, double& y, double& x);
// The point-snap cursor while the terrain snaps to points, else the user's
// snap again.
void PointSnapCursorOrUserSnap(CCadWindow& cad);
// The end of a function: the user's snap, standard cursor, no prompt and
// the standard prompt released.
void EndGraphicalFunction(CCadWindow& cad);
