#pragma once
// Edits of terrain strings in their strings file: removing a chainage range,
// shifting or scaling a string, and recording and showing again the hidden
// runs (gaps) of a string's children.

#include <cstdint>
#include <cstdio>

#include "core/geometry_records.h"

// Removes the vertices strictly between the two chainages of the named string
// (name: at least 32 characters); 1 when any was removed. name then holds the
// string's first child (empty when none), so that the call can be repeated
// down the family; an unknown string leaves it unchanged.
int dbfRemoveRangeVertices(char* name, FILE* file, const char* path, const double& from, const double& to);

// Adds values to (add set) or multiplies by them every vertex's x, y and z of
// the named string in the strings file at path; the string becomes a master
// string, its children are left as they are.
void dbfRescaleString(const char* name, const char* path, PNT_3D_record& values, int add);

// Records the run of the children of the string at position between the two
// chainages as a gap of the road in its design file: key "Range%d" (a x b) of
// section "InterGaps".
void dbfHideString(std::uint32_t position, double from, double to, FILE* file, int road, int a, int b);

// Shows again the hidden run at the chainage in every descendant of the
// string at position.
void dbfShowString(std::uint32_t position, double chainage, FILE* file);
