/*
 * Translates pens, line widths, line types and text sizes of a drawing into the values a DWG file
 * uses. The functions keep no state of their own and can be called in any order; their results
 * depend on the exchange settings, the shared line type table and the drawing passed in. Values
 * without a counterpart get a fallback instead of an error, such as colour 7 or the line type
 * CONTINUOUS, so callers need no failure path.
 */
#include "cad/exchange/dwg_export_conversions.h"

#include <cctype>
#include <cstring>

#include "cad/exchange/dwg_attribute_maps.h"
#include "cad/exchange/exchange_settings.h"
#include "cad/render/pen_colours.h"
#include "cad/store/drawing_document.h"
#include "cad/store/line_type_table.h"

namespace {

// Bit that marks a pen as a direct colour, held in the low 24 bits, instead of a pen number.
constexpr std::int64_t kRgbPen = 0x10000000;

// Compares without regard to case. The cast to unsigned char matters because toupper is undefined
// for negative char values.
bool IsContinuous(const std::string& name) {
    static const char kName[] = "CONTINUOUS";
    if (name.size() != sizeof kName - 1)
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(name[i])) != kName[i])
            return false;
    return true;
}

}  // namespace

// Pens 1 to 256 first go through the user's ToDWGPENS mapping; 0 skips it. The range is tested
// again afterwards because the mapping has replaced the number. A direct colour becomes the
// nearest pen colour, and a positive number such as 300, without the colour bit, ends as 7.
int cadPenToDwgColor(tDrawingDocument& engine, std::int64_t pen) {
    if (pen >= 1 && pen <= 256)
        pen = cadMappedPen(cadExchangeIni(), "ToDWGPENS", static_cast<int>(pen));
    if (pen >= 0 && pen <= 256)
        return static_cast<int>(pen);
    if ((pen & kRgbPen) != 0)
        return cadNearestPenColor(engine, static_cast<COLORREF>(pen & 0xFFFFFF));
    return 7;
}

int cadWidthToLineWeight(double width) {
    if (width <= 0)
        return 0;
    struct Step {
        int upTo, weight;
    };
    // Upper bounds in tenths of the width, paired with DWG line weights. They must stay ascending,
    // since the first bound that fits wins.
    static constexpr Step kSteps[] = {{7, 5},     {10, 9},    {13, 13},   {16, 15},  {18, 18},   {22, 20},
                                      {27, 25},   {32, 30},   {37, 35},   {44, 40},  {51, 50},   {54, 53},
                                      {64, 60},   {74, 70},   {84, 80},   {94, 90},  {102, 100}, {112, 106},
                                      {129, 120}, {147, 140}, {174, 158}, {205, 200}};
    // Truncates: 2.5 gives 25, which passes 22 and stops at 27, so weight 25. A tiny positive
    // width gives 0 here and still gets weight 5, never 0. From 20.6 upwards no step fits and the
    // result is 211.
    const int n = static_cast<int>(width * 10);
    for (const Step& s : kSteps)
        if (n <= s.upTo)
            return s.weight;
    return 211;
}

// The two special numbers are settled before the table, whose entries count from 1. Any spelling
// of continuous comes back in capitals, the form cadLineTypeDescription looks for. A number
// without an entry, or with an unnamed one, also gives CONTINUOUS.
std::string cadLineTypeNameForDwg(int number) {
    if (number == 255)
        return "ByLayer";
    if (number == 0)
        return "ByBlock";
    tLineTypeTable& types = cadLineTypes();
    for (int i = 1; i <= types.GetCount(); ++i) {
        const tLineType* t = types.Get(i);
        if (t != nullptr && i == number && !t->name.empty())
            return IsContinuous(t->name) ? "CONTINUOUS" : t->name;
    }
    return "CONTINUOUS";
}

// Matches the name exactly, case included, so "Dashed" gets the general description at the end.
// The result points to static text that the caller must not free.
const char* cadLineTypeDescription(const std::string& name) {
    static const char* const kDescriptions[][2] = {
        {"CONTINUOUS", "Solid line"},
        {"DASHED", "Dashed __ __ __ __ __ __ __ __ __ __ __ __ __ _"},
        {"DOT", "Dot . . . . . . . . . . . . . . . . . . . . . ."},
        {"CENTER", "Center ____ _ ____ _ ____ _ ____ _ ____ _ ____"},
        {"DASHED2", "Dashed (.5x) _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _"},
        {"CENTER2", "Center (.5x) ___ _ ___ _ ___ _ ___ _ ___ _ ___"},
        {"DOT2", "Dot (.5x) ....................................."},
        {"DASHEDX2", "Dashed (2x) ____  ____  ____  ____  ____  ___"},
        {"CENTERX2", "Center (2x) ________  __  ________  __  _____"},
        {"DOTX2", "Dot (2x) .  .  .  .  .  .  .  .  .  .  .  .  . "},
        {"BORDER", "Border __ __ . __ __ . __ __ . __ __ . __ __ ."},
        {"BORDER2", "Border (.5x) __.__.__.__.__.__.__.__.__.__.__."},
        {"BORDERX2", "Border (2x) ____  ____  .  ____  ____  .  ___"},
        {"DASHDOT", "Dash dot __ . __ . __ . __ . __ . __ . __ . __"},
        {"DASHDOT2", "Dash dot (.5x) _._._._._._._._._._._._._._._."},
        {"DASHDOTX2", "Dash dot (2x) ____  .  ____  .  ____  .  ___"},
        {"DIVIDE", "Divide ____ . . ____ . . ____ . . ____ . . ____"},
        {"DIVIDE2", "Divide (.5x) __..__..__..__..__..__..__..__.._"},
        {"DIVIDEX2", "Divide (2x) ________  .  .  ________  .  .  _"},
        {"HIDDEN", "Hidden __ __ __ __ __ __ __ __ __ __ __ __ __ _"},
        {"HIDDEN2", "Hidden (.5x) _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _"},
        {"HIDDENX2", "Hidden (2x) ____ ____ ____ ____ ____ ____ ____"},
        {"PHANTOM", "Phantom ______  __  __  ______  __  __  ______"},
        {"PHANTOM2", "Phantom (.5x) ___ _ _ ___ _ _ ___ _ _ ___ _ _"},
        {"PHANTOMX2", "Phantom (2x) ____________    ____    ____   _"},
        {"ISO02", "ISO dash __ __ __ __ __ __ __ __ __ __ __ __ __"},
        {"ISO03", "ISO dash space __    __    __    __    __    __"},
        {"ISO04", "ISO long-dash dot ____ . ____ . ____ . ____ . _"},
        {"ISO05", "ISO long-dash double-dot ____ .. ____ .. ____ ."},
        {"ISO06", "ISO long-dash triple-dot ____ ... ____ ... ____"},
        {"ISO07", "ISO dot . . . . . . . . . . . . . . . . . . . ."},
        {"ISO08", "ISO long-dash short-dash ____ __ ____ __ ____ _"},
        {"ISO09", "ISO long-dash double-short-dash ____ __ __ ____"},
        {"ISO10", "ISO dash dot __ . __ . __ . __ . __ . __ . __ ."},
        {"ISO11", "ISO double-dash dot __ __ . __ __ . __ __ . __ _"},
        {"ISO12", "ISO dash double-dot __ . . __ . . __ . . __ . ."},
        {"ISO13", "ISO double-dash double-dot __ __ . . __ __ . . _"},
        {"ISO14", "ISO dash triple-dot __ . . . __ . . . __ . . . _"},
        {"ISO15", "ISO double-dash triple-dot __ __ . . . __ __ . ."},
    };
    for (const auto& d : kDescriptions)
        if (name == d[0])
            return d[1];
    return "Draftmere linestyle";
}

// Text heights are 0.7 of the converted size: a size that converts to 5 world units is written as
// 3.5.
double cadTextHeightToDwg(tDrawingDocument& engine, double size) {
    return engine.DrawingToWorldLength(size * 10000) * 0.7;
}

// Same conversion without the 0.7, so equal sizes give a larger value here than for a text.
double cadDimSizeToDwg(tDrawingDocument& engine, double size) {
    return engine.DrawingToWorldLength(size * 10000);
}

// Returns the DWG measurement setting, 0 for English and 1 for metric. Only the unit codes listed
// give 0; any other code, including one added later, counts as metric.
int cadGetDwgMeasurement(tDrawingDocument& engine) {
    const std::uint8_t* dd = engine.GetDrawingState().GetDrawingDefaults();
    const int units = cadGet<std::int16_t>(dd, DrawingDefaultsLayout::kUnitsCode);
    return units == 2 || units == 4 || units == 5 || units == 6 || units == 8 ? 0 : 1;
}
