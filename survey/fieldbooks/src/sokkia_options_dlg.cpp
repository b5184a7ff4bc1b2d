#include "survey/fieldbooks/sokkia_options_dlg.h"

#include <array>

#include "platform/ui/ui_defs.h"
#include "survey/entry/survey_runner.h"

namespace {

using D = CSokkiaOptionsDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Sokkia Import Options",
    {
        {D::kDescription, DlgKind::CheckBox, "Use measured point description as point name.", nullptr, 10, 10, 230, 12},
        {D::kCoordinates, DlgKind::CheckBox, "Send directly measured coordinates to the Output Window.", nullptr, 10,
         28, 230, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 62, 50, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 136, 50, 50, 14},
    },
    250,
    72,
};

constexpr std::array<DbfToolTip, 2> kTips{{
    {D::kDescription, "Swop description field with name field"},
    {D::kCoordinates, "List coordinate measurements to Output Window"},
}};

UINT CheckState(int option) {
    return option != 0 ? BST_CHECKED : BST_UNCHECKED;
}

}  // namespace

SokkiaOptions& surveySokkiaOptions() {
    static SokkiaOptions options;
    return options;
}

CSokkiaOptionsDlg::CSokkiaOptionsDlg(CWnd* parent)
    : CSurveyDialog(kTemplate, parent, "Sokkia_Import_Options_Dialog.htm", kTips) {}

BOOL CSokkiaOptionsDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    CheckDlgButton(kDescription, CheckState(surveySokkiaOptions().descriptionAsName));
    CheckDlgButton(kCoordinates, CheckState(surveySokkiaOptions().listCoordinates));
    return TRUE;
}

void CSokkiaOptionsDlg::OnOK() {
    surveySokkiaOptions().descriptionAsName = IsDlgButtonChecked(kDescription) == BST_CHECKED ? 1 : 0;
    surveySokkiaOptions().listCoordinates = IsDlgButtonChecked(kCoordinates) == BST_CHECKED ? 1 : 0;
    CSurveyDialog::OnOK();
}

int surveySokkiaOptionsDialog() {
    return RunSurveyDialog<CSokkiaOptionsDlg>();
}
