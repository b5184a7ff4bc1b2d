#pragma once
// The bulge of a polyline arc as DWG and DXF files want it: tan of a quarter
// of the swept angle, negative for a clockwise arc.

#include <cstdint>

#include "cad/base/cad_export.h"

// A polyline vertex as the bulge needs it: its position and its stored kind
// word, whose low four bits on an arc's centre vertex give the direction.
struct CadBulgeVertex {
    double x = 0;
    double y = 0;
    std::int16_t kind = 0;
};

inline constexpr int kVertexClockwiseCentre = 1;
inline constexpr int kVertexCounterClockwiseCentre = 2;

// Stores in *bulge the bulge of the arc from start about centre to end; a half
// circle gives exactly -1 (clockwise) or 1. Nothing for a null bulge.
CAD_EXPORT void cadArcToBulge(const CadBulgeVertex& start, const CadBulgeVertex& centre,
                              const CadBulgeVertex& end, double* bulge);
