#pragma once
// ZDX exchange files of the older Zeddix product: read into the drawing of a
// CAD window through its prim buffer and setup macro lines, and written from
// it. A file is first read through without touching the drawing, so that a
// file cut inside an entity is refused (with its name and line) before
// anything changes.

#include <string>
#include <vector>

#include "cad/base/cad_export.h"

class CCadWindow;

// 1 read to the end; 0 when the file cannot be opened, is cut inside an
// entity, or a record is refused; -1 when clear was asked and refused.
CAD_EXPORT int cadImportZdx(CCadWindow& window, const std::string& path, bool clear);
// 0 written; 1 when the file cannot be created or a line cannot be written.
// selection 0 every record, 1 those on visible layers, 2 the selected ones.
CAD_EXPORT int cadExportZdx(CCadWindow& window, const std::string& path, int selection);

// The lines of a ZDX file as a reader takes them: at most 255 characters
// each (the rest of a longer line is the next line), without line breaks.
CAD_EXPORT bool cadReadZdxLines(const std::string& path, std::vector<std::string>& lines);

// Layer names of the file's 004 records.
struct tZdxLayerName {
    std::string name;
    int layer = 0;
};
// Copies the name of the first entry of that number; the number, -1 for none.
CAD_EXPORT int cadZdxLayerName(int layer, const std::vector<tZdxLayerName>& list, std::string& name);
// The four characters a ZDX text carries for drawing signs, mapped in place.
CAD_EXPORT void cadZdxSpecialChars(std::string& text);
