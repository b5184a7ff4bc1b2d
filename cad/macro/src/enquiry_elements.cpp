// ENQUIRE about elements and objects: the element nearest the cursor, a data
// item by its name, and the objects matching a parent and object name.

#include <array>
#include <cstring>
#include <string>

#include "cad/base/parent_name_match.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cursor.h"
#include "cad/macro/enquiry.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "enquiry_values.h"

namespace {

constexpr double kNothingNear = 9.99e101;
constexpr int kAnyKind = 0;
constexpr int kObjectNameSize = 17;
constexpr int kDataNameSize = 3999;
constexpr int kCompiledDataNameSize = 79;
// Offsets of the pattern extrusion element.
constexpr std::int32_t kExtrusionHeight1 = 12, kExtrusionHeight2 = 20;
constexpr std::int32_t kExtrusionByte1 = 40, kExtrusionByte2 = 41;

struct tWorldPoint {
    double x, y;
};

tWorldPoint World(tCadEngine& engine, const std::uint8_t* record, std::int32_t xOffset,
                  std::int32_t yOffset) {
    double x = cadGet<double>(record, xOffset), y = cadGet<double>(record, yOffset);
    engine.DrawingToWorld(x, y);
    return {x, y};
}

// A text field of a record, bounded by the record's length.
std::string RecordText(const std::uint8_t* record, std::int32_t offset) {
    const std::int32_t room = cadRecordLength(record) - offset;
    if (room <= 0)
        return {};
    return std::string(reinterpret_cast<const char*>(record + offset),
                       cadTextFieldLength(record, offset, room));
}

// The element of the kind nearest the cursor, now the found element; null when none is near.
std::uint8_t* Nearest(tCadEngine& engine, int kind, std::uint8_t** object = nullptr) {
    double (*nearest)(tDrawingDocument&, double, double, int) = cadEnquiryServices().nearestElement;
    const tCursor cursor(engine.GetPrototype(kRecCursor));
    if (nearest(engine, cursor.X(), cursor.Y(), kind) >= kNothingNear)
        return nullptr;
    tVirtualDrawing& drawing = engine.GetVirtualDrawing();
    if (object != nullptr)
        *object = drawing.foundObject;
    return drawing.foundElement;
}

void ObjectExtents(tCadEngine& engine, const std::uint8_t* object, tEnquiryAnswer& answer) {
    const tWorldPoint low = World(engine, object, PatternLayout::kMinX, PatternLayout::kMinY);
    const tWorldPoint high = World(engine, object, PatternLayout::kMaxX, PatternLayout::kMaxY);
    for (double v : {low.x, low.y, high.x, high.y})
        answer.Number(v);
}

void NotFoundNumbers(tEnquiryAnswer& answer, double value, int count) {
    for (int i = 0; i < count; ++i)
        answer.Number(value);
}

void NearObjectName(tCadEngine& engine, tEnquiryAnswer& answer) {
    std::uint8_t* object = nullptr;
    if (Nearest(engine, kAnyKind, &object) == nullptr || object == nullptr) {
        answer.Text(kEnquiryNull);
        NotFoundNumbers(answer, kEnquiryNone, 4);
        return;
    }
    answer.Text(tPatternHeader(object).GetName());
    ObjectExtents(engine, object, answer);
}

void NearExtrusion(tCadEngine& engine, bool compiled, tEnquiryAnswer& answer) {
    if (compiled)
        return;  // the compiled form gives no values
    std::uint8_t* object = nullptr;
    const std::uint8_t* first = nullptr;
    if (Nearest(engine, kAnyKind, &object) != nullptr && object != nullptr) {
        const tPatternHeader header(object);
        if (header.HasElements() && cadRecordType(header.FirstElement()) == kRecExtrusion &&
            cadRecordLength(header.FirstElement()) >= kExtrusionLength)
            first = header.FirstElement();
    }
    if (first == nullptr) {
        for (double v : {kEnquiryNone, kEnquiryNone, 0.0, 0.0})
            answer.Number(v);
        return;
    }
    answer.Number(engine.DrawingToWorldLength(cadGet<double>(first, kExtrusionHeight1)));
    answer.Number(engine.DrawingToWorldLength(cadGet<double>(first, kExtrusionHeight2)));
    answer.Number(static_cast<std::int8_t>(first[kExtrusionByte1]));
    answer.Number(static_cast<std::int8_t>(first[kExtrusionByte2]));
}

void NearText(tCadEngine& engine, tEnquiryAnswer& answer) {
    const std::uint8_t* e = Nearest(engine, kRecText);
    if (e == nullptr) {
        answer.Text(kEnquiryNull);
        NotFoundNumbers(answer, kEnquiryNone, 2);
        return;
    }
    const tWorldPoint p = World(engine, e, TextLayout::kX, TextLayout::kY);
    answer.Text(RecordText(e, TextLayout::kText));
    answer.Number(p.x, tEnquiryStore::kExactly, 3);
    answer.Number(p.y, tEnquiryStore::kExactly, 3);
}

void NearData(tCadEngine& engine, bool compiled, tEnquiryAnswer& answer) {
    const std::uint8_t* e = Nearest(engine, kRecDataItem);
    tWorldPoint p{};
    if (e == nullptr) {
        answer.Text(kEnquiryNull);
        // The two forms differ here: the compiled one gives the search's usual -999999.
        p.x = p.y = compiled ? kEnquiryNone : kEnquiryFar;
    } else {
        answer.Text(RecordText(e, DataItemLayout::kText));
        p = World(engine, e, DataItemLayout::kX, DataItemLayout::kY);
    }
    answer.Number(p.x, tEnquiryStore::kExactly, 3);
    answer.Number(p.y, tEnquiryStore::kExactly, 3);
}

// Pen, line type and width of a line or arc: stored with at least `atLeast`
// operands, the width only with `atLeast + 1`.
void PenTypeWidth(std::int32_t pen, int lineType, float width, int atLeast, tEnquiryAnswer& answer) {
    answer.Number(pen, tEnquiryStore::kAtLeast, atLeast);
    answer.Number(lineType, tEnquiryStore::kAtLeast, atLeast);
    answer.Number(width, tEnquiryStore::kExactly, atLeast + 1);
}

void NearLine(tCadEngine& engine, tEnquiryAnswer& answer) {
    const std::uint8_t* e = Nearest(engine, kRecLine);
    if (e == nullptr) {
        NotFoundNumbers(answer, kEnquiryFar, 4);
        PenTypeWidth(kEnquiryFar, kEnquiryFar, kEnquiryFar, 6, answer);
        return;
    }
    using L = LineLayout;
    for (const tWorldPoint& p : {World(engine, e, L::kX1, L::kY1), World(engine, e, L::kX2, L::kY2)}) {
        answer.Number(p.x);
        answer.Number(p.y);
    }
    PenTypeWidth(cadGet<std::int32_t>(e, L::kPen), e[L::kLineType], cadGet<float>(e, L::kWidth), 6, answer);
}

void NearArc(tCadEngine& engine, tEnquiryAnswer& answer) {
    const std::uint8_t* e = Nearest(engine, kRecArc);
    if (e == nullptr) {
        NotFoundNumbers(answer, kEnquiryFar, 7);
        PenTypeWidth(kEnquiryFar, kEnquiryFar, kEnquiryFar, 9, answer);
        return;
    }
    using L = ArcLayout;
    for (const tWorldPoint& p :
         {World(engine, e, L::kStartX, L::kStartY), World(engine, e, L::kCentreX, L::kCentreY),
          World(engine, e, L::kEndX, L::kEndY)}) {
        answer.Number(p.x);
        answer.Number(p.y);
    }
    answer.Number(cadGet<std::int16_t>(e, L::kCw));
    PenTypeWidth(cadGet<std::int32_t>(e, L::kPen), e[L::kLineType], cadGet<float>(e, L::kWidth), 9, answer);
}

// The walk of DATA: the first data item whose name part equals the name.
struct tDataSearch {
    tCadEngine* engine = nullptr;
    std::string name;
    bool found = false;
    tWorldPoint position{kEnquiryNone, kEnquiryNone};
    std::string value = kEnquiryNull;
};

void DataItemStep(tPatternWalk* walk) {
    auto& search = *static_cast<tDataSearch*>(walk->data);
    const tPatternHeader object(walk->object);
    for (const std::uint8_t* e = object.FirstElement(); e < object.End();) {
        const std::int32_t length = cadRecordLength(e);
        if (length <= 0 || e + length > object.End())
            break;
        if (cadRecordType(e) == kRecDataItem) {
            const std::string text = RecordText(e, DataItemLayout::kText);
            const std::size_t equals = text.find('=');
            if (text.substr(0, equals) == search.name) {
                search.found = true;
                search.position = World(*search.engine, e, DataItemLayout::kX, DataItemLayout::kY);
                search.value = equals == std::string::npos ? kEnquiryNull : text.substr(equals + 1);
                walk->continueCode = -1;
                return;
            }
        }
        e += length;
    }
}

void DataItem(tCadEngine& engine, bool compiled, tEnquiryAnswer& answer) {
    tDataSearch search;
    search.engine = &engine;
    engine.Commands().Prompts().AskString("", search.name, compiled ? kCompiledDataNameSize : kDataNameSize);
    tPatternWalk walk;
    walk.data = &search;
    engine.ForEachPattern(DataItemStep, &walk);
    answer.Number(search.position.x);
    answer.Number(search.position.y);
    answer.Text(search.value, tEnquiryStore::kExactly, 4);
}

// The walk of COUNTPATNAME: the matching objects counted, the first's extents kept.
struct tNameCount {
    tCadEngine* engine = nullptr;
    std::string parent, name;
    int count = 0;
    std::array<double, 4> extents{};
    int drawing = -1;
    bool inCurrentObject = false;
    std::ptrdiff_t offset = 0;
};

void NameCountStep(tPatternWalk* walk) {
    auto& search = *static_cast<tNameCount*>(walk->data);
    const tPatternHeader object(walk->object);
    // The object being started is not one yet.
    if (!object.HasElements() && walk->drawing->IsCurrentObject(walk->object))
        return;
    const std::string selection = search.parent + " " + search.name;
    if (!cadMatchParentName(object.GetParentName(), object.GetName(), selection, "*"))
        return;
    if (search.count++ == 0) {
        tEnquiryAnswer corners;
        ObjectExtents(*search.engine, walk->object, corners);
        for (std::size_t i = 0; i < search.extents.size(); ++i)
            search.extents[i] = corners.values[i].number;
        tVirtualDrawing& drawing = *walk->drawing;
        search.inCurrentObject = drawing.IsCurrentObject(walk->object);
        search.drawing = drawing.GetCurrentDrawing();
        search.offset =
            walk->object - (search.inCurrentObject ? drawing.CurrentObject() : drawing.DrawingStart());
    }
}

void CountObjects(tCadEngine& engine, tEnquiryAnswer& answer) {
    tNameCount search;
    search.engine = &engine;
    tMacroPrompts& prompts = engine.Commands().Prompts();
    prompts.AskString("", search.parent, kObjectNameSize);
    prompts.AskString("", search.name, kObjectNameSize);
    tPatternWalk walk;
    walk.data = &search;
    engine.ForEachPattern(NameCountStep, &walk);
    answer.Number(search.count);
    if (search.count == 0) {
        NotFoundNumbers(answer, kEnquiryNone, 4);
        return;
    }
    for (double v : search.extents)
        answer.Number(v);
    // The first match becomes the found object.
    tVirtualDrawing& drawing = engine.GetVirtualDrawing();
    if (!search.inCurrentObject && search.drawing != drawing.GetCurrentDrawing() &&
        drawing.SelectDrawing(search.drawing) != 0)
        return;
    drawing.foundDrawing = search.drawing;
    drawing.foundObject =
        (search.inCurrentObject ? drawing.CurrentObject() : drawing.DrawingStart()) + search.offset;
    drawing.foundElement = nullptr;
}

bool NeedsNearest(const std::string& keyword) {
    return keyword.rfind("NEAR", 0) == 0;
}

}  // namespace

bool cadEnquireElements(tCadEngine& engine, const std::string& keyword, bool compiled,
                        tEnquiryAnswer& answer) {
    if (NeedsNearest(keyword) && cadEnquiryServices().nearestElement == nullptr) {
        const bool known = keyword == "NEARPATNAME" || keyword == "NEARPAT3D" || keyword == "NEARTEXT" ||
                           keyword == "NEARDATA" || keyword == "NEARLINE" || keyword == "NEARARC";
        if (!known)
            return false;
        answer.status = tEnquiryAnswer::kNotAvailable;
        return true;
    }
    if (keyword == "NEARPATNAME")
        NearObjectName(engine, answer);
    else if (keyword == "NEARPAT3D")
        NearExtrusion(engine, compiled, answer);
    else if (keyword == "NEARTEXT")
        NearText(engine, answer);
    else if (keyword == "NEARDATA")
        NearData(engine, compiled, answer);
    else if (keyword == "NEARLINE")
        NearLine(engine, answer);
    else if (keyword == "NEARARC")
        NearArc(engine, answer);
    else if (keyword == "DATA")
        DataItem(engine, compiled, answer);
    else if (keyword == "COUNTPATNAME")
        CountObjects(engine, answer);
    else
        return false;
    return true;
}
