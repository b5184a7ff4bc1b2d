#pragma once
// The contour files on the site (the display surface's "%d.cnt", then the
// other surfaces', database/points/site_contour_files.h): each line
// in the pen its level earns, smoothed or straight, with labels at its
// flagged ends and at even spacing along it; and the same lines and labels
// written to the site DXF export.

#include "database/points/grid_contour_files.h"

class tSiteDxfWriter;

// The display surface's file whatever the switches, then the other
// surfaces' that show; the repaint's and the export's passes leave out the
// display surface's while its contours are computed. escape is set to 0, and
// to 1 when Escape ends the pass. A missing or unreadable file draws and
// writes nothing.
void dbfDrawContours(int& escape);
void dbfExportContours(int& escape, tSiteDxfWriter& out);

// Whether level is a multiple of interval counted from the file's range;
// every level is when the interval is 0 or the file has no range (both ends
// 0, or the pair 2147483647 / -2147483647 of grid contour files).
bool dbfIsContourMultiple(double level, double interval, const CONTHEADER& header);
