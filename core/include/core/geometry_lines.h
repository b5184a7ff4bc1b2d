#pragma once
// Distances, midpoints, line equations and where points and segments lie
// against segments and rectangles.

#include "core/geometry_records.h"

double tg_distance(const PNT_2D_record* first, const PNT_2D_record* second);
// Distance in space; 0 when all three differences are at most 1e-12.
double tg_distancespace(const PNT_3D_record& first, const PNT_3D_record& second);
// Shortest distance from the point to the segment; foot receives the nearest
// point of the segment.
double tg_distpntline(const PNT_2D_record* point, PNT_2D_record* foot, const PNT_2D_record* start,
                      const PNT_2D_record* end);
void tg_midpoint(const PNT_2D_record* first, const PNT_2D_record* second, PNT_2D_record* result);
// a·x + b·y + c = 0 through both points; 2 when they coincide (record unchanged).
int tg_lineeq_ile(const PNT_2D_record* first, const PNT_2D_record* second, implineeq_record* line);
// t = 0 at the first point, t = 1 at the second; 2 when they coincide.
int tg_lineeq_ple(const PNT_2D_record* first, const PNT_2D_record* second, PM_LINE_2D_record* line);
// Scales the direction to unit length; 4 when it has (almost) no length.
int tg_normal_ple(PM_LINE_2D_record* line);
// The normalised box of the segment.
void tg_line_rect(const LINE_2D_record* segment, RECT_2D_record* box);
// 1 when the point lies in the segment's box.
int tg_inbetween(const LINE_2D_record* segment, const PNT_2D_record* point);
// 1 when the point lies in the (normalised) rectangle; a rectangle of one
// point contains only that point.
int tg_in_rectangle(const RECT_2D_record* rect, const PNT_2D_record* point);
int tg_pointonline(const LINE_2D_record* segment, const PNT_2D_record* point);
int tg_pnts_in_line(const PNT_2D_record* first, const PNT_2D_record* second, const PNT_2D_record* third);
// How segment a lies against segment b:
// 0 apart, 1 a's ends on both sides of b's line, 2 a wholly on one side,
// 3 both ends of a on b, 4 a's start on b, 5 a's end on b, 6 both ends of b on a,
// 8 b's start on a, 9 b's end on a, 7 b's line meets a at a's start, 10 at a's end.
int tg_lineloc(const LINE_2D_record* a, const LINE_2D_record* b);
