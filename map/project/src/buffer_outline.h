#pragma once
// The outline of an object's buffer in map units: a circle around a point,
// the union of the segments' sausages around a line or region.

#include <vector>

#include "cad/base/cad_pt.h"

// A distance at or below which an object is its own buffer.
inline constexpr double kBufferNoDistance = 1e-12;

// segments vertices counterclockwise from the x axis.
std::vector<_CadPt> mapCircleOutline(_CadPt centre, double distance, int segments);

// The union of the sausages of each pair of consecutive vertices, and of the
// last and first when closed, n vertices per end. Lines keep the union's
// first contour, regions (closed) its contour of most vertices. Empty when
// the union has none.
std::vector<_CadPt> mapSausageOutline(const std::vector<_CadPt>& vertices, bool closed, double distance,
                                      int n);
