#pragma once
// GISEXPORT: the kind of file and its options, the target, the themes; and
// the Regis feature file writer behind it.

#include <string>

class CMultiSelectThemeDlg;

void mapExport();
// level: index of the display level (0 to 3 for levels 1 to 4).
void mapExportRegis(const std::string& path, int level, int latLong, const CMultiSelectThemeDlg& themes);
