// FITBALLN: the drawing's balloon defaults by prompts under macro or typed
// input, else by the balloon defaults dialog.
#include "cad/base/macro_state.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/style/balloon_settings_dlg.h"

namespace {

using L = TextBalloonLayout;

// Both ways edit the same balloon record. The prompts write it here, answer by answer; the dialog
// writes it itself on OK, so only the changed flag is left to set afterwards.
std::int32_t cadBalloonDefaults(tCadEngine& engine) {
    std::uint8_t* balloon = engine.GetDrawingState().GetRecord(kRecTextBalloon);
    if (cadMacroState().InputPending()) {
        tMacroPrompts& prompts = engine.Commands().Prompts();
        std::int16_t arrows = cadGet<std::int16_t>(balloon, L::kArrows);
        prompts.AskShort("Add arrows to balloons ?(1 = on, 0 = off)", arrows);
        cadPut(balloon, L::kArrows, arrows);
        std::int16_t size = cadGet<std::int16_t>(balloon, L::kFixedSize);
        prompts.AskShort("Balloons fixed size (1, 2 or 3 chars) or variable (0)", size);
        cadPut(balloon, L::kFixedSize, size);
        // The question is the reverse of the stored field. A stored kTwoRows of 1 offers 0, and an
        // answer of 1 is turned round again and stored as 0; any other non-zero answer counts as
        // 1.
        std::int16_t oneRow = cadGet<std::int16_t>(balloon, L::kTwoRows) != 0 ? 0 : 1;
        prompts.AskShort("One row of text on balloon ? (else two rows)", oneRow);
        cadPut(balloon, L::kTwoRows, static_cast<std::int16_t>(oneRow != 0 ? 0 : 1));
        return 0;
    }
    tCadView* window = cadViewOf(engine);
    CBalloonSettingsDlg dialog(engine, cadParentWindow(window));
    if (dialog.DoModal() == IDOK) {
        if (window != nullptr)
            window->SetDataDirty(true);
        else
            engine.SetDataDirty(true);
    }
    // The focus goes back to the drawing window after OK and after Cancel alike.
    if (window != nullptr)
        window->HostWindow().SetFocus();
    return 0;
}

const tVerbRegistration kBalloonDefaultsVerbs{
    {"FITBALLN", cadBalloonDefaults},
};

}  // namespace
