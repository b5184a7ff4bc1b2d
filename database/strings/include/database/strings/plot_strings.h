#pragma once
// The terrain strings of the project drawn on the site display of the CAD
// window: each string listed in [TerrainStrings] StrName1..64 whose family
// is plotted, and the strings derived from it, as their "StrLines_" plot
// settings say.

// escaped: the caller's Escape latch, cleared at the start.
void dbfPlotStrings(int& escaped);
