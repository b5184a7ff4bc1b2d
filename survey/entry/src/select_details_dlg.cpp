#include "survey/entry/select_details_dlg.h"

#include <array>

#include "platform/ui/ui_defs.h"

namespace {

using S = CSelectDetailsDlg;

const DlgTemplate kTemplate{
    S::kResourceId,
    "Point Adoption",
    {
        {S::kFirst, DlgKind::RadioButton, "", "solution", 10, 10, 200, 12},
        {S::kSecond, DlgKind::RadioButton, "", "solution", 10, 26, 200, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 52, 48, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 118, 48, 50, 14},
    },
    220,
    70,
};

constexpr std::array<DbfToolTip, 2> kTips{{
    {S::kFirst, "Select point with which to continue"},
    {S::kSecond, "Select point with which to continue"},
}};

}  // namespace

CSelectDetailsDlg::CSelectDetailsDlg(CWnd* parent, const CALC_SOLUTION& calculation)
    : CSurveyDialog(kTemplate, parent, "Point_Adoption_Dialog.htm", kTips),
      m_first(calculation.firstSolution),
      m_second(calculation.secondSolution) {}

BOOL CSelectDetailsDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    SetDlgItemText(kFirst, m_first.c_str());
    SetDlgItemText(kSecond, m_second.c_str());
    CheckRadioButton(kFirst, kSecond, kFirst);
    return TRUE;
}

void CSelectDetailsDlg::OnOK() {
    m_solution = IsDlgButtonChecked(kFirst) == BST_CHECKED ? 1 : 2;
    CSurveyDialog::OnOK();
}
