// Verb BOM: the template, the output file and the layout asked, then the
// bill of materials written.

#include <string>

#include "cad/base/all_paths.h"
#include "cad/base/macro_state.h"
#include "cad/draw/bom.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/verb_dispatcher.h"

// Collects the settings of a bill of materials in one job object and hands it to WriteBom. A
// cancelled prompt, an empty name, an unreadable template or a dismissed dialog ends the command
// with -1 before the output file is opened. Otherwise the result is what WriteBom returns, the
// item count or -1.
std::int32_t cadBomCommand(tCadEngine& engine) {
    tBomJob state(engine);
    tMacroPrompts& prompts = engine.Commands().Prompts();
    const AllPaths* paths = cadFindAllPaths();
    std::string folder = paths != nullptr ? paths->drawingFolder : std::string();
    int filterIndex = 1;
    if (prompts.AskFileName("Select BOM Template file", state.templatePath, "BTM", folder,
                            "BOM Template (*.BTM)|*.BTM||", filterIndex, true) != 0 ||
        state.templatePath.empty())
        return -1;
    if (state.ReadTemplate() != 0)
        return -1;
    // Set again so that the output prompt starts from the drawing folder and filter 1, whatever
    // the first prompt left in these variables.
    folder = paths != nullptr ? paths->drawingFolder : std::string();
    filterIndex = 1;
    if (prompts.AskFileName("Enter BOM Output file Name", state.outputPath, "BOM", folder,
                            "BOM Output (*.BOM)|*.BOM||", filterIndex, false) != 0 ||
        state.outputPath.empty())
        return -1;
    // With macro input waiting, both options come from it under empty prompts, separator before
    // fieldNames, and the dialog is not shown.
    if (cadMacroState().InputPending()) {
        state.separator = 0;
        state.fieldNames = 0;
        prompts.AskInt("", state.separator);
        prompts.AskInt("", state.fieldNames);
    } else {
        tCadView* window = cadViewOf(engine);
        CBomDlg dialog(state, cadParentWindow(window));
        if (dialog.DoModal() != IDOK) {
            if (window != nullptr)
                window->HostWindow().SetFocus();
            return -1;
        }
    }
    return state.WriteBom();
}

namespace {

const tVerbRegistration kBomVerb{
    {"BOM", cadBomCommand},
};

}  // namespace
