#pragma once
// Grids of new points: a regular, optionally rotated grid over a rectangle
// picked in the CAD window, its heights interpolated from one surface and its
// points stored on another; and a square test grid with a ripple surface for
// trying the terrain commands out. Points are (x vertical, y horizontal), as
// in the point database.

#include "core/geometry_records.h"

class CCadWindow;

// TERRAINPOINTGRID: asks the settings, then takes one rectangle (first corner,
// where the grid starts, then the second) and fills it.
void terrainPointGrid();
// TERRAINPOINTDEBUGGRID: asks the top left corner and the side, then stores
// side x side points named "G" one unit apart on surface 1.
void terrainPointDebugGrid();

void terrainPointGridHook(CCadWindow* cad, short code, double first, double second);
// Reads the settings from the job, shows "Point Grid Settings"; 1 on OK.
int terrainPointGridDialog();
// Fills the rectangle of the corners in hand; ends the command.
void terrainPointGridGenerate();
// The rubber rectangle from the first corner to the cursor, drawn as it is
// (exclusive-or drawing removes it when drawn again).
void terrainPointGridRectangle(PNT_2D_record first, PNT_2D_record cursor);

// The point p turned by angle (radians, anticlockwise from x to y) about centre.
PNT_2D_record terrainGridRotate(PNT_2D_record centre, double angle, PNT_2D_record p);
// The rectangle c1, a, c2, b with sides at the settings' grid angle: c1->b the grid's
// horizontal side, c1->a its vertical one; c2Out is c2 again.
void terrainGridCorners(PNT_2D_record c1, PNT_2D_record c2, PNT_2D_record& a, PNT_2D_record& b,
                        PNT_2D_record& c2Out);
// The test grid's ripple at (x horizontal, y vertical) for a grid of side n
// whose top left corner is (left, top).
double terrainDebugGridHeight(double n, double left, double top, double x, double y);
