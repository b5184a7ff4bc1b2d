/*
 * Lets the user choose the folder for temporary files and the megabytes of memory used before
 * spilling to disk. The controls are filled from the settings when the dialog opens, and Browse
 * changes only the edit box. Nothing is stored until OK, which checks both entries first and keeps
 * the dialog open at the field that fails. Only then are the settings updated and the folder
 * handed to coreSetVirtualPath, so Cancel leaves everything as it was.
 */
#include "cad/window/set_vmem_dlg.h"

#include <filesystem>
#include <string>

#include "cad/base/message_boxes.h"
#include "cad/base/window_services.h"
#include "core/data_folders.h"
#include "core/file_functions.h"
#include "platform/ui/common_dialogs.h"

namespace {

constexpr int kMinMegabytes = 1;
constexpr int kMaxMegabytes = 999;
constexpr std::size_t kMaxFolder = 260;

const DlgTemplate kSetVMemTemplate{
    CSetVMemDlg::IDD,
    "CAD VMem Preferences",
    {
        {-1, DlgKind::Static, "Temp Path", "path"},
        {CSetVMemDlg::kPathEdit, DlgKind::Edit, "", "path"},
        {CSetVMemDlg::kBrowse, DlgKind::PushButton, "...", "path"},
        {-1, DlgKind::Static, "Allocate", "memory"},
        {CSetVMemDlg::kMemoryEdit, DlgKind::Edit, "", "memory", 0, 0, 0, 0, ES_NUMBER},
        {-1, DlgKind::Static, "MB before spill to disk", "memory"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
        {IDHELP, DlgKind::PushButton, "&Help"},
    },
};

}  // namespace

CSetVMemDlg::CSetVMemDlg(tVmemSettings& settings, CWnd* parent)
    : CDialog(kSetVMemTemplate, parent), m_settings(settings) {}

BOOL CSetVMemDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    cadCentreWindow(0, this);
    SetDlgItemText(kPathEdit, m_settings.tempFolder.c_str());
    SetDlgItemInt(kMemoryEdit, static_cast<UINT>(m_settings.memoryLimit));
    if (cadToolTips) {
        GetDlgItem(kMemoryEdit)
            ->SetToolTip(
                "Specify the amount of fast RAM memory to use before using slower disk for 'virtual memory'");
    }
    return TRUE;
}

BOOL CSetVMemDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kBrowse) {
        std::string current;
        GetDlgItemText(kPathEdit, current);
        std::string chosen;
        // Any result but 1 leaves the typed path alone. A chosen folder goes into the edit box
        // only, and OnOK checks it like a typed one.
        if (coreGetFolder(chosen, "Select Virtual Memory path", m_hWnd, nullptr, current.c_str()) == 1) {
            SetDlgItemText(kPathEdit, chosen.c_str());
        }
        return TRUE;
    }
    if (LOWORD(wParam) == IDHELP)
        return OnHelpInfo(nullptr);
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CSetVMemDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/Virtual_Memory_Settings_Dialog.htm");
    return TRUE;
}

void CSetVMemDlg::OnOK() {
    std::string folder;
    GetDlgItemText(kPathEdit, folder);
    // Trailing separators are dropped, so "D:\tmp\\" becomes "D:\tmp". The size test keeps the
    // last character, so a lone "/" is not emptied.
    while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/'))
        folder.pop_back();
    BOOL number = FALSE;
    const int megabytes = static_cast<int>(GetDlgItemInt(kMemoryEdit, &number));
    // The flag tells an empty or unreadable entry from a typed 0; both are refused here, as is
    // 1000, while 1 and 999 pass.
    if (!number || megabytes < kMinMegabytes || megabytes > kMaxMegabytes) {
        cadWarningBox(m_hWnd, "Please enter a whole number from %d to %d", kMinMegabytes, kMaxMegabytes);
        GotoDlgCtrl(GetDlgItem(kMemoryEdit));
        return;
    }
    std::error_code ec;
    // The error_code form reports a path that cannot be examined as no directory, where the other
    // form would throw out of the dialog.
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) {
        cadWarningBox(m_hWnd, "Invalid Temp path");
        GotoDlgCtrl(GetDlgItem(kPathEdit));
        return;
    }
    m_settings.memoryLimit = megabytes;
    m_settings.tempFolder = folder.substr(0, kMaxFolder);
    coreSetVirtualPath(m_settings.tempFolder.c_str());
    CDialog::OnOK();
}
