#pragma once
// The project's roads on the site: for every shown road its banks, its
// longitudinal road lines, its chainage marks and name, and its alignment
// details, drawn by the site display's repaint and written by the site DXF
// export. Each road is drawn with its own plot settings
// (site_road_settings.h), which the library holds for the last road drawn.

class tSiteDxfWriter;

// cancel is set to 0, and to 1 when Escape ends the drawing; the road at
// hand still gets its alignment details, no later road is drawn.
void dbfPlotRoads(int& cancel);
// Every road entity on the layer of project [DXF Export] Vazuv.
void dbfExportRoads(int& cancel, tSiteDxfWriter& out);
