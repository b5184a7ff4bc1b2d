// The engine's pen prompt: a running macro or typed-ahead input answers in
// the prompt line, the user in the pen dialog.

#include <cstdint>

#include "cad/macro/macro_state.h"
#include "cad/render/pen_dialog.h"
#include "cad/window/cad_engine.h"
#include "cad/window/cad_window.h"

namespace {

void AskPen(tCadEngine& engine, std::int32_t& pen, int dialogOnly, bool fullDialog) {
    if (dialogOnly == 0 && cadMacroState().InputPending()) {
        long value = pen;
        // An abandoned answer keeps the pen.
        if (engine.Prompts().AskLong("Enter new pen", value) == 0)
            pen = static_cast<std::int32_t>(value);
        return;
    }
    CCadWindow* window = cadWindowOf(engine);
    pen = cadChoosePen(window, window, fullDialog, pen, fullDialog);
}

}  // namespace

void tCadEngine::ChoosePenDialog(std::int32_t& pen, int dialogOnly) {
    AskPen(*this, pen, dialogOnly, true);
}

void tCadEngine::ChoosePen(std::int32_t& pen, int dialogOnly) {
    AskPen(*this, pen, dialogOnly, false);
}
