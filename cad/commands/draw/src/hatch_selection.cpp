// Selecting hatches (HATCHWS), taking the style of one (PICKHATX) and
// applying the current style to the selected ones (HATCHSYLEAPPLY).

#include <vector>

#include "cad/base/cad_library.h"
#include "cad/base/key_polling.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/draw/hatch_commands.h"
#include "cad/edit/edit_primitives.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/object_marks.h"
#include "cad/input/point_sets.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/draw_modes.h"
#include "cad/render/hatch_object.h"
#include "cad/render/renderer.h"
#include "cad/store/element_records.h"
#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"

namespace {

// Selects hatches, copies the style of one into the hatch table and applies the table's style to
// the selected ones. cadSelectHatchPerimeter sets mark 1 on the picked objects and the selection
// flag on their elements; cadApplyHatchStyle and cadCollectSelectedHatch later find them by
// walking the drawing for those marks. cadPickHatchIndex fills the table that ApplyStep reads. A
// hatch belongs either to a whole object, through its header, or to a single polyline element, and
// picking and applying treat the two cases apart.
tHatchApplyDialog gApplyDialog = nullptr;

tRenderer* ViewRenderer(tDrawingDocument& engine) {
    tCadView* view = cadViewOf(engine);
    return view != nullptr && view->Renderer().GetDC() != nullptr ? &view->Renderer() : nullptr;
}

// To remove an old hatch this must be called with erase while the header still holds the old
// values. Normal mode is set again after either use.
void Rehatch(tDrawingDocument& engine, std::uint8_t* object, bool erase) {
    tRenderer* renderer = ViewRenderer(engine);
    if (renderer == nullptr)
        return;
    if (erase)
        cadSetEraseMode();
    cadHatchObject(engine, object, renderer);
    cadSetNormalMode();
}

// The pen-override flag a style stands for.
std::int32_t OverrideOf(std::int32_t style) {
    return (style & kHatchOwnPens) == 0 ? 1 : 0;
}

// The walk must come first, as ApplyStep casts its address back to the whole struct.
struct tApplyWalk {
    tPatternWalk walk;
    tHatchApplyFlags flags;
    std::int32_t changed = 0;
};

// Changes one marked object. A hatch in the header is changed there; without one, the object's
// selected polylines that already have a hatch are changed. Nothing here gives a hatch to an
// object or polyline that had none.
void ApplyStep(tPatternWalk* walk) {
    auto& w = *reinterpret_cast<tApplyWalk*>(walk);
    tDrawingDocument& engine = *walk->document;
    tPatternHeader h(walk->object);
    if (h.GetMark() != 1)
        return;
    const tHatchTable* table = cadHatchTable();
    if (table == nullptr)
        return;
    const std::int32_t pen = table->spare[0];
    const bool override = table->spare[1] != 0;
    // For a pattern style, normalising leaves the low 16 bits and the pattern bits; the own-pens
    // bit is then added according to the table's override flag.
    std::int32_t style = cadNormaliseHatchStyle(table->currentHatch);
    if (!override && cadIsPatternStyle(style))
        style |= kHatchOwnPens;
    if (h.GetHatch() != 0) {
        // Undo and erasing both need the object as it was, so they come before the first change.
        engine.PushUndo(h.Bytes());
        Rehatch(engine, h.Bytes(), true);
        engine.SetDataDirty(true);
        if (w.flags.style)
            h.SetHatch(style);
        if (w.flags.pen) {
            // Runs after the style step, so when both flags are set it is the new style that gets
            // normalised.
            h.SetHatch(cadNormaliseHatchStyle(h.GetHatch()));
            cadSetHatchPen(h.Bytes(), pen);
        }
        if (w.flags.scale)
            cadPut(h.Bytes(), kHatchScaleOffset, static_cast<float>(table->scale));
        if (w.flags.angle)
            cadPut(h.Bytes(), kHatchAngleOffset, static_cast<float>(cadCurrentHatchAngle()));
        // Counts one for an object hatched as a whole; the branch below counts one for each
        // polyline.
        ++w.changed;
        Rehatch(engine, h.Bytes(), false);
        return;
    }
    bool first = true;
    cadForEachElement(h.Bytes(), [&](std::uint8_t* e) {
        if (cadRecordType(e) != kRecPolyline || tRecordFlags(e).GetSelection() == 0 ||
            cadGet<std::int32_t>(e, kPolylineHatch) == 0)
            return true;
        // Undo and erasing happen once per object, at the first polyline that qualifies. An object
        // without such a polyline is neither saved nor redrawn.
        if (first) {
            first = false;
            engine.PushUndo(h.Bytes());
            engine.EraseObject(h.Bytes());
        }
        engine.SetDataDirty(true);
        if (w.flags.style)
            cadPut(e, kPolylineHatch, style);
        if (w.flags.scale)
            cadPut(e, kPolylineHatchScale, static_cast<float>(table->scale));
        if (w.flags.pen) {
            cadPut(e, kPolylineHatchPen, static_cast<std::int16_t>(pen & 0xFFFF));
            cadPut(e, kPolylineHatch, cadNormaliseHatchStyle(cadGet<std::int32_t>(e, kPolylineHatch)));
        }
        // The angle goes into the object's header, not into the element, so the polylines of one
        // object share it.
        if (w.flags.angle)
            cadPut(h.Bytes(), kHatchAngleOffset, static_cast<float>(cadCurrentHatchAngle()));
        ++w.changed;
        return true;
    });
    if (!first)
        engine.DrawObject(h.Bytes());
}

// Objects whose hatches belong to polylines are not counted, because the header's own style must
// be nonzero.
void CountHatchStep(tPatternWalk* walk) {
    tPatternHeader h(walk->object);
    if (h.GetMark() == 1 && h.GetHatch() != 0)
        ++*static_cast<std::int32_t*>(walk->data);
}

}  // namespace

// One set of flags for the whole program: the choices of one run are what the next dialog is
// handed.
tHatchApplyFlags& cadHatchApplyFlags() {
    static tHatchApplyFlags flags;
    return flags;
}

void cadSetHatchApplyDialog(tHatchApplyDialog dialog) {
    gApplyDialog = dialog;
}

// Picks until the entry ends or a point finds no hatch, and returns the number of accepted picks.
// A protected object is passed over without ending the loop.
std::int32_t cadSelectHatchPerimeter(tCadEngine& engine) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::int32_t selected = 0;
    cadFlashHatches(engine, true, true);
    for (;;) {
        double x = 0, y = 0;
        if (cadGetEntryPoint(engine, "Select a hatch perimeter or hatched polyline", x, y) != 0 ||
            !cadPickHatch(engine, x, y, true))
            break;
        if (vd.IsProtectedPattern()) {
            cadFlashHatches(engine, true, true);
            continue;
        }
        engine.SetDataDirty(true);
        tPatternHeader h(vd.foundObject);
        // Mark 1 is what ApplyStep and CountHatchStep look for.
        h.SetMark(1);
        ++selected;
        if (h.GetHatch() != 0) {
            cadHighlightObject(engine, h.Bytes());
            // A hatch in the header covers the whole object, so all its elements are selected;
            // otherwise only the polyline that was hit is, which is how ApplyStep tells it from
            // its neighbours.
            cadForEachElement(h.Bytes(), [](std::uint8_t* e) {
                tRecordFlags(e).SetSelection(1);
                return true;
            });
        } else if (vd.foundElement != nullptr) {
            tRecordFlags(vd.foundElement).SetSelection(1);
            engine.DrawElement(vd.foundElement);
        }
        cadFlashHatches(engine, true, true);
    }
    cadFlashHatches(engine, false, true);
    return selected;
}

// Returns the style taken, or -1 when the entry is ended, no hatch is hit or there is no hatch
// table.
std::int32_t cadPickHatchIndex(tCadEngine& engine) {
    double x = 0, y = 0;
    cadFlashHatches(engine, true, true);
    cadShowPatternHandles(engine);
    const int ended = cadGetEntryPoint(engine, "Select hatch perim whose index you want to use", x, y);
    cadFlashHatches(engine, false, true);
    if (ended != 0 || !cadPickHatch(engine, x, y, true))
        return -1;
    tHatchTable* table = cadHatchTable();
    if (table == nullptr)
        return -1;
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    tPatternHeader h(vd.foundObject);
    if (h.GetHatch() != 0) {
        table->currentHatch = h.GetHatch();
        // For other styles the pen, angle and override of an earlier choice stay in force.
        if (cadIsPatternStyle(table->currentHatch)) {
            table->spare[0] = cadHatchPen(h.Bytes());
            cadCurrentHatchAngle() = cadGet<float>(h.Bytes(), kHatchAngleOffset);
            table->spare[1] = OverrideOf(table->currentHatch);
        }
        table->scale = cadGet<float>(h.Bytes(), kHatchScaleOffset);
        cadHighlightObject(engine, h.Bytes());
    } else if (vd.foundElement != nullptr && cadRecordType(vd.foundElement) == kRecPolyline) {
        // A polyline carries style, scale and pen itself; the current angle is left alone.
        table->currentHatch = cadGet<std::int32_t>(vd.foundElement, kPolylineHatch);
        table->scale = cadGet<float>(vd.foundElement, kPolylineHatchScale);
        table->spare[0] = cadGet<std::int16_t>(vd.foundElement, kPolylineHatchPen);
        table->spare[1] = OverrideOf(table->currentHatch);
    }
    // The cast through 32 bits keeps a negative style at eight hex digits where long has 64 bits:
    // -1 shows as ffffffff.
    cadInfoBox("Index selected was %lx",
               static_cast<unsigned long>(static_cast<std::uint32_t>(table->currentHatch)));
    cadDelay(150);
    return table->currentHatch;
}

// A macro with waiting input answers for style, pen and scale, and the angle flag keeps its last
// value. Otherwise the registered dialog decides; with no dialog the flags are used as they are.
std::int32_t cadApplyHatchStyle(tCadEngine& engine) {
    tHatchApplyFlags& flags = cadHatchApplyFlags();
    if (cadMacroState().InputPending()) {
        int style = flags.style, pen = flags.pen, scale = flags.scale;
        engine.Commands().Prompts().AskThreeInts("apply hatch/fillstyle ,hatch pen and hatch scale?", style,
                                                 pen, scale);
        flags.style = style != 0;
        flags.pen = pen != 0;
        flags.scale = scale != 0;
    } else if (gApplyDialog != nullptr && !gApplyDialog(flags)) {
        // A refused dialog also resets the shared flags to their defaults.
        flags = tHatchApplyFlags{};
        return 0;
    }
    // Cleared before the walk, so that the undo entries pushed by ApplyStep are those of this
    // command.
    engine.ClearUndo();
    cadSetWaitCursor(true);
    tApplyWalk w;
    w.flags = flags;
    engine.ForEachPattern(ApplyStep, &w.walk);
    if (tCadView* view = cadViewOf(engine))
        view->Refresh();
    cadSetWaitCursor(false);
    return w.changed;
}

std::int32_t cadCollectSelectedHatch(tDrawingDocument& engine) {
    std::int32_t count = 0;
    tPatternWalk walk;
    walk.data = &count;
    engine.ForEachPattern(CountHatchStep, &walk);
    return count;
}
