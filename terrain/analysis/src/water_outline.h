#pragma once
// The outline of the water surface at one level around a start point: the
// closed contour of the level through the terrain model's triangles, run
// along the site perimeter where the water reaches it.

#include <cstdio>

#include "core/geometry_records.h"
#include "platform/win/array.h"

struct SURVCOORD;

// A DTM line by its two point references; the order picks the side on which
// its polygon is traced.
struct DamLine {
    unsigned first = 0;
    unsigned second = 0;
};

// Tracks the outline at level from start into outline (emptied first): its
// first point is the first triangle's exit, its last the crossing on the
// line it started from. The search for where the ground rises to the level
// starts at ray (0 along +x, 2 along +y, in eighths of a turn) and leaves
// ray at the one used. perimeter and perimeterRefs are the site's closed
// outer ring; work is the contour work file stamped at the current level.
// Each stretch of the outline after the first triangle is handed to
// stretch (when given) as it is found. 1, or 0 after its message.
int terrainDamTraceWaterLevel(double& level, const SURVCOORD& start, CArray<PNT_2D_record>& perimeter,
                              const CArray<unsigned>& perimeterRefs, CArray<PNT_2D_record>& outline, int& ray,
                              std::FILE* work,
                              void (*stretch)(const PNT_2D_record& a, const PNT_2D_record& b));
// The same with each stretch drawn on the screen in the default pen.
int terrainDamTrackWaterLevel(double& level, const SURVCOORD& start, CArray<PNT_2D_record>& perimeter,
                              const CArray<unsigned>& perimeterRefs, CArray<PNT_2D_record>& outline, int& ray,
                              std::FILE* work);

// The DTM line the level first reaches from start along one of the rays from
// ray up, its ends ordered by the side of the ray they lie on; ray is left at
// the ray used. false after its message.
bool terrainDamFindStartLine(double level, const SURVCOORD& start, CArray<PNT_2D_record>& perimeter, int& ray,
                             DamLine& line);

// The closed polygon of lines on line's side into ring; false after the
// perimeter message for the tracing's status, the failure marked.
bool terrainDamTracePolygon(const DamLine& line, CArray<unsigned>& ring);

// Whether a lies between b and c within tol(a).
bool terrainDamBetween(double a, double b, double c);
