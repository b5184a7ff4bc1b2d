/*
 * Translates DWG property values such as colour, line type, weight, font, size and angle into the
 * drawing's pens, codes and units, and drawing font names back into DXF ones. Pens are looked up
 * in CAD.INI, fonts in the maps of the running import or export, line types in the shared table.
 * Lengths pass through the engine's conversion, then a fixed factor, then a rounding.
 */
#include "cad/exchange/dwg_attribute_maps.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "cad/base/cad_settings.h"
#include "cad/base/round_to_decimals.h"
#include "cad/exchange/exchange_settings.h"
#include "cad/render/dimension_defaults.h"
#include "cad/render/pen_colours.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/line_type_table.h"
#include "cad/store/record_types.h"

namespace {

// The size factors of DWG heights and widths.
constexpr double kTextFactor = 10000;
constexpr double kWidthFactor = 1000000;
// One unit in the last place above 0.7.
const double kTextAspect = std::nextafter(0.7, 1.0);

}  // namespace

// The index is settled first and mapped last. Without a stored value from 0 to 255 it comes back
// as it is, so ByLayer can return 256, one above the pen range.
int cadPenFromDwgColor(const OdCmColor& color) {
    int index = 0;
    switch (color.colorMethod()) {
        case OdCmColor::kByLayer:
            index = 256;
            break;
        case OdCmColor::kByBlock:
            index = 0;
            break;
        case OdCmColor::kByColor:
            index = odLookUpACI(color.red(), color.green(), color.blue());
            break;
        default:
            index = color.colorIndex();
            break;
    }
    return cadMappedPen(cadExchangeIni(), "FromDWGPENS", index);
}

// Returns a 1-based table index, or 1 for an empty table or an unknown name. The table is searched
// before the symbol lines, so an entry of the same name wins. symbol is written only together with
// the result kSymbolLineStyle.
std::int16_t cadLineTypeFromDwg(const std::string& given, std::int16_t& symbol) {
    tLineTypeTable& table = cadLineTypes();
    if (table.GetCount() == 0)
        return 1;
    std::string name = given;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    if (name == "BYLAYER")
        return 255;
    if (name == "BYBLOCK")
        return 0;
    // ACAD_ISO02W100 has W100 at position 10 and becomes ISO02; the size test keeps the comparison
    // inside the string.
    if (name.rfind("ACAD_ISO", 0) == 0 && name.size() > 13 && name.compare(10, 4, "W100") == 0)
        name = name.substr(5, 5);
    for (int i = 1; i <= table.GetCount(); ++i)
        if (const tLineType* type = table.Get(i);
            type != nullptr && strcasecmp(type->name.c_str(), name.c_str()) == 0)
            return static_cast<std::int16_t>(i < 2 ? 1 : i);
    if (const int i = cadDwgSymbolLineIndex(name); i >= 0) {
        symbol = static_cast<std::int16_t>(i);
        return kSymbolLineStyle;
    }
    return 1;
}

int cadDwgSymbolLineIndex(const std::string& name) {
    static const char* const kSymbols[] = {"BATTING",          "FENCELINE1", "FENCELINE2", "GAS_LINE",
                                           "HOT_WATER_SUPPLY", "TRACKS",     "ZIGZAG"};
    for (int i = 0; i < 7; ++i)
        if (name == kSymbols[i])
            return i;
    return -1;
}

double cadWidthFromLineWeight(tDrawingDocument& engine, std::int16_t weight) {
    // These weights stand for ByLayer, ByBlock and the default, not for a width.
    if (weight == -1 || weight == -2 || weight == -3)
        return 0;
    const int decimals = cadGet<std::int16_t>(cadDimensionDefaultRecord(engine), DimDefaultLayout::kDecimals);
    return cadRoundToDecimals(engine.WorldToDrawingLength(weight) / kWidthFactor, decimals);
}

// Changes name itself: folders and everything from the first dot on are cut before the lookup, so
// fonts/romans.shx becomes romans. An unmapped name comes back cut.
std::string cadFontFromDwgFile(std::string& name) {
    if (name.empty())
        return cadSettings().importFont;
    if (const auto slash = name.find_last_of('\\'); slash != std::string::npos)
        name = name.substr(slash + 1);
    if (const auto slash = name.find_last_of('/'); slash != std::string::npos)
        name = name.substr(slash + 1);
    if (const auto dot = name.find('.'); dot != std::string::npos)
        name = name.substr(0, dot);
    if (const tDxfFontMaps* maps = cadDxfFontMaps())
        if (const char* mapped = maps->FromDxf(name.c_str()))
            return mapped;
    return name;
}

std::string cadDwgFontName(const std::string& drawingFont) {
    if (drawingFont.empty())
        return "STANDARD";
    if (const tDxfFontMaps* maps = cadDxfFontMaps())
        if (const char* mapped = maps->ToDxf(drawingFont.c_str()))
            return mapped;
    return drawingFont;
}

double cadTextHeightFromDwg(tDrawingDocument& engine, double height) {
    return cadRoundToDecimals(engine.WorldToDrawingLength(height / kTextAspect) / kTextFactor, 1);
}

int cadTenthsFromDwgAngle(double radians) {
    const double tenths = radians * 57.29577951 * 10;
    const double whole = std::round(tenths);
    return static_cast<int>(std::fabs(tenths - whole) < 1e-6 ? whole : std::trunc(tenths));
}

double cadLengthFromDwg(tDrawingDocument& engine, double length) {
    return cadRoundToDecimals(engine.WorldToDrawingLength(length) / kTextFactor, 1);
}

// Columns lie three codes apart, so right and top give 13 + 3 * 2 = 19. Middle centre breaks the
// pattern with 5 instead of 15. Aligned and fit (3 and 5) count as left on the baseline.
std::uint8_t cadJustifyFromTextModes(int horizontal, int vertical) {
    int column = 0;  // left
    if (horizontal == 1 || horizontal == 4)
        column = 1;
    else if (horizontal == 2)
        column = 2;
    else if (horizontal != 0)
        return 11;
    switch (vertical) {
        case 0:
        case 1:
            return static_cast<std::uint8_t>(11 + 3 * column);
        case 2:
            return column == 0 ? 12 : column == 1 ? 5 : 18;
        case 3:
            return static_cast<std::uint8_t>(13 + 3 * column);
        default:
            return 11;
    }
}

std::uint8_t cadJustifyFromAttachment(int attachment) {
    static const std::uint8_t kCodes[9] = {3, 6, 9, 2, 5, 8, 1, 4, 7};
    return attachment >= 1 && attachment <= 9 ? kCodes[attachment - 1] : 1;
}

// The bulge is the tangent of a quarter of the arc's angle, so f is the tangent of half of it and
// e the signed distance from the chord's middle to the centre. From (0,0) to (2,0) with bulge
// 0.41421, f and e are 1 and the centre is (1,1). Beyond a half circle e turns negative and the
// centre changes sides. On false, cx and cy stay untouched.
bool cadArcCentreFromBulge(double& cx, double& cy, double endX, double endY, double startX, double startY,
                           double bulge) {
    const double chord = std::hypot(startX - endX, startY - endY);
    if (chord < 1e-6 || std::fabs(bulge) < 0.01)
        return false;
    const double f = std::tan(2 * std::atan(bulge));
    const double e = chord / (2 * f);
    const double direction = std::atan2(startY - endY, startX - endX) - 3.14159265358979323846 / 2;
    cx = (endX + startX) / 2 + e * std::cos(direction);
    cy = (endY + startY) / 2 + e * std::sin(direction);
    return true;
}

// Compares by the sum of the red, green and blue differences; among equals the lowest pen wins.
int cadNearestPenColor(tDrawingDocument& engine, COLORREF rgb) {
    int best = 0;
    long bestD = -1;
    for (int pen = 1; pen <= 255; ++pen) {
        const COLORREF c = cadGetPenRGB(engine.GetLayerTable(), pen, -1);
        const long d = std::labs(static_cast<long>(GetRValue(c)) - GetRValue(rgb)) +
                       std::labs(static_cast<long>(GetGValue(c)) - GetGValue(rgb)) +
                       std::labs(static_cast<long>(GetBValue(c)) - GetBValue(rgb));
        if (bestD < 0 || d < bestD) {
            bestD = d;
            best = pen;
        }
    }
    return best;
}

void cadRecordTypeName(std::int16_t type, std::string& name) {
    name = cadRecordTypeName(static_cast<int>(type));
}
