#pragma once
// The box a host adds to the drawing's extents when the view zooms to all
// of it (drawing units), with the flag that says whether the host set one.

struct tZoomAllLimits {
    double minX = 2147483647.0, minY = 2147483647.0;
    double maxX = -2147483648.0, maxY = -2147483648.0;
    bool own = false;

    // The empty box, and no limits of the host's.
    void Reset() { *this = tZoomAllLimits{}; }
    // The box of two corners in any order; widened by it when the host had set limits already.
    void Take(double x1, double y1, double x2, double y2);
};
