#include "cad/store/object_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_types.h"
#include "cad/store/vmem_settings.h"

namespace {

constexpr double kWorldEdge = 9.9e100;

void Note(std::string* out, const char* text) {
    if (!out)
        return;
    if (!out->empty())
        *out += '\n';
    *out += text;
}

bool Terminated(const std::uint8_t* field) {
    return std::memchr(field, 0, PatternLayout::kNameSize) != nullptr;
}

// Where the text of a kind that carries one starts; 0 for other kinds.
std::int32_t TextFieldOffset(int type) {
    return type == kRecDataItem ? DataItemLayout::kText : cadTextOffset(type);
}

int Fault(std::string* out, int code, const char* text) {
    Note(out, text);
    return code;
}

}  // namespace

bool cadExtentsWithinWorld(const std::uint8_t* object) {
    tPatternHeader h(const_cast<std::uint8_t*>(object));
    const double e[4] = {h.Get(PatternLayout::kMinX), h.Get(PatternLayout::kMinY),
                         h.Get(PatternLayout::kMaxX), h.Get(PatternLayout::kMaxY)};
    if (e[0] == kEmptyMin && e[1] == kEmptyMin && e[2] == kEmptyMax && e[3] == kEmptyMax)
        return true;
    return std::all_of(std::begin(e), std::end(e), [](double v) { return std::fabs(v) <= kWorldEdge; });
}

int cadCheckObject(const std::uint8_t* object, const std::uint8_t* end, int layerCount, int drawingNumber,
                   std::string* diagnostics, std::int32_t* lastGood) {
    if (end - object < kPatternHeaderLength)
        return Fault(diagnostics, kCheckHeader, "*** object header bad ***");
    tPatternHeader h(const_cast<std::uint8_t*>(object));
    const std::int32_t length = h.GetObjectLength();
    if (diagnostics) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "Object '%.15s %.15s' headlen=%ld headid=%d length=%ld layer=%d hatch=%ld",
                      Terminated(object + PatternLayout::kParentName) ? h.GetParentName() : "",
                      Terminated(object + PatternLayout::kName) ? h.GetName() : "",
                      static_cast<long>(cadRecordLength(object)), cadRecordType(object),
                      static_cast<long>(length), h.GetLayer(), static_cast<long>(h.GetHatch()));
        Note(diagnostics, text);
    }
    if (!h.IsPatternHeader() || length < kPatternHeaderLength || length > cadMaxPatternSize ||
        length > end - object) {
        return Fault(diagnostics, kCheckHeader, "*** object header bad ***");
    }
    if (h.GetLayer() < 0 || h.GetLayer() >= layerCount)
        return Fault(diagnostics, kCheckLayer, "*** Bad Layer in object ***");
    if (!Terminated(object + PatternLayout::kParentName) || !Terminated(object + PatternLayout::kName)) {
        return Fault(diagnostics, kCheckNames, "*** Bad object names ***");
    }
    if (!cadExtentsWithinWorld(object))
        return Fault(diagnostics, kCheckWorld, "*** Object extends beyond the edge of the world");
    int deleted = 0;
    bool otherThanLinesAndArcs = false;
    const std::uint8_t* objectEnd = object + length;
    std::int32_t passed = kPatternHeaderLength;
    const auto elementFault = [&](int code, const char* text) {
        if (lastGood)
            *lastGood = passed;
        return Fault(diagnostics, code, text);
    };
    for (const std::uint8_t* p = object + kPatternHeaderLength; p < objectEnd;) {
        char text[160];
        const std::int32_t elementLength = objectEnd - p >= 6 ? cadRecordLength(p) : 0;
        const int type = objectEnd - p >= 6 ? cadRecordType(p) : 0;
        if (type < 3 || type > 48) {
            std::snprintf(text, sizeof text,
                          "*** Unrecognised element id=%d, length=%ld at offset=%ld drg=%d ***", type,
                          static_cast<long>(elementLength), static_cast<long>(passed), drawingNumber);
            return elementFault(kCheckElementType, text);
        }
        // A record shorter than its kind's layout would have its fields read
        // and written in the record behind it.
        const tLayoutLengths layout = cadLayoutLengths(type);
        if (elementLength < 5 || elementLength > cadMaxPatternSize - kPatternHeaderLength ||
            elementLength > objectEnd - p || elementLength < layout.least || elementLength > layout.most) {
            std::snprintf(text, sizeof text,
                          "*** element id=%d (max length=%ld) has length=%ld  at offset=%ld  drg=%d ***",
                          type, static_cast<long>(cadPrototypeLength(type)), static_cast<long>(elementLength),
                          static_cast<long>(passed), drawingNumber);
            return elementFault(kCheckElementLength, text);
        }
        // A text whose end lies beyond its record would be read on into the
        // record behind it, or past the drawing.
        const std::int32_t textAt = TextFieldOffset(type);
        if (textAt > 0 &&
            std::memchr(p + textAt, 0, static_cast<std::size_t>(elementLength - textAt)) == nullptr) {
            std::snprintf(
                text, sizeof text,
                "*** element id=%d has no end to its text within length=%ld  at offset=%ld  drg=%d ***", type,
                static_cast<long>(elementLength), static_cast<long>(passed), drawingNumber);
            return elementFault(kCheckElementLength, text);
        }
        if (type == kRecDeleted)
            ++deleted;
        else if (type != kRecLine && type != kRecArc)
            otherThanLinesAndArcs = true;
        passed = static_cast<std::int32_t>(p - object);
        p += elementLength;
    }
    if (h.GetHatch() != 0 && otherThanLinesAndArcs)
        return Fault(diagnostics, kCheckHatchElements,
                     " --> warning Hatch perimeter contains objects other than lines and arcs. Hatch "
                     "property removed");
    if (deleted) {
        char text[96];
        std::snprintf(text, sizeof text, " --> warning object contains %d elements marked for deletion",
                      deleted);
        return Fault(diagnostics, kCheckDeletedElements, text);
    }
    return 0;
}
