#pragma once
// The Bezier sequence of a smoothed chain, shared by the screen and the DXF:
// a window of four control points slides along the chain (the first span,
// one middle span per further vertex and one more, the last span), so n
// vertices (at least 4) give n - 1 spans of 25 points.

#include <functional>

#include "core/geometry_records.h"
#include "platform/win/array.h"

// span draws or writes one span's points as the given part of the chain
// (SitePolylinePart) and returns 1 to stop, which the sequence returns.
using tSmoothSpan = std::function<int(const CArray<PNT_2D_record>& points, int part)>;
int dbfRunSmoothing(int count, const PNT_2D_record* points, const tSmoothSpan& span);
