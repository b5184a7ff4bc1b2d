// The verbs of the window: layers, scroll bars, the login question, the
// debug switches, the save-bits switch, the store's memory settings, the
// library's help file, the snap mode, the grid settings and the drawing
// description.

#include "cad/base/dialog_settings.h"
#include "cad/base/save_bits.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"
#include "cad/render/draw_modes.h"
#include "cad/render/renderer.h"
#include "cad/store/vmem_settings.h"
#include "cad/window/cad_window.h"
#include "cad/window/debug_switches.h"
#include "cad/window/description_verb.h"
#include "cad/window/grid_dialog.h"
#include "cad/window/layer_commands.h"
#include "cad/window/path_settings.h"
#include "cad/window/set_vmem_dlg.h"
#include "cad/window/snap_dialog.h"

namespace {

std::int32_t SaveBitsCommand(tCadEngine& engine) {
    return cadSaveBitsCommand(engine.Prompts());
}

std::int32_t SetVmemCommand(tCadEngine& engine) {
    CSetVMemDlg dialog(cadVmemSettings(), cadWindowOf(engine));
    return dialog.DoModal() == IDOK ? 0 : -1;
}

// The contents of the library's help file, with the CAD window as owner.
// The browser's pages have no index of their own: the index is the
// contents, as for the help search.
std::int32_t HelpCommand(tCadEngine& engine) {
    CCadWindow* window = cadWindowOf(engine);
    cadOpenHelpPage(window != nullptr ? window->m_hWnd : HWND{}, cadHelpFile, "");
    return 0;
}
std::int32_t TestHelpCommand(tCadEngine&) {
    return 0;
}

const tVerbRegistration kWindowVerbs{
    {"NEWLAYER", cadVerb<cadNewLayerCommand>},
    {"SHOWLAYER", cadVerb<cadShowLayerCommand>},
    {"DEBUGROP", cadVerb<cadDebugRopCommand>},
    {"DEBUGARC", cadVerb<cadDebugArcCommand>},
    {"DEBUG99", cadVerb<cadDebugDialogCommand>},
    {"SETASKLOGON", cadVerb<cadSetAskLogonCommand>},
    {"SCROLLBARON", cadVerb<cadScrollBarsOnCommand>},
    {"DEBUGSHOWCLIP", cadVerb<cadDebugShowClipCommand>},
    {"SAVEBITS", SaveBitsCommand},
    {"SETVMEM", SetVmemCommand},
    {"HELP", HelpCommand},
    {"HELPINDEX", HelpCommand},
    {"TESTHELP", TestHelpCommand},
    {"SNAPDLG", cadVerb<cadSnapDialogCommand>},
    {"GRIDDEF", cadVerb<cadGridDefCommand>},
    {"DESCRIP", cadVerb<cadDescriptionCommand>},
};

}  // namespace
