#pragma once
// Polygons drawn in the CAD window to work on the point database: delete
// the points inside or outside one, copy or move the points inside one to
// another surface, and list one's vertices, perimeter and area. The same
// polygon input defines fences.

#include "core/geometry_records.h"
#include "platform/win/array.h"

class CCadWindow;

// The command words.
void terrainPolygonClip();
void terrainPolygonCopy();
void terrainPolygonArea();

// The polygon input: clicks add vertices (onto the nearest point in terrain
// snap mode); a click near the first vertex closes the polygon and hands it
// on; a right click starts again.
void terrainPerimeterHook(CCadWindow* window, short code, double x, double y);

// Each takes a closed polygon, survey sense (x up, y across), its last
// vertex repeating its first. The clip asks its settings and a filter first,
// the copy its surfaces and a filter.
void terrainClipPolygon(CArray<PNT_2D_record>& polygon);
void terrainCopyPolygon(CArray<PNT_2D_record>& polygon);
// references: the point each vertex was snapped to, 0 for none.
void terrainPolygonAreaReport(CArray<PNT_2D_record>& polygon, CArray<unsigned>& references);

// The settings dialogs' runners; 1 on OK.
int terrainPolyClipDialog();
int terrainPolyCopyDialog();
