/*
 * Runs four macro verbs that adjust how drawings are shown or plotted. The background colour and
 * the tiny object size live in the view defaults record of the drawing state, while the pen
 * filters, the line type table and the fat line settings are program-wide. A command takes the
 * present value, offers it as the answer to a prompt and writes the result back. The table at the
 * end binds the verb names to the functions.
 */
#include "cad/view/display_verbs.h"

#include "cad/base/cad_log.h"
#include "cad/base/macro_state.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/display_settings.h"
#include "cad/render/draw_modes.h"
#include "cad/store/block_expand.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/line_type_table.h"
#include "cad/style/pen_dialog.h"

namespace {

using V = ViewDefaultsLayout;
constexpr int kShowPenPauseMs = 1000;

std::uint8_t* ViewDefaults(tCadEngine& engine) {
    return engine.GetDrawingState().GetViewDefaults();
}

// Wraps a number into 0 to 255 instead of clamping it: 300 gives 44 and -1 gives 255. The second
// remainder is needed because % keeps the sign of a negative value in C++.
int ColourPart(int value) {
    return ((value % 256) + 256) % 256;
}

void Redraw(tCadEngine& engine) {
    if (tCadView* view = cadViewOf(engine)) {
        view->SetViewDirty();
        view->Refresh();
    }
}

}  // namespace

std::int32_t cadBackgroundColourCommand(tCadEngine& engine) {
    std::uint8_t* view = ViewDefaults(engine);
    // The colour takes the low 24 bits; the mask drops whatever is stored above them.
    COLORREF colour = static_cast<COLORREF>(cadGet<std::int32_t>(view, V::kBackground)) & 0xFFFFFF;
    if (cadMacroState().InputPending()) {
        int red = GetRValue(colour), green = GetGValue(colour), blue = GetBValue(colour);
        engine.Commands().Prompts().AskThreeInts("Enter Red Green Blue of new background", red, green, blue);
        // COLORREF keeps red in the lowest byte, so 10, 20, 30 packs to 10 + 5120 + 1966080 =
        // 1971210.
        colour = static_cast<COLORREF>(ColourPart(red) + ColourPart(green) * 256 + ColourPart(blue) * 65536);
    } else {
        // A cancelled chooser leaves the colour as it was.
        cadChooseColour(cadParentWindow(cadViewOf(engine)), colour, false);
    }
    cadPut(view, V::kBackground, static_cast<std::int32_t>((colour & 0xFFFFFF) | kChosenColourBit));
    cadMarkDataChanged(engine);
    return 0;
}

std::int32_t cadTinyObjectSizeCommand(tCadEngine& engine) {
    // The fraction itself, where the view settings show a percentage.
    double size = cadGet<double>(ViewDefaults(engine), V::kObjectsAsBoxes);
    engine.Commands().Prompts().AskDouble("Enter screen percentage size where objects are not drawn fully",
                                          size);
    cadPut(ViewDefaults(engine), V::kObjectsAsBoxes, size);
    return 0;
}

// Works through the shared filters: they are set, the view is drawn with them, they are cleared,
// and after the pause a second redraw brings all pens back.
std::int32_t cadShowPenCommand(tCadEngine& engine) {
    std::int16_t lineType = cadLineTypeFilter, pen = static_cast<std::int16_t>(CurrentPlotPen);
    engine.Commands().Prompts().AskTwoShorts(
        "Enter line and pen combination to be shown (0 to show all pens)", lineType, pen);
    // Block inserts of other pens are passed over whole.
    cadLineTypeFilter = lineType;
    CurrentPlotPen = pen;
    cadInsertPenFilter = pen;
    Redraw(engine);
    // The filters go to 0, not to the values they had on entry, and do so before messages are
    // pumped, so code run during the pause sees no filter.
    cadLineTypeFilter = 0;
    CurrentPlotPen = 0;
    cadInsertPenFilter = 0;
    cadPumpMessages(kShowPenPauseMs);
    Redraw(engine);
    return 0;
}

std::int32_t cadLineRepeatCommand(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    // Any result other than 1 takes the fat line branch.
    if (prompts.AskYesNo("Do you want to change line repeat factors (else fatline widths)", 1) == 1) {
        tLineTypeTable& types = cadLineTypes();
        std::int16_t n = cadGet<std::int16_t>(engine.GetDrawingState().GetLineArcDefaults(),
                                              LineArcDefaultsLayout::kLineType);
        // A cancelled question ends the loop as 0 does: it would keep its answer for ever.
        while (prompts.AskShort("Enter linetype whose repeat factor you want to change( 0 to exit)", n) ==
                   0 &&
               n != 0 && types.GetCount() > 0) {
            // Line types are numbered from 1 to the count. With 8 types, -3 becomes 1 and 20
            // becomes 8; the corrected number is also offered as the next default.
            if (n < 2)
                n = 1;
            if (n >= types.GetCount())
                n = static_cast<std::int16_t>(types.GetCount());
            tLineType* type = types.Get(n);
            prompts.AskDouble("Enter new repeat factor on plotter (in mm)", type->repeatFactor);
            // The prompt writes straight into the table entry, so the lower limit is applied
            // afterwards: 0.5 becomes 1.
            if (type->repeatFactor <= 1)
                type->repeatFactor = 1;
            prompts.AskShort("Enter new repeat factor in pixels on screen", type->screenRepeat);
            // The screen pattern follows the new pixel length.
            cadBuildLineTypePattern(type);
        }
    } else {
        prompts.AskDouble("Enter scale factor for fat line widths (eg .2 is 5 times thinner)",
                          cadFatLineScale);
        cadSolidFatLines = static_cast<std::int16_t>(prompts.AskYesNo(
            "Plot solid fatline on plotter ? (else just outline)", cadSolidFatLines != 0 ? 1 : 0));
    }
    return 0;
}

namespace {
const tVerbRegistration kDisplayVerbs{{"BACKCOL", cadBackgroundColourCommand},
                                      {"TINYPSIZ", cadTinyObjectSizeCommand},
                                      {"SHOWPEN", cadShowPenCommand},
                                      {"LINESTYL", cadLineRepeatCommand}};
}  // namespace
