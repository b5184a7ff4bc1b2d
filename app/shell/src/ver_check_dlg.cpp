/*
 * Builds two dialogs from templates held in memory: the version checking settings and the notice
 * of an update. The settings dialog fills its controls from the kVersionSection defaults when it
 * opens and writes them back in OnOK, the one place here that stores them. The radio buttons and
 * the stored connection number are converted by their offset from kModem, so the three button ids
 * must stay consecutive and in this order. ConfigVerCheckCommand opens the settings on request.
 */
#include "shell/ver_check_dlg.h"

#include "core/defaults.h"
#include "core/number_edit.h"
#include "platform/ui/controls.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/win/programs.h"
#include "shell/shell_host.h"
#include "shell/version_check.h"

namespace {

using D = CVerCheckDlg;

const DlgTemplate kSettingsTemplate{
    D::kResourceId,
    "Version Checking",
    {
        {-1, DlgKind::Static,
         "Version checking can be carried out over your internet connection in order to automatically notify "
         "you of "
         "new releases of the software.",
         nullptr, 7, 7, 200, 24},
        {D::kEnable, DlgKind::CheckBox, "Enable version checking", nullptr, 7, 36, 120, 10},
        {-1, DlgKind::Static, "Days between checks", nullptr, 7, 53, 80, 8},
        {D::kDays, DlgKind::Edit, "", nullptr, 92, 51, 30, 12},
        {-1, DlgKind::GroupBox, "Connection settings", "connection", 7, 69, 200, 30},
        {D::kModem, DlgKind::RadioButton, "Modem", "connection", 14, 81, 50, 10},
        {D::kLan, DlgKind::RadioButton, "LAN", "connection", 74, 81, 50, 10},
        {D::kAutoDetect, DlgKind::RadioButton, "Auto-detect", "connection", 134, 81, 66, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 79, 106, 50, 14},
    },
    214,
    127,
};

const DlgTemplate kUpdateTemplate{
    CUpdateDlg::kResourceId,
    "Update Available",
    {
        {-1, DlgKind::Static,
         "An update to your current version of the program has been released. Click on the link below to "
         "open the "
         "Vellmora Downloads page.",
         nullptr, 7, 7, 200, 24},
        {CUpdateDlg::kUpdateLink, DlgKind::PushButton, "Open Update Page", nullptr, 62, 36, 90, 14},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 82, 58, 50, 14},
    },
    214,
    79,
};

}  // namespace

struct CVerCheckDlg::Controls {
    CIntEdit days;
};

CVerCheckDlg::CVerCheckDlg(CWnd* parent)
    : CDialog(kSettingsTemplate, parent), m_controls(std::make_unique<Controls>()) {}

// Defaulted here and not in the header, because destroying m_controls needs the complete Controls
// type.
CVerCheckDlg::~CVerCheckDlg() = default;

BOOL CVerCheckDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CIntEdit& days = m_controls->days;
    // The edit has to be attached to its control before limits and a value can be given to it.
    days.SubclassDlgItem(kDays, this);
    days.SetParameters(1, 60, "%d");
    CheckDlgButton(kEnable,
                   coreGetDefaultInt(kVersionSection, "Check", 0) != 0 ? BST_CHECKED : BST_UNCHECKED);
    days.SetValue(coreGetDefaultInt(kVersionSection, "Days", 30));
    const int connection = coreGetDefaultInt(kVersionSection, "Connection", 2);
    // A stored 0, 1 or 2 picks the button at that offset from kModem; a value out of range, such
    // as 7, falls back to 2, Auto-detect.
    CheckRadioButton(kModem, kAutoDetect, kModem + (connection >= 0 && connection <= 2 ? connection : 2));
    // Comes after the check box is set, since EnableSettings reads its state from the control.
    EnableSettings();
    return TRUE;
}

void CVerCheckDlg::EnableSettings() {
    const BOOL enabled = IsDlgButtonChecked(kEnable) == BST_CHECKED;
    for (int id : {kDays, kModem, kLan, kAutoDetect}) {
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(enabled);
    }
}

BOOL CVerCheckDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kEnable) {
        EnableSettings();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CVerCheckDlg::OnOK() {
    // The number edit brings a value outside 1 to 60 to the nearer limit, with its message.
    const int days = m_controls->days.GetValue();
    // Stays 2, Auto-detect, if no radio button is checked.
    int connection = 2;
    for (int id = kModem; id <= kAutoDetect; ++id) {
        if (IsDlgButtonChecked(id) == BST_CHECKED)
            connection = id - kModem;
    }
    // Written even when checking is switched off: it records that the user was asked, which keeps
    // StartUpVersionCheck from opening this dialog at the next start.
    coreSetDefaultInt(kVersionSection, "Configured", 1);
    coreSetDefaultInt(kVersionSection, "Check", IsDlgButtonChecked(kEnable) == BST_CHECKED ? 1 : 0);
    coreSetDefaultInt(kVersionSection, "Days", days);
    coreSetDefaultInt(kVersionSection, "Connection", connection);
    // The settings are flushed before the base class ends the dialog.
    coreFlushDefault();
    CDialog::OnOK();
}

CUpdateDlg::CUpdateDlg(CWnd* parent) : CDialog(kUpdateTemplate, parent) {}

BOOL CUpdateDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kUpdateLink && HIWORD(wParam) == BN_CLICKED) {
        winShellOpen(kUpdatePage, nullptr, nullptr);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void ConfigVerCheckCommand() {
    tShellHost* host = shellHost();
    CVerCheckDlg settings(host ? host->MainWindow() : nullptr);
    settings.DoModal();
}
