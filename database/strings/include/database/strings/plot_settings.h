#pragma once
// The plot settings of terrain and road strings in the project file: section
// "StrLines_" + family head name, its Plot switch, and per string a
// comma-separated line whose first field is 1 when the string is shown.

#include <string>

std::string dbfPlotSection(const char* headName);
// Whether the string's line shows it (a missing line shows it).
bool dbfStringLineShown(const std::string& section, const char* name);
