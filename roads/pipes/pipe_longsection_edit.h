#pragma once
// The pipe long section's graphical editing: picking, inserting, editing,
// deleting and moving nodes, measuring, and the cursor locked to a pipe's
// grade. Every change goes into the sheet; the view is refreshed from it.

class CPipeControl;
struct PipePosition;

// The row of the node nearest the position by plane distance between its
// chainage and invert in and the position (the earlier row on a tie), the
// road cursor moved to it; 0 when there are no nodes.
int PickNode(CPipeControl& control, const PipePosition& at);
// A bend point at the position, in chainage order before the first node
// beyond it, or after the last row.
void InsertNode(CPipeControl& control, const PipePosition& at);
// The node dialog on the row's node; on OK the node goes back to its row.
void EditNode(CPipeControl& control, int row);
// Asks before deleting the row's node; the answer.
int DeleteNode(CPipeControl& control, int row);

// Moving: the node's pipes taken off the screen and the node following the
// cursor, its drop kept, until the dropping click writes it to its row.
void StartNodeMove(CPipeControl& control, int row);
void MoveNodeTo(CPipeControl& control, const PipePosition& at);
void DropNode(CPipeControl& control);
// A right click, an abort or Escape: a move given up, the buttons released.
void ReleasePipeEdit(CPipeControl& control);

// A measuring click in the measuring modes.
void MeasureStep();
// The pipe about the cursor's chainage (the first before the first node,
// the last beyond the last): the cursor put on its middle and locked to its
// grade, given back with the middle. False with fewer than two nodes.
bool PipeGradeAtCursor(CPipeControl& control, PipePosition& at, double& grade);
