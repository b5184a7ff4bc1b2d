#pragma once
// Banks on the site: the lines of bank nodes and the bank symbol between each
// pair of joined bank line points and their side points, drawn by the site
// display's repaint and written by the site DXF export. The bank symbol is
// shared with the strings and roads drawn on the site.
//
// Bank points lie on the bank surface of the settings; a name beginning "tb"
// or "bb" marks a bank line point, "sb" a side point, and the surface flag
// 0x800 a bank node.

#include "database/points/survey_coord.h"
#include "database/site/site_bank_settings.h"

class tSiteDxfWriter;

// The bank pass over the plot window; nothing while the bank pen is 0.
// escape is set to 0, and to 1 when Escape ends the pass.
void dbfPlotBanks(int& escape);
// Its DXF twin, every entity on the layer of project [DXF Export] Banks.
void dbfExportBanks(int& escape, tSiteDxfWriter& out);

// The bank symbol with the current settings and tick count: a1-a2 is the
// reference line, b1-b2 the bank line, a1-b1 and a2-b2 the end ticks; slope
// ticks, alternately short and long, run between them. Only plan position and
// height are used.
void dbfDrawBankSymbol(const SURVCOORD& a1, const SURVCOORD& b1, const SURVCOORD& a2, const SURVCOORD& b2,
                       const char* layer);
// The same as DXF LINEs with their heights (the writer carries the sign flag).
void dbfExportBankSymbol(const SURVCOORD& a1, const SURVCOORD& b1, const SURVCOORD& a2, const SURVCOORD& b2,
                         const char* layer, tSiteDxfWriter& out);

// The side point of bank line point p for its piece towards the bank line
// point that buffer holds: 1 and the side point in buffer, or 0 when p has
// none (buffer then holds p's last neighbour).
int dbfBankSidePoint(const SURVCOORD& p, SURVCOORD& buffer);
