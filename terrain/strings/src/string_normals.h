#pragma once
// The offset directions of a string vertex, worked out again when a command
// turns positions back into offsets. Bearings in radians, survey sense; side
// 1 is the right of the string's direction, 0 its left.

#include <cstdio>

class CVertexEle;
class UI_LIST;

// The direction square to the string at the active vertex at exactly the
// chainage (the bisector of its two segments at a corner), on the side asked;
// a closed string's last and first vertices are neighbours. 0 when no vertex
// stands there or it has no neighbour.
double stringsNormalAt(double chainage, UI_LIST* vertices, bool closed, int side);

// The same for a vertex of the list in hand.
double stringsNormalOfVertex(const CVertexEle& vertex, const UI_LIST& vertices, bool closed, int side);

// The direction square to the named string's parent at the parent vertex at
// exactly the chainage, on the side asked; wrapping on a closed family file.
// 0 when there is no parent, no vertex there, or it lacks a neighbour.
double stringsParentNormal(double chainage, const char* name, FILE* file, int side);
