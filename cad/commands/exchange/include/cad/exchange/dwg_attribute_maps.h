#pragma once
// Conversions between DWG entity attributes and the drawing's: colour to
// pen, line-type name to line type and symbol, line weight to width, font
// file to drawing font, DWG sizes to drawing sizes, text alignment to
// justification codes, bulge to arc centre, and the record-type names of
// export messages.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"
#include "platform/dwg/od_cm_color.h"
#include "platform/win/windefs.h"

class tDrawingDocument;

// The by-layer (256) and by-block (0) indexes go through the map like any other.
CAD_EXPORT int cadPenFromDwgColor(const OdCmColor& color);
// 255 by layer, 0 by block, 240 (with the symbol number) for the symbol
// line types, else the drawing line type of that name; 1 when none matches.
CAD_EXPORT std::int16_t cadLineTypeFromDwg(const std::string& name, std::int16_t& symbol);
// The symbol number of a DWG symbol line type ("BATTING" ... "ZIGZAG", case
// kept), -1 for any other name.
CAD_EXPORT int cadDwgSymbolLineIndex(const std::string& name);
CAD_EXPORT double cadWidthFromLineWeight(tDrawingDocument& engine, std::int16_t weight);
// The name cut to its file stem (in place) and mapped through the import font map.
CAD_EXPORT std::string cadFontFromDwgFile(std::string& name);
CAD_EXPORT std::string cadDwgFontName(const std::string& drawingFont);
CAD_EXPORT double cadTextHeightFromDwg(tDrawingDocument& engine, double height);
CAD_EXPORT double cadLengthFromDwg(tDrawingDocument& engine, double length);
// A DWG angle (radians) in whole tenths of a degree, cut toward zero; an
// angle that is a whole tenth but for the rounding of its radians keeps it.
CAD_EXPORT int cadTenthsFromDwgAngle(double radians);
CAD_EXPORT std::uint8_t cadJustifyFromTextModes(int horizontal, int vertical);
CAD_EXPORT std::uint8_t cadJustifyFromAttachment(int attachment);
// The centre of the arc of a segment with a bulge (positive counter-clockwise):
// the segment's end point comes first, its start point second, as in
// cadPolylineCornerArc. False for a bulge under 0.01 or a chord under 1e-6.
CAD_EXPORT bool cadArcCentreFromBulge(double& cx, double& cy, double endX, double endY, double startX,
                                      double startY, double bulge);
CAD_EXPORT int cadNearestPenColor(tDrawingDocument& engine, COLORREF rgb);
CAD_EXPORT void cadRecordTypeName(std::int16_t type, std::string& name);
