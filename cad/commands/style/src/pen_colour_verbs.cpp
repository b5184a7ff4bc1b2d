/*
 * Changes pen colours on behalf of macro commands: one command sets a single pen's RGB value, the
 * other switches the AutoCAD colour mode. The first asks for its values and leaves checking and
 * storing to cadSetPenColour. Both paths rebuild cadPenTable before cadPenColoursChanged marks the
 * view for repainting, so that the repaint finds the new colours.
 */
#include "cad/style/pen_colour_verbs.h"

#include <algorithm>

#include "cad/base/message_boxes.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/pen_table.h"
#include "platform/ui/wnd.h"

namespace {

constexpr int kFirstSettablePen = 1;
constexpr int kLastSettablePen = 15;
// SETCOLOR takes each colour part's low eight bits.
BYTE Component(int value) {
    // 300 becomes 44 and -1 becomes 255: parts outside 0 to 255 wrap and are not refused.
    return static_cast<BYTE>(value & 0xFF);
}

}  // namespace

void cadPenColoursChanged(tCadView* view) {
    if (view == nullptr)
        return;
    view->ColorBoxUpdate();
    view->SetViewDirty();
    if (view->HostWindow().m_hWnd != nullptr)
        view->HostWindow().Invalidate(TRUE);
}

// Returns 0 when the colour is stored and -1 when it is refused; both checks come before the first
// write, so a refusal changes nothing.
int cadSetPenColour(tCadEngine& engine, int pen, COLORREF colour) {
    if (cadAutoCadColours != 0) {
        cadErrorBox("You may only set pen colors in native CAD color mode");
        return -1;
    }
    if (pen < kFirstSettablePen || pen > kLastSettablePen) {
        cadErrorBox("The pen number must be between 1 and 15");
        return -1;
    }
    cadNativePenColours[pen] = colour & 0xFFFFFF;
    cadWritePenColours();
    cadBuildPenTable();
    cadPenColoursChanged(cadViewOf(engine));
    cadRefreshPalettes();
    return 0;
}

std::int32_t cadSetColourCommand(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    std::int16_t pen = 1;
    if (prompts.AskShort("Pens color to set", pen) != 0)
        return -1;
    // Every settable pen, the last native one (15) included, can be reached.
    pen = std::clamp<std::int16_t>(pen, 0, kLastSettablePen);
    const COLORREF now = cadPenTable[pen];
    std::int16_t red = GetRValue(now), green = GetGValue(now), blue = GetBValue(now);
    if (prompts.AskThreeShorts("Enter RGB values (0-255) each", red, green, blue) != 0)
        return -1;
    return cadSetPenColour(engine, pen, RGB(Component(red), Component(green), Component(blue)));
}

std::int32_t cadSetAcadColourModeCommand(tCadEngine& engine) {
    std::int32_t mode = cadAutoCadColours;
    std::int32_t keepColours = cadColourModeChanged != 0 ? 0 : 1;
    if (engine.Prompts().AskTwoInts("Use Autocad compatible colors? and Preserve Colors on mode change?",
                                    mode, keepColours) != 0)
        return cadAutoCadColours;
    // Set as soon as both questions are answered, even when the mode stays as it was; from then on
    // the second question offers 0 as its default.
    cadColourModeChanged = 1;
    if (mode == cadAutoCadColours)
        return cadAutoCadColours;
    cadAutoCadColours = mode;
    cadBuildPenTable();
    cadPenColoursChanged(cadViewOf(engine));
    return cadAutoCadColours;
}
