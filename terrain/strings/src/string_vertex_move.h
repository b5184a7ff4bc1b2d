#pragma once
// Moving one vertex of a string in plan. A master's or chainage string's
// vertex takes the new point (a master's chainage string re-laid on the two
// new segments); an offset string's vertex turns it into a new offset,
// height change and skew from its parent vertex, so that the family's
// recalculation puts it where it was dropped.

#include <cstdio>

#include "cad/window/cad_window.h"
#include "core/geometry_records.h"

// Fills the edit state's reference and direction points, base offset and
// offset line flag for the picked vertex (the edit state's name, start,
// previous and end points); false when an offset string's parent has no
// vertex at the parent chainage.
bool stringsPrepareOffsetLine(double parentChainage, double skew, int side, FILE* file);

// STRINGSVERTEXMOVE's worker: the vertex picked, its hook installed.
void stringsVertexMoveBegin();
void stringsVertexMoveHook(CCadWindow* cad, short code, double x, double y);
// Writes the move of the edit state's vertex to the point (x north, y east).
void stringsVertexMoveApply(const PNT_2D_record& point);
