#pragma once
// Themes from the older map version's dBase tables: the geometry is either
// text in the records (COORDS with BOUNDARYn or OBJECTn fields) or drawn in
// a drawing whose objects carry the record's link or segment number.

#include <string>

// type 0 Boundary, 1 LinkID, 3 Object, 4 Point; themeType 0 point, 1 line,
// 2 region. An empty drawing file keeps the drawing in the window.
void mapImportDBase(int type, std::string importFile, std::string drawingFile, std::string themeName,
                    int themeType, std::string attribTable, std::string coordTable);
// SEGMENTn fields naming drawing objects whose lines chain into each outline.
void mapImportDBaseSegments(std::string importFile, std::string drawingFile, std::string themeName,
                            int themeType, std::string attribTable, std::string coordTable);
