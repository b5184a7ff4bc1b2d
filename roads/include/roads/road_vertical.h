#pragma once
// What the main program calls to edit the vertical alignment: the long
// section in the road window with the alignment's spreadsheet beside it.

// ROADVERTICALGRAPHICALINSERT, ...DELETE, ...EDIT, ...MOVE: the alignment
// opened with its spreadsheet (the one open kept), the road window redrawn
// and focused, and its mouse set to the operation (under element entry
// the mouse edits nothing).
void roadVerticalGraphicalInsert();
void roadVerticalGraphicalDelete();
void roadVerticalGraphicalEdit();
void roadVerticalGraphicalMove();
// ROADVERTICALKVALUE, ROADVERTICALFITCURVE: a curve's length from a K
// value or through a point, listed; the alignment is not changed.
void roadVerticalKValue();
void roadVerticalFitCurve();
// ROADVERTICALCARRIAGEWAY: the carriageway the vertical commands edit.
void roadVerticalCarriageWay();
// ROADVERTICALEDITALIGNMENT: the alignment opened for editing;
// ROADVERTICALGENERATELEVELS: the design levels generated over a range
// asked for.
void roadVerticalEditAlignment();
void roadVerticalGenerateLevels();
