#pragma once
// Dragging a whole string family in plan: the master's outline follows the
// cursor from the master vertex grabbed, and a click moves the master and
// its chainage strings by the plan offset. The offset strings follow at the
// family's recalculation; a toeline ending the chain is banked again on the
// ground at the new place.

#include <string>

#include "cad/window/cad_window.h"
#include "core/geometry_records.h"

class UI_LIST;

// STRINGSDRAG's worker: the family picked, its hook installed.
void stringsDragBegin();
void stringsDragHook(CCadWindow* cad, short code, double x, double y);
// Moves the edit state's family by dy north and dx east.
void stringsMoveFamily(double dy, double dx);
// Field 3 of the string's plot settings in its family's section, the
// program's default pen when it is missing.
int stringsPlotPen(const char* family, const char* name);
// The index of the vertex at exactly the chainage; else of the nearer to
// the point (x north, y east) of the first vertex beyond the chainage and
// the one before it; 0 when no vertex lies beyond or the list is empty.
int stringsNearestIndex(double chainage, const PNT_2D_record& point, const UI_LIST& vertices);
