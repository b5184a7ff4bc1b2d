#pragma once
// A point or direction in the plane, in drawing units, and its operations.
// Tolerant tests count a equal to b when |a - b| <= 1e-12·|b| + 1e-12,
// coordinate by coordinate, relative to the second operand.

#include "cad/base/cad_export.h"

struct CadVector {
    double x = 0;
    double y = 0;
};

CAD_EXPORT CadVector& cadPointClear(CadVector& v);
CAD_EXPORT CadVector& cadPointZero(CadVector& v);

CAD_EXPORT CadVector& cadPointMake(CadVector& v, double x, double y);
CAD_EXPORT CadVector& cadPointInit(CadVector& v, double x, double y);
CAD_EXPORT void cadPointSetXY(CadVector& v, double x, double y);

CAD_EXPORT CadVector& cadPointAssign(CadVector& target, const CadVector& source);
CAD_EXPORT CadVector& cadPointCopy(CadVector& target, const CadVector& source);
CAD_EXPORT CadVector& cadPointAssignValues(CadVector& target, const CadVector& source);
CAD_EXPORT void cadPointCopyTo(CadVector& target, const CadVector& source);
// Copies unless target and source are the same object.
CAD_EXPORT void cadPointAssignChecked(CadVector& target, const CadVector& source);
// Copies only when they are different objects that differ beyond the tolerance.
CAD_EXPORT void cadPointAssignIfDifferent(CadVector& target, const CadVector& source);

// out may be a or b.
CAD_EXPORT CadVector& cadVectorAdd(CadVector& out, const CadVector& a, const CadVector& b);
CAD_EXPORT CadVector& cadVectorSub(CadVector& out, const CadVector& a, const CadVector& b);
CAD_EXPORT void cadVectorAddTo(CadVector& v, const CadVector& b);
CAD_EXPORT CadVector& cadVectorScale(CadVector& v, double factor);
CAD_EXPORT CadVector& cadVectorScale(CadVector& out, const CadVector& a, double factor);

// 1 when both coordinates are equal within the tolerance (relative to b).
CAD_EXPORT int cadPointsEqual(const CadVector& a, const CadVector& b);
// 1 when either coordinate differs beyond the tolerance.
CAD_EXPORT int cadPointsDiffer(const CadVector& a, const CadVector& b);
CAD_EXPORT int cadPointsNotEqual(const CadVector& a, const CadVector& b);

CAD_EXPORT double cadVectorLength(const CadVector& v);
// To length 1; left alone when already 1 within the tolerance, (0, 0) when
// its length is 1e-12 or less.
CAD_EXPORT void cadVectorNormalise(CadVector& v);
// To the given length; left alone when it has that length within the
// tolerance, (0, 0) when its length is 1e-12 or less.
CAD_EXPORT void cadVectorSetLength(CadVector& v, double length);

CAD_EXPORT double cadVectorDot(const CadVector& a, const CadVector& b);
// a.y·b.x - a.x·b.y: positive when b lies clockwise of a.
CAD_EXPORT double cadVectorCross(const CadVector& a, const CadVector& b);
// Angle between the two directions in radians, 0 to pi; exactly 0 or pi when
// the dot product equals plus or minus the product of the lengths within the
// tolerance (so also 0 when either has no length).
CAD_EXPORT double cadVectorAngle(const CadVector& a, const CadVector& b);
// s projected onto a's direction; (0, 0) when s is (0, 0) within the tolerance
// or a has length 1e-12 or less. out may be a or s.
CAD_EXPORT void cadVectorProject(CadVector& out, const CadVector& a, const CadVector& s);
// 1 when the unit vectors of a and b are equal within the tolerance; with
// eitherWay also when a's is the reverse of b's.
CAD_EXPORT int cadVectorSameDirection(const CadVector& a, const CadVector& b, int eitherWay);
