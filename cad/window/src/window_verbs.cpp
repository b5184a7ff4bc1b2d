// The verbs of the window: layers, scroll bars, the login question, the
// debug switches and the save-bits switch.

#include "cad/base/save_bits.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"
#include "cad/render/draw_modes.h"
#include "cad/window/cad_window.h"
#include "cad/window/debug_switches.h"
#include "cad/window/layer_commands.h"
#include "cad/window/path_settings.h"

namespace {

std::int32_t SaveBitsCommand(tCadEngine& engine) {
    return cadSaveBitsCommand(engine.Prompts());
}

const tVerbRegistration kWindowVerbs{
    {"NEWLAYER", cadVerb<cadNewLayerCommand>},           {"SHOWLAYER", cadVerb<cadShowLayerCommand>},
    {"DEBUGROP", cadVerb<cadDebugRopCommand>},           {"DEBUG99", cadVerb<cadDebugDialogCommand>},
    {"SETASKLOGON", cadVerb<cadSetAskLogonCommand>},     {"SCROLLBARON", cadVerb<cadScrollBarsOnCommand>},
    {"DEBUGSHOWCLIP", cadVerb<cadDebugShowClipCommand>}, {"SAVEBITS", SaveBitsCommand},
};

}  // namespace
