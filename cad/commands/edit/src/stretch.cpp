#include "cad/edit/stretch.h"

#include <vector>

#include "cad/edit/edit_primitives.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/rubber_band.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/element_records.h"
#include "cad/store/record_stream.h"

namespace {

struct StretchWalk {
    tPatternWalk walk;
    std::vector<tPolygonPoint> polygon;
    CadRect box;
    double dx = 0, dy = 0;
    bool selectedOnly = false;
    int moved = 0;
};

// Moves the point at offset (x, then y 8 bytes on) when it lies in the polygon.
bool MovePoint(std::uint8_t* p, std::int32_t offset, const StretchWalk& s) {
    const double x = cadGet<double>(p, offset), y = cadGet<double>(p, offset + 8);
    if (!cadPointInPolygon(x, y, s.polygon))
        return false;
    cadPut(p, offset, x + s.dx);
    cadPut(p, offset + 8, y + s.dy);
    return true;
}

bool MovePoints(std::uint8_t* e, std::initializer_list<std::int32_t> offsets, const StretchWalk& s) {
    bool any = false;
    for (std::int32_t offset : offsets)
        any = MovePoint(e, offset, s) || any;
    return any;
}

// Moves the element's points inside the polygon; true when one moved.
bool StretchElement(tDrawingDocument& engine, std::uint8_t* object, std::uint8_t* e, const StretchWalk& s) {
    switch (cadRecordType(e)) {
        case kRecLine:
            return MovePoints(e, {LineLayout::kX1, LineLayout::kX2}, s);
        case kRecArrow:
            return MovePoints(e, {ArrowLayout::kX1, ArrowLayout::kX2}, s);
        case kRecArc: {
            const bool moved = MovePoints(e, {ArcLayout::kStartX, ArcLayout::kCentreX, ArcLayout::kEndX}, s);
            if (moved && cadDimensionUpdate != kDimensionUpdateHeld)
                cadNormaliseArc(e, cadDrawingTolerance);
            return moved;
        }
        case kRecText: {
            using L = TextLayout;
            if (!cadPointInPolygon(cadGet<double>(e, L::kX), cadGet<double>(e, L::kY), s.polygon))
                return false;
            for (std::int32_t offset : {L::kX, L::kP1X, L::kP2X}) {
                cadPut(e, offset, cadGet<double>(e, offset) + s.dx);
                cadPut(e, offset + 8, cadGet<double>(e, offset + 8) + s.dy);
            }
            return true;
        }
        case kRecLinearDim:
        case kRecAngularDim:
        case kRecRadialDim: {
            const std::vector<std::uint8_t> before(e, e + cadRecordLength(e));
            bool moved = MovePoints(e, {12, 28, 44}, s);
            if (cadRecordType(e) == kRecAngularDim)
                moved = MovePoint(e, AngularDimLayout::kTextX, s) || moved;
            if (moved)
                cadUpdateDimensionText(engine, object, e, before.data());
            return moved;
        }
        case kRecDataItem:
            return MovePoint(e, DataItemLayout::kX, s);
        case kRecPolyline: {
            bool moved = false;
            for (int i = 0, n = cadPolylineVertexCount(e); i < n; ++i)
                moved = MovePoint(e, cadPolylineVertex(i) + PolylineLayout::kVx, s) || moved;
            return moved;
        }
        default:
            return false;
    }
}

void StretchObject(tPatternWalk* walk) {
    auto& s = *reinterpret_cast<StretchWalk*>(walk);
    tDrawingDocument& engine = *walk->document;
    std::uint8_t* object = walk->object;
    tPatternHeader h(object);
    const CadRect extents{h.Get(PatternLayout::kMinX), h.Get(PatternLayout::kMinY),
                          h.Get(PatternLayout::kMaxX), h.Get(PatternLayout::kMaxY)};
    if (s.box.DisjointFrom(extents) || !cadLayerEditable(engine, object))
        return;
    engine.PushUndo(object);
    h.Flags().SetClipped(true);
    walk->drawing->SetChanged(true);
    MovePoint(object, PatternLayout::kHookX, s);
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (s.selectedOnly && cadRecordMark(e) != 1)
            return true;
        std::vector<std::uint8_t> before(e, e + cadRecordLength(e));
        if (StretchElement(engine, object, e, s)) {
            engine.DrawElement(before.data(), true);
            engine.DrawElement(e);
            ++s.moved;
        }
        return true;
    });
    engine.UpdateObjectExtents(object);
}

}  // namespace

int cadStretch(tCadEngine& engine, bool interactive, bool selectedOnly, double x1, double y1, double x2,
               double y2, double dx, double dy) {
    StretchWalk s;
    s.selectedOnly = selectedOnly;
    if (interactive) {
        tMacroPrompts& prompts = engine.Commands().Prompts();
        s.selectedOnly = !prompts.Confirm("Stretch everything? (else just selected)");
        if (prompts.GetPolygon("Enter polygon about points to be moved", s.polygon) != 0 ||
            s.polygon.size() < 2)
            return -1;
        double fromX = 0, fromY = 0, toX = 0, toY = 0;
        if (cadAskDrawingPoint(engine, "Enter point that must move", fromX, fromY) != 0)
            return -1;
        // The polygon's box follows the cursor from the point that must move.
        const CadRect box = cadPolygonBox(s.polygon);
        cadBeginBoxDrag(cadViewOf(engine), fromX, fromY, box.left, box.bottom, box.right, box.top);
        const int to = cadAskDrawingPoint(engine, "Enter point it must move to", toX, toY);
        cadEndDrag();
        if (to != 0)
            return -1;
        s.dx = toX - fromX;
        s.dy = toY - fromY;
    } else {
        s.polygon = {{x1, y1}, {x2, y2}};
        s.dx = dx;
        s.dy = dy;
    }
    s.box = cadPolygonBox(s.polygon);
    engine.ClearUndo();
    s.walk.useRectangle = 1;
    s.box.CopyTo(s.walk.rectangle);
    s.walk.visibleLayersOnly = 1;
    engine.ForEachPattern(StretchObject, &s.walk);
    engine.SetDataDirty(true);
    return 0;
}

std::int32_t cadStretchCommand(tCadEngine& engine) {
    return cadStretch(engine, true, false, 0, 0, 0, 0, 0, 0);
}
