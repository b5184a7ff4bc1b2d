/*
 * Lets the user choose when a drawing is backed up automatically, where the backups go and what is
 * asked or written when a drawing is stored. The dialog fills its controls from m_settings, keeps
 * dependent controls enabled to match their check boxes, and writes back to m_settings on OK once
 * the folder is accepted. The command at the end either puts the questions to a waiting macro or
 * shows the dialog, and saves the settings after an accepted dialog.
 */
#include "cad/file/backup_settings_dlg.h"

#include <filesystem>
#include <string>
#include <utility>

#include "cad/base/dialog_settings.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/input/cad_view.h"
#include "cad/store/drawing_document.h"
#include "cad/store/store_settings.h"
#include "core/file_functions.h"
#include "platform/ui/common_dialogs.h"

namespace {

// Upper bound of the backup interval: OnOK lowers a larger entry to it, so 90 is stored as 60.
constexpr int kMaxMinutes = 60;
constexpr std::size_t kMaxFolder = 260;

const DlgTemplate kAutoSaveTemplate{
    CAutoSaveDlg::IDD,
    "Save  Settings",
    {
        {CAutoSaveDlg::kBackupOn, DlgKind::CheckBox, "&Backup drawing every", "backup"},
        {CAutoSaveDlg::kMinutes, DlgKind::Edit, "", "backup", 0, 0, 0, 0, ES_NUMBER},
        {-1, DlgKind::Static, "minutes", "backup"},
        {CAutoSaveDlg::kAskBackup, DlgKind::CheckBox, "&Ask User Before Backing Up", "backup"},
        {-1, DlgKind::Static, "Backup &Path", "path"},
        {CAutoSaveDlg::kBackupPath, DlgKind::Edit, "", "path"},
        {CAutoSaveDlg::kBrowse, DlgKind::PushButton, "...", "path"},
        {CAutoSaveDlg::kReferencePrompt, DlgKind::CheckBox, "Get Drawing &Reference point", "store"},
        {CAutoSaveDlg::kAutoGeom, DlgKind::CheckBox, "Save &Geometry with each drawing", "store"},
        {CAutoSaveDlg::kUseDom, DlgKind::CheckBox, "Use Drawing &Office Manager", "store"},
        {CAutoSaveDlg::kDomAllSave, DlgKind::CheckBox, "Display on all saves", "store"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
        {IDHELP, DlgKind::PushButton, "&Help"},
    },
};

constexpr tDialogToolTip kToolTips[] = {
    {CAutoSaveDlg::kBackupOn, "Store a backup copy of the drawing at regular intervals"},
    {CAutoSaveDlg::kMinutes, "Minutes between automatic backups"},
    {CAutoSaveDlg::kAskBackup, "Ask before each automatic backup"},
    {CAutoSaveDlg::kBackupPath, "Folder of the backup files; empty stores them beside the drawing"},
    {CAutoSaveDlg::kBrowse, "Choose the folder of the backup files"},
    {CAutoSaveDlg::kReferencePrompt, "Ask for the drawing's reference point when it is stored"},
    {CAutoSaveDlg::kAutoGeom, "Store the geometry file with each drawing"},
    {CAutoSaveDlg::kUseDom, "Record each store in the drawing office register"},
    {CAutoSaveDlg::kDomAllSave, "Ask for the drawing description on every store"},
};

}  // namespace

CAutoSaveDlg::CAutoSaveDlg(tAutoSaveSettings& settings, CWnd* parent)
    : CDialog(kAutoSaveTemplate, parent), m_settings(settings) {}

BOOL CAutoSaveDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // One number holds both the switch and the interval: 0 means no automatic backup, and 15 shows
    // as a ticked box with 15 minutes.
    CheckDlgButton(kBackupOn, m_settings.autoBackup != 0);
    SetDlgItemInt(kMinutes, static_cast<UINT>(m_settings.autoBackup));
    CheckDlgButton(kAskBackup, m_settings.askBackup != 0);
    SetDlgItemText(kBackupPath, m_settings.backupPath.c_str());
    CheckDlgButton(kReferencePrompt, m_settings.referencePrompt != 0);
    CheckDlgButton(kAutoGeom, m_settings.autoGeom != 0);
    CheckDlgButton(kUseDom, m_settings.useDom != 0);
    CheckDlgButton(kDomAllSave, m_settings.domAllSave != 0);
    // Must follow the check boxes above, because it reads their state from the controls and not
    // from m_settings.
    EnableDependents();
    cadSetToolTips(*this, kToolTips);
    return TRUE;
}

void CAutoSaveDlg::EnableDependents() {
    GetDlgItem(kMinutes)->EnableWindow(IsDlgButtonChecked(kBackupOn) != 0);
    GetDlgItem(kDomAllSave)->EnableWindow(IsDlgButtonChecked(kUseDom) != 0);
}

BOOL CAutoSaveDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
        case kBackupOn:
            // Unticking puts 0 in the field, so ticking again does not bring the old interval
            // back; a ticked box left at 0 is still stored as off.
            if (!IsDlgButtonChecked(kBackupOn))
                SetDlgItemInt(kMinutes, 0);
            EnableDependents();
            return TRUE;
        case kUseDom:
            EnableDependents();
            return TRUE;
        case kBrowse: {
            std::string current;
            GetDlgItemText(kBackupPath, current);
            std::string chosen;
            // A result other than 1 leaves the typed path as it was.
            if (coreGetFolder(chosen, "Select auto save directory", m_hWnd, nullptr, current.c_str()) == 1)
                SetDlgItemText(kBackupPath, chosen.c_str());
            return TRUE;
        }
        case IDHELP:
            return OnHelpInfo(nullptr);
        default:
            // OK and Cancel have no case of their own and go to the base class.
            return CDialog::OnCommand(wParam, lParam);
    }
}

BOOL CAutoSaveDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/Save_Settings_Dialog.htm");
    return TRUE;
}

void CAutoSaveDlg::OnOK() {
    std::string folder;
    GetDlgItemText(kBackupPath, folder);
    std::error_code error;
    // An empty folder is accepted. The error_code overload does not throw, so a path that cannot
    // be examined is treated like one that does not exist: the dialog stays open and m_settings is
    // untouched.
    if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
        cadWarningBox(m_hWnd, "The selected path %s does not exist", folder.c_str());
        return;
    }
    BOOL number = FALSE;
    const UINT minutes = GetDlgItemInt(kMinutes, &number);
    // The value is 0 when the box is clear or the field holds no number; the cap keeps the result
    // well inside 16 bits.
    m_settings.autoBackup = IsDlgButtonChecked(kBackupOn) && number
                                ? static_cast<std::int16_t>(std::min<UINT>(minutes, kMaxMinutes))
                                : 0;
    m_settings.askBackup = IsDlgButtonChecked(kAskBackup) != 0;
    m_settings.backupPath = folder.substr(0, kMaxFolder);
    m_settings.referencePrompt = IsDlgButtonChecked(kReferencePrompt) != 0;
    m_settings.autoGeom = IsDlgButtonChecked(kAutoGeom) != 0;
    m_settings.useDom = IsDlgButtonChecked(kUseDom) != 0;
    m_settings.domAllSave = IsDlgButtonChecked(kDomAllSave) != 0;
    // Comes after the new interval is in m_settings and before the dialog closes.
    cadResetStoreTimes();
    CDialog::OnOK();
}

std::int32_t cadAutoSaveDialogCommand(tDrawingDocument& engine) {
    if (cadMacroState().InputPending()) {
        // A macro answers six questions; the second answer for AUTOBACKUP is the one kept.
        tAutoSaveSettings& s = cadAutoSaveSettings();
        const std::pair<const char*, std::int16_t*> questions[] = {
            {"Do autobackup?", &s.autoBackup},
            {"Autobackup interval", &s.autoBackup},
            {"Ask before Autobackup", &s.askBackup},
            {"Get Drawing Reference Point?", &s.referencePrompt},
            {"Save Geometry with drawing?", &s.autoGeom},
            {"Use Drawing Office Manager?", &s.useDom},
        };
        // The questions keep this order because a macro supplies its answers one after another;
        // each answer goes straight into the setting behind its pointer.
        for (const auto& [question, value] : questions)
            engine.Prompts().AskShort(question, *value);
        return 0;
    }
    tCadView* window = cadViewOf(engine);
    CAutoSaveDlg dialog(cadAutoSaveSettings(), cadParentWindow(window));
    // Cancelling returns -1 and skips the save.
    if (dialog.DoModal() != IDOK)
        return -1;
    cadSaveStoreSettings();
    return 0;
}
