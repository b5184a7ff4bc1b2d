#include "survey/conversions/goldfields_dlg.h"

#include <array>

#include "platform/ui/ui_defs.h"
#include "survey/conversions/goldfields_grids.h"
#include "survey/entry/survey_runner.h"

namespace {

using G = CGoldFieldsDlg;

constexpr const char* kTip = "Select the appropriate option for the conversion";

DlgTemplate MakeTemplate() {
    DlgTemplate dialog{G::kResourceId, "Goldfields", {}, 190, 124};
    dialog.controls.push_back({G::kGroup, DlgKind::GroupBox, "Conversion type", nullptr, 7, 7, 176, 88});
    int top = 20;
    int id = G::kFirstGrid;
    for (const GoldfieldsGrid& grid : surveyGoldfieldsGrids()) {
        dialog.controls.push_back({id++, DlgKind::RadioButton, grid.option, "grid", 16, top, 160, 12});
        top += 14;
    }
    dialog.controls.push_back({IDOK, DlgKind::DefPushButton, "OK", nullptr, 38, 102, 50, 14});
    dialog.controls.push_back({IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 102, 102, 50, 14});
    return dialog;
}

const DlgTemplate& Template() {
    static const DlgTemplate dialog = MakeTemplate();
    return dialog;
}

constexpr std::array<DbfToolTip, 5> kTips{{
    {G::kFirstGrid, kTip},
    {G::kFirstGrid + 1, kTip},
    {G::kFirstGrid + 2, kTip},
    {G::kFirstGrid + 3, kTip},
    {G::kLastGrid, kTip},
}};

}  // namespace

CGoldFieldsDlg::CGoldFieldsDlg(CWnd* parent, int selection)
    : CSurveyDialog(Template(), parent, "Goldfields_Dialog.htm", kTips), m_selection(selection) {}

BOOL CGoldFieldsDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    const int opened = m_selection >= 0 && m_selection <= 3 ? m_selection : kLastGrid - kFirstGrid;
    CheckRadioButton(kFirstGrid, kLastGrid, kFirstGrid + opened);
    return TRUE;
}

void CGoldFieldsDlg::OnOK() {
    for (int id = kFirstGrid; id <= kLastGrid; ++id) {
        if (IsDlgButtonChecked(id) == BST_CHECKED) {
            m_selection = id - kFirstGrid;
            break;
        }
    }
    CSurveyDialog::OnOK();
}

int surveyGoldFieldsDialog(int& selection) {
    return RunSurveyDialogCopyBack<CGoldFieldsDlg>(
        [&](const CGoldFieldsDlg& dialog) { selection = dialog.Selection(); }, selection);
}
