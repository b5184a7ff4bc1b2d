#pragma once
// Crossings of lines, segments, circles, arcs and polylines. A parameter lies
// on a segment when it is within [-1e-12, 1 + 2e-12], so end points meet.

#include "core/geometry_records.h"

struct link_list_hdr;

// 1 with the crossing point; 0 when the lines are the same or parallel.
int tg_intersect_ile(const implineeq_record* first, const implineeq_record* second, PNT_2D_record* result);
// 1 with the point where the line meets the segment, else 0.
int tg_intersect_ils(const implineeq_record* line, const LINE_2D_record* segment, PNT_2D_record* result);
// 1 with code 0 when the segments meet; else 0 with code 1 (parallel) or 2
// (the lines cross outside a segment).
int tg_intersectls(const LINE_2D_record* first, const LINE_2D_record* second, PNT_2D_record* result,
                   unsigned char* code);
int tg_intersect_ls(const LINE_2D_record* first, const LINE_2D_record* second, PNT_2D_record* result);
// Crossings of the circle with the segment, nearer the segment's start first;
// result 1 when *count is positive.
int tg_intcircleln_ls(const CIRCLE_2D_record* circle, const LINE_2D_record* segment, PNT_2D_record* first,
                      PNT_2D_record* second, int* count);
// Crossings on both the arc and the segment, in segment order.
int tg_intarcline_ls(const ARC_2D_record* arc, const LINE_2D_record* segment, PNT_2D_record* first,
                     PNT_2D_record* second, int* count);
// Crossings of the segment with the polyline of POLY_2D_record items (no
// closing edge), appended to output in polyline order; a crossing equal to the
// one appended just before is dropped. Result 1 when there is at least one.
int tg_intlnpoly_2d(const LINE_2D_record* segment, link_list_hdr* polyline, int* count,
                    link_list_hdr* output);
