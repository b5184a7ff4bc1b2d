#pragma once
// A pen value's colour whatever its kind (table pen or direct colour), and
// the table pen whose colour or hue comes nearest to a given one.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "platform/win/windefs.h"

class tLayerTable;

// Pens 1 to 255 give their table colour (the current layer's for by-layer
// resolution), a direct colour its low 24 bits; other values come back unchanged.
CAD_EXPORT COLORREF cadPenToRGB(const tLayerTable& layers, std::int32_t pen);
// The pen 1 to 255 with the smallest sum of red, green and blue differences;
// the lowest such pen on ties.
CAD_EXPORT int cadNearestPen(const tLayerTable& layers, COLORREF colour);
// The pen 1 to 255 whose colour's hue (greys 0) lies nearest to hue degrees;
// the lowest such pen on ties. Saturation and lightness are not compared.
CAD_EXPORT int cadMatchPenHue(const tLayerTable& layers, double hue);
