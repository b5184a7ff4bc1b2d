/*
 * Plain geometry for arcs, ellipses and lines: closeness tests, radii and crossings, and the
 * angular steps used along a curve. Angles are in degrees, except in cadEllipseDistance, whose
 * angle goes straight to the cosine and so is in radians. Apart from the sine table, which is
 * written into the shared library object, results depend on the arguments alone.
 */
#include "cad/render/arc_geometry.h"

#include <algorithm>
#include <cmath>

#include "cad/base/cad_library.h"
#include "core/geometry_numeric.h"

namespace {
constexpr double kDegreesPerRadian = 57.29577951308232;
}

int cadPointsCoincide(double x1, double y1, double x2, double y2) {
    return std::abs(x1 - x2) + std::abs(y1 - y2) < 1.0 ? 1 : 0;
}

double cadDistanceSquared(double x1, double y1, double x2, double y2) {
    return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
}

// With the angle measured from rotation, this is R² / (ratio² + (1 - ratio²)cos²). For radius 10
// and ratio 0.5 it gives 100 along the rotation and 400 at right angles to it.
double cadEllipseRadiusSquared(double radius, double cx, double cy, double x, double y, double ratio,
                               double rotation) {
    double theta = std::atan2(y - cy, x - cx) * kDegreesPerRadian;
    if (theta < 0)
        theta += 360;
    const double c = std::cos((theta - rotation) / kDegreesPerRadian);
    const double r2 = ratio * ratio;
    const double g = (1 - r2) * c * c;
    // The divisor vanishes for a ratio of 0 seen square to the rotation; 0 is returned instead of
    // dividing.
    if (std::abs(r2 + g) <= coreTolerance(g))
        return 0;
    return radius * radius / (r2 + g);
}

double cadEllipseDistance(double x, double y, double ratio, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    const double u = x * c + y * s, v = -x * s + y * c;
    return std::sqrt(u * u + ratio * ratio * v * v);
}

void cadBuildSineTable() {
    for (int i = 0; i <= 180; ++i)
        cadLibrary().sineTable[i] = static_cast<float>(std::sin(i / kDegreesPerRadian));
}

int cadIntersectLineArc(double x1, double y1, double x2, double y2, double cx, double cy, double radius,
                        double s, double u, double out[4]) {
    const double dx = x2 - x1, dy = y2 - y1, fx = x1 - cx, fy = y1 - cy;
    const double a = dx * dx + dy * dy;
    if (a == 0 || radius <= 0)
        return 0;
    const double b = 2 * (fx * dx + fy * dy), c = fx * fx + fy * fy - radius * radius;
    const double disc = b * b - 4 * a * c;
    if (disc < 0)
        return 0;
    const double root = std::sqrt(disc);
    const double ts[2] = {(-b - root) / (2 * a), (-b + root) / (2 * a)};
    int n = 0;
    for (int k = 0; k < (root == 0 ? 1 : 2); ++k) {
        const double t = ts[k];
        if (t < -1e-12 || t > 1 + 1e-12)
            continue;
        const double x = x1 + t * dx, y = y1 + t * dy;
        // A full sweep needs no angle test. Otherwise the angle is brought into the turn that
        // starts at s: with s = 350 and u = 370, a hit at 5 becomes 365 and is kept.
        if (u - s < 360 - 1e-9) {
            double angle = std::atan2(y - cy, x - cx) * kDegreesPerRadian;
            while (angle < s - 1e-9)
                angle += 360;
            while (angle > s + 360 - 1e-9)
                angle -= 360;
            if (angle > u + 1e-9)
                continue;
        }
        out[2 * n] = x;
        out[2 * n + 1] = y;
        ++n;
    }
    return n;
}

// Law of cosines: radius 10 and chord 10 give (200 - 100) / 200 = 0.5, a step of 60 degrees.
double cadSymbolArcStep(double radiusMm, double repeatMm) {
    const double r2 = 2 * radiusMm * radiusMm;
    if (r2 <= 0)
        return 180;
    // A chord longer than the diameter has no angle: the cosine is held at -1.
    const double c = std::clamp((r2 - repeatMm * repeatMm) / r2, -1.0, 1.0);
    return std::acos(c) * kDegreesPerRadian;
}

double cadPixelStepFloor(double pixelRadius) {
    if (!(pixelRadius > 0))
        return 0.001;
    // Chords shorter than a pixel show nothing more: the count stays below the
    // arc's length in pixels.
    return std::max(0.001, kDegreesPerRadian / pixelRadius);
}
