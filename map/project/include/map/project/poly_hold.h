#pragma once
// The polygon of a buffer selection: its vertices, in map units, and the
// test of whether a point lies inside it, borders included.

#include <memory>
#include <vector>

#include "cad/base/cad_rect.h"

class PolyHold {
public:
    // Every member 0, both arrays of the CAD window's effective vertex count.
    PolyHold();
    ~PolyHold();
    PolyHold(const PolyHold&) = delete;
    PolyHold& operator=(const PolyHold&) = delete;

    // The extents of the Count vertices; the polygon ContainsPoint answers
    // for is taken here too, so call it once the vertices are in place.
    void CalcExtents();
    // 1 when (x, y) lies inside or on the border; with Count 2 the polygon
    // is the extents' rectangle. 0 without arrays.
    int ContainsPoint(double x, double y);

    CadRect Extents{0, 0, 0, 0};
    int Count = 0;  // bounded by the arrays' size
    std::vector<double> X;
    std::vector<double> Y;

private:
    struct tArea;
    std::unique_ptr<tArea> m_area;
};
