#pragma once
// Plan polygons: arrays of vertices without a repeated closing vertex, edge i
// running from vertex i to vertex i + 1 and the last edge back to vertex 0.
// The positive sense is that of increasing direction (from +x towards +y).

#include "core/geometry_records.h"

// Rotates the vertices so that the lowest (smallest y, then smallest x) comes
// first; order type 1 then leaves the negative sense, type 2 the positive
// sense, 0 (and larger values) only rotates. 0, or 80 when memory runs out.
int tg_orderpolygon(int orderType, PNT_2D_record* vertices, int count);
// 1 when the point lies inside the polygon (crossing count), else 0, also for
// fewer than 3 vertices. *remembered, when 0, receives the index of the vertex
// of largest x; a caller may keep it between calls on the same polygon. A
// vertex level with the point counts as lying above it; a point on the
// boundary itself may be judged either way.
int tg_inpolygon(const PNT_2D_record* point, const PNT_2D_record* vertices, const int* count,
                 int* remembered);
// Clips the line by the polygon, keeping the inside (mode 0) or the outside
// (mode 1). result receives the ends of the kept pieces, two entries a piece,
// in order along the line; the caller gives room for count + 2 entries.
// 0 (also for a line of no length, with no entries), 41 for fewer than 3
// vertices, 1 for another mode or when memory runs out.
int tg_clippolygon(const PNT_2D_record* vertices, const int* count, const LINE_2D_record* line, int mode,
                   clipsegrecord_record* result, int* resultCount);
