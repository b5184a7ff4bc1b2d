#pragma once
// The site display's frame: opening and closing the project's point database
// with its lock, work copy and point-names table, the display switches and
// their toggles, the display filter, the pens and line visibility of the
// surfaces, the CAD window's view rectangle, Escape polling for long loops,
// the repaint that runs the drawing passes (site_passes.h) and then the hooks
// of other libraries, the cursor on terrain points, and the legend-bar keys.

#include "core/geometry_records.h"

struct NAMEFILT;
struct SURVCOORD;
class tPointSource;

using tSiteRedrawHook = void (*)(_bsRECT* rect);
using tSiteClosedHook = void (*)();

// 1 opens the database named by the project's [Global] Quorvale through its
// work copy; 0 closes it, asking to save a changed work copy.
void dbfTerrainInit(int open);
int dbfTerrainIsOpen();
void dbfGetDisplaySettings();
void dbfSaveDisplayControl();

int dbfGetTerrainFilter(NAMEFILT& filter);
NAMEFILT* dbfGetTerrainFilterPointer(int& on);
void dbfSetTerrainFilter(int on);

int dbfIsShowName();
int dbfIsShowHeight();
int dbfIsShowLine();
int dbfIsShowContour();
int dbfIsShowFilter();
// Contours on and computed on the fly rather than read from a contour file.
int dbfIsShowQuickContour();
// Display switch 1 to 19 (field of [Terrain] DisplayControl) while a terrain
// is open, else 0.
int dbfSiteSwitch(int field);

// Each flips its switch and returns the new value; 0, changing nothing, with no
// terrain open. Names, heights, lines, contours and the filter are saved to the
// project at once.
int dbfToggleNames();
int dbfToggleHeights();
int dbfToggleLines();
int dbfToggleContours();
int dbfToggleRoads();
int dbfToggleNameFilter();
int dbfToggleBlockDisplay();

int dbfTerrainPen(unsigned short surface);
void dbfTerrainSetPen(unsigned short surface, int pen);
int dbfShowLine(unsigned short surface);
void dbfSetShowLine(unsigned short surface, int show, int refresh);

// maximum y, minimum y, minimum x, maximum x of the CAD window's view.
void dbfGetViewRect(RRect& rect);
// The view widened on every side by the longest line of the surface (a
// selection word) that runs from a point of the plot window out of the view.
void dbfGetViewRectEx(RRect& rect, unsigned short surface);
// The same, reading the lines' far ends from points.
void dbfGetViewRectEx(RRect& rect, unsigned short surface, tPointSource& points);
// The longest of the point's lines whose other end lies outside view; 0 when none.
double dbfOutsideLinkReach(const RRect& view, const SURVCOORD& point);

// Lets waiting messages run (dbfPumpMessagesForPoll), then reads the CAD
// window's Escape flag (cleared after the read when reset is set). Sticky:
// once cancelled is 1 it stays 1.
int dbfCheckEscape(int& cancelled, int reset);

// The CAD window's terrain paint hooks: dbfRedrawSite with pass 1 before the
// drawing's own objects, pass 0 after them.
void dbfStartRedrawSite(_bsRECT* rect);
void dbfEndRedrawSite(_bsRECT* rect);
// One repaint: the plot window becomes the painted area (sides ordered, widened
// by a tenth on each side), the pass's drawing passes run, and after pass 0 the
// redraw hooks. The library's point scan window is left as it was found, so a
// repaint served inside a command's scan does not move it.
void dbfRedrawSite(int pass, _bsRECT* rect);
// The drawing passes of one repaint pass; a call inside a running one does
// nothing. Escape ends the remaining passes.
void dbfSitePlot(int pass);
// The area the passes draw: maximum y, minimum y, minimum x, maximum x.
void dbfGetPlotWindow(RRect& window);

// Repaint hooks called after the drawing with the plot window.
void dbfSetRedrawHook(tSiteRedrawHook hook);
// The repaint hook installed now, none when there is none: a display ending
// takes its own away, not one another command has installed since.
tSiteRedrawHook dbfGetRedrawHook();
void dbfSetErrorRedrawHook(tSiteRedrawHook hook);
// The error marker's painter while a marker is set, else none.
void dbfSetErrorHook();
// Told when the open database has closed, so that what a library kept of it
// for its next command is let go.
void dbfSetClosedHook(tSiteClosedHook hook);

// The CAD cursor onto the closest terrain point shown (reporting it, or
// beeping); DTMSnap then enters it as a picked point.
void DTMJump();
void DTMSnap();
// The CAD window's terrain snap hook: with points shown, the closest point's
// position in h, v and 1; else 0.
int DTMNearest(double& h, double& v);

void dbfUpdateSurfaceKey();
void dbfRemoveSurfaceKey();
void dbfRemoveSlopeKey();
void dbfRemoveHeightKey();
