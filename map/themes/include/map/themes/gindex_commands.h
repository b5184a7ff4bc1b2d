#pragma once
// The commands that rebuild the grid index: of the whole project, or of one
// theme the user chooses.

// GISGINDEXPROJECT.
void mapGindexProject();
// GISGINDEXTHEME; the main program calls it too.
void mapGindexTheme();
