#pragma once
// The graphical coordinate calculations: joins between picked points, and new
// points by polar, resection, parallel offset intersection, midpoint and
// two-line intersection. Each pick takes the nearest displayed point; each new
// point is shown in "Enter Coordinate" before it is stored, then drawn and
// reported in the report window.

class CCadWindow;
struct SURVCOORD;

// The command words' exports: each ends the CAD function in progress and,
// with a point database open, writes its report heading and hooks its input.
void terrainGraphicalJoin();
void terrainGraphicalPolar();
void terrainGraphicalResection();
void terrainGraphicalParallelLine();
void terrainGraphicalMidPoint();
void terrainGraphicalIntersection();

void terrainGraphicalJoinHook(CCadWindow* cad, short code, double x, double y);
void terrainGraphicalPolarHook(CCadWindow* cad, short code, double x, double y);
void terrainGraphicalResectionHook(CCadWindow* cad, short code, double x, double y);
void terrainGraphicalParallelHook(CCadWindow* cad, short code, double x, double y);
void terrainGraphicalMidPointHook(CCadWindow* cad, short code, double x, double y);
void terrainGraphicalIntersectionHook(CCadWindow* cad, short code, double x, double y);

// Each computes, stores and reports one new point from the picks the
// calculation state holds.
void terrainCalcPolar();
void terrainCalcResection();
void terrainCalcParallel();
void terrainCalcMidPoint();
void terrainCalcIntersection();

// The details dialogs; 1 on OK, their values then in the calculation state.
int terrainPolarDetailDialog(SURVCOORD* base);
int terrainResectionDetailDialog();
int terrainParallelDetailDialog();
// Which line the crossing's height is interpolated along: 0 the first, 1 the
// second; 1 on OK.
int terrainIntersectInterpDialog();
