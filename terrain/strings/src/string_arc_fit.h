#pragma once
// The arc through a point: a range of a string bent onto the circular arc
// from its first to its last vertex through a point the user shows, the
// vertices strictly inside the range moved onto it at equal angles.
// Points are plan points, x north and y east.

#include "core/geometry_records.h"

class UI_LIST;
struct StringRange;

enum class ArcFitResult { Unopened, NotKept, Unchanged, Changed };

// Bends the range's string from a to b about the centre (direction 1:
// bearings growing from a to b) and brings its family along; a child
// string's vertices keep their offsets on the side given. NotKept when a
// child's moved vertex would hang from no parent vertex: nothing is then
// written. The family file is closed after.
ArcFitResult stringsArcFitRange(const StringRange& range, int side, const PNT_2D_record& a,
                                const PNT_2D_record& b, const PNT_2D_record& centre, int direction);

// The angle swept about the centre from a to b the direction's way, divided
// by the range's segments.
double stringsArcStep(const PNT_2D_record& a, const PNT_2D_record& b, const PNT_2D_record& centre,
                      int direction, int segments);
// The bearing from the centre of the k-th point of the arc from a, in [0, 2pi).
double stringsArcPointBearing(const PNT_2D_record& a, const PNT_2D_record& centre, int direction, double step,
                              int k);

// Moves the active vertices strictly inside the range i1..i2 onto the arc at
// equal angles, the plan point array left holding the range's new plan
// points (for the chainage string) and the edit state's picked index at i1;
// 1 when a vertex moved.
int stringsArcVertices(const PNT_2D_record& a, const PNT_2D_record& b, const PNT_2D_record& centre,
                       int direction, UI_LIST& vertices, bool ring, bool forward, int i1, int i2);

// The way round from a to b about the centre that passes p: 1 when bearings
// grow from a through p to b.
int stringsArcWayThrough(const PNT_2D_record& a, const PNT_2D_record& p, const PNT_2D_record& b,
                         const PNT_2D_record& centre);
