#pragma once
// Slope and height shading of the site: each DTM triangle coloured by its
// gradient class (with an arrow down its fall line when asked), or cut along
// the band heights and each piece coloured by its band. On screen the
// shares of the shaded area go into the "%" column of the slope and height
// keys; the DXF twins write the pieces as 3DFACE entities.

class tSiteDxfWriter;

// Each sets escape when the user presses Escape; the screen runs clear it first.
void dbfShadePlot(int& escape);
void dbfShadeHeightPlot(int& escape);
void dbfExportSlopes(int& escape, tSiteDxfWriter& out);
void dbfExportHeightShade(int& escape, tSiteDxfWriter& out);
