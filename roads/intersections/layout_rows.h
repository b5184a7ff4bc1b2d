#pragma once
// The text rows of an intersection's layout, as the ".int" file and the
// design file's curve layouts hold them: comma-separated fields, numbers
// with three decimals. A missing or empty field reads as 0; a field holding
// anything but one finite number damages the row.

#include <string>

#include "intersections/intersection_records.h"

// "name,y,x,height,width left,width right,crossfall left,crossfall right";
// the name cut to 16 characters. False for a damaged row.
bool ReadLayoutPointRow(const std::string& row, LAYOUTPOINT& point);
// Row 0 the lead-in (radius, taper, PI offset, grade, type), row 1 the
// central radius, row 2 the lead-out. False for a damaged row.
bool ReadCurveLayoutRow(const std::string& row, int position, CURVELAYOUT& layout);
// A bell-mouth line "key=y,x,grade,y,x,y,x,grade": the edge's Beg, the
// lead-in grade, PI, End and the lead-out grade. The values are the text
// after the first "=" up to any second one; no "=" gives all zeros. False
// for damaged values, the records then untouched.
bool ReadBellmouthRow(const std::string& row, EDGEGEOMETRY& edge, CURVELAYOUT& layout);

std::string LayoutPointRow(const LAYOUTPOINT& point);
// The three rows of a curve layout, each ended by a line break.
std::string CurveLayoutRows(const CURVELAYOUT& layout);
