#include "login_add_new_dlg.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "cad/base/dialog_settings.h"
#include "cad/base/file_copy.h"
#include "cad/base/message_boxes.h"
#include "cad/base/name_correction.h"
#include "platform/win/profile.h"

namespace {

constexpr int kMaxName = 31;
constexpr int kMaxNewName = 32;

const DlgTemplate& AddNewTemplate() {
    static const DlgTemplate dialog{
        CLoginAddNewDlg::IDD,
        "Add New Login",
        {
            {-1, DlgKind::Static, "Copy from", "from"},
            {CLoginAddNewDlg::kCopyFrom, DlgKind::ComboDropList, "", "from"},
            {-1, DlgKind::Static, "&New Name", "name"},
            {CLoginAddNewDlg::kNewName, DlgKind::Edit, "", "name"},
            {IDOK, DlgKind::DefPushButton, "OK"},
            {IDCANCEL, DlgKind::PushButton, "Cancel"},
            {IDHELP, DlgKind::PushButton, "&Help"},
        },
    };
    return dialog;
}

}  // namespace

void cadFillUserFolders(CComboBox& names, const AllPaths& paths) {
    std::vector<std::string> folders;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(paths.usersFolder, error)) {
        std::error_code kind;
        const std::string name = entry.path().filename().string();
        if (entry.is_directory(kind) && cadIsValidLoginName(name))
            folders.push_back(name);
    }
    std::sort(folders.begin(), folders.end());
    if (folders.empty())
        cadErrorBox("No user directories found in %s\n Run NETPREP (on the server) from your local machine",
                    (cadWithFolderSeparator(paths.usersFolder) + "*.*").c_str());
    for (const std::string& name : folders)
        names.AddString(name.c_str());
}

CLoginAddNewDlg::CLoginAddNewDlg(const AllPaths& paths, CWnd* parent)
    : CDialog(AddNewTemplate(), parent), m_paths(paths) {}

BOOL CLoginAddNewDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    auto* names = static_cast<CComboBox*>(GetDlgItem(kCopyFrom));
    cadFillUserFolders(*names, m_paths);
    if (names->SelectString(-1, m_paths.loginName.c_str()) < 0 && names->GetCount() > 0)
        names->SetCurSel(0);
    auto* name = static_cast<CEdit*>(GetDlgItem(kNewName));
    name->SetLimitText(kMaxNewName);
    SetDlgItemText(kNewName, "NewName");
    static constexpr tDialogToolTip kTips[] = {
        {kCopyFrom, "Select an existing directory from the list to copy to the new user directory"},
        {kNewName, "Enter new user directory name in this field"},
    };
    cadSetToolTips(*this, kTips);
    return TRUE;
}

BOOL CLoginAddNewDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDHELP) {
        cadShowDialogHelp(m_hWnd, "Dialogs/Add_New_Login_Dialog.htm");
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CLoginAddNewDlg::OnOK() {
    std::string name, source;
    GetDlgItemText(kNewName, name);
    GetDlgItemText(kCopyFrom, source);
    name = name.substr(0, kMaxName);
    source = source.substr(0, kMaxName);
    cadCorrectName(name, false);
    if (!MakeUserFolder(name, source)) {
        cadErrorBox("Unable to create new directory in %s\nCheck file permissions",
                    m_paths.usersFolder.c_str());
        return;
    }
    m_newName = name.substr(0, kMaxNewName);
    CDialog::OnOK();
}

bool CLoginAddNewDlg::MakeUserFolder(const std::string& name, const std::string& source) const {
    namespace fs = std::filesystem;
    const fs::path users = m_paths.usersFolder;
    const fs::path folder = users / name;
    std::error_code error;
    // No source chosen would copy the users folder itself.
    if (source.empty() || !cadIsValidLoginName(source))
        return false;
    fs::create_directories(folder, error);
    if (!fs::is_directory(folder, error))
        return false;
    fs::directory_iterator files(users / source, error);
    if (error)
        return false;
    for (const auto& entry : files) {
        std::error_code kind;
        if (!entry.is_regular_file(kind))
            continue;
        const std::string target = (folder / entry.path().filename()).string();
        if (cadCopyFile(target.c_str(), entry.path().string().c_str()) != 0)
            return false;
    }
    const std::string macros = cadWithFolderSeparator(m_paths.programFolder) + "MACRO";
    return WritePrivateProfileString("PATHS", "macropath", macros.c_str(),
                                     (folder / "CAD.INI").string().c_str()) != FALSE;
}
