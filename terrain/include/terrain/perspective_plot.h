#pragma once
// The perspective plot: a hidden-line perspective of the terrain, from the
// lines of a surface or the project grid file of the grid volumes, drawn
// into a new CAD drawing window ready to plot.

// TERRAIN3DPLOT: asks the plot settings, then draws the plot into a new
// drawing window; nothing without a point database.
void terrain3DPlot();
