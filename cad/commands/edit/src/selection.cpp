// Marks, counting and clearing of the selection.
#include "cad/edit/selection.h"

#include <algorithm>

#include "cad/base/cad_library.h"
#include "cad/edit/drag_handles.h"
#include "cad/input/cad_view.h"
#include "cad/render/draw_modes.h"
#include "cad/store/element_extents.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"

namespace {

void Widen(tDrawingDocument& document, std::array<double, 4>& extents, const std::uint8_t* element) {
    tExtentsBox box{extents[0], extents[1], extents[2], extents[3]};
    cadWidenBoxByElement(&document, box, element);
    extents = {box.minX, box.minY, box.maxX, box.maxY};
}

bool Live(const std::uint8_t* element) {
    return cadRecordType(element) != kRecDeleted;
}

struct tCountWalk {
    tPatternWalk walk;
    tCadEngine* engine = nullptr;
    int mark = 1;
    tSelectionCounters* counters = nullptr;
    bool noExtents = false;
};

void CountObject(tPatternWalk* w) {
    auto& c = *static_cast<tCountWalk*>(w->data);
    tPatternHeader header(w->object);
    if (header.GetObjectType() == kObjDeleted)
        return;
    const std::uint8_t before = header.GetMark();
    std::uint8_t after = 0;
    c.engine->SetDrawLayer(header.GetLayer());
    cadForEachElement(w->object, [&](std::uint8_t* e) {
        if (!Live(e) || tRecordFlags(e).GetSelection() != c.mark)
            return true;
        if (!c.noExtents)
            Widen(*c.engine, c.counters->extents, e);
        after = static_cast<std::uint8_t>(c.mark);
        ++c.counters->count;
        const int type = cadRecordType(e);
        if (type >= 0 && type < kSelectionKinds)
            ++c.counters->perKind[static_cast<std::size_t>(type)];
        return true;
    });
    header.SetMark(after);
    // Only a byte that changed has to reach the drawing's store.
    if (after != before)
        w->drawing->SetChanged(true);
}

struct tDeselectWalk {
    tPatternWalk walk;
    tCadEngine* engine = nullptr;
    int cleared = 0;
};

void DeselectObject(tPatternWalk* w) {
    auto& d = *static_cast<tDeselectWalk*>(w->data);
    tPatternHeader header(w->object);
    if (header.GetMark() != 0 || header.Flags().GetSelection() != 0)
        w->drawing->SetChanged(true);
    header.SetMark(0);
    header.Flags().SetSelection(0);
    d.engine->CheckPatternLayer(w->object);
    d.engine->SetDrawLayer(header.GetLayer());
    const bool shown = header.Flags().IsVisible();
    cadForEachElement(w->object, [&](std::uint8_t* e) {
        tRecordFlags flags(e);
        if (flags.GetSelection() == 0)
            return true;
        flags.SetSelection(0);
        w->drawing->SetChanged(true);
        if (!Live(e))
            return true;
        ++d.cleared;
        if (shown)
            cadDrawElementUnselected(*d.engine, e);
        return true;
    });
}

}  // namespace

namespace {

// A bitmap's picture is not drawn again when its mark changes: its outline
// is inverted on the screen, which a second inversion takes back.
void DrawMarkChange(tCadEngine& engine, std::uint8_t* element) {
    if (cadRecordType(element) != kRecNewBitmap) {
        engine.DrawElement(element, false);
        return;
    }
    gDrawMode = kModeMarkBitmap;
    engine.DrawElement(element, false);
    cadSetNormalMode();
}

}  // namespace

void cadDrawElementSelected(tCadEngine& engine, std::uint8_t* element) {
    DrawMarkChange(engine, element);
}

void cadDrawElementUnselected(tCadEngine& engine, std::uint8_t* element) {
    DrawMarkChange(engine, element);
}

void cadMarkElement(tCadEngine& engine, std::uint8_t* element, std::uint8_t* object, int mark) {
    tRecordFlags(element).SetSelection(mark);
    engine.GetVirtualDrawing().SetChanged(true);
    if (mark == 0) {
        cadDrawElementUnselected(engine, element);
        return;
    }
    tPatternHeader(object).SetMark(static_cast<std::uint8_t>(mark));
    cadDrawElementSelected(engine, element);
    tSelectionCounters& counters = engine.selectionCounters;
    ++counters.count;
    Widen(engine, counters.extents, element);
}

void cadResetSelectionCounters(tSelectionCounters& counters) {
    counters.Reset();
}

void cadCountMarked(tCadEngine& engine, int mark, tSelectionCounters& counters, bool noExtents) {
    cadResetSelectionCounters(counters);
    tCountWalk c;
    c.engine = &engine;
    c.mark = mark;
    c.counters = &counters;
    c.noExtents = noExtents;
    c.walk.changeableOnly = 1;
    c.walk.visibleLayersOnly = 1;
    c.walk.data = &c;
    engine.ForEachPattern(CountObject, &c.walk);
}

void cadUpdateHandlesForMark(tCadEngine& engine, int show, int mark) {
    cadCountMarked(engine, mark, engine.selectionCounters, false);
    cadRebuildHandleList(engine, mark, show);
}

void cadUpdateHandles(tCadEngine& engine, int show) {
    cadUpdateHandlesForMark(engine, show, 1);
}

void cadRecountSelection(tCadEngine& engine) {
    cadResetSelectionCounters(engine.selectionCounters);
    cadUpdateHandles(engine, 1);
}

int cadDeselectAll(tCadEngine& engine) {
    const bool wait = engine.selectionCounters.count > 30;
    if (wait)
        cadSetWaitCursor(true);
    tDeselectWalk d;
    d.engine = &engine;
    d.walk.data = &d;
    engine.ForEachPattern(DeselectObject, &d.walk);
    if (wait)
        cadSetWaitCursor(false);
    cadRecountSelection(engine);
    if (d.cleared > 0) {
        if (tCadView* view = cadViewOf(engine))
            view->SetViewDirty();
    }
    return d.cleared;
}

int cadMarkObjectElements(tCadEngine& engine, std::uint8_t* object, int mark) {
    if (tPatternHeader(object).GetMark() != mark)
        return 0;
    int marked = 0;
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (Live(e)) {
            cadMarkElement(engine, e, object, mark);
            ++marked;
        }
        return true;
    });
    return marked;
}

void cadMarkWholeObjects(tCadEngine& engine, int mark) {
    struct tWholeWalk {
        tPatternWalk walk;
        tCadEngine* engine;
        int mark;
    } m{{}, &engine, mark};
    m.walk.changeableOnly = 1;
    m.walk.kindFilter = mark;
    m.walk.data = &m;
    engine.ForEachPattern(
        [](tPatternWalk* w) {
            auto& m = *static_cast<tWholeWalk*>(w->data);
            if (tPatternHeader(w->object).GetObjectType() != kObjDeleted)
                cadMarkObjectElements(*m.engine, w->object, m.mark);
        },
        &m.walk);
}

bool cadRequireSelection(tCadEngine& engine) {
    cadUpdateHandles(engine, 1);
    if (engine.selectionCounters.count == 0) {
        cadPickSelection(engine, "No Entities Selected. Please Select required entities to continue", 1);
        cadUpdateHandles(engine, 1);
    }
    return engine.selectionCounters.count != 0;
}
