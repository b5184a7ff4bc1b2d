/*
 * Lets the user pick a menu file, starting in the user folder, and loads the menu and then the
 * toolbar from the same path.
 */
#include "shell/load_menu_command.h"

#include "cad/base/all_paths.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "shell/shell_helpers.h"
#include "shell/shell_host.h"

void LoadMenuCommand() {
    tShellHost* host = shellHost();
    if (host == nullptr)
        return;
    const std::string folder = GetAllPaths()->userFolder;
    CFileDialog dialog(TRUE, "MEN", nullptr, OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                       "Menu Files (*.men)|*.men||", host->MainWindow());
    // The dialog only borrows this pointer, so folder must live until DoModal returns.
    dialog.m_ofn.lpstrInitialDir = folder.c_str();
    if (dialog.DoModal() != IDOK)
        return;
    char path[MAX_PATH];
    CopyLimited(path, dialog.GetPathName().c_str(), MAX_PATH - 1);
    host->LoadMenuFile(path);
    host->LoadToolbarFile(path);
}
