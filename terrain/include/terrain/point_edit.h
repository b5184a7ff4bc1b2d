#pragma once
// The commands that change single points of the point database in the CAD
// window: each starts a hook that works on every click until the user ends
// it. Nothing starts without a point database.

#include "core/geometry_records.h"

class CCadWindow;

// TERRAINEDITPOINT: a picked point's details changed in a dialog.
void terrainEditPoint();
// TERRAININSERTPOINT: a new point at a picked position (on a point with
// terrain snap, at the interpolated height with automatic interpolation).
void terrainInsertPoint();
// TERRAINDELETEPOINT: a picked point removed once the user confirms.
void terrainDeletePoint();
// TERRAINMOVEPOINT: a picked point moved to a second position.
void terrainMovePoint();
// TERRAININTERPPOINT: new points at heights on the plane through three picked points.
void terrainInterpolatePoint();

void terrainEditPointHook(CCadWindow* window, short code, double h, double v);
void terrainInsertPointHook(CCadWindow* window, short code, double h, double v);
void terrainDeletePointHook(CCadWindow* window, short code, double h, double v);
void terrainMovePointHook(CCadWindow* window, short code, double h, double v);
void terrainInterpolatePointHook(CCadWindow* window, short code, double h, double v);

// The plane z = a x + b y + c through three points (x up, y across); 0 when
// they lie on one line in plan, the coefficients then unchanged.
int terrainPlaneFromPoints(const PNT_3D_record points[3], double& a, double& b, double& c);
