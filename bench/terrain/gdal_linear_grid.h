#pragma once
// GDAL's linear gridding (GDALGridCreate, GGA_Linear: its own Delaunay
// triangulation of the points, one thread) of a survey's points, the
// reference of the volume benchmarks.

#include <vector>

#include "survey_points.h"

struct tGdalGrid {
    std::vector<double> x, y, z;  // GDAL's x is the survey's east (the database's y), its y the north
    std::vector<double> nodes;
    unsigned columns = 0, rows = 0;  // along east, along north
};

// The survey's points with the heights the database gives them; nodes sized
// for columns by rows.
tGdalGrid GdalSurveyPoints(const tSurvey& survey, unsigned columns, unsigned rows);
// The grid's nodes at the centres of its cells from (east0, north0) to
// (east1, north1); no height (0) outside the triangles. False when GDAL
// fails.
bool GdalLinearGrid(tGdalGrid& grid, double east0, double east1, double north0, double north1);
