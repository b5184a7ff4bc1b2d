#include "survey/fieldbooks/tache_detail_dlg.h"

#include <array>

#include "platform/ui/ui_defs.h"
#include "survey/entry/survey_runner.h"
#include "survey/fieldbooks/tache_book.h"

namespace {

using D = CTacheDetailDlg;

constexpr std::array<int, 7> kButtons{D::kOwn, D::kLogger, D::kBookerKelvar, D::kBookerOsmend,
                                      D::kWild, D::kGeodos, D::kSdr};

const DlgTemplate kTemplate{
    D::kResourceId,
    "Tache File",
    {
        {-1, DlgKind::GroupBox, "Select file type", nullptr, 8, 6, 130, 128},
        {D::kOwn, DlgKind::RadioButton, "Quorvale Tache", "type", 18, 20, 110, 12},
        {D::kLogger, DlgKind::RadioButton, "Logger", "type", 18, 36, 110, 12},
        {D::kBookerKelvar, DlgKind::RadioButton, "Booker (Kelvar)", "type", 18, 52, 110, 12},
        {D::kBookerOsmend, DlgKind::RadioButton, "Booker (Osmend)", "type", 18, 68, 110, 12},
        {D::kWild, DlgKind::RadioButton, "Wild", "type", 18, 84, 110, 12},
        {D::kGeodos, DlgKind::RadioButton, "Geodos", "type", 18, 100, 110, 12},
        {D::kSdr, DlgKind::RadioButton, "Sokkia SDR", "type", 18, 116, 110, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 148, 10, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 148, 28, 50, 14},
        {IDHELP, DlgKind::PushButton, "Help", nullptr, 148, 46, 50, 14},
    },
    206,
    142,
};

constexpr const char* kTip = "Select type of file being loaded";
constexpr std::array<DbfToolTip, 7> kTips{{
    {D::kOwn, kTip},
    {D::kLogger, kTip},
    {D::kBookerKelvar, kTip},
    {D::kBookerOsmend, kTip},
    {D::kWild, kTip},
    {D::kGeodos, kTip},
    {D::kSdr, kTip},
}};

}  // namespace

CTacheDetailDlg::CTacheDetailDlg(CWnd* parent)
    : CSurveyDialog(kTemplate, parent, "Tache_File_Dialog.htm", kTips) {}

BOOL CTacheDetailDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    CheckRadioButton(kOwn, kSdr, kOwn);
    return TRUE;
}

void CTacheDetailDlg::OnOK() {
    // The first checked button, the last when none of the others is.
    m_format = static_cast<int>(kButtons.size()) - 1;
    for (std::size_t i = 0; i + 1 < kButtons.size(); ++i)
        if (IsDlgButtonChecked(kButtons[i]) == BST_CHECKED) {
            m_format = static_cast<int>(i);
            break;
        }
    CSurveyDialog::OnOK();
}

int surveyTacheDetailDialog() {
    return RunSurveyDialogCopyBack<CTacheDetailDlg>(
        [](const CTacheDetailDlg& dialog) { surveyTacheFileFormat() = dialog.Format(); });
}
