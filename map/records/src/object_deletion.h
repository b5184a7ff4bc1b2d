#pragma once
// The selected objects of a table theme deleted: each object's coordinate
// rows and attribute record, then its entry in the object table.

class CTheme;

// In the object table's order, with the CAD window's progress; stops at the
// first statement that fails (ExecSQL reports it). Every selected entry
// leaves the object table, reached or not. The count of objects reached.
int mapDeleteSelectedObjects(CTheme& theme, int selected);
