#pragma once
// A point in the CAD window's world units, as the drawing and map libraries
// pass it: first and second coordinate.

struct _CadPt {
    double x = 0;
    double y = 0;
};
