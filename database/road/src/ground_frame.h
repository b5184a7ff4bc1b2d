#pragma once
// Building section frames and taking world points into them. Frames are
// 5 x 5 arrays: rows 0 and 1 two points as (u, w, y, x), row 2 the
// world-to-section coefficients (c, s, scale), row 3 the way back.

#include "database/road/ground_sections.h"

struct SectionPoint {
    double u;  // along the section line
    double w;  // across it
};

// u = (y - y0) c - (x - x0) s + u0, w = (y - y0) s + (x - x0) c + w0.
// Inline: a section takes every point near its line through it.
inline SectionPoint dbfRotatePoint(double y, double x, const tSectionFrame frame) {
    const double dy = y - frame[0][2];
    const double dx = x - frame[0][3];
    const double c = frame[2][0];
    const double s = frame[2][1];
    return {dy * c - dx * s + frame[0][0], dy * s + dx * c + frame[0][1]};
}
// Rows 2 and 3 from the two points of rows 0 and 1.
void dbfFrameCoefficients(tSectionFrame frame);
// A frame from a triplet (previous point, centre, next point in rows 0 to 2,
// y in column 2 and x in column 3): w runs from the previous point towards
// the next through the centre, u across it, positive to the right.
void dbfFrameFromTriplet(tSectionFrame frame);
// A frame whose u runs from 0 at from to |to - from| at to.
void dbfFrameAlong(double fromY, double fromX, double toY, double toX, tSectionFrame frame);
