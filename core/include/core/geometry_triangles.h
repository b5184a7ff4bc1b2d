#pragma once
// Triangle areas and the decomposition of a polygon into triangles.

#include "core/geometry_records.h"

struct link_list_hdr;

// By Heron's formula; 0 unless all sides exceed 1e-12 and they form a triangle.
double tg_areatriangle(double sideA, double sideB, double sideC);
double tg_areatriangle(PNT_2D_record first, PNT_2D_record second, PNT_2D_record third);
double tg_areatriangle(PNT_3D_record first, PNT_3D_record second, PNT_3D_record third);
// Cuts the polygon (positive sense) into triangles by ears in the plan, z
// carried along, each ear's closing side squared below limit (2147483647 for
// no limit). The triangles (positive sense) are appended to the list as
// TRIAG_3D_record items; the result is their number, 0 on failure (triangles
// appended before a failure stay in the list).
int tg_decomposepoly3d(const PNT_3D_record* vertices, int count, double limit, link_list_hdr* list);
// The triangle a decomposition ends on, of the three corners left in their
// order: (c, a, b) when they turn in the positive sense, else (b, a, c).
TRIAG_3D_record tg_lasttriangle3d(const PNT_3D_record& a, const PNT_3D_record& b, const PNT_3D_record& c);
