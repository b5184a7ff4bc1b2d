// The move or copy of marked elements to another layer: the elements are
// copied into new objects (working mark 3) which take the layer, and without
// the copy flag the sources are deleted. The whole change is one undo step.

#include "cad/edit/transform_commands.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/store/pattern_header.h"
#include "transform_steps.h"

namespace {

constexpr int kLayerMoveMark = 3;

struct LayerMoveWalk {
    tPatternWalk walk;
    std::int16_t layer = 0;
};

void MoveCopyToLayer(tPatternWalk* walk) {
    auto& w = *reinterpret_cast<LayerMoveWalk*>(walk);
    tDrawingDocument& engine = *walk->document;
    std::uint8_t* object = walk->object;
    tPatternHeader h(object);
    if (h.GetMark() != kLayerMoveMark)
        return;
    walk->drawing->SetChanged(true);
    tLayerTable& layers = engine.GetLayerTable();
    if (layers.IsVisible(w.layer) && layers.GetHighlightMode() != kHighlightOff)
        engine.DrawObject(object);
    else
        cadHighlightObject(engine, object);
    h.SetLayer(w.layer);
}

}  // namespace

int cadMoveSelectionToLayer(tCadEngine& engine, int mark, std::int16_t layer, std::int16_t copy) {
    // One undo step: the copies are recorded as created objects and the
    // sources as they were before their elements were deleted.
    tSelectionCounters counters;
    cadCountMarked(engine, mark, counters, false);
    engine.ClearUndo();
    {
        tElementFilterOn filter;
        if (copy) {
            // The sources stay; their marks are cleared at the end.
            cadRecordMarked(engine, mark);
            cadCopyRecorded(engine, mark, kLayerMoveMark);
        } else {
            cadCopyMarkedObjects(engine, mark, kLayerMoveMark);
        }
    }
    if (!copy)
        cadDeleteMarked(engine, mark, false);
    // The recount gives the copies their mark byte again (the deletion's own
    // recount of the selection took it).
    cadCountMarked(engine, kLayerMoveMark, counters, false);
    // The deletion began an undo step of its own: the copies are recorded in it.
    if (!copy)
        cadRecordCreated(engine, kLayerMoveMark);
    engine.GetVirtualDrawing().SetChanged(true);
    LayerMoveWalk w;
    w.layer = layer;
    w.walk.kindFilter = kLayerMoveMark;
    w.walk.changeableOnly = 1;
    engine.ForEachPattern(MoveCopyToLayer, &w.walk);
    // Every mark, also the element marks of sources whose mark byte the
    // recount cleared.
    cadDeselectAll(engine);
    engine.GetVirtualDrawing().addpat("_");
    cadMarkDataChanged(engine);
    return 0;
}
