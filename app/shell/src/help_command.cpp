/*
 * Opens the help file that suits the program's current mode, at that mode's topic, and does
 * nothing while there is no shell host.
 */
#include "shell/help_command.h"

#include <filesystem>

#include "cad/base/all_paths.h"
#include "cad/base/dialog_settings.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "shell/shell_host.h"

namespace {

constexpr int kDesignMode = 1;

}  // namespace

// The mode is the index: 2 gives the Sewer page and 8 the Map page. Modes 0 and 1, and numbers
// outside the table, give "".
const char* ModeHelpTopic(int mode) {
    static constexpr const char* kTopics[] = {
        "",
        "",
        "Sewer/Contents.htm",
        "Storm/Contents.htm",
        "Survey/Survey_Menu.htm",
        "Terrain/Terrain_Menu.htm",
        "Vazuv/Road_Menu.htm",
        "Water/Water_Menu.htm",
        "Map/Map_Menu.htm",
    };
    return mode >= 0 && mode < static_cast<int>(std::size(kTopics)) ? kTopics[mode] : "";
}

void HelpCommand() {
    tShellHost* host = shellHost();
    if (host == nullptr)
        return;
    const HWND owner = host->MainWindow() != nullptr ? host->MainWindow()->GetSafeHwnd() : nullptr;
    const AllPaths* paths = cadFindAllPaths();
    // Without known paths the folder is empty, which leaves a bare file name.
    const std::filesystem::path folder = paths != nullptr ? paths->programFolder : std::string();
    // The design environment has a help file of its own, opened at its contents.
    const bool design = host->Mode() == kDesignMode;
    const std::string file = (folder / (design ? "CAD.chm" : "Tevan6.chm")).string();
    cadOpenHelpPage(owner, file, design ? "" : ModeHelpTopic(host->Mode()));
}
