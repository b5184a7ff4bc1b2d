#pragma once
// What the Ceaser tables take from the road: the ten table files' names
// beside the project's road files, a cross section's side slopes, widths,
// heights and vertical offset, and a vertical curve's two lengths.

#include <array>
#include <string>

#include "database/strings/xsection.h"

constexpr int kCeaserTables = 10;
enum CeaserTable { kXD, kXE, kXX, kXY, kYX, kYY, kXA, kXC, kCA, kXI };

// The tables' paths: the folder and the name up to its first "." of the
// roads path ([Global] Quorvale), then the table's name ("XD.asc" ...).
std::array<std::string, kCeaserTables> CeaserTablePaths(const std::string& roadsPath);
// The folder of the roads path, as the closing note names it.
std::string CeaserFolder(const std::string& roadsPath);

// One side of a cross section: its outer slope as a ratio (offset over level
// difference), the width and height between its outer slope's top and the
// carriageway's edge.
struct CeaserSide {
    double slope = 0;
    double width = 0;
    double height = 0;
};

struct CeaserSection {
    CeaserSide left;
    CeaserSide right;
    double verticalOffset = 0;  // of the centre above the vertical alignment
};

// The values of the layer's section (at least two points, in offset order)
// over the vertical alignment's level. The carriageway's edges are the
// points beside the centre point (the first after the first point at offset
// 0); without one, the points nearest offset 0 on either side, the centre's
// level then taken between them.
CeaserSection CeaserSectionValues(const XSECTION& section, double alignmentLevel);

// A vertical curve's two lengths from the row's third field: a length as it
// stands, or a negative n.f split as f × n and n − f × n.
std::array<double, 2> CeaserCurveLengths(double value);
