#include "cad/edit/draw_order.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "cad/edit/drag_handles.h"
#include "cad/edit/element_search.h"
#include "cad/edit/selection.h"

#include "cad/base/cad_library.h"
#include "cad/base/cad_log.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/render/polyline_draw.h"
#include "cad/store/block_create.h"
#include "cad/store/drawing_document.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "platform/ui/wnd.h"

namespace {

bool Explodable(const std::uint8_t* element) {
    const int type = cadRecordType(element);
    return (type == kRecPolyline || type == kRecBlockInsert) && cadRecordMark(element) != 0;
}

struct tExplodeCount {
    tPatternWalk walk;
    long polylines = 0;
    long inserts = 0;
};

// Flags every selected object changed, ungroups groups and counts what will explode.
void CountExplodable(tPatternWalk* walk) {
    auto& count = *reinterpret_cast<tExplodeCount*>(walk);
    tPatternHeader h(walk->object);
    if (h.GetMark() != 1)
        return;
    tDrawingDocument& engine = *walk->document;
    walk->drawing->SetChanged(true);
    engine.SetDataDirty(true);
    if (h.Flags().IsGroup()) {
        engine.PushUndo(walk->object);
        h.Flags().SetGroup(false);
    }
    engine.SetDrawLayer(h.GetLayer());
    cadForEachElement(walk->object, [&](std::uint8_t* e) {
        if (Explodable(e))
            ++(cadRecordType(e) == kRecPolyline ? count.polylines : count.inserts);
        return true;
    });
}

void SelectedObjectsWalk(tPatternWalk& walk) {
    walk.visibleLayersOnly = 1;
    walk.changeableOnly = 1;
    walk.kindFilter = 1;
}

}  // namespace

std::int32_t cadExplode(tCadEngine& engine) {
    if (!cadRequireSelection(engine))
        return -1;
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    vd.addpat("_");
    engine.ClearUndo();
    tExplodeCount count;
    SelectedObjectsWalk(count.walk);
    engine.ForEachPattern(CountExplodable, &count.walk);

    char title[120];
    std::snprintf(title, sizeof title, "Exploding %ld Blocks & %ld polylines", count.inserts,
                  count.polylines);
    cadSetProgress(0, 0, title);
    const long total = count.inserts + count.polylines > 0 ? count.inserts + count.polylines : 1;
    long polylines = 0, inserts = 0;
    for (;;) {
        cadSetProgress(static_cast<int>(polylines + inserts), static_cast<int>(total), nullptr);
        tPatternWalk selected;
        SelectedObjectsWalk(selected);
        const tElementFound find =
            cadFindFirstElement(engine, selected, [](std::uint8_t* object, std::uint8_t* e) {
                return tPatternHeader(object).GetMark() == 1 && Explodable(e);
            });
        if (find.element == nullptr)
            break;
        vd.foundDrawing = vd.GetCurrentDrawing();
        vd.foundObject = find.object;
        vd.foundElement = find.element;
        if (cadRecordType(find.element) == kRecPolyline) {
            cadExplodePolyline(engine, find.object, find.element, false);
            ++polylines;
        } else {
            cadExplodeInsert(engine, find.object, find.element, false);
            ++inserts;
        }
        vd.addpat("_");
    }
    cadSetProgress(0, 0, nullptr);
    cadLogRemark("REM Finished exploding.. about to UpdateOurKnowledgeOfSelSet currdrg=%d and ndrgs=%d",
                 vd.GetCurrentDrawing(), vd.GetDrawingCount());
    cadUpdateHandles(engine, 1);
    if (polylines + inserts > 0 && !cadMacroState().InputPending())
        cadInfoBox("%ld Polylines & %ld Blocks exploded. Undo will restore polylines", polylines, inserts);
    return static_cast<std::int32_t>(polylines + inserts);
}

namespace {

struct tCopyWalk {
    tPatternWalk walk;
    int to = 0;
    tObjectCopies* copies = nullptr;
};

void CopyMarked(tPatternWalk* walk) {
    auto& c = *reinterpret_cast<tCopyWalk*>(walk);
    tVirtualDrawing& vd = *walk->drawing;
    tDrawingDocument& engine = *walk->document;
    std::uint8_t* source = walk->object;
    tPatternHeader h(source);
    const int from = walk->kindFilter;
    if (h.GetMark() != from || vd.IsCurrentObject(source))
        return;
    // The copy keeps only the elements carrying the mark: none, no copy.
    bool marked = false;
    cadForEachElement(source, [&](std::uint8_t* e) { return !(marked = cadRecordMark(e) == from); });
    if (!marked)
        return;
    // The source as it is, before it loses its copied elements.
    engine.PushUndo(source);
    if (vd.reprodpat(source, c.to) != 0) {
        engine.GetVirtualDrawing().InitCurrentPattern("_");
        // Not copied: it keeps its elements and leaves the selection.
        h.SetMark(0);
        cadForEachElement(source, [&](std::uint8_t* e) {
            if (cadRecordMark(e) == from) {
                tRecordFlags(e).SetSelection(0);
                engine.DrawElement(e);
            }
            return true;
        });
        return;
    }
    std::uint8_t* copy = vd.CurrentObject();
    tPatternHeader(copy).SetObjectLength(static_cast<std::int32_t>(vd.CurrentObjectEnd() - copy));
    // A new object: undo empties it again.
    std::vector<std::uint8_t> bare(copy, copy + kPatternHeaderLength);
    tPatternHeader(bare.data()).SetObjectLength(kPatternHeaderLength);
    engine.PushUndo(bare.data());
    c.copies->emplace_back(copy, vd.CurrentObjectEnd());
    vd.InitCurrentPattern("_");
}

}  // namespace

int cadCollectMarkedCopies(tDrawingDocument& engine, int from, int to, tObjectCopies& copies) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    vd.addpat("_");
    tCopyWalk c;
    c.walk.kindFilter = from;
    c.walk.changeableOnly = 1;
    c.to = to;
    c.copies = &copies;
    const std::size_t before = copies.size();
    engine.ForEachPattern(CopyMarked, &c.walk);
    vd.addpat("_");
    return static_cast<int>(copies.size() - before);
}

void cadInsertCopiesFirst(tDrawingDocument& engine, tObjectCopies& copies) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    const int before = vd.GetDrawingCount();
    if (vd.AddChangeableDrawing() < 0)
        return;
    for (const std::vector<std::uint8_t>& copy : copies)
        vd.AppendObject(copy.data());
    copies.clear();
    // The added drawings, last first, to the front: they keep their order.
    for (int added = vd.GetDrawingCount() - before; added > 0; --added)
        vd.MoveLastToFront();
}

void cadAppendCopiesLast(tDrawingDocument& engine, tObjectCopies& copies) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    if (vd.SelectDrawing(vd.GetDrawingCount() - 1) != 0)
        return;
    for (const std::vector<std::uint8_t>& copy : copies)
        vd.AppendObject(copy.data());
    copies.clear();
}

namespace {

std::int32_t MoveSelection(tCadEngine& engine, bool toBack) {
    if (!cadRequireSelection(engine))
        return -1;
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    vd.addpat("_");
    engine.ClearUndo();
    cadHideHandles(engine);
    const std::uint16_t savedSwitch = cadSingleEntityMark;
    cadSingleEntityMark = 1;
    tObjectCopies copies;
    cadCollectMarkedCopies(engine, 1, 2, copies);
    engine.DeleteMarkedElements(1);
    if (toBack)
        cadInsertCopiesFirst(engine, copies);
    else
        cadAppendCopiesLast(engine, copies);
    engine.ChangePatternMarks(2, 1);
    cadUpdateHandles(engine, -1);
    cadSingleEntityMark = savedSwitch;
    cadInvalidateSelectionExtents(engine);
    cadShowHandles(engine);
    engine.SetDataDirty(true);
    return 1;
}

}  // namespace

void cadInvalidateSelectionExtents(tCadEngine& engine) {
    const std::array<double, 4>& box = engine.selectionCounters.extents;
    tCadView* view = cadViewOf(engine);
    if (view == nullptr || box[0] > box[2] || box[1] > box[3])
        return;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    engine.GetViewPort().WorldToScreen(box[0], box[1], x1, y1);
    engine.GetViewPort().WorldToScreen(box[2], box[3], x2, y2);
    // Both edges inside: the screen's y runs down.
    const RECT rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1};
    view->HostWindow().InvalidateRect(&rect, TRUE);
}

std::int32_t cadMoveToBack(tCadEngine& engine) {
    return MoveSelection(engine, true);
}

std::int32_t cadMoveToFront(tCadEngine& engine) {
    return MoveSelection(engine, false);
}

namespace {

const tVerbRegistration kDrawOrderVerbs{
    {"EXPLODE", cadExplode},
    {"MOVETOBACK", cadMoveToBack},
    {"MOVETOFRONT", cadMoveToFront},
};

}  // namespace
