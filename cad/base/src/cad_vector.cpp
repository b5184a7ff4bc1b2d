#include "cad/base/cad_vector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTolerance = 1e-12;

bool NearlyEqual(double a, double b) {
    return std::abs(a - b) <= kTolerance * std::abs(b) + kTolerance;
}

}  // namespace

CadVector& cadPointClear(CadVector& v) {
    v = {};
    return v;
}

CadVector& cadPointZero(CadVector& v) {
    return cadPointClear(v);
}

CadVector& cadPointMake(CadVector& v, double x, double y) {
    v = {x, y};
    return v;
}

CadVector& cadPointInit(CadVector& v, double x, double y) {
    return cadPointMake(v, x, y);
}

void cadPointSetXY(CadVector& v, double x, double y) {
    cadPointMake(v, x, y);
}

CadVector& cadPointAssign(CadVector& target, const CadVector& source) {
    target = source;
    return target;
}

CadVector& cadPointCopy(CadVector& target, const CadVector& source) {
    return cadPointAssign(target, source);
}

CadVector& cadPointAssignValues(CadVector& target, const CadVector& source) {
    return cadPointAssign(target, source);
}

void cadPointCopyTo(CadVector& target, const CadVector& source) {
    cadPointAssign(target, source);
}

void cadPointAssignChecked(CadVector& target, const CadVector& source) {
    if (&target != &source)
        target = source;
}

void cadPointAssignIfDifferent(CadVector& target, const CadVector& source) {
    if (&target != &source && cadPointsDiffer(target, source))
        target = source;
}

CadVector& cadVectorAdd(CadVector& out, const CadVector& a, const CadVector& b) {
    out = {a.x + b.x, a.y + b.y};
    return out;
}

CadVector& cadVectorSub(CadVector& out, const CadVector& a, const CadVector& b) {
    out = {a.x - b.x, a.y - b.y};
    return out;
}

void cadVectorAddTo(CadVector& v, const CadVector& b) {
    cadVectorAdd(v, v, b);
}

CadVector& cadVectorScale(CadVector& v, double factor) {
    return cadVectorScale(v, v, factor);
}

CadVector& cadVectorScale(CadVector& out, const CadVector& a, double factor) {
    out = {a.x * factor, a.y * factor};
    return out;
}

int cadPointsEqual(const CadVector& a, const CadVector& b) {
    return NearlyEqual(a.x, b.x) && NearlyEqual(a.y, b.y) ? 1 : 0;
}

int cadPointsDiffer(const CadVector& a, const CadVector& b) {
    return cadPointsEqual(a, b) ? 0 : 1;
}

int cadPointsNotEqual(const CadVector& a, const CadVector& b) {
    return cadPointsDiffer(a, b);
}

double cadVectorLength(const CadVector& v) {
    // hypot rather than the plain square root: no overflow for huge
    // coordinates, no underflow to 0 for tiny ones.
    return std::hypot(v.x, v.y);
}

void cadVectorNormalise(CadVector& v) {
    const double length = cadVectorLength(v);
    if (NearlyEqual(length, 1.0))
        return;
    if (length <= kTolerance) {
        cadPointClear(v);
        return;
    }
    v = {v.x / length, v.y / length};
}

void cadVectorSetLength(CadVector& v, double length) {
    const double current = cadVectorLength(v);
    if (NearlyEqual(length, current))
        return;
    if (current <= kTolerance) {
        cadPointClear(v);
        return;
    }
    v = {v.x / current * length, v.y / current * length};
}

double cadVectorDot(const CadVector& a, const CadVector& b) {
    return a.x * b.x + a.y * b.y;
}

double cadVectorCross(const CadVector& a, const CadVector& b) {
    return a.y * b.x - a.x * b.y;
}

double cadVectorAngle(const CadVector& a, const CadVector& b) {
    const double d = cadVectorDot(a, b);
    const double m = cadVectorLength(a) * cadVectorLength(b);
    if (NearlyEqual(d, m))
        return 0.0;
    if (NearlyEqual(d, -m))
        return std::numbers::pi;
    // The tolerance already catches |d| = m; the clamp only guards acos.
    return std::acos(std::clamp(d / m, -1.0, 1.0));
}

void cadVectorProject(CadVector& out, const CadVector& a, const CadVector& s) {
    // Onto a direction of no length there is nothing to project onto: (0, 0)
    // rather than a division by zero.
    if (cadPointsEqual(s, CadVector{}) || cadVectorLength(a) <= kTolerance) {
        cadPointClear(out);
        return;
    }
    cadVectorScale(out, a, cadVectorDot(s, a) / cadVectorDot(a, a));
}

int cadVectorSameDirection(const CadVector& a, const CadVector& b, int eitherWay) {
    CadVector unitA = a;
    CadVector unitB = b;
    cadVectorNormalise(unitA);
    cadVectorNormalise(unitB);
    if (cadPointsEqual(unitA, unitB))
        return 1;
    return eitherWay && cadPointsEqual(unitA, CadVector{-unitB.x, -unitB.y}) ? 1 : 0;
}
