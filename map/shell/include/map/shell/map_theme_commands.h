#pragma once
// The commands that make, remove, change and rename the open project's
// themes. Each works on the open project and does nothing without one.

// GISCREATETHEME: an empty theme of the user's name, kind and fields.
void mapCreateTheme();
// GISREMOVETHEME: chosen themes deleted with their tables and saved files.
void mapRemoveTheme();
// GISMODIFYTHEME: attribute fields of one theme deleted and added.
void mapModifyTheme();
// GISRENAMETHEME: one theme's displayed name changed; its tables keep theirs.
void mapRenameTheme();
