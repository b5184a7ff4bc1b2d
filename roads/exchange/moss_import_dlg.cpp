/*
 * Lets the user name the two alignment files to import and keeps the names as job defaults. The
 * edits are filled from those defaults when the dialog opens, a "..." button changes its edit
 * through roadBrowseMossFile, and OK checks both names before it stores either.
 */
#include "exchange/moss_import_dlg.h"

#include <array>
#include <string>

#include "core/defaults.h"
#include "exchange/moss_file_browse.h"
#include "platform/ui/ui_defs.h"

namespace {

using D = CImportMossDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Import MX Alignment",
    {
        {-1, DlgKind::Static, "HALGN File", nullptr, 7, 9, 50, 8},
        {D::kHorizontal, DlgKind::Edit, "", nullptr, 60, 7, 180, 12},
        {D::kHorizontalBrowse, DlgKind::PushButton, "...", nullptr, 244, 6, 18, 14},
        {-1, DlgKind::Static, "VERAT File", nullptr, 7, 27, 50, 8},
        {D::kVertical, DlgKind::Edit, "", nullptr, 60, 25, 180, 12},
        {D::kVerticalBrowse, DlgKind::PushButton, "...", nullptr, 244, 24, 18, 14},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 100, 46, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 156, 46, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 212, 46, 50, 14},
    },
    270,
    67,
};

constexpr std::array<DbfToolTip, 4> kTips{{
    {D::kHorizontal, "Specify the GENIO Horizontal alignment file"},
    {D::kHorizontalBrowse, "Click this button to Browse"},
    {D::kVertical, "Specify the GENIO Vertical Alignment file"},
    {D::kVerticalBrowse, "Click this button to Browse"},
}};

constexpr const char* kSection = "MossImport";

// A key the project lacks shows as "<None>", which roadBrowseMossFile turns into an empty starting
// name.
void ShowSetting(CDialog& dialog, int id, const char* key) {
    char file[MAX_PATH] = "";
    coreGetJobDefault(kSection, key, "<None>", file, sizeof file);
    dialog.SetDlgItemText(id, file);
}

}  // namespace

CImportMossDlg::CImportMossDlg(CWnd* parent)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/Import_MX_Alignment_dialog.htm", kTips) {}

BOOL CImportMossDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ShowSetting(*this, kHorizontal, "HorFile");
    ShowSetting(*this, kVertical, "VerFile");
    roadEnableDialogTips(*this);
    // TRUE leaves it to the dialog manager to set the first focus.
    return TRUE;
}

BOOL CImportMossDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The high word of wParam is the notification and the low word the control. Commands other
    // than the two browse clicks go on to the base class.
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kHorizontalBrowse) {
        roadBrowseMossFile(*this, kHorizontal, kHalgnFilter);
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kVerticalBrowse) {
        roadBrowseMossFile(*this, kVertical, kVeratFilter);
        return TRUE;
    }
    return CRoadHelpDialog::OnCommand(wParam, lParam);
}

void CImportMossDlg::OnOK() {
    std::string horizontal, vertical;
    // The test stops at the first name that is too long, so the user gets one message at a time,
    // and the dialog stays open with neither name stored.
    if (!roadMossFileOf(*this, kHorizontal, horizontal) || !roadMossFileOf(*this, kVertical, vertical))
        return;
    coreSetJobDefault(kSection, "HorFile", horizontal.c_str());
    coreSetJobDefault(kSection, "VerFile", vertical.c_str());
    coreFlushJobDefault();
    CDialog::OnOK();
}
