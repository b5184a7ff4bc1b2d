/*
 * Asks for a height constant and whether it is to be added to or multiplied into point heights.
 * OnInitDialog binds the edit control to m_field and loads the starting constant; OnOK copies the
 * value and the choice into members, where the caller reads them once the dialog has closed.
 */
#include "survey/fieldbooks/level_constant_dlg.h"

#include <array>

#include "core/number_edit.h"
#include "platform/ui/ui_defs.h"

namespace {

using C = CLevelConstantDlg;

const DlgTemplate kTemplate{
    C::kResourceId,
    "Constant Details",
    {
        {-1, DlgKind::Static, "Height constant", nullptr, 7, 9, 70, 8},
        {C::kConstant, DlgKind::Edit, "", nullptr, 80, 7, 80, 12},
        {-1, DlgKind::GroupBox, "Apply constant by...", nullptr, 7, 26, 153, 42},
        {C::kAddition, DlgKind::RadioButton, "Addition", "apply", 15, 38, 120, 10},
        {C::kMultiplication, DlgKind::RadioButton, "Multiplication", "apply", 15, 52, 120, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 25, 76, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 92, 76, 50, 14},
    },
    170,
    97,
};

constexpr std::array<DbfToolTip, 3> kTips{{
    {C::kAddition, "Add constant to existing point height"},
    {C::kMultiplication, "Multiply existing point height by constant"},
    {C::kConstant, "Value to be applied to the existing point heights"},
}};

constexpr double kConstantLimit = 10000.0;

}  // namespace

CLevelConstantDlg::CLevelConstantDlg(CWnd* parent, double constant)
    : CSurveyDialog(kTemplate, parent, "Height_Constant_Details_Dialog.htm", kTips),
      m_constant(constant),
      m_field(std::make_unique<CFloatEdit>()) {}

CLevelConstantDlg::~CLevelConstantDlg() = default;

BOOL CLevelConstantDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    m_field->SubclassDlgItem(kConstant, this);
    m_field->SetParameters(-kConstantLimit, kConstantLimit, "%.3lf");
    m_field->SetValue(m_constant);
    // Addition is ticked at each opening, whatever was chosen last time. CheckRadioButton clears
    // the ids from the first to the last one given, so the two ids must stay in that order.
    CheckRadioButton(kAddition, kMultiplication, kAddition);
    return TRUE;
}

void CLevelConstantDlg::OnOK() {
    const double constant = m_field->GetValue();
    // A true result keeps the dialog open, with m_constant and m_mode still as they were.
    if (surveyFieldsCorrected({m_field.get()}))
        return;
    m_constant = constant;
    // The button is read before the base OnOK ends the dialog.
    m_mode = IsDlgButtonChecked(kAddition) == BST_CHECKED ? kAdd : kMultiply;
    CSurveyDialog::OnOK();
}
