#pragma once
// What every exported entity needs: a drawing pen as an AutoCAD colour index
// (through the export pen map), a width as a line weight, a line-type number
// as a line-type name with its description, text and dimension sizes as DWG
// lengths, and the drawing's measurement.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class tDrawingDocument;

// 256 by layer, 0 by block, 1 to 255 an index; an RGB pen (bit 0x10000000)
// the index of the nearest pen colour; any other value 7.
CAD_EXPORT int cadPenToDwgColor(tDrawingDocument& engine, std::int64_t pen);
// Hundredths of a millimetre: 0 for a width of 0 or below, then in steps.
CAD_EXPORT int cadWidthToLineWeight(double width);
// "ByLayer" (255), "ByBlock" (0), the type's name, or "CONTINUOUS".
CAD_EXPORT std::string cadLineTypeNameForDwg(int number);
// The standard description of an AutoCAD line-type name (case-sensitive).
CAD_EXPORT const char* cadLineTypeDescription(const std::string& name);
CAD_EXPORT double cadTextHeightToDwg(tDrawingDocument& engine, double size);
CAD_EXPORT double cadDimSizeToDwg(tDrawingDocument& engine, double size);
// 0 imperial (inches, feet and inches, feet, yards, miles), else 1 metric.
CAD_EXPORT int cadGetDwgMeasurement(tDrawingDocument& engine);
