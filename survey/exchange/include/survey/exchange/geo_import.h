#pragma once
// SURVEYIMPORTGEO: a text file of points given by longitude and latitude
// (decimal degrees or D.MMSS) projected onto the project's LO and added to
// the destination surface. In the import frame: the file, the geographic
// import wizard, the destination surface, the scan (which stops a file
// lying outside the LO band) and rescale, then the points pass with
// progress and Escape. No lines are made between the points.

#include "survey/exchange/ascii_layout.h"

void surveyImportGeoCoords();

// The points pass: every line that is not empty read by
// surveyReadLayoutGeoPoint and, unless all zero, added on the destination
// surface, the bar against count (the scan's). True when the file was read
// to its end; a point the database refuses ("Error adding point to
// database") or Escape answered Yes ends it, the points before staying.
bool AddGeoFile(const ASCII_LAYOUT& layout, const char* path, long count);
