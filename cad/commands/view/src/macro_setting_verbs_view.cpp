// The macro setting verbs of the paper and the cursor jumps: the portrait
// setting, the custom paper's extents and the AskJump switch.

#include <cmath>
#include <cstdint>
#include <utility>

#include "cad/edit/rescale.h"
#include "cad/engine/cad_engine.h"
#include "cad/file/printer_setup.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_setting_verbs.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/view/cursor_moves.h"

namespace {

using D = DrawingDefaultsLayout;
constexpr std::int32_t kPortrait = 224;  // int16
// The paper index of the custom paper, whose table entry the extents verb sets.
constexpr int kCustomPaper = 16;
// Paper extents are held in fortieths of a millimetre.
constexpr double kUnitsPerMillimetre = 40.0;

// The paper shown fitted in the view.
void ShowPaper(tCadEngine& engine) {
    cadRefreshPaper(engine);
    engine.SetDataDirty(true);
}

std::int32_t SetPortrait(tCadEngine& engine) {
    std::uint8_t* defaults = engine.GetDrawingState().GetDrawingDefaults();
    const std::int16_t previous = cadAskSettingShort(engine, defaults, kPortrait, "Portrait setting");
    if (cadGet<std::int16_t>(defaults, kPortrait) != previous) {
        // The printer takes the new orientation, and the paper turns with it.
        cadPrinterSetup(engine, 0);
        ShowPaper(engine);
    }
    engine.SetDataDirty(true);
    return previous;
}

std::int32_t SetPaperExtents(tCadEngine& engine) {
    std::uint8_t* defaults = engine.GetDrawingState().GetDrawingDefaults();
    const auto paper = [defaults](int i) { return cadGet<double>(defaults, D::kPaper + 8 * i); };
    double width = std::fabs(paper(2) - paper(0)) / kUnitsPerMillimetre;
    double height = std::fabs(paper(3) - paper(1)) / kUnitsPerMillimetre;
    engine.Commands().Prompts().AskTwoDoubles("Paper width and ht in mm", width, height);
    cadPut(defaults, D::kPaperSize, static_cast<std::int16_t>(kCustomPaper));
    double* entry = cadPaperSizeTable[kCustomPaper];
    entry[0] = 0;
    entry[1] = 0;
    entry[2] = width * kUnitsPerMillimetre;
    entry[3] = height * kUnitsPerMillimetre;
    cadSetPaperSize(defaults);
    cadPrinterSetup(engine, 0);
    ShowPaper(engine);
    return 0;
}

std::int32_t SetAskJump(tCadEngine& engine) {
    const std::int32_t previous = cadAskJump;
    std::int32_t value = previous;
    engine.Commands().Prompts().AskInt("Enter new value for AskJump", value);
    cadAskJump = value;
    return previous;
}

const tVerbRegistration kPaperSettingVerbs{
    {"SETPORTRAIT", SetPortrait},
    {"SETPAPEREXTENTS", SetPaperExtents},
    {"SETASKJUMP", SetAskJump},
};

}  // namespace
