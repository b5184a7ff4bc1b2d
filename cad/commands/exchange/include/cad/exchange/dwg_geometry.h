#pragma once
// The small geometry functions the DWG import and export share: the object
// coordinate system of a normal, point rotation and projection, and tests
// of directions.

#include "cad/base/cad_export.h"
#include "platform/dwg/od_ge.h"

// The coordinate system of the arbitrary axis algorithm: x axis Wy x N when
// |Nx| and |Ny| are both below 1/64, else Wz x N; y axis N x Ax (not normalised).
CAD_EXPORT OdGeMatrix3d dwgArbitraryAxis(const OdGeVector3d& normal);
CAD_EXPORT bool dwgIsWorldZ(OdGeVector3d v);
// A point of an entity's own plane in world x and y: a plane whose normal
// points down is the world's seen from below, its x mirrored (and its arcs
// turning the other way); any other plane is taken as flat.
CAD_EXPORT OdGePoint3d dwgUpwardPoint(const OdGeVector3d& normal, const OdGePoint3d& p);
// True when a lies between b and c (equal to one of them counts).
CAD_EXPORT bool dwgVectorBetween(OdGeVector2d a, OdGeVector2d b, OdGeVector2d c);
// The cross product as a homogeneous vector (weight 1).
struct tDwgHomogeneous {
    double x, y, z, w;
};
CAD_EXPORT tDwgHomogeneous dwgCrossProduct(const OdGeVector3d& a, const OdGeVector3d& b);
CAD_EXPORT OdGePoint3d dwgPointAtElevation(const OdGePoint2d& p, double elevation);
CAD_EXPORT OdGePoint2d dwgProjectPoint(const OdGePoint3d& p, const OdGeMatrix3d& m);
CAD_EXPORT OdGePoint2d dwgRotatePoint(double x, double y, double cx, double cy, double angle);
CAD_EXPORT double dwgDot(double x1, double y1, double x2, double y2);
