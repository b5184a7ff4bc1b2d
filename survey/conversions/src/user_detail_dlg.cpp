/*
 * Asks for a single conversion factor, starting from the one passed in, and leaves it in the
 * toFactor of the dialog's own copy of the conversion. The caller reads it from there after OK.
 */
#include "survey/conversions/user_detail_dlg.h"

#include <array>

#include "core/number_edit.h"
#include "platform/ui/ui_defs.h"

namespace {

using D = CUserDetailDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "User Conversion",
    {
        {-1, DlgKind::Static, "Unit conversion factor", nullptr, 7, 9, 90, 8},
        {D::kFactor, DlgKind::Edit, "", nullptr, 100, 7, 100, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 46, 28, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 112, 28, 50, 14},
    },
    208,
    49,
};

constexpr std::array<DbfToolTip, 1> kTips{{
    {D::kFactor, "Factor to by which to multiply values in order to convert from one unit to another"},
}};

}  // namespace

// Kept out of the header; the destructor is defined below it because unique_ptr needs the complete
// type to delete it.
struct CUserDetailDlg::Controls {
    CFloatEdit factor;
};

CUserDetailDlg::CUserDetailDlg(CWnd* parent, const UNITCONV& conversion, double factor)
    : CSurveyDialog(kTemplate, parent, "User_Conversion_Dialog.htm", kTips),
      m_conversion(conversion),
      m_factor(factor),
      m_controls(std::make_unique<Controls>()) {}

CUserDetailDlg::~CUserDetailDlg() = default;

BOOL CUserDetailDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    CFloatEdit& factor = m_controls->factor;
    // The edit must be attached to its window before the range and value are set. Twelve decimals
    // match the listing of the factor.
    factor.SubclassDlgItem(kFactor, this);
    factor.SetParameters(-1e12, 1e12, "%.12lf");
    factor.SetValue(m_factor);
    return TRUE;
}

void CUserDetailDlg::OnOK() {
    const double factor = m_controls->factor.GetValue();
    // A true result leaves the dialog open with the conversion unchanged; the value read above is
    // stored only past this check.
    if (surveyFieldsCorrected({&m_controls->factor}))
        return;
    m_conversion.toFactor = factor;
    CSurveyDialog::OnOK();
}
