// What the selection filter lets through: objects by layer, hatch and
// selectability, elements by kind, shared properties, text and position.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "cad/edit/edit_primitives.h"
#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/store/byte_io.h"
#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"

namespace {

using S = tSelectionDef;
using tPolygon = std::vector<tPolygonPoint>;

// The offsets a kind's property tests read; -1 where the kind has none.
struct tPropertyFields {
    std::int32_t pen = -1, lineType = -1, width = -1, style = -1, fill = -1;
};

// The current line-and-arc defaults.
struct LineArcDefaults {
    static constexpr std::int32_t kPen = 10, kLineType = 14, kWidth = 18, kSymbol = 26, kFill = 76;
};

// Text fields: the element's at 60 + k, the text default's at k.
constexpr std::int32_t kTextShift = 60;
struct TextDefaultFields {
    static constexpr std::int32_t kLabelOrigin = 16, kAngle = 17, kHeight = 21, kWidth = 25, kSpacing = 45,
                                  kFont = 49, kStyle = 81;
};

bool PropertiesMatch(const S& def, const std::uint8_t* e, const std::uint8_t* current,
                     const tPropertyFields& f) {
    if (f.pen >= 0 && def.Get(S::kColour) &&
        cadGet<std::int32_t>(e, f.pen) != cadGet<std::int32_t>(current, LineArcDefaults::kPen))
        return false;
    if (f.lineType >= 0 && def.Get(S::kLineType) &&
        e[f.lineType] != cadGet<std::int16_t>(current, LineArcDefaults::kLineType))
        return false;
    // Widths are stored as floats: the current width is brought to that
    // precision, or a width such as 0.1 could never match.
    if (f.width >= 0 && def.Get(S::kWidth) &&
        cadGet<float>(e, f.width) != static_cast<float>(cadGet<double>(current, LineArcDefaults::kWidth)))
        return false;
    if (f.style >= 0 && def.Get(S::kSymbol) &&
        cadGet<std::int16_t>(e, f.style) != cadGet<std::int16_t>(current, LineArcDefaults::kSymbol))
        return false;
    if (f.fill >= 0 && def.Get(S::kPolylineFill) &&
        cadGet<std::int32_t>(e, f.fill) != cadGet<std::int32_t>(current, LineArcDefaults::kFill))
        return false;
    return true;
}

// The element's text in upper case holds the match string as stored.
bool TextContains(const S& def, const std::uint8_t* e, std::int32_t textOffset) {
    if (!def.Get(S::kMatchText))
        return true;
    const std::int32_t length = cadRecordLength(e);
    if (textOffset >= length)
        return def.Fragment().empty();
    std::string text(reinterpret_cast<const char*>(e) + textOffset,
                     cadTextFieldLength(e, textOffset, length - textOffset));
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text.find(def.Fragment()) != std::string::npos;
}

bool TextAttributesMatch(const S& def, const std::uint8_t* e, const std::uint8_t* td) {
    using T = TextDefaultFields;
    if (def.Get(S::kTextFont)) {
        const char* a = reinterpret_cast<const char*>(e) + kTextShift + T::kFont;
        const char* b = reinterpret_cast<const char*>(td) + T::kFont;
        const std::size_t n = cadTextFieldLength(td, T::kFont, T::kStyle - T::kFont);
        if (cadTextFieldLength(e, kTextShift + T::kFont, T::kStyle - T::kFont) != n)
            return false;
        for (std::size_t i = 0; i < n; ++i)
            if (std::toupper(static_cast<unsigned char>(a[i])) !=
                std::toupper(static_cast<unsigned char>(b[i])))
                return false;
    }
    auto same = [&](S::Value v, std::int32_t k, std::size_t size) {
        return !def.Get(v) || std::memcmp(e + kTextShift + k, td + k, size) == 0;
    };
    auto sameFloat = [&](S::Value v, std::int32_t k) {
        return !def.Get(v) || cadGet<float>(e, kTextShift + k) == cadGet<float>(td, k);
    };
    return sameFloat(S::kTextSize, T::kHeight) && sameFloat(S::kTextWidth, T::kWidth) &&
           same(S::kTextAngle, T::kAngle, 2) && same(S::kTextOrigin, T::kLabelOrigin, 1) &&
           sameFloat(S::kTextSpacing, T::kSpacing) && same(S::kTextAlignment, T::kStyle, 2);
}

bool Inside(const std::uint8_t* e, std::int32_t x, std::int32_t y, const tPolygon& p) {
    return cadPointInPolygon(cadGet<double>(e, x), cadGet<double>(e, y), p);
}

bool Meets(const std::uint8_t* e, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
           const tPolygon& p) {
    return cadSegmentMeetsPolygon(cadGet<double>(e, x1), cadGet<double>(e, y1), cadGet<double>(e, x2),
                                  cadGet<double>(e, y2), p) != 0;
}

// The area test of one element: inside, or (crossing) meeting the outline.
bool InArea(const std::uint8_t* e, int type, const tPolygon& p, bool crossing) {
    switch (type) {
        case kRecLine:
            return (Inside(e, 12, 20, p) && Inside(e, 28, 36, p)) ||
                   (crossing && Meets(e, 12, 20, 28, 36, p));
        case kRecArc:
            return (Inside(e, 12, 20, p) && Inside(e, 44, 52, p)) ||
                   (crossing && cadElementMeetsPolygon(e, p));
        case kRecText:
            return Inside(e, 12, 20, p) || (crossing && Meets(e, 28, 36, 44, 52, p));
        case kRecLinearDim:
        case kRecAngularDim:
        case kRecRadialDim:
            return (Inside(e, 12, 20, p) && Inside(e, 28, 36, p) && Inside(e, 44, 52, p)) ||
                   (crossing && (Meets(e, 12, 20, 28, 36, p) || Meets(e, 44, 52, 28, 36, p)));
        case kRecArrow:
            return (Inside(e, 12, 20, p) && Inside(e, 28, 36, p)) ||
                   (crossing && Meets(e, 12, 20, 28, 36, p));
        case kRecDataItem:
            return Inside(e, 12, 20, p);
        case kRecPolyline: {
            const int n = cadGet<std::int16_t>(e, 50);
            const std::int32_t length = cadRecordLength(e);
            int inside = 0, seen = 0;
            for (int i = 0; i < n && 60 + 30 * i + 8 <= length; ++i, ++seen)
                inside += Inside(e, 52 + 30 * i, 60 + 30 * i, p);
            return seen > 0 && (inside == seen || (crossing && inside > 0));
        }
        case kRecPoint:
        case kRecBlockInsert:
            return Inside(e, 14, 22, p);
        case kRecNewBitmap: {
            const double x = cadGet<double>(e, 12), y = cadGet<double>(e, 20);
            const double x2 = x + cadGet<std::uint16_t>(e, 28) * cadGet<double>(e, 32);
            const double y2 = y - cadGet<std::uint16_t>(e, 30) * cadGet<double>(e, 40);
            const double cx[4] = {x, x2, x2, x}, cy[4] = {y, y, y2, y2};
            bool all = true, meets = false;
            for (int i = 0; i < 4; ++i) {
                all = all && cadPointInPolygon(cx[i], cy[i], p);
                meets =
                    meets || cadSegmentMeetsPolygon(cx[i], cy[i], cx[(i + 1) % 4], cy[(i + 1) % 4], p) != 0;
            }
            return all || (crossing && meets);
        }
        default:
            return false;
    }
}

}  // namespace

bool cadSelectionMatches(tCadEngine& engine, const std::uint8_t* e, const std::uint8_t* /*object*/,
                         const std::vector<tPolygonPoint>* polygon, bool crossing) {
    const S& def = engine.SelectionDef();
    const std::uint8_t* current = engine.GetDrawingState().GetLineArcDefaults();
    const int type = cadRecordType(e);
    bool passes = false;
    switch (type) {
        case kRecLine: {
            const bool point = cadGet<double>(e, 12) == cadGet<double>(e, 28) &&
                               cadGet<double>(e, 20) == cadGet<double>(e, 36);
            passes =
                def.Get(point ? S::kPoints : S::kLines) && PropertiesMatch(def, e, current, {48, 52, 54, 46});
            break;
        }
        case kRecArc:
            passes = def.Get(S::kArcs) && PropertiesMatch(def, e, current, {64, 68, 70, 62});
            break;
        case kRecText:
            passes = def.Get(S::kText) && PropertiesMatch(def, e, current, {72}) &&
                     TextAttributesMatch(def, e, engine.GetDrawingState().GetTextDefault()) &&
                     TextContains(def, e, 146);
            break;
        case kRecLinearDim:
        case kRecAngularDim:
        case kRecRadialDim:
            passes = def.Get(S::kDims) && PropertiesMatch(def, e, current, {94});
            break;
        case kRecArrow:
            passes = def.Get(S::kArrows) && PropertiesMatch(def, e, current, {54});
            break;
        case kRecDataItem:
            passes = def.Get(S::kDataItems) && TextContains(def, e, 34);
            break;
        case kRecPolyline:
            passes = def.Get(S::kPolylines) && PropertiesMatch(def, e, current, {32, 48, 22, 30, 36});
            break;
        case kRecPoint:
            passes = def.Get(S::kPoints) && PropertiesMatch(def, e, current, {44});
            break;
        case kRecBlockInsert:
            passes = def.Get(S::kBlockInserts) != 0;
            break;
        case kRecNewBitmap:
            passes = def.Get(S::kBitmaps) != 0;
            break;
        default:
            return false;
    }
    if (!passes)
        return false;
    return polygon == nullptr || InArea(e, type, *polygon, crossing);
}

bool cadPassesLayerFilter(tCadEngine& engine, const std::uint8_t* object) {
    if (!engine.SelectionDef().Get(S::kLayer))
        return true;
    return tPatternHeader(const_cast<std::uint8_t*>(object)).GetLayer() ==
           engine.GetLayerTable().GetCurrentLayer();
}

bool cadPassesHatchFilter(tCadEngine& engine, const std::uint8_t* object) {
    const S& def = engine.SelectionDef();
    if (def.Get(S::kHatchAndNonHatch))
        return true;
    const std::int32_t hatch = tPatternHeader(const_cast<std::uint8_t*>(object)).GetHatch();
    // "Care about hatch" is the second answer of its question, the hatched-only flag.
    if (!def.Get(S::kHatchOnly))
        return hatch == 0;
    if (hatch == 0)
        return false;
    if (def.Get(S::kCurrentHatch)) {
        const tHatchTable* table = cadHatchTable();
        return table != nullptr && hatch == table->currentHatch;
    }
    return true;
}

bool cadObjectSelectable(tCadEngine& engine, const std::uint8_t* object, bool fileblocks) {
    tPatternHeader header(const_cast<std::uint8_t*>(object));
    const int type = header.GetObjectType();
    if (type == kObjDeleted || (!fileblocks && type == kObjFileblock))
        return false;
    const tLayerTable& layers = engine.GetLayerTable();
    const int layer = header.GetLayer();
    return layers.IsVisible(layer) && !layers.IsLocked(layer) &&
           (layer == layers.GetCurrentLayer() || layers.AllLayersOpen());
}
