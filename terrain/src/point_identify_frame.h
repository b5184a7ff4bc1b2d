#pragma once
// The frame the identification and bank-marking hooks share: a free cursor
// with the point-snap figure while the hook runs, the CAD window's own snap
// mode given back when it ends or is suspended, and the pick of the point
// nearest a click.

#include "database/points/survey_coord.h"

class CCadWindow;
struct NAMEFILT;

// Start and resume: the snap mode in force is kept in savedSnap. End and
// suspend: it is given back. True when code was one of these four.
bool terrainPointHookFrame(CCadWindow* cad, short code, short& savedSnap, const char* prompt);

// The point nearest the click (first horizontal, second vertical) within the
// snap window, read into rec with the cursor moved onto it; 0 on a miss,
// which the database has beeped for. A filter given limits the points found.
unsigned terrainPickPoint(CCadWindow* cad, double first, double second, SURVCOORD& rec,
                          NAMEFILT* filter = nullptr);
