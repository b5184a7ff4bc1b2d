/*
 * Opens help pages and chooses the help file for five verbs. HELPKEYBD and HELPSEARCH read the
 * file named by cadHelpFile, which SETHELPFILENAME replaces; SHOWCADHELP instead uses the
 * program's own CAD.chm, so a new name does not affect it.
 */
#include "cad/help/help_verbs.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "cad/base/all_paths.h"
#include "cad/base/cad_library.h"
#include "cad/base/dialog_settings.h"
#include "cad/base/message_boxes.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/verb_dispatcher.h"
#include "platform/ui/common_dialogs.h"

namespace {

// The help window would belong to the host's frame; the browser has none of
// ours, so the frame only stands for the caller.
HWND HelpOwner() {
    CWnd* frame = cadLibrary().frame;
    return frame != nullptr ? frame->GetSafeHwnd() : nullptr;
}

// Opens a page of a help file (an empty page: its contents page).
std::int32_t OpenHelpPage(const std::string& file, const std::string& page) {
    return cadOpenHelpPage(HelpOwner(), file, page) ? 0 : -1;
}

}  // namespace

// The configured program folder comes first, then the folder of the running executable:
// /opt/cad/bin/app gives /opt/cad/bin/CAD.chm. If neither is known, the bare file name remains.
std::string cadProgramHelpFile() {
    const AllPaths* paths = cadFindAllPaths();
    std::string folder = paths ? paths->programFolder : std::string();
    if (folder.empty()) {
        std::error_code error;
        // With the error argument a failed link read yields an empty path instead of throwing.
        folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path().string();
    }
    return folder.empty() ? "CAD.chm" : folder + "/CAD.chm";
}

std::int32_t cadHelpKeyboard(tDrawingDocument&) {
    return OpenHelpPage(cadHelpFile, "Keys.htm");
}

std::int32_t cadHelpSearch(tDrawingDocument&) {
    return OpenHelpPage(cadHelpFile, "");
}

// No page is opened, hence the same -1 as a failed opening.
std::int32_t cadHelpOnHelp(tDrawingDocument&) {
    cadInfoBox("Help on using help is not available on this system.\nHelp pages open in your web browser.");
    return -1;
}

std::int32_t cadSetHelpFileName(tCadEngine& engine) {
    std::string name = cadHelpFile;
    // A nonzero prompt result leaves the current help file in place.
    if (engine.Commands().Prompts().PromptInput("Enter new help file name", name) != 0)
        return -1;
    cadSetHelpFile(name.c_str());
    return 0;
}

// A topic left empty opens the contents page.
std::int32_t cadShowCadHelp(tCadEngine& engine) {
    std::string topic;
    if (engine.Commands().Prompts().PromptInput("Help context", topic) != 0)
        return -1;
    return OpenHelpPage(cadProgramHelpFile(), topic);
}

namespace {

// Handlers taking a drawing document are wrapped in cadVerb; those taking the engine are listed
// directly.
const tVerbRegistration kHelpVerbs{
    {"HELPKEYBD", cadVerb<cadHelpKeyboard>}, {"HELPHELP", cadVerb<cadHelpOnHelp>},
    {"HELPSEARCH", cadVerb<cadHelpSearch>},  {"SETHELPFILENAME", cadSetHelpFileName},
    {"SHOWCADHELP", cadShowCadHelp},
};

}  // namespace
