#pragma once
// A T-intersection of a main road's arc and a side road square to it, each
// layout point and curve layout with its own values so that a field read
// into another shows: the tests' intersection and the fuzz seeds' files.

#include "intersections/intersection_records.h"

inline constexpr LAYOUTPOINT kSampleLayoutPoints[kLayoutPoints] = {
    {"ML", 1070.711, 2029.289, 51.5, 3.5, 3.6, -2.0, -2.5},
    {"MR", 1129.289, 2029.289, 52.5, 3.7, 3.8, -3.0, -3.5},
    {"IP1", 100.0, 200.0, 50.0, 3.7, 3.7, -2.0, -2.0},
    {"SR", 1100.0, 1950.0, 48.25, 4.1, 4.2, 2.0, 2.5},
};
inline constexpr CURVELAYOUT kSampleLeftCurve{15.0, 0.0,  10.0,          2.0,           0.0, 10.0,
                                              12.5, -1.5, kPortionCurve, kPortionTaper, 15.0};
inline constexpr CURVELAYOUT kSampleRightCurve{0.0,  8.0,   9.0,           1.25,          20.0, 0.0,
                                               11.0, -0.75, kPortionTaper, kPortionCurve, 18.0};
