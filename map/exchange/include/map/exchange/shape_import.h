#pragma once
// Shapefiles and MapInfo TAB or MIF files read into one new theme each.

#include <string>

// metres 1: the file holds map coordinates; 0: longitudes and latitudes.
void mapImportArcView(std::string importFile, std::string themeName, std::string attribTable,
                      std::string coordTable, int metres);
void mapImportMapInfo(std::string importFile, std::string themeName, std::string attribTable,
                      std::string coordTable);
