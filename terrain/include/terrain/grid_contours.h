#pragma once
// What is made from the project grid file of the grid volumes: contour lines
// through its sheets, kept in the grid contour file that the site display
// draws, and the grid's nodes or a difference grid's zero-difference contour
// written out as text.

#include <cstdio>
#include "database/points/grid_contour_files.h"

// TERRAINGRIDCONTOUR: asks the interval, then contours every sheet.
void terrainDtmContour();
// TERRAINGRIDDIFFCONTOUR: the zero-difference contour's points to a text file.
void terrainDtmDatumContour();
// TERRAINGRIDEXPORT: every node with a height to a text file of "g" records.
void terrainDtmAscii();

// Reads the job's [Contour] Interval and asks for it; 1 on OK (the interval
// then kept for the run and stored), else 0.
int terrainDTMContourDialog();

// Traces the grid's contours at the family's interval into the grid contour
// file (project base name, "0.cnt"), drawing them as they go. A grid file
// shorter than its header says is refused before the contour file is touched.
void terrainGridContourSheets(const GRIDHEADER& header);

// The export runs behind the last two commands.
void terrainGridToAscii();
void terrainDatumContourToAscii();

// The grid file's header; 1 when all 62 bytes were read.
int terrainReadGridFileHeader(const char* path, GRIDHEADER* header);
// Sheet number sheet (from 1): 1 with its rectangle and node values
// (heights[J - 1][I - 1]); 0 when the sheet is not all there.
int terrainReadGridSheet(const char* path, int sheet, long heights[kGridSide][kGridSide], RRect* rect);
// The same from the grid file open for reading, which a run over every
// sheet opens once.
int terrainReadGridSheet(std::FILE* file, int sheet, long heights[kGridSide][kGridSide], RRect* rect);
// Whether the file holds every sheet its header counts.
bool terrainGridFileWhole(const char* path, const GRIDHEADER& header);
