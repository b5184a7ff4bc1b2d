/*
 * Maps plane points between coordinate systems by shift, rotation and scale, with two independent
 * sets of functions. coreAxisTransform derives ten parameters from two matching point pairs, which
 * coreAxisConvert applies forward and coreAxisConback backward. coreTranParam turns three points
 * P, Q and R into a local frame in the same array, and coreConback takes local coordinates out of
 * it. Each array must be filled before its conversions read it.
 */
#include "core/axis_transform.h"

#include <cmath>

#include "core/numeric_functions.h"
#include "core/survey_functions.h"
#include "geometry_tolerance.h"

using geom::kPi;

void coreAxisTransform(double x1, double y1, double x2, double y2, double bx1, double by1, double bx2,
                       double by2, double* params) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double dX = bx2 - bx1;
    const double dY = by2 - by1;
    params[0] = by1;
    params[1] = x1;
    params[3] = y1;
    params[5] = bx1;
    params[6] = y2;
    // Elements 2 and 4 serve the way back, 7 and 8 the way forward. For (0,0)-(1,0) onto
    // (10,10)-(10,12), element 7 is -2 and 8 is 0, so (1,0) converts to (10,12); element 2 is 0.5
    // and returns it.
    params[4] = coreDoubleDivide(dX * dx + dY * dy, dX * dX + dY * dY);
    params[2] = -coreDoubleDivide(dX * dy - dx * dY, dX * dX + dY * dY);
    params[8] = coreDoubleDivide(dx * dX + dy * dY, dx * dx + dy * dy);
    params[7] = -coreDoubleDivide(dx * dY - dX * dy, dx * dx + dy * dy);
    params[9] = coreGetAngle(params[8], params[7]) + kPi;
}

void coreAxisConvert(double x, double y, double& bx, double& by, const double* params) {
    bx = (y - params[3]) * params[7] + (x - params[1]) * params[8] + params[5];
    by = (y - params[3]) * params[8] - (x - params[1]) * params[7] + params[0];
}

void coreAxisConback(double bx, double by, double& x, double& y, const double* params) {
    x = (by - params[0]) * params[2] + (bx - params[5]) * params[4] + params[1];
    y = (by - params[0]) * params[4] - (bx - params[5]) * params[2] + params[3];
}

// Cell k of the frame is rows[k / 5][k % 5].
void coreTranParam(double (*rows)[5]) {
    auto cell = [rows](int k) -> double& { return rows[k / 5][k % 5]; };
    double& px = cell(2);
    double& py = cell(3);
    const double qx = cell(7);
    const double qy = cell(8);
    double& rx = cell(12);
    double& ry = cell(13);

    // Bring P and R to the same distance from Q.
    const double a = std::hypot(px - qx, py - qy);
    const double b = std::hypot(rx - qx, ry - qy) + 1e-21;
    // The nearer point moves outward: with Q (0,0), P (2,0) and R (0,1), R becomes (0,2).
    if (b + coreTolerance(b) < a + 1e-21) {
        const double scale = (a + 1e-21) / b;
        rx = qx + (rx - qx) * scale;
        ry = qy + (ry - qy) * scale;
    } else if (a > 0.0) {  // a P on Q has no direction to move along
        const double scale = b / a;
        px = qx + (px - qx) * scale;
        py = qy + (py - qy) * scale;
    }

    const double mx = (px + rx) / 2.0;
    const double my = (py + ry) / 2.0;
    const double t = std::hypot(px - mx, py - my);
    cell(0) = 0.0;
    cell(5) = 0.0;
    cell(6) = 0.0;
    cell(1) = -t;

    // Shifts the chord's middle onto Q, so local (0,-t) is the moved P and local (0,0) is Q.
    px += qx - mx;
    py += qy - my;

    const double ex = qx - px;
    const double ey = qy - py;
    const double shiftedY = ey + 1e-21;
    double d = ex * ex + shiftedY * shiftedY;
    if (d == 0.0) {
        d = 1e-42;  // the least the shift of 1e-21 would give
    }
    cell(10) = shiftedY * t / d;
    cell(11) = ex * t / d;
    // rx refers to this cell, so R's x is overwritten here; the midpoint has to be taken earlier.
    cell(12) = std::hypot(cell(10), cell(11));
    cell(15) = ey / (t + 1e-21);
    cell(16) = -ex / (t + 1e-21);
    cell(17) = std::hypot(cell(15), cell(16));
}

void coreConback(double& x, double& y, double localX, double localY, const double (*rows)[5]) {
    auto cell = [rows](int k) { return rows[k / 5][k % 5]; };
    x = (localX - cell(0)) * cell(15) + cell(2) - (localY - cell(1)) * cell(16);
    y = (localX - cell(0)) * cell(16) + cell(3) + (localY - cell(1)) * cell(15);
}
