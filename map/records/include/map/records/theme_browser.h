#pragma once
// Opening the theme browser: the command GISSELECTGRIDQUERY, and the call
// other commands use to browse a theme.

#include <string>

// Asks for a theme and opens the browser on it.
void mapSelectGridQuery();
// Closes an open browser and opens one on the theme, placed where the last
// stood; 0 when the window cannot be made.
int mapShowThemeGridDlg(const std::string& theme);
