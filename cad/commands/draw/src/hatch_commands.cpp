// New hatches (HATCH, HATCHPERIM) and changing the hatch of an object
// (ADDHATCH): the hatch dialog, the perimeter entry and the hatching.

#include <cmath>
#include <cstring>
#include <vector>

#include "cad/draw/hatch_commands.h"
#include "cad/draw/perimeter_entry.h"
#include "cad/edit/edit_primitives.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/input/cad_view.h"
#include "cad/input/point_sets.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/draw_modes.h"
#include "cad/render/hatch_object.h"
#include "cad/render/renderer.h"
#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"

namespace {

// Runs the hatch commands through one shared routine, HatchCurrent, which works on the drawing's
// current object. NewHatch fills the dialog's defaults from the hatch table, while
// cadAddHatchCommand picks an object, makes it current and fills them from its header.
// HatchCurrent then asks the dialog, writes the header, takes a perimeter except for HATCHPERIM,
// draws the hatch and closes the object with addpat. The hatch table carries style, pen and
// override from one command to the next.
enum class tHatchKind { New, Perimeter, Change };

constexpr const char* kHatchPrompt = "Enter hatch pattern to draw";

tRenderer* ViewRenderer(tDrawingDocument& engine) {
    tCadView* view = cadViewOf(engine);
    return view != nullptr && view->Renderer().GetDC() != nullptr ? &view->Renderer() : nullptr;
}

// The style as stored: a pattern drawn in its own pens without the override.
std::int32_t StoredStyle(std::int32_t style, std::int32_t penOverride) {
    return penOverride == 0 && cadIsPatternStyle(style) ? style | kHatchOwnPens : style;
}

// Redraws the hatch in erase mode from the values now in the header, so it has to run before
// style, angle, spacing or scale change; afterwards the old lines could no longer be retraced.
// Without a view that has a device context it does nothing.
void EraseHatch(tDrawingDocument& engine, std::uint8_t* object) {
    if (tRenderer* renderer = ViewRenderer(engine)) {
        cadSetEraseMode();
        cadHatchObject(engine, object, renderer);
        cadSetNormalMode();
    }
}

// Puts a copy of an object back as the current object.
void RestoreCurrent(tDrawingDocument& engine, const std::vector<std::uint8_t>& copy) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    vd.InitCurrentPattern("_");
    // The header goes back first with its length cut to the header alone; AddRecord then appends
    // the saved elements one by one.
    std::memcpy(vd.CurrentObject(), copy.data(), kPatternHeaderLength);
    tPatternHeader(vd.CurrentObject()).SetObjectLength(kPatternHeaderLength);
    std::vector<std::uint8_t> elements(copy);
    cadForEachElement(elements.data(), [&](std::uint8_t* e) {
        engine.AddRecord(e);
        return true;
    });
}

// The dialog, the header, the perimeter and the hatching, on the current
// object; the current object is closed at the end.
void HatchCurrent(tCadEngine& engine, tHatchKind kind, tHatchDialogValues values, int savedMark) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    tHatchTable* table = cadHatchTable();
    const int answer = cadHatchDialog(engine, kHatchPrompt, values);
    tPatternHeader object(vd.CurrentObject());
    // The mark goes back before the answer is looked at, so a cancelled change keeps it too.
    if (kind == tHatchKind::Change)
        object.SetMark(static_cast<std::uint8_t>(savedMark));
    if (answer != 0) {
        // A cancelled new hatch empties the current object, a cancelled change closes it as it
        // stands.
        if (kind != tHatchKind::Change)
            vd.InitCurrentPattern("_");
        vd.addpat("_");
        return;
    }
    const std::int32_t style = StoredStyle(values.style, values.penOverride);
    // These are the fields NewHatch reads back as the next defaults; they are stored before the
    // test for a negative style.
    if (table != nullptr) {
        table->currentHatch = style;
        table->spare[0] = values.pen;
        table->spare[1] = values.penOverride;
    }
    if (style < 0) {
        vd.addpat("_");
        return;
    }
    // A changed hatch keeps its object as it was whatever the entry does.
    const std::vector<std::uint8_t> before(object.Bytes(), object.Bytes() + object.GetObjectLength());
    cadPut(object.Bytes(), kHatchAngleOffset, static_cast<float>(values.angle));
    // Spacing is kept as a whole number of drawing units in 16 bits: a converted length of 12.6 is
    // stored as 13.
    cadPut(object.Bytes(), kHatchSpacingOffset,
           static_cast<std::int16_t>(std::lround(engine.WorldToDrawingLength(values.spacing))));
    object.SetHatch(style);
    // The scale is not among the dialog values: cadHatchDialog leaves its answer in the table.
    cadPut(object.Bytes(), kHatchScaleOffset, static_cast<float>(table != nullptr ? table->scale : 1.0));
    cadHighlightObject(engine, object.Bytes());
    if (kind != tHatchKind::Perimeter) {
        // The marker type stands only during the entry. Success and a failed new hatch set the
        // ordinary type again; a failed change gets its old type back with the saved header.
        object.SetObjectType(kHatchEntryMarker);
        if (cadEnterPerimeter(engine, 0) == 0) {
            if (kind == tHatchKind::Change) {
                RestoreCurrent(engine, before);
            } else {
                tPatternHeader(vd.CurrentObject()).SetObjectType(kObjOrdinary);
                vd.InitCurrentPattern("_");
            }
            vd.addpat("_");
            return;
        }
    }
    tPatternHeader done(vd.CurrentObject());
    done.SetObjectType(kObjOrdinary);
    done.SetHatch(style);
    // The pen is kept in the object's first line or arc, so it can be set only once the perimeter
    // is there.
    cadSetHatchPen(done.Bytes(), values.pen);
    engine.SetDataDirty(true);
    cadSetNormalMode();
    if (tRenderer* renderer = ViewRenderer(engine))
        cadHatchObject(engine, done.Bytes(), renderer);
    vd.addpat("_");
}

std::int32_t NewHatch(tCadEngine& engine, tHatchKind kind) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    // HATCH closes the object being drawn and starts its own; HATCHPERIM keeps the current object,
    // whose elements are the perimeter.
    if (kind == tHatchKind::New)
        vd.addpat("_");
    engine.PushUndo(vd.CurrentObject());
    cadBeginCommand(engine);
    tHatchDialogValues values;
    if (const tHatchTable* table = cadHatchTable()) {
        values.style = table->currentHatch;
        values.pen = table->spare[0];
        values.penOverride = table->spare[1];
    }
    HatchCurrent(engine, kind, values, 0);
    return 0;
}

}  // namespace

std::int32_t cadHatchCommand(tCadEngine& engine) {
    return NewHatch(engine, tHatchKind::New);
}

std::int32_t cadHatchPerimeterCommand(tCadEngine& engine) {
    return NewHatch(engine, tHatchKind::Perimeter);
}

std::int32_t cadAddHatchCommand(tCadEngine& engine) {
    double x = 0, y = 0;
    cadFlashHatches(engine, true, false);
    const int ended = cadGetEntryPoint(engine, "Select hatch to change", x, y);
    // Flashing stops before the result is tested, so a cancelled entry does not leave the timer
    // running.
    cadFlashHatches(engine, false, false);
    if (ended != 0 || !cadPickHatch(engine, x, y, false))
        return 0;
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    if (vd.IsProtectedPattern() || cadCheckLayerEditable(engine, vd.foundObject) != 0)
        return 0;
    // Read while the object is still where it was found; HatchCurrent puts it back on the current
    // copy.
    const int savedMark = tPatternHeader(vd.foundObject).GetMark();
    if (vd.MakePatternCurrent(vd.foundObject) != 0)
        return 0;
    engine.Commands().Host().HideDoneButton();
    cadBeginCommand(engine);
    engine.PushUndo(vd.CurrentObject());
    tPatternHeader object(vd.CurrentObject());
    tHatchDialogValues values;
    values.style = object.GetHatch();
    values.angle = cadGet<float>(object.Bytes(), kHatchAngleOffset);
    values.spacing = engine.DrawingToWorldLength(cadGet<std::int16_t>(object.Bytes(), kHatchSpacingOffset));
    values.pen = cadHatchPen(object.Bytes());
    // The reverse of StoredStyle: a style without the own-pens bit is shown as override 1.
    values.penOverride = (values.style & kHatchOwnPens) == 0 ? 1 : 0;
    // The dialog takes its default scale from the table, so the object's own scale has to be there
    // before it opens.
    if (tHatchTable* table = cadHatchTable()) {
        table->currentHatch = values.style;
        table->scale = cadGet<float>(object.Bytes(), kHatchScaleOffset);
    }
    EraseHatch(engine, object.Bytes());
    HatchCurrent(engine, tHatchKind::Change, values, savedMark);
    return 0;
}
