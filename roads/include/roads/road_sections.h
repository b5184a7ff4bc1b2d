#pragma once
// The graphical section editor's commands: ROADSECTIONGRAPHICALEDIT opens it
// on the current road in the road window; the others send its tool keys to
// the road window and do nothing unless the editor runs there.

void roadSectionGraphicalEdit();
void roadSectionGraphicalInsertPoint();
void roadSectionGraphicalEditPoint();
void roadSectionGraphicalDeletePoint();
void roadSectionGraphicalMovePoint();
void roadSectionGraphicalArea();
void roadSectionGraphicalIntersection();
void roadSectionGraphicalGoto();
// ROADSECTIONLINES: the editor's section lines edited, and shown again on OK;
// outside the editor an error box.
void roadSectionLines();
