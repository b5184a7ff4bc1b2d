#pragma once
// Contours traced through the line model of one surface (TERRAINCONTOURLINE):
// every level at an interval or one single level, drawn as they are traced and
// kept in the surface's contour file "%d.cnt", from which the site display
// draws and labels them. Parts of the surface inside chosen polyfences can be
// left out.

#include <string>
#include <vector>

#include "core/geometry_records.h"
#include "platform/win/array.h"

// TERRAINCONTOURLINE: asks the settings (and the exclusion polyfences), then
// replaces the surface's contour file.
void terrainContourLines();

// "Contour Details": reads the job's [Terrain] BaseSurf and [Contour] keys
// into the contour family; 1 on OK (the new values stored), else 0.
int terrainLineContourDialog();

// The polyfences to leave out, kept in the job's [Contour Fences]: names on
// entry as stored, on OK as picked; 1 on OK, else 0.
int terrainContourFenceDialog(std::vector<std::string>& names);

// Where level crosses the closed polygon poly (its last reference repeats the
// first), entering through the edge poly[0]-poly[1]: entry on that edge, and
// the exit of the crossing edge poly[exitIndex - 1]-poly[exitIndex] nearer to
// the entry (exit and exitIndex unchanged when no other edge crosses). A
// corner at the level counts as 0.0001 above it. 1 when poly[0] lies below
// poly[1], else 0.
int terrainContourPoly(const CArray<unsigned>& poly, double level, PNT_2D_record& entry, PNT_2D_record& exit,
                       unsigned& exitIndex);
