#include "cad/base/dialog_settings.h"

#include <cstring>
#include <filesystem>

#include "cad/base/all_paths.h"
#include "cad/base/app_info.h"
#include "core/help_file.h"
#include "platform/ui/dialog.h"

std::string cadHelpFile = "CAD.chm";
bool cadToolTips = true;

bool cadOpenHelpPage(HWND owner, const std::string& file, const std::string& page) {
    return coreShowHelp(owner, file, page);
}

bool cadShowDialogHelp(HWND owner, const std::string& page) {
    return cadOpenHelpPage(owner, cadHelpFile, page);
}

void cadSetToolTips(CDialog& dialog, std::span<const tDialogToolTip> tips) {
    if (!cadToolTips)
        return;
    for (const tDialogToolTip& tip : tips)
        dialog.GetDlgItem(tip.id)->SetToolTip(tip.text);
}

void cadSetHelpFile(const char* name) {
    std::string file =
        name != nullptr && std::strlen(name) > 2 ? name : GetAppInfo()->GetProduct().substr(0, 250);
    file = std::filesystem::path(file).replace_extension("CHM").string();
    // A bare name lies in the program folder.
    if (file.find('/') == std::string::npos && file.find('\\') == std::string::npos) {
        const AllPaths* paths = cadFindAllPaths();
        if (paths != nullptr && !paths->programFolder.empty())
            file = paths->programFolder + "/" + file;
    }
    cadHelpFile = file;
}
