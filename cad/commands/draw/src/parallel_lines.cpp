/*
 * Reads and writes the parallel line defaults in place in the drawing's own record, and runs the
 * command that edits them. tParallelDefaults is a thin view over those bytes, so a copy passed by
 * value still changes the same record. cadParallelDefaults fills it from macro answers when input
 * is pending and from CNewParallelLineDlg otherwise, then limits the angles and marks the drawing
 * changed. cadParallelLines draws from the same record.
 */
#include "cad/draw/parallel_lines.h"

#include <algorithm>

#include "cad/base/macro_state.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"

namespace {

using L = ParallelDefaultsLayout;

// Guards the per-line arrays: a read outside them gives 0 and a write is dropped. Slot 0 passes
// too, though the loops here count lines from 1.
bool ValidSlot(int line) {
    return line >= 0 && line <= kMaxParallelLines;
}

void MarkChanged(tCadEngine& engine) {
    if (tCadView* window = cadViewOf(engine))
        window->SetDataDirty(true);
    else
        engine.SetDataDirty(true);
}

// The record's values from typed answers, in the order a macro gives them.
void AskDefaults(tCadEngine& engine, tParallelDefaults d) {
    // One variable serves several prompts, so it is reloaded from the record before each;
    // otherwise the previous answer would be handed to the next prompt.
    tMacroPrompts& prompts = engine.Commands().Prompts();
    std::int16_t value = d.GetDrawFresh();
    prompts.AskShort("Fresh parll lines?", value);
    d.SetDrawFresh(value);
    double start = d.GetStartAngle(), end = d.GetEndAngle();
    prompts.AskTwoDoubles("Starting and ending angles?", start, end);
    d.SetStartAngle(start);
    d.SetEndAngle(end);
    value = d.GetStraight();
    prompts.AskShort("Straight parll lines?", value);
    d.SetStraight(value);
    value = d.GetCloseEnds();
    prompts.AskShort("Seal ends?", value);
    d.SetCloseEnds(value);
    value = d.GetFillet();
    prompts.AskShort("fillet corners?", value);
    d.SetFillet(value);
    value = d.GetCount();
    prompts.AskShort("Number lines?", value);
    // The record holds nine lines: a count outside 1 to 9 is brought into range.
    const int count = std::clamp<int>(value, 1, kMaxParallelLines);
    d.SetCount(static_cast<std::int16_t>(count));
    // Four answers are taken for each counted line, so a count of 2 takes eight. Lines above the
    // count keep their stored values.
    for (int k = 1; k <= count; ++k) {
        std::int16_t lineType = d.GetLineType(k);
        prompts.AskShort("Linetype?", lineType);
        d.SetLineType(k, lineType);
        // The prompt works on a long, while the record holds the pen in 32 bits.
        long pen = d.GetPen(k);
        prompts.AskLong("Pen?", pen);
        d.SetPen(k, static_cast<std::int32_t>(pen));
        float width = d.GetWidth(k);
        prompts.AskFloat("width?", width);
        d.SetWidth(k, width);
        double spacing = d.GetOffset(k);
        prompts.AskDouble("spacing?", spacing);
        d.SetOffset(k, spacing);
    }
}

}  // namespace

std::int16_t tParallelDefaults::GetDrawFresh() const {
    return cadGet<std::int16_t>(m_r, L::kDrawFresh);
}
// The type of the value decides how many bytes are written, so it has to match the type the getter
// reads.
void tParallelDefaults::SetDrawFresh(std::int16_t value) {
    cadPut(m_r, L::kDrawFresh, value);
}
std::int16_t tParallelDefaults::GetCount() const {
    return cadGet<std::int16_t>(m_r, L::kCount);
}
void tParallelDefaults::SetCount(std::int16_t value) {
    cadPut(m_r, L::kCount, value);
}
std::int16_t tParallelDefaults::GetLineType(int line) const {
    return ValidSlot(line) ? cadGet<std::int16_t>(m_r, L::kLineTypes + 2 * line) : std::int16_t{0};
}
void tParallelDefaults::SetLineType(int line, std::int16_t value) {
    if (ValidSlot(line))
        cadPut(m_r, L::kLineTypes + 2 * line, value);
}
std::int32_t tParallelDefaults::GetPen(int line) const {
    return ValidSlot(line) ? cadGet<std::int32_t>(m_r, L::kPens + 4 * line) : 0;
}
void tParallelDefaults::SetPen(int line, std::int32_t value) {
    if (ValidSlot(line))
        cadPut(m_r, L::kPens + 4 * line, value);
}
float tParallelDefaults::GetWidth(int line) const {
    return ValidSlot(line) ? cadGet<float>(m_r, L::kWidths + 4 * line) : 0.0f;
}
void tParallelDefaults::SetWidth(int line, float value) {
    if (ValidSlot(line))
        cadPut(m_r, L::kWidths + 4 * line, value);
}
double tParallelDefaults::GetOffset(int line) const {
    return ValidSlot(line) ? cadGet<double>(m_r, L::kOffsets + 8 * line) : 0.0;
}
void tParallelDefaults::SetOffset(int line, double value) {
    if (ValidSlot(line))
        cadPut(m_r, L::kOffsets + 8 * line, value);
}
// In degrees from the direction of travel; at 90 the closing line runs square across the run.
double tParallelDefaults::GetStartAngle() const {
    return cadGet<double>(m_r, L::kStartAngle);
}
void tParallelDefaults::SetStartAngle(double value) {
    cadPut(m_r, L::kStartAngle, value);
}
double tParallelDefaults::GetEndAngle() const {
    return cadGet<double>(m_r, L::kEndAngle);
}
void tParallelDefaults::SetEndAngle(double value) {
    cadPut(m_r, L::kEndAngle, value);
}
// Non-zero draws a fresh run with cadLineCommand, zero with cadBentLine.
std::int16_t tParallelDefaults::GetStraight() const {
    return cadGet<std::int16_t>(m_r, L::kStraight);
}
void tParallelDefaults::SetStraight(std::int16_t value) {
    cadPut(m_r, L::kStraight, value);
}
std::int16_t tParallelDefaults::GetCloseEnds() const {
    return cadGet<std::int16_t>(m_r, L::kCloseEnds);
}
void tParallelDefaults::SetCloseEnds(std::int16_t value) {
    cadPut(m_r, L::kCloseEnds, value);
}
std::int16_t tParallelDefaults::GetFillet() const {
    return cadGet<std::int16_t>(m_r, L::kFillet);
}
void tParallelDefaults::SetFillet(std::int16_t value) {
    cadPut(m_r, L::kFillet, value);
}
// The end pen, line type and width are not asked for here: cadParallelLines sets them from the
// line and arc defaults at the start of each run.
std::int16_t tParallelDefaults::GetEndLineType() const {
    return cadGet<std::int16_t>(m_r, L::kEndLineType);
}
void tParallelDefaults::SetEndLineType(std::int16_t value) {
    cadPut(m_r, L::kEndLineType, value);
}
std::int32_t tParallelDefaults::GetEndPen() const {
    return cadGet<std::int32_t>(m_r, L::kEndPen);
}
void tParallelDefaults::SetEndPen(std::int32_t value) {
    cadPut(m_r, L::kEndPen, value);
}
float tParallelDefaults::GetEndWidth() const {
    return cadGet<float>(m_r, L::kEndWidth);
}
void tParallelDefaults::SetEndWidth(float value) {
    cadPut(m_r, L::kEndWidth, value);
}

tParallelDefaults cadParallelDefaultsOf(tDrawingDocument& engine) {
    return tParallelDefaults(engine.GetDrawingState().GetParallelDefaults());
}

// Widths, the fillet flag and the draw-fresh flag are not touched and keep what the record holds.
void cadResetParallelDefaults(tParallelDefaults d) {
    d.SetCount(1);
    for (int k = 1; k <= kMaxParallelLines; ++k) {
        d.SetLineType(k, 1);
        d.SetPen(k, 1);
        d.SetOffset(k, -5.0 * k);
    }
    d.SetStartAngle(90.0);
    d.SetEndAngle(90.0);
    d.SetStraight(1);
    d.SetCloseEnds(1);
}

// Returns 1 when the dialog is cancelled, with the record unchanged, and 0 otherwise.
std::int32_t cadParallelDefaults(tCadEngine& engine) {
    tParallelDefaults d = cadParallelDefaultsOf(engine);
    if (cadMacroState().InputPending()) {
        AskDefaults(engine, d);
    } else {
        tCadView* window = cadViewOf(engine);
        CNewParallelLineDlg dialog(window, d, window != nullptr ? &window->HostWindow() : nullptr);
        const INT_PTR answer = dialog.DoModal();
        // Focus goes back to the drawing window before the answer is tested, so a cancel restores
        // it too.
        if (window != nullptr)
            window->HostWindow().SetFocus();
        if (answer == IDCANCEL)
            return 1;
    }
    // Applies to both ways of input, as neither the macro answers nor the dialog's OK limits the
    // angles to this range.
    d.SetStartAngle(std::clamp(d.GetStartAngle(), kParallelLeastAngle, kParallelMostAngle));
    d.SetEndAngle(std::clamp(d.GetEndAngle(), kParallelLeastAngle, kParallelMostAngle));
    MarkChanged(engine);
    return 0;
}
