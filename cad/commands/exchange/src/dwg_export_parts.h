#pragma once
// The conversions of the export beside the geometry: texts, data items
// (attribute definitions), block inserts with their attributes, hatched
// objects and polyline fills.

#include <cstdint>

struct tDwgExportContext;

void cadExportText(tDwgExportContext& c, const std::uint8_t* text);
void cadExportDataItem(tDwgExportContext& c, const std::uint8_t* item);
void cadExportInsert(tDwgExportContext& c, const std::uint8_t* insert);
void cadExportHatch(tDwgExportContext& c, const std::uint8_t* object);
void cadExportPolylineFill(tDwgExportContext& c, const std::uint8_t* polyline);
// True for the names of AutoCAD's predefined patterns (upper case).
bool cadIsAcadHatchPattern(const char* name);
