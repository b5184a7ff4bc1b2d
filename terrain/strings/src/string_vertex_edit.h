#pragma once
// STRINGSVERTEXEDIT's worker: vertices picked one after another are edited
// in "Edit Vertex", each written at once, until Escape.

class CVertexEle;
class UI_LIST;

// 1 when at least one vertex was written.
int stringsEditVertex();

// The point of the parent's vertex the vertex hangs from (its parent
// chainage, or its own chainage when it has none, as the recalculation
// matches them); false when the parent has no active vertex there.
bool stringsHangingParentPoint(const CVertexEle& vertex, UI_LIST* parentVertices, double& x, double& y,
                               double& z);
