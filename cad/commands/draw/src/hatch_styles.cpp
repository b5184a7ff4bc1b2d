// Hatch style words, the hatch pen, the hatch dialog's values and the pick
// of a hatch.

#include <cstring>

#include "cad/base/macro_state.h"
#include "cad/draw/hatch_commands.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/element_records.h"
#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"

namespace {

// Holds the rules for hatch style words and hatch pens, obtains the dialog values and finds a
// hatch at a point. The other hatch commands use these helpers so that they read a style word in
// the same way. A registered dialog serves interactive use, while waiting macro input is read
// through prompts; both fill the same values.
tHatchDialog gDialog = nullptr;

}  // namespace

// All the pattern bits must be set; a style with just some of them is not a pattern.
bool cadIsPatternStyle(std::int32_t style) {
    return (style & kHatchPatternBits) == kHatchPatternBits;
}

std::int32_t cadNormaliseHatchStyle(std::int32_t style) {
    return cadIsPatternStyle(style) ? (style & 0xFFFF) | kHatchPatternBits : style;
}

// The pen is that of the first element, if it is a line or an arc. An empty object or another
// first element gives 0, and cadSetHatchPen leaves such an object unchanged.
std::int32_t cadHatchPen(const std::uint8_t* object) {
    tPatternHeader h(const_cast<std::uint8_t*>(object));
    if (!h.HasElements())
        return 0;
    const std::uint8_t* e = h.FirstElement();
    if (cadRecordType(e) == kRecLine)
        return cadGet<std::int32_t>(e, LineLayout::kPen);
    if (cadRecordType(e) == kRecArc)
        return cadGet<std::int32_t>(e, ArcLayout::kPen);
    return 0;
}

void cadSetHatchPen(std::uint8_t* object, std::int32_t pen) {
    tPatternHeader h(object);
    if (!h.HasElements())
        return;
    std::uint8_t* e = h.FirstElement();
    if (cadRecordType(e) == kRecLine)
        cadPut(e, LineLayout::kPen, pen);
    else if (cadRecordType(e) == kRecArc)
        cadPut(e, ArcLayout::kPen, pen);
}

double& cadCurrentHatchAngle() {
    static double angle = 0;
    return angle;
}

std::int16_t& cadHatchApplySwitch() {
    static std::int16_t on = 0;
    return on;
}

void cadSetHatchDialog(tHatchDialog dialog) {
    gDialog = dialog;
}

std::int16_t cadHatchDialog(tCadEngine& engine, const char* prompt, tHatchDialogValues& values) {
    if (gDialog != nullptr && !cadMacroState().InputPending())
        return gDialog(engine, prompt, values);
    tMacroPrompts& prompts = engine.Commands().Prompts();
    tHatchTable* table = cadHatchTable();
    long style = values.style;
    double scale = table != nullptr ? table->scale : 1.0;
    // Answers gather in a copy, and the chain stops at the first prompt that fails. A macro broken
    // off halfway thus leaves both the caller's values and the table's scale as they were.
    tHatchDialogValues answered = values;
    if (prompts.AskLong(prompt, style) != 0 ||
        prompts.AskTwoInts("Hatch pen override (1/0) and pen (1-256)", answered.penOverride, answered.pen) !=
            0 ||
        prompts.AskDouble("Hatch scale", scale) != 0 ||
        prompts.AskDouble("Hatch angle", answered.angle) != 0 ||
        prompts.AskDouble("Hatch spacing", answered.spacing) != 0)
        return -1;
    answered.style = static_cast<std::int32_t>(style);
    values = answered;
    if (table != nullptr)
        table->scale = scale;
    return 0;
}

// On success the object hit is left in the virtual drawing's foundObject, where the callers pick
// it up.
bool cadPickHatch(tDrawingDocument& engine, double x, double y, bool polylines) {
    tElementPicks picks;
    return cadNearestHatchElement(engine, x, y, polylines, picks) < kNothingFound &&
           engine.GetVirtualDrawing().foundObject != nullptr;
}
