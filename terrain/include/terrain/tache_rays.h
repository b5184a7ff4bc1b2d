#pragma once
// Two aids for checking the point database in the CAD window: rays from a
// set-up station to the points observed from it (their names end with the
// observation suffix), kept on every repaint until Escape; and the height of
// the model at the cursor on one surface, or two with their difference, a
// click adding a point there at that height.

class CCadWindow;
struct _bsRECT;

// TERRAINTACHERAYS: asks the station and suffix, then draws the rays on each
// repaint until the command ends; nothing without a point database.
void terrainGraphicalTacheRays();
// Reads the job's [Terrain] Suffix and asks for the station and suffix; 1 on
// OK (the station then the graphical family's next name, the suffix stored).
int terrainRayDetailDialog();
// The site display's redraw callback while the rays command runs: one ray
// to each point of rect that passes the ray filter, until Escape.
void terrainTacheRaysRedraw(_bsRECT* rect);
void terrainTacheRaysHook(CCadWindow* cad, short code, double x, double y);

// TERRAINELEVATIONTRACK: asks the surfaces and search distance, then shows
// the heights at the cursor; nothing without a point database.
void terrainGraphicalHeights();
// Reads the job's [Terrain] BaseSurf, WorkSurf and EleTrack and asks for
// them; 1 on OK (the new values then stored).
int terrainElevationTrackDialog();
void terrainGraphicalHeightsHook(CCadWindow* cad, short code, double x, double y);
