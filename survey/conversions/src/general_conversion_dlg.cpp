/*
 * Converts typed values between two units, listing one line for each press of Process. OnOK does
 * not call the base class's OnOK, so the dialog stays open for the next value until it is closed.
 * The dialog works on its own copy of the conversion, which keeps the last value accepted.
 */
#include "survey/conversions/general_conversion_dlg.h"

#include <array>

#include "core/number_edit.h"
#include "platform/ui/ui_defs.h"
#include "survey/entry/survey_output.h"

namespace {

using G = CGeneralConversionDlg;

const DlgTemplate kTemplate{
    G::kResourceId,
    "General Unit Conversions",
    {
        {-1, DlgKind::Static, "Value to convert", nullptr, 7, 9, 70, 8},
        {G::kValue, DlgKind::Edit, "", nullptr, 80, 7, 100, 12},
        {IDOK, DlgKind::DefPushButton, "Process", nullptr, 36, 28, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Close", nullptr, 102, 28, 50, 14},
    },
    188,
    49,
};

constexpr std::array<DbfToolTip, 1> kTips{{
    {G::kValue, "Value that you want to convert from the old to the new units"},
}};

}  // namespace

// Complete only in this source, which is why the destructor that frees it through the unique_ptr
// is also defined here.
struct CGeneralConversionDlg::Controls {
    CFloatEdit value;
};

CGeneralConversionDlg::CGeneralConversionDlg(CWnd* parent, const UNITCONV& conversion, bool userMode)
    : CSurveyDialog(kTemplate, parent, "General_Unit_Conversions_Dialog.htm", kTips),
      m_conversion(conversion),
      m_userMode(userMode),
      m_controls(std::make_unique<Controls>()) {}

CGeneralConversionDlg::~CGeneralConversionDlg() = default;

BOOL CGeneralConversionDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    CFloatEdit& value = m_controls->value;
    value.SubclassDlgItem(kValue, this);
    value.SetParameters(-1e8, 1e8, "%.4lf");
    value.SetValue(m_conversion.value);
    return TRUE;
}

void CGeneralConversionDlg::OnOK() {
    CFloatEdit& edit = m_controls->value;
    const double value = edit.GetValue();
    if (!surveyFieldsCorrected({&edit})) {
        m_conversion.value = value;
        const UNITCONV& c = m_conversion;
        // User mode applies one factor; otherwise the value goes through both. With toFactor 3 and
        // fromFactor 2, 10 lists as 30 or as 15.
        if (m_userMode)
            surveyOutputLine("  %14.4lf  =>  %14.4lf", value, value * c.toFactor);
        else
            surveyOutputLine("  %14.4lf  %14s  = %14.4lf  %14s", value, c.fromName.c_str(),
                             value * c.toFactor / c.fromFactor, c.toName.c_str());
    }
    // Reached whether or not the value was accepted; selecting the text lets the next typed value
    // replace it.
    GotoDlgCtrl(&edit);
    edit.SetSel(0, -1);
}
