#pragma once
// What the main program calls to edit the horizontal alignment with the
// mouse on the CAD window.

// ROADHORIZONTALGRAPHICALINSERT, ...DELETE, ...EDIT, ...MOVE: the alignment
// opened in its spreadsheet, painted, and the function hooked on the CAD
// window (under the element method the alignment is only painted).
void roadHorizontalGraphicalInsert();
void roadHorizontalGraphicalDelete();
void roadHorizontalGraphicalEdit();
void roadHorizontalGraphicalMove();
// Nonzero while the alignment's PI spreadsheet is open for editing: the
// graphical commands' buttons wait for it.
int roadHorizontalCanEdit();
