#pragma once
// The conversions of the export beside the geometry: texts, data items
// (attribute definitions), block inserts with their attributes, images, hatched
// objects and polyline fills.

#include <cstdint>

struct tDwgExportContext;
struct OdDxfStyle;

void cadExportText(tDwgExportContext& c, const std::uint8_t* text);
void cadExportDimension(tDwgExportContext& c, const std::uint8_t* dimension);
void cadExportDataItem(tDwgExportContext& c, const std::uint8_t* item);
void cadExportInsert(tDwgExportContext& c, const std::uint8_t* insert);
void cadExportImage(tDwgExportContext& c, const std::uint8_t* bitmap);
void cadExportHatch(tDwgExportContext& c, const std::uint8_t* object);
void cadExportPolylineFill(tDwgExportContext& c, const std::uint8_t* polyline);
// A symbol line or arc as its row of symbol inserts; false (nothing written)
// when it has no spacing or no symbol block.
bool cadExportSymbolLine(tDwgExportContext& c, const std::uint8_t* line, const OdDxfStyle& style);
bool cadExportSymbolArc(tDwgExportContext& c, const std::uint8_t* arc, const OdDxfStyle& style, bool full);
// True for the names of AutoCAD's predefined patterns (upper case).
bool cadIsAcadHatchPattern(const char* name);
