/*
 * Works on the engine's cursor record, which holds the rubber band's shape and anchor and the snap
 * letter. Each function fetches that record anew, so the commands share their state through it. A
 * tTangentSuspension expects Suspend before the first click and Resume after it, for each figure.
 */
#include "basic_feedback.h"

#include <cctype>

#include "cad/base/macro_state.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/input/cad_view.h"
#include "cad/input/rubber_band.h"
#include "cad/store/record_types.h"

namespace {

bool IsTangent(char letter) {
    return std::toupper(static_cast<unsigned char>(letter)) == 'T';
}

}  // namespace

tCursor cadBasicCursor(tCadEngine& engine) {
    return tCursor(engine.GetPrototype(kRecCursor));
}

bool cadBasicInteractive() {
    return !cadMacroState().InputPending();
}

bool cadBasicUndoRecorded() {
    return cadBasicInteractive() || cadMacroUndo != 0;
}

void cadBasicSetBand(tCadEngine& engine, std::int16_t shape, double ax, double ay) {
    tCursor cursor = cadBasicCursor(engine);
    tCadView* view = cadViewOf(engine);
    const bool shown = view != nullptr && cadBasicInteractive();
    // The old figure is erased while the record still holds its shape and anchor. Changing those
    // first would leave it on the screen.
    if (shown)
        cadDrag(*view, cursor.X(), cursor.Y(), 0);
    cursor.Set16(CursorLayout::kRubberShape, shape);
    cursor.SetAnchor(ax, ay);
    if (shown)
        cadDrag(*view, cursor.X(), cursor.Y(), 1);
}

void cadBasicEraseBand(tCadEngine& engine) {
    if (tCadView* view = cadViewOf(engine))
        cadResetRubberBand(*view);
    else
        cadBasicCursor(engine).SetRubberOff();
}

void cadBasicDrawOnCurrentLayer(tCadEngine& engine) {
    engine.SetDrawLayer(engine.GetLayerTable().GetCurrentLayer());
}

void tTangentSuspension::Suspend() {
    tCursor cursor = cadBasicCursor(m_engine);
    // Decided afresh on each call: if the letter is no longer 'T', Prompt adds no suffix and
    // Resume does nothing.
    m_suspended = IsTangent(cursor.SnapLetter());
    if (m_suspended)
        cursor.SetSnapLetter(m_kept);
}

std::string tTangentSuspension::Prompt(const char* prompt) const {
    return m_suspended ? std::string(prompt) + m_suffix : std::string(prompt);
}

void tTangentSuspension::Resume() {
    if (!m_suspended)
        return;
    tCursor cursor = cadBasicCursor(m_engine);
    // A letter chosen during the first click survives for the next Suspend: after a change to 'E',
    // the next first click starts with 'E'.
    m_kept = cursor.SnapLetter();
    cursor.SetSnapLetter('T');
}

void tTangentSuspension::RestoreTangent() {
    if (m_suspended)
        cadBasicCursor(m_engine).SetSnapLetter('T');
}
