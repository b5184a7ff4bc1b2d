#include "cad/input/object_marks.h"

#include "cad/base/view_port.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/object_content.h"
#include "cad/input/cad_view.h"
#include "cad/input/data_items.h"
#include "cad/render/dimension_defaults.h"
#include "cad/render/renderer.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"

namespace {

constexpr int kCursorMarkPen = 1, kCursorMarkShape = 6, kCursorMarkSize = 6;
constexpr int kSquareMarker = 4;

// The walk over the objects that lie in the view, on visible layers.
tPatternWalk ViewWalk(tCadView& view, void* data) {
    tPatternWalk walk;
    walk.useRectangle = 1;
    view.GetVPort()->GetWorldRect()->CopyTo(walk.rectangle);
    walk.visibleLayersOnly = 1;
    walk.data = data;
    return walk;
}

struct tHandleWalk {
    tCadView& view;
    int mode;
};

void MarkHandle(tPatternWalk* walk) {
    walk->continueCode = 1;
    auto& context = *static_cast<tHandleWalk*>(walk->data);
    if (cadObjectIsEmpty(walk->object))
        return;
    tPatternHeader h(walk->object);
    if (!context.view.Engine().GetLayerTable().IsEditable(h.GetLayer()))
        return;
    const double x = h.Get(PatternLayout::kHookX), y = h.Get(PatternLayout::kHookY);
    const bool selected = h.GetMark() != 0;
    if (context.mode == 1 && selected)
        cadDrawViewMarker(context.view, x, y, cadStandardPen(11), 5);
    else if (context.mode == 0 && !selected)
        cadDrawViewMarker(context.view, x, y, cadStandardPen(4), 3);
}

void MarkDataItems(tPatternWalk* walk) {
    walk->continueCode = 1;
    tCadView& view = *static_cast<tCadView*>(walk->data);
    tCadEngine& engine = view.Engine();
    engine.CheckPatternLayer(walk->object);
    if (!tPatternHeader(walk->object).Flags().IsVisible())
        return;
    const bool kind2Shown = !engine.GetVirtualDrawing().kind2MarksSuppressed;
    cadForEachElement(walk->object, [&](std::uint8_t* e) {
        if (cadRecordType(e) == kRecDataItem && (cadDataItemKind(e) != 2 || kind2Shown))
            cadDrawCursorMark(view, cadGet<double>(e, DataItemLayout::kX),
                              cadGet<double>(e, DataItemLayout::kY));
        return true;
    });
}

}  // namespace

void cadDrawCursorMark(tCadView& view, double x, double y) {
    view.Renderer().DrawMarker(x, y, kCursorMarkPen, kCursorMarkShape, kCursorMarkSize);
}

void cadDrawViewMarker(tCadView& view, double x, double y, std::int32_t pen, int size) {
    if (view.GetVPort()->GetViewRect()->ContainsPoint(x, y))
        view.Renderer().DrawMarker(x, y, pen, kSquareMarker, size);
}

void cadDrawPatternHandles(tCadView& view, int mode) {
    tHandleWalk context{view, mode};
    tPatternWalk walk = ViewWalk(view, &context);
    walk.changeableOnly = 1;
    view.Engine().ForEachPattern(MarkHandle, &walk);
}

void cadShowPatternHandles(tCadEngine& engine) {
    if (tCadView* view = cadViewOf(engine)) {
        cadDrawPatternHandles(*view, 0);
        cadDrawPatternHandles(*view, 1);
    }
}

void cadDrawDataItemMarks(tCadView& view) {
    tPatternWalk walk = ViewWalk(view, &view);
    view.Engine().ForEachPattern(MarkDataItems, &walk);
}
