#pragma once
// Directions about a string vertex shared by the bank and string edits.
// Directions are survey bearings in radians (clockwise from north: the
// strings' x runs north, y east).

#include "core/geometry_records.h"

// Whether the two directions are 180 degrees apart (to three decimals of a degree).
bool stringsIsOpposite(double a, double b);
// The direction from the point to the midpoint of the points 100 from it
// along a and along b; turned about when sideFlag matches whether the point
// lies left of the line from b's point to a's.
double stringsBisector(const PNT_2D_record& point, double a, double b, bool sideFlag);
// Whether the middle point makes no corner: two points coincide, its foot
// falls outside first-third, or first and third lie opposite about it.
bool stringsIsStraightVertex(const PNT_2D_record& first, const PNT_2D_record& middle, const PNT_2D_record& third);
// The bearing from one point to another, in [0, 2pi).
double stringsBearing(const PNT_2D_record& from, const PNT_2D_record& to);
// The direction brought into [0, 2pi).
double stringsNormalDirection(double direction);
