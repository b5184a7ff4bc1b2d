#pragma once
// The points of the open point database and the lines between them on the
// site: drawn by the site display's repaint and by the commands that edit
// points, and written by the site DXF export.

#include "database/points/survey_coord.h"

class tSiteDxfWriter;

// The lines at one point, its own and those ending at it, in the CAD window's
// invert mode (drawn twice, they are gone) with the low byte of pen, on no
// layer and unfiltered. The window is left in its normal mode.
void dbfPlotConnectLines(int pen, unsigned ref, SURVCOORD point);

// The full point pass of the plot window: each point that passes the display
// filter with its marker, name and height as the switches say, or with a
// matching symbol rule its symbol, marker and the labels the rule asks for.
// The point-names table is refilled with the names drawn. escape is set to 0,
// and to 1 when Escape ends the pass.
void dbfPlotAllPoints(int& escape);

// One point's items, each on its layer (the surface's, or a matching
// name-layer rule's while name layers are on), with pen (0 or less: the
// default pen). 1 when the point's name was added to the names table.
int dbfPlotPointMarks(int showMarker, int showName, int showHeight, int pen, SURVCOORD point);

// One point drawn again around an edit, with its lines while lines are
// shown: mode 0 in the invert mode (a second call takes it away), any other
// in the current mode. The window is left in its normal mode.
void dbfPlotPoint(unsigned ref, SURVCOORD point, int mode);
// While one lives, dbfPlotPoint draws with the display settings and item
// layers read at the first point it draws, as a pass does: an edit that
// redraws thousands of points (a removal) reads the profile once, not at
// each point.
class CSitePointRedraws {
public:
    CSitePointRedraws();
    ~CSitePointRedraws();
    CSitePointRedraws(const CSitePointRedraws&) = delete;
    CSitePointRedraws& operator=(const CSitePointRedraws&) = delete;
};

// The full line pass of the plot window: the break and feature lines of each
// point whose surface shows its lines and that passes the filter (both ends
// must pass), each line once, in the surface's pen on the surface's Break or
// Feature layer, or a matching name-layer rule's while name layers are on.
void dbfPlotAllLines(int& escape);

// The DXF twins of the full passes, on the layers of project [DXF Export]
// Names, Heights, Points and Lines: each point that passes the filter as a
// POINT with TEXTs for its height and name (as the switches or a matching
// symbol rule say; the symbol itself is not written), and each line once as
// a LINE. The writer turns X and Y when the export's sign flag is set.
void dbfExportPoints(int& escape, tSiteDxfWriter& out);
void dbfExportLines(int& escape, tSiteDxfWriter& out);
