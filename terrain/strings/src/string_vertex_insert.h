#pragma once
// New vertices in a string: points clicked on one edge, inserted after the
// picked vertex in the string and in every string of its first-child chain,
// so that the family keeps one vertex per chainage; and a master's range
// densified at a chainage interval.

#include <cstdio>
#include <functional>

#include "core/geometry_records.h"
#include "database/strings/string_records.h"
#include "platform/win/array.h"

struct StringRange;

// The vertex of a string's parent at a child vertex's parent chainage. A
// parent vertex at the grid origin or on an axis is one like any other, so
// whether there is one is told apart from its position.
struct StringParentPoint {
    PNT_3D_record point{};  // x north, y east, z
    bool found = false;
};

// STRINGSVERTEXINSERT's worker; 1 when points were inserted.
int stringsInsertVertices();
// The parent point of the vertex of the string whose header is given; not
// found for a master, a chainage string, or no parent vertex there.
StringParentPoint stringsParentPointOf(const CVertexEle& vertex, FILE* file, const STR_HEADER& header);
// Inserts the points after the vertex at chainage a, the k-th at chainage
// a + k step; 1 when a vertex was added. name (32 characters) becomes the
// string's first child, empty when the chain ends there; the parent point is
// forgotten, so that the strings further down take the clicked points.
int stringsInsertIntoString(char* name, FILE* file, const char* path, const CArray<PNT_2D_record>& points,
                            double a, StringParentPoint& parent, double step);
// STRINGSMULTIPLEINSERT's worker; 1 when vertices were inserted.
int stringsMultipleInsertRange();

// The clicked points inserted on the edge from vertex to following (next
// the active vertex after vertex) of the named string, whose header is given,
// and down its first-child chain; a master's chain below loses its vertices
// between vertex and next first. The bank below is registered again and the
// family marked for recalculation. 1.
int stringsInsertPicked(FILE* file, const char* path, const char* name, STR_HEADER header, const CVertexEle& vertex,
                        const CVertexEle& following, const CVertexEle* next, StringParentPoint& parent,
                        const CArray<PNT_2D_record>& points);

// What the multiple insert tells and asks: a string with a parent or a
// child refused, and the chainage interval (false on Cancel).
struct MultipleInsertCalls {
    std::function<void()> refused;
    std::function<bool(double& interval)> interval;
};
// The chosen range of a master densified at the interval asked; 1 when
// vertices were inserted.
int stringsMultipleInsertIn(const StringRange& range, const MultipleInsertCalls& calls);
