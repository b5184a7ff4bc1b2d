#pragma once
// Circles through two or three points, and the end points, box and polygonal
// approximation of arcs (angles in degrees, running in the increasing sense).

#include "core/geometry_records.h"

struct link_list_hdr;

// The circle with the two points as diameter.
void tg_circle_2pnts(const PNT_2D_record* first, const PNT_2D_record* second, PNT_2D_record* centre,
                     double* radius);
// 0 with the circle through the points; 5 when they are collinear (nothing written).
int tg_circle_3pnts(const PNT_2D_record* first, const PNT_2D_record* second, const PNT_2D_record* third,
                    PNT_2D_record* centre, double* radius);
// 0 with the circle through the points, or on two distinct points as diameter
// when two of them are the same; 1 when no circle is formed.
int tg_circle_tan_3p(const PNT_2D_record* first, const PNT_2D_record* second, const PNT_2D_record* third,
                     CIRCLE_2D_record* circle);
void tg_arc_end_pnts(const ARC_2D_record* arc, PNT_2D_record* start, PNT_2D_record* end);
// The arc's box as (minimum corner, maximum corner), from its end points.
void tg_arcrectangle(const ARC_2D_record* arc, const PNT_2D_record* start, const PNT_2D_record* end,
                     LINE_2D_record* box);
void tg_arc_rect(const ARC_2D_record* arc, const PNT_2D_record* start, const PNT_2D_record* end,
                 RECT_2D_record* rect);
// The box of an arc whose ends lie in the same quadrant.
void tg_samequadrant(LINE_2D_record* box, const PNT_2D_record* start, const PNT_2D_record* end, int quadrant,
                     const ARC_2D_record* arc);
// Appends steps + 1 numbered POLY_2D_record points along the arc to the list;
// *count receives the number of items in the list.
void tg_arcpnts(const ARC_2D_record* arc, int steps, link_list_hdr* list, int* count);
