#pragma once
// Dragging a whole string family in plan: the master's outline follows the
// cursor from the master vertex grabbed, and a click moves the master and
// its chainage strings by the plan offset. The offset strings follow at the
// family's recalculation; a toeline ending the chain is banked again on the
// ground at the new place.

#include "core/geometry_records.h"

class UI_LIST;

// Moves the edit state's family by dy north and dx east.
void stringsMoveFamily(double dy, double dx);

enum class FamilyMove { Unopened, Unmoved, Moved };
// The move alone: the family file closed after, nothing said or redrawn.
FamilyMove stringsMoveFamilyBy(double dy, double dx);

// The family's master outline for the drag from the vertex at index of the
// picked string of the edit state's family file: the master named in the
// edit state with its position and the drag's reference point (the master
// vertex at the picked vertex's chainage), its plan points in the plan
// point array; its vertex count and pen out. False when the file, the
// string, the vertex or the master is missing; the file is closed after.
bool stringsLoadDragOutline(const char* picked, int index, int& count, int& pen);
// Field 3 of the string's plot settings in its family's section, the
// program's default pen when it is missing.
int stringsPlotPen(const char* family, const char* name);
// The index of the vertex at exactly the chainage; else of the nearer to
// the point (x north, y east) of the first vertex beyond the chainage and
// the one before it; 0 when no vertex lies beyond or the list is empty.
int stringsNearestIndex(double chainage, const PNT_2D_record& point, const UI_LIST& vertices);
