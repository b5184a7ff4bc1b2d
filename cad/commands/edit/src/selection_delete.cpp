// Deleting and drawing the elements of one mark.
#include "cad/edit/edit_primitives.h"
#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/object_content.h"
#include "cad/input/cad_view.h"
#include "cad/render/draw_modes.h"
#include "cad/render/hatch_object.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"

namespace {

struct tMarkedWalk {
    tPatternWalk walk;
    tCadEngine* engine = nullptr;
    int mark = 1;
    bool flag = false;  // erase, or draw as marked
    int count = 0;
};

// Whether the view shows the object's fill: hatch display 1 shows every fill,
// 2 those of marked objects; printing and the clipboard always show it.
bool FillShown(tCadEngine& engine, const std::uint8_t* object) {
    if (OutputKind != 0)
        return true;
    const int mode =
        cadGet<std::int16_t>(engine.GetDrawingState().GetViewDefaults(), ViewSettingsLayout::kHatchDisplay);
    return mode == 1 || (mode == 2 && object[PatternLayout::kMark] != 0);
}

void EraseFill(tCadEngine& engine, std::uint8_t* object) {
    cadSetEraseMode();
    cadHatchObject(engine, object, nullptr);
    cadSetNormalMode();
}

void Prepare(tMarkedWalk& m, tCadEngine& engine, int mark) {
    m.engine = &engine;
    m.mark = mark;
    m.walk.changeableOnly = 1;
    m.walk.visibleLayersOnly = 1;
    m.walk.kindFilter = mark;
    m.walk.data = &m;
}

void DeleteMarkedOf(tPatternWalk* w) {
    auto& m = *static_cast<tMarkedWalk*>(w->data);
    tCadEngine& engine = *m.engine;
    std::uint8_t* object = w->object;
    tPatternHeader header(object);
    if (header.GetObjectType() == kObjFileblock || header.GetObjectType() == kObjDeleted ||
        header.GetMark() != m.mark)
        return;
    if (cadCheckLayerEditable(engine, object) != 0)
        return;
    engine.PushUndo(object);
    const bool hatched = header.GetHatch() != 0;
    if (hatched && FillShown(engine, object))
        EraseFill(engine, object);
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (cadRecordType(e) == kRecDeleted || tRecordFlags(e).GetSelection() != m.mark)
            return true;
        if (m.flag)
            engine.DrawElement(e, true);
        engine.DeleteElement(object, e);
        ++m.count;
        return true;
    });
    if (cadObjectIsEmpty(object) && !w->drawing->IsCurrentObject(object)) {
        engine.MarkPatternDeleted(object);
        return;
    }
    engine.UpdateObjectExtents(object);
    if (hatched && FillShown(engine, object))
        cadHatchObject(engine, object, nullptr);
}

void DrawMarkedOf(tPatternWalk* w) {
    auto& m = *static_cast<tMarkedWalk*>(w->data);
    tCadEngine& engine = *m.engine;
    std::uint8_t* object = w->object;
    tPatternHeader header(object);
    if (header.GetMark() != m.mark || !engine.GetLayerTable().IsVisible(header.GetLayer()))
        return;
    if (header.GetHatch() != 0) {
        if (FillShown(engine, object))
            cadHatchObject(engine, object, nullptr);
        return;
    }
    cadForEachElement(object, [&](std::uint8_t* e) {
        tRecordFlags flags(e);
        if (cadRecordType(e) == kRecDeleted || flags.GetSelection() != m.mark)
            return true;
        if (!m.flag)
            flags.SetSelection(0);
        engine.DrawElement(e, false);
        if (!m.flag)
            flags.SetSelection(m.mark);
        ++m.count;
        return true;
    });
}

}  // namespace

int cadDeleteMarked(tCadEngine& engine, int mark, bool erase) {
    engine.ClearUndo();
    tMarkedWalk m;
    Prepare(m, engine, mark);
    m.flag = erase;
    engine.ForEachPattern(DeleteMarkedOf, &m.walk);
    if (m.count > 0)
        cadMarkDataChanged(engine);
    cadUpdateHandles(engine, 1);
    return m.count;
}

int cadDrawMarkedElements(tCadEngine& engine, int mark, bool asMarked) {
    tMarkedWalk m;
    Prepare(m, engine, mark);
    m.flag = asMarked;
    if (!asMarked)
        cadSetNormalMode();
    engine.ForEachPattern(DrawMarkedOf, &m.walk);
    return m.count;
}
