#pragma once
// STRINGSVERTEXEDIT's worker: vertices picked one after another are edited
// in "Edit Vertex", each written at once, until Escape.

#include <cstdio>
#include <functional>

class CVertexEle;
class UI_LIST;

// 1 when at least one vertex was written.
int stringsEditVertex();

// Asks the user for the vertex's new values (absolute: heights as such, not
// as differences from the parent); false when the user cancelled.
using tVertexEditAsk = std::function<bool(CVertexEle& vertex, int absolute)>;

// One pick's edit on the family file open and current: the vertex at index
// of the named string asked for and written, a master's chainage string and
// the bank below following; true when written.
bool stringsEditVertexAt(FILE* file, const char* path, const char* name, int index, const tVertexEditAsk& ask);

// The point of the parent's vertex the vertex hangs from (its parent
// chainage, or its own chainage when it has none, as the recalculation
// matches them); false when the parent has no active vertex there.
bool stringsHangingParentPoint(const CVertexEle& vertex, UI_LIST* parentVertices, double& x, double& y,
                               double& z);
