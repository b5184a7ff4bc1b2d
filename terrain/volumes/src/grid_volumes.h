#pragma once
// Grid volumes: a grid of square sheets (40 x 40 cells each) laid over the
// terrain model, the heights of one or two surfaces at its nodes, the project
// grid file and the volume totals with their report. The working state is the
// grid volume family's (terrain_families.h).

#include <array>

#include "core/geometry_records.h"
#include "database/points/grid_contour_files.h"
#include "terrain_families.h"

// Sheets are numbered from 1; a layout needing more than this fails.
inline constexpr int kGridMaxSheets = 999;
inline constexpr int kGridCells = kGridSide - 1;  // cells along a sheet's side
// The sheets' rectangles in layout order: column by column in x, within a
// column from the lowest y up.
using GridSheetTable = std::array<RRect, kGridSheetTableSize>;

// Finds the extents, datum and default interval of the family's surfaces
// inside the view and lays the sheets out (drawing their outlines). 1 when
// set; 0 on Escape or when no point with lines was found (with a message).
int terrainGridInitialise(GRIDHEADER& header, GridSheetTable& sheets);
// The extents, datum and interval alone, as terrainGridInitialise finds them.
int terrainGridExtents(GRIDHEADER& header);
// Lays the sheets out at the header's interval, first erasing the outline of
// the header's present count when erase is set. 0, leaving the header's counts
// as they were, when a 1000th sheet would be needed ("Grid interval too small").
int terrainGridLayoutSheets(int erase, GRIDHEADER& header, GridSheetTable& sheets);
// The layout alone, with its message, as terrainGridLayoutSheets makes it.
int terrainGridSheetLayout(GRIDHEADER& header, GridSheetTable& sheets);
// Draws (or, drawn twice, removes) the outlines of the first count sheets.
void terrainGridShowSheets(int pen, int count, const GridSheetTable& sheets);
// Computes the node heights and volumes sheet by sheet, writes the project
// grid file and prints the report. The previous grid file stays unless the
// computation completes and the new file is whole.
void terrainGridCompute(GRIDHEADER& header, GridSheetTable& sheets);

// "Volume Details": the compaction factor and topsoil depth, read from and on
// OK written to the job; 1 on OK ("Calculate").
int terrainDTMVolumeDialog();
