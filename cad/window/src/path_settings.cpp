#include "cad/window/path_settings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/dialog_settings.h"
#include "cad/base/message_boxes.h"
#include "cad/base/system_settings.h"
#include "cad/render/pen_table.h"
#include "cad/store/drawing_document.h"
#include "cad/store/store_settings.h"
#include "cad/store/temp_files.h"
#include "cad/store/vmem_settings.h"
#include "core/data_folders.h"
#include "core/ini_list.h"
#include "login_add_new_dlg.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/win_app.h"
#include "platform/win/profile.h"

namespace {

constexpr std::size_t kMaxLoginName = 31;

class CLoginDlg : public CDialog {
public:
    static constexpr int IDD = 114;
    static constexpr int kNames = 118;
    static constexpr int kAddNew = 119;

    CLoginDlg(AllPaths& paths, CWnd* parent) : CDialog(Template(), parent), m_paths(paths) {}

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        auto* names = static_cast<CComboBox*>(GetDlgItem(kNames));
        cadFillUserFolders(*names, m_paths);
        if (names->SelectString(-1, m_paths.loginName.c_str()) < 0 && names->GetCount() > 0)
            names->SetCurSel(0);
        static constexpr tDialogToolTip kTips[] = {
            {kNames, "Select a login name from the list"},
            {kAddNew, "Select this to create a new login directory"},
        };
        cadSetToolTips(*this, kTips);
        return TRUE;
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == IDHELP) {
            cadShowDialogHelp(m_hWnd, "Dialogs/Login_Dialog.htm");
            return TRUE;
        }
        if (LOWORD(wParam) == kAddNew) {
            AddNewName();
            return TRUE;
        }
        return CDialog::OnCommand(wParam, lParam);
    }

    void OnOK() override {
        std::string name;
        GetDlgItemText(kNames, name);
        // Nothing chosen (no user folders): the login stays as it was rather
        // than making the users folder itself the user folder.
        if (!name.empty()) {
            m_paths.loginName = name.substr(0, kMaxLoginName);
            m_paths.SetLoginName();
            m_paths.UserDirectory();
        }
        CDialog::OnOK();
    }

private:
    // A new user folder made by "Add New Login" joins the list, chosen.
    void AddNewName() {
        CLoginAddNewDlg dialog(m_paths, this);
        if (dialog.DoModal() != IDOK)
            return;
        auto* names = static_cast<CComboBox*>(GetDlgItem(kNames));
        if (names->FindStringExact(-1, dialog.NewName().c_str()) < 0)
            names->AddString(dialog.NewName().c_str());
        names->SelectString(-1, dialog.NewName().c_str());
    }

    static const DlgTemplate& Template() {
        static const DlgTemplate dialog{
            IDD,
            "Enter Login Name",
            {
                {-1, DlgKind::Static, "Login Name", "name"},
                {kNames, DlgKind::ComboDropList, "", "name"},
                {kAddNew, DlgKind::PushButton, "&Add New Name", "name"},
                {IDOK, DlgKind::DefPushButton, "OK"},
                {IDCANCEL, DlgKind::PushButton, "Cancel"},
                {IDHELP, DlgKind::PushButton, "&Help"},
            },
        };
        return dialog;
    }

    AllPaths& m_paths;
};

std::string ReadSetting(const char* section, const char* key, const std::string& file) {
    char value[MAX_PATH + 1] = {};
    GetPrivateProfileString(section, key, "", value, sizeof value, file.c_str());
    return value;
}

// The temporary-file folder of CAD.INI [VMEM]: the configured folder when it
// exists, else TEMP or TMP, which CAD.INI then remembers.
void LoadTempSettings(const std::string& file) {
    tVmemSettings& vmem = cadVmemSettings();
    const std::string limit = ReadSetting("VMEM", "MaxMegAlloc", file);
    char* end = nullptr;
    const double megabytes = std::strtod(limit.c_str(), &end);
    vmem.memoryLimit = !limit.empty() && end != limit.c_str() && megabytes > 0 ? megabytes : 32.0;

    std::string folder = cadStripFolderSeparators(ReadSetting("VMEM", "Vmempath", file));
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
        for (const char* variable : {"TEMP", "TMP"}) {
            const char* value = std::getenv(variable);
            if (value != nullptr && *value != '\0') {
                folder = value;
                WritePrivateProfileString("VMEM", "Vmempath", folder.c_str(), file.c_str());
                break;
            }
        }
    }
    coreSetVirtualPath(folder.c_str());
    // The store keeps the folder it already uses when none is usable, so that
    // its temporary files never go to a folder that does not exist.
    if (!folder.empty() && std::filesystem::is_directory(folder, error))
        vmem.tempFolder = folder;
    else if (vmem.tempFolder.empty())
        vmem.tempFolder = cadResolveTempFolder(folder);
}

}  // namespace

int cadRunLoginDialog(AllPaths& paths, CWnd* parent) {
    CLoginDlg dialog(paths, parent);
    return static_cast<int>(dialog.DoModal());
}

void cadLoadPathSettings(int askLogin) {
    AllPaths* paths = GetAllPaths();
    if (askLogin != 0 && paths->askLogin != 0) {
        cadRunLoginDialog(*paths);
        PeekAndPump();
    }
    // The login may have moved to another user folder.
    cadSystemSettings().Load(paths->cadIniPath);
    paths->LoadFolders();
    cadLoadStoreSettings(paths->cadIniPath);
    LoadTempSettings(paths->cadIniPath);
    cadReadPenColours();
}

void cadSavePathSettings() {
    AllPaths* paths = cadFindAllPaths();
    if (paths == nullptr)
        return;
    const char* file = paths->cadIniPath.c_str();
    paths->drawingFolder = cadStripFolderSeparators(paths->drawingFolder);
    paths->symbolFolder = cadStripFolderSeparators(paths->symbolFolder);
    paths->macroFolder = cadStripFolderSeparators(paths->macroFolder);
    WritePrivateProfileString("PATHS", "drawpath", paths->drawingFolder.c_str(), file);
    WritePrivateProfileString("PATHS", "symbolpath", paths->symbolFolder.c_str(), file);
    WritePrivateProfileString("PATHS", "macropath", paths->macroFolder.c_str(), file);
    cadSaveStoreSettings();
    cadWritePenColours();
    const tVmemSettings& vmem = cadVmemSettings();
    char limit[64];
    std::snprintf(limit, sizeof limit, "%g", vmem.memoryLimit);
    WritePrivateProfileString("VMEM", "MaxMegAlloc", limit, file);
    WritePrivateProfileString("VMEM", "Vmempath", vmem.tempFolder.c_str(), file);
    cadSystemSettings().Save();
}

std::int32_t cadSetAskLogonCommand(tDrawingDocument& engine) {
    AllPaths* paths = GetAllPaths();
    const int before = paths->askLogin;
    long ask = before;
    if (engine.Prompts().AskLong("Ask Logon name at Startup?", ask) == 0)
        paths->askLogin = static_cast<int>(ask);
    return before;
}
