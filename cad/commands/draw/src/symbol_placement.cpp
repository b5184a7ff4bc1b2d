// Inserting one symbol of the loaded symbol file, its drag image, and the
// selection marks of a placed symbol.

#include "cad/draw/symbol_placement.h"
#include "cad/base/option_bars.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "cad/base/drag_state.h"
#include "cad/base/message_boxes.h"
#include "cad/draw/symbol_files.h"
#include "cad/draw/symbol_loading.h"
#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/cad_view.h"
#include "cad/input/data_items.h"
#include "cad/store/block_merge.h"
#include "cad/store/block_records.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/selection_marks.h"
#include "cad/store/vmem_settings.h"

namespace {

constexpr int kCutPointKind = 1;
constexpr int kAttributeKind = 2;
constexpr int kAttributeLength = 150;
constexpr std::uint8_t kDragObjectKind = 9;
constexpr double kRadians = M_PI / 180;

// What an attribute becomes once its item is gone.
struct tAttributeAnswer {
    double x, y;
    int flag;
    std::string answer;
};

// Scales and turns a point as the object is: about r by (sx, sy), then by the
// turn (c, s), r moved by (dx, dy).
void TransformPoint(tSymbolPoint& p, const tSymbolPoint& r, double sx, double sy, double c, double s,
                    double dx, double dy) {
    const double ox = (p.x - r.x) * sx, oy = (p.y - r.y) * sy;
    p.x = r.x + ox * c - oy * s + dx;
    p.y = r.y + ox * s + oy * c + dy;
}

// A scale of 0 would leave the object unscaled and the snip box collapsed: it counts as 1.
double Scale(double scale, std::int32_t mirror) {
    const double s = scale != 0 ? scale : 1;
    return mirror != 0 ? -s : s;
}

// Scales the object about its reference point, turns it and moves the
// reference point by (dx, dy); the corners follow.
void TransformSymbol(tCadEngine& engine, std::uint8_t* object, double sx, double sy, double degrees,
                     double dx, double dy, tSymbolPoint* corners, int count) {
    tPatternHeader h(object);
    const tSymbolPoint r{h.Get(PatternLayout::kHookX), h.Get(PatternLayout::kHookY)};
    const double c = std::cos(degrees * kRadians), s = std::sin(degrees * kRadians);
    // Two steps: one transformation would scale along the drawing's axes after turning.
    if (sx != 1 || sy != 1)
        engine.TransformPattern(object, 0, 0, r.x, r.y, 1, 0, sx, sy, false);
    engine.TransformPattern(object, dx, dy, r.x, r.y, c, s, 1, 1, false);
    for (int i = 0; i < count; ++i)
        TransformPoint(corners[i], r, sx, sy, c, s, dx, dy);
}

// The factor of symbols that are not absolute: file scale / drawing scale.
double FileToDrawingScale(tDrawingDocument& engine) {
    const tSymbolTable& table = cadSymbolTable();
    if (table.absolute != 0)
        return 1;
    const double drawingScale =
        cadGet<double>(engine.GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kScale);
    return table.fileScale != 0 && drawingScale != 0 ? table.fileScale / drawingScale : 1;
}

// The key of a referenced block through the held merge's map; false, after
// the warning, when the map lacks it.
bool MapBlockKey(std::uint8_t* record, std::int32_t offset) {
    const tBlockMerge* merge = cadSymbolTable().merge.get();
    const tBlockKeyMap* map = merge != nullptr ? merge->GetKeyMap() : nullptr;
    const std::int16_t key = cadGet<std::int16_t>(record, offset);
    const auto found = map != nullptr ? map->find(key) : tBlockKeyMap::const_iterator{};
    if (map == nullptr || found == map->end()) {
        cadWarningBox(nullptr, "Block Correspondance .. map lookup failed");
        return false;
    }
    cadPut(record, offset, static_cast<std::int16_t>(found->second));
    return true;
}

// The offset of the symbol-line block key of a line, arc or polyline drawn in
// the symbol line style; 0 for any other record.
std::int32_t SymbolLineKeyOffset(const std::uint8_t* e) {
    switch (cadRecordType(e)) {
        case kRecLine:
            return e[LineLayout::kLineType] == kSymbolLineType ? LineLayout::kStyle : 0;
        case kRecArc:
            return e[ArcLayout::kLineType] == kSymbolLineType ? ArcLayout::kStyle : 0;
        case kRecPolyline:
            return e[PolylineLayout::kLineType] == kSymbolLineType ? PolylineLayout::kStyle : 0;
        default:
            return 0;
    }
}

// The current object becomes a copy of object (header and elements).
void ReplaceCurrentObject(tDrawingDocument& engine, const std::uint8_t* object) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    vd.InitCurrentPattern("_");
    std::uint8_t* current = vd.CurrentObject();
    std::memcpy(current, object, kPatternHeaderLength);
    tPatternHeader h(current);
    const std::int32_t length = cadGet<std::int32_t>(object, PatternLayout::kObjectLength);
    h.SetObjectLength(kPatternHeaderLength);
    const std::uint8_t* end = object + length;
    for (const std::uint8_t* e = object + kPatternHeaderLength; e < end;) {
        const std::int32_t size = cadRecordLength(e);
        if (size < RecordHeaderLayout::kSize || e + size > end || vd.AppendElement(e) == nullptr)
            break;
        h.SetObjectLength(h.GetObjectLength() + size);
        e += size;
    }
}

// Symbol n read into the current object, which keeps its sequence number; 0, or -1.
int LoadSymbolIntoCurrentObject(tCadEngine& engine, int n) {
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(cadMaxPatternSize));
    if (cadLoadSymbol(engine, n, buffer.data()) != 0)
        return -1;
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    const std::int32_t sequence = tPatternHeader(vd.CurrentObject()).GetSequence();
    ReplaceCurrentObject(engine, buffer.data());
    tPatternHeader(vd.CurrentObject()).SetSequence(sequence);
    return 0;
}

// Asks an attribute with its default proposed; the current object is kept
// aside in the drag buffer while the question runs.
void AskAttribute(tCadEngine& engine, const std::string& prompt, std::string& answer) {
    std::vector<std::uint8_t>& kept = cadSymbolDragBuffer();
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    const std::int32_t length = tPatternHeader(vd.CurrentObject()).GetObjectLength();
    const bool keep = !kept.empty() && length <= static_cast<std::int32_t>(kept.size());
    if (keep)
        std::memcpy(kept.data(), vd.CurrentObject(), static_cast<std::size_t>(length));
    engine.Prompts().AskString(prompt.c_str(), answer, kAttributeLength);
    if (keep)
        ReplaceCurrentObject(engine, kept.data());
}

void AddAttributeAnswer(tCadEngine& engine, const tAttributeAnswer& a) {
    if (cadSymbolTable().attributesToText != 0) {
        std::uint8_t* text = cadFillTextPrototype(engine, a.x, a.y, a.answer.c_str());
        cadPut<std::int16_t>(text, TextLayout::kAngle, 0);
        cadPut<std::int16_t>(
            text, TextLayout::kStyle,
            static_cast<std::int16_t>(cadGet<std::uint16_t>(text, TextLayout::kStyle) & ~(1u << 7)));
        cadAddTextPrototype(engine);
        return;
    }
    cadFillDataItem(engine, a.x, a.y, 0, 0, a.flag, a.answer.c_str());
    cadAddElement(engine, kRecDataItem);
}

// Step 7 of an insertion: cut points give the snip corners, attributes are
// answered, block keys mapped. True when anything was converted or mapped.
bool ConvertElements(tCadEngine& engine, bool noPrompt, tSymbolPoint corners[2]) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::vector<tAttributeAnswer> answers;
    bool changed = false;
    int cutPoints = 0;
    // By offset: a question may put the object back in its buffer.
    std::int32_t offset = kPatternHeaderLength;
    for (;;) {
        std::uint8_t* object = vd.CurrentObject();
        std::uint8_t* end = object + tPatternHeader(object).GetObjectLength();
        std::uint8_t* e = object + offset;
        if (e >= end)
            break;
        const std::int32_t length = cadCheckedLength(e, end);
        if (length == 0)
            break;
        const int type = cadRecordType(e);
        if (type == kRecDataItem && length > DataItemLayout::kText) {
            const int kind = cadDataItemKind(e);
            const double x = cadGet<double>(e, DataItemLayout::kX), y = cadGet<double>(e, DataItemLayout::kY);
            if (kind == kCutPointKind) {
                if (cutPoints < 2)
                    corners[cutPoints] = {x, y};
                ++cutPoints;
                vd.RemoveElement(object, e);
                continue;
            }
            const std::string text(
                cadTextField(e, DataItemLayout::kText),
                cadTextFieldLength(e, DataItemLayout::kText, length - DataItemLayout::kText));
            const std::size_t colon = text.find(':');
            if (kind == kAttributeKind && colon != std::string::npos) {
                tAttributeAnswer a{x, y, cadDataItemFlag(e), text.substr(colon + 1)};
                if (!noPrompt)
                    AskAttribute(engine, text.substr(0, colon), a.answer);
                answers.push_back(std::move(a));
                object = vd.CurrentObject();
                vd.RemoveElement(object, object + offset);
                changed = true;
                continue;
            }
        } else if (type == kRecBlockInsert) {
            changed = MapBlockKey(e, InsertLayout::kBlockKey) || changed;
            tBlockRecord(e).SetBit3(0);
        } else if (const std::int32_t key = SymbolLineKeyOffset(e); key != 0) {
            changed = MapBlockKey(e, key) || changed;
            tRecordFlags(e).SetSymbolLine(false);
        }
        offset += length;
    }
    for (const tAttributeAnswer& a : answers)
        AddAttributeAnswer(engine, a);
    return changed;
}

}  // namespace

std::vector<std::uint8_t>& cadSymbolDragBuffer() {
    static std::vector<std::uint8_t> buffer;
    return buffer;
}

tSymbolPlacement& cadSymbolPlacement() {
    static tSymbolPlacement placement;
    return placement;
}

void cadResetSymbolPlacement() {
    cadSymbolPlacement() = tSymbolPlacement{};
}

int cadInsertSymbol(tCadEngine& engine, double x, double y, double xScale, double yScale, double rotation,
                    int n, tSymbolPoint& snip1, tSymbolPoint& snip2, std::uint8_t*& object, bool noPrompt) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    if (vd.IsNearlyFull())
        vd.AddDrawingLikeCurrent();
    vd.addpat("_");
    // The new, empty object with its sequence number is the step undo goes back to.
    cadBeginCommand(engine);
    if (LoadSymbolIntoCurrentObject(engine, n) != 0) {
        cadErrorBox("Symbol not found in symbol file.. enter a new symbol file");
        return 1;
    }
    const double factor = FileToDrawingScale(engine);
    object = vd.CurrentObject();
    tPatternHeader h(object);
    h.Flags().SetGroup(true);
    h.Flags().SetSymbol(true);
    const tSymbolPoint r{h.Get(PatternLayout::kHookX), h.Get(PatternLayout::kHookY)};
    tSymbolPoint corners[2] = {{h.Get(PatternLayout::kMinX), h.Get(PatternLayout::kMinY)},
                               {h.Get(PatternLayout::kMaxX), h.Get(PatternLayout::kMaxY)}};
    const tSymbolPlacement& placement = cadSymbolPlacement();
    const double sx = Scale(xScale, placement.xMirror) * factor,
                 sy = Scale(yScale, placement.yMirror) * factor;
    TransformSymbol(engine, object, sx, sy, rotation, x - r.x, y - r.y, corners, 2);
    // The cut points are transformed with the object: they replace the extents' corners.
    if (ConvertElements(engine, noPrompt, corners))
        vd.SetChanged(true);
    object = vd.CurrentObject();
    engine.UpdateObjectExtents(object);
    snip1 = corners[0];
    snip2 = corners[1];
    return 0;
}

int cadPlaceSymbol(tCadEngine& engine) {
    const tSymbolPlacement& placement = cadSymbolPlacement();
    if (placement.current < 0)
        return 1;
    cadClearSelectionMarks(engine);
    if (LoadSymbolIntoCurrentObject(engine, placement.current) != 0) {
        cadErrorBox("Symbol not found in symbol file.. enter a new symbol file");
        return 1;
    }
    std::uint8_t* object = engine.GetVirtualDrawing().CurrentObject();
    tPatternHeader h(object);
    h.SetMark(1);
    cadMarkObjectElements(engine, object, 1);
    const double factor = FileToDrawingScale(engine);
    double cx = 0, cy = 0;
    engine.GetViewPort().GetViewCentre(cx, cy);
    const double rx = h.Get(PatternLayout::kHookX), ry = h.Get(PatternLayout::kHookY);
    TransformSymbol(engine, object, Scale(placement.xScale, placement.xMirror) * factor,
                    Scale(placement.yScale, placement.yMirror) * factor, placement.rotation, cx - rx, cy - ry,
                    nullptr, 0);
    h.SetObjectType(kDragObjectKind);
    cadUpdateHandles(engine, 1);
    tDragState& drag = cadDragState();
    drag.boxMinX = h.Get(PatternLayout::kMinX);
    drag.boxMinY = h.Get(PatternLayout::kMinY);
    drag.boxMaxX = h.Get(PatternLayout::kMaxX);
    drag.boxMaxY = h.Get(PatternLayout::kMaxY);
    drag.SetMode(kDragMoveMarked, cadViewOf(engine));
    // The symbol bar gives the keyboard back to the drawing the symbol follows.
    cadNotifyBar(kBarSymbolDrag, 0);
    drag.anchorX = drag.pressX = h.Get(PatternLayout::kHookX);
    drag.anchorY = drag.pressY = h.Get(PatternLayout::kHookY);
    return 0;
}

void cadSymbolSnipPolygon(const tSymbolPoint& snip1, const tSymbolPoint& snip2, double rotation,
                          double margin, tSymbolPoint corners[4]) {
    const double c = std::cos(rotation * kRadians), s = std::sin(rotation * kRadians);
    const double dx = snip2.x - snip1.x, dy = snip2.y - snip1.y;
    // The second corner in the turned axes; a mirrored symbol has it before the first.
    const double u = dx * c + dy * s, v = -dx * s + dy * c;
    const double u0 = std::min(0.0, u) - 2 * margin, v0 = std::min(0.0, v) - 2 * margin;
    const double w = std::fabs(u) + 4 * margin, h = std::fabs(v) + 4 * margin;
    const double along[4][2] = {{u0, v0}, {u0 + w, v0}, {u0 + w, v0 + h}, {u0, v0 + h}};
    for (int i = 0; i < 4; ++i)
        corners[i] = {snip1.x + along[i][0] * c - along[i][1] * s,
                      snip1.y + along[i][0] * s + along[i][1] * c};
}
