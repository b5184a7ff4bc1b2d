#pragma once
// Derived (child) strings: the offset point of a vertex, recalculating a
// string's descendants from it, and matching a child's chainages to its
// parent's.

#include <cstdint>
#include <cstdio>

#include "core/geometry_records.h"

class CVertexEle;
class UI_LIST;
struct STR_HEADER;

// The point at the offset from the vertex, square to the string's direction
// there (offsets positive to the right), the offset interpolated between
// (c0, o0) and (c1, o1) at the vertex's chainage. With c0 = c1, unless noMitre
// or code 'z', a corner keeps the square distance (mitred).
PNT_2D_record dbfOffsetCoord(CVertexEle* vertex, double c0, double o0, double c1, double o1, char code,
                             double angle, bool noMitre);

// Recalculates every descendant of the string in the file, parents first,
// running the road's template, batter and feature hooks when templates is set;
// loops removes loops from each child. Independent ('i') child vertices keep
// their places.
void dbfRecalcStrings(const char* name, int ignored, FILE* file, int templates, int loops);

// Recalculates one child from its parent in the current road strings file.
void dbfStringFromParent(STR_HEADER* parent, std::uint32_t parentPosition, const char* childName);

// Gives the child a vertex (to be interpolated) at each parent chainage it
// lacks and drops its vertices at chainages the parent lacks; independent
// ('i') vertices stay.
void dbfUpdateChildList(UI_LIST* parent, UI_LIST* child);
