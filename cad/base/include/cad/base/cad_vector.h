#pragma once
// A point or direction in the plane, in drawing units, and its operations.
// Tolerant tests count a equal to b when |a - b| <= 1e-12·|b| + 1e-12,
// coordinate by coordinate, relative to the second operand.

struct CadVector {
    double x = 0;
    double y = 0;
};

CadVector& cadPointClear(CadVector& v);
CadVector& cadPointZero(CadVector& v);

CadVector& cadPointMake(CadVector& v, double x, double y);
CadVector& cadPointInit(CadVector& v, double x, double y);
void cadPointSetXY(CadVector& v, double x, double y);

CadVector& cadPointAssign(CadVector& target, const CadVector& source);
CadVector& cadPointCopy(CadVector& target, const CadVector& source);
CadVector& cadPointAssignValues(CadVector& target, const CadVector& source);
void cadPointCopyTo(CadVector& target, const CadVector& source);
// Copies unless target and source are the same object.
void cadPointAssignChecked(CadVector& target, const CadVector& source);
// Copies only when they are different objects that differ beyond the tolerance.
void cadPointAssignIfDifferent(CadVector& target, const CadVector& source);

// out may be a or b.
CadVector& cadVectorAdd(CadVector& out, const CadVector& a, const CadVector& b);
CadVector& cadVectorSub(CadVector& out, const CadVector& a, const CadVector& b);
void cadVectorAddTo(CadVector& v, const CadVector& b);
CadVector& cadVectorScale(CadVector& v, double factor);
CadVector& cadVectorScale(CadVector& out, const CadVector& a, double factor);

// 1 when both coordinates are equal within the tolerance (relative to b).
int cadPointsEqual(const CadVector& a, const CadVector& b);
// 1 when either coordinate differs beyond the tolerance.
int cadPointsDiffer(const CadVector& a, const CadVector& b);
int cadPointsNotEqual(const CadVector& a, const CadVector& b);

double cadVectorLength(const CadVector& v);
// To length 1; left alone when already 1 within the tolerance, (0, 0) when
// its length is 1e-12 or less.
void cadVectorNormalise(CadVector& v);
// To the given length; left alone when it has that length within the
// tolerance, (0, 0) when its length is 1e-12 or less.
void cadVectorSetLength(CadVector& v, double length);

double cadVectorDot(const CadVector& a, const CadVector& b);
// a.y·b.x - a.x·b.y: positive when b lies clockwise of a.
double cadVectorCross(const CadVector& a, const CadVector& b);
// Angle between the two directions in radians, 0 to pi; exactly 0 or pi when
// the dot product equals plus or minus the product of the lengths within the
// tolerance (so also 0 when either has no length).
double cadVectorAngle(const CadVector& a, const CadVector& b);
// s projected onto a's direction; (0, 0) when s is (0, 0) within the tolerance
// or a has length 1e-12 or less. out may be a or s.
void cadVectorProject(CadVector& out, const CadVector& a, const CadVector& s);
// 1 when the unit vectors of a and b are equal within the tolerance; with
// eitherWay also when a's is the reverse of b's.
int cadVectorSameDirection(const CadVector& a, const CadVector& b, int eitherWay);
