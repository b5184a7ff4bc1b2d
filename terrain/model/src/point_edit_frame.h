#pragma once
// What the point hooks share: their start and end on the CAD window (a free
// cursor showing the point snap while they pick, the user's CAD snap given
// back when they stop), the pick of a database point near a click, and the
// storing of a proposed new point through the new point's details dialog.

#include "cad/window/cad_window.h"
#include "database/points/survey_coord.h"
#include "point_hook_snap.h"

struct NAMEFILT;

// The opening of a point command, then its hook installed; nothing without
// a point database.
void pointCommandStart(tInputFunction hook);


// Start and resume: the CAD snap kept in snap, then the hook's prompt. A
// hook picking database points gets the point-snap cursor and the CAD snap
// off; otherwise the CAD snap stays, so that the picks use the window's own
// snaps, and the cursor is left as it is.
void pointHookBegin(CCadWindow& window, PointHookSnap& snap, const char* prompt, bool picksPoints = true);
// Codes 1 and 9 begin, 7 and 8 finish; false for any other code.
bool pointHookFrame(CCadWindow& window, short code, PointHookSnap& snap, const char* prompt);
// End and suspend: no prompt, the standard cursor, the user's snap given
// back, the standard prompt no longer held.
void pointHookFinish(CCadWindow& window, const PointHookSnap& snap);
// The CAD snap given back while the hook still runs, so that a position may
// use the CAD window's own snaps.
void pointHookGiveBackSnap(CCadWindow& window, const PointHookSnap& snap);

// The database point nearest the world point (h, v) within the snap reach,
// reported in the help pane; its reference, rec read and the cursor on it;
// 0 on a miss (the database beeps), rec unchanged. A filter given limits the
// points found.
unsigned pointPick(CCadWindow& window, double h, double v, SURVCOORD& rec, NAMEFILT* filter = nullptr);
// Terrain snap: (h, v) moved onto the point found there, if any.
void pointSnapPosition(CCadWindow& window, double& h, double& v);

