/*
 * Gets a pen number either from waiting macro input or from the pen dialog and writes it into the
 * caller's variable.
 */
#include "cad/style/pen_prompt.h"

#include <cstdint>

#include "cad/base/macro_state.h"
#include "cad/input/cad_view.h"
#include "cad/store/drawing_document.h"
#include "cad/style/pen_dialog.h"

namespace {

void AskPen(tDrawingDocument& engine, std::int32_t& pen, int dialogOnly, bool fullDialog) {
    // A nonzero dialogOnly opens the dialog even while macro input is waiting.
    if (dialogOnly == 0 && cadMacroState().InputPending()) {
        long value = pen;
        // An abandoned answer keeps the pen.
        if (engine.Prompts().AskLong("Enter new pen", value) == 0)
            pen = static_cast<std::int32_t>(value);
        return;
    }
    tCadView* window = cadViewOf(engine);
    // fullDialog turns on both the logical pens and the colour mode switch; a cancelled dialog
    // hands back the same pen.
    pen = cadChoosePen(cadParentWindow(window), window, fullDialog, pen, fullDialog);
}

}  // namespace

void cadChoosePenDialogFor(tDrawingDocument& engine, std::int32_t& pen, int dialogOnly) {
    AskPen(engine, pen, dialogOnly, true);
}

void cadChoosePenFor(tDrawingDocument& engine, std::int32_t& pen, int dialogOnly) {
    AskPen(engine, pen, dialogOnly, false);
}
