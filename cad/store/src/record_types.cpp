/*
 * Answers questions about drawing records by their type number: display name, start of the text,
 * permitted length. The text functions build on each other: cadTextOffset gives 0 for a type
 * without text, and cadMaxTextLength and cadTextRecordLength pass that 0 on. Only the polyline
 * vertex count looks into a record's bytes.
 */
#include "cad/store/record_types.h"

#include <algorithm>
#include <limits>

#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"

namespace {

// Display names by type id; null where the type has none.
constexpr const char* kTypeNames[kLastElementType + 1] = {
    nullptr,
    nullptr,
    "pattern header",
    "line",
    "arc",
    "string",
    "text",
    "horizontal or vertical dimension",
    "angular dimension",
    "radial dimension",
    "arrow",
    "marker",
    "data item",
    "line or arc",
    "pattern extrusion",
    "3D facet",
    "3D line",
    "file block id",
    "deleted entity",
    "any dimension",
    "text default",
    "dimension default",
    "old bitmap",
    "parallel defaults",
    "drawing defaults",
    nullptr,
    "text baloon",
    "arrow defaults",
    "grid defaults",
    nullptr,
    "layer information",
    "autobackup defaults",
    "zoom defaults",
    "hatch table",
    "printer defaults",
    "line and arc linestyle colour defaults",
    "polyline",
    "point",
    "alignment defaults",
    "block header",
    "block insert",
    "version information",
    "geometry line and pen",
    "loaded fileblocks",
    "unloaded fileblocks",
    "cursor",
    "linetype data",
    "hatch data",
    "newbitmap",
};

}  // namespace

const char* cadRecordTypeName(int type) {
    // The range test precedes the lookup, so any int may be passed; a gap in the table gives the
    // same fallback, and the result is never null.
    if (type < 1 || type > kLastElementType || !kTypeNames[type])
        return "unknown entity";
    return kTypeNames[type];
}

int cadPolylineVertexCount(const std::uint8_t* e) {
    // The stored count is held to the whole vertices the record's length has room for. A count of
    // 9 with room for 4 gives 4; a negative count, or a record that ends before the first vertex,
    // gives 0.
    const int room = (cadRecordLength(e) - PolylineLayout::kVertices) / PolylineLayout::kVertexSize;
    return std::max(0, std::min<int>(cadGet<std::int16_t>(e, PolylineLayout::kCount), room));
}

std::int32_t cadTextOffset(int type) {
    switch (type) {
        case kRecText:
            return TextLayout::kText;
        case kRecLinearDim:
            return LinearDimLayout::kText;
        case kRecAngularDim:
            return AngularDimLayout::kText;
        case kRecRadialDim:
            return RadialDimLayout::kText;
        default:
            return 0;
    }
}

std::int32_t cadMaxTextLength(int type) {
    return type == kRecText ? TextLayout::kMaxText : (cadTextOffset(type) ? LinearDimLayout::kMaxText : 0);
}

// Shortest and longest length for a type, equal where the layout is fixed; kAny means no upper
// limit.
tLayoutLengths cadLayoutLengths(int type) {
    constexpr std::int32_t kAny = std::numeric_limits<std::int32_t>::max();
    const auto fixed = [](std::int32_t length) { return tLayoutLengths{length, length}; };
    switch (type) {
        case kRecText:
        case kRecLinearDim:
        case kRecAngularDim:
        case kRecRadialDim:
        case kRecDataItem: {
            const std::int32_t text = type == kRecDataItem ? DataItemLayout::kText : cadTextOffset(type);
            const std::int32_t full =
                type == kRecDataItem ? kDataItemMaxLength : cadTextRecordLength(type, cadMaxTextLength(type));
            // The least is the text's start plus one byte, enough for the terminator of an empty
            // string.
            return {text + 1, full};
        }
        case kRecPolyline:
            return {PolylineLayout::kVertices, kAny};
        case kRecNewBitmap:
            return {kNewBitmapBaseLength, kAny};
        case kRecLayerDef:
            return fixed(kLayerDefLength);
        case kRecLayerTable:
            return fixed(kLayerTableLength);
        case kRecHatchTable:
            return fixed(kHatchTableLength);
        case kRecLinetypeData:
            return fixed(kLinetypeDataLength);
        case kRecHatchData:
            return fixed(kHatchDataLength);
        case kRecDeleted:
        case kRecOldBitmap:
            return {0, kAny};
        default: {
            const std::int32_t prototype = cadPrototypeLength(type);
            // A type without a prototype length is left unbounded rather than refused.
            return prototype > 0 ? fixed(prototype) : tLayoutLengths{0, kAny};
        }
    }
}

std::int32_t cadTextRecordLength(int type, std::int32_t textLength) {
    std::int32_t offset = cadTextOffset(type);
    if (offset == 0)
        return 0;
    std::int32_t length = offset + textLength + 1;
    // One byte was added for the terminator, and the sum is rounded up to even: offset 60 with 4
    // characters needs 65 bytes and gives 66.
    return (length + 1) & ~1;
}
