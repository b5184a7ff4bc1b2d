/*
 * Shows an orientation correction for the user to accept or overwrite. The value is held in
 * radians and edited as packed degrees, converted once on the way in and once on the way out, and
 * it changes only when OK passes the field check.
 */
#include "survey/adjustments/traverse_orient_dlg.h"

#include <array>

#include "core/number_edit.h"
#include "core/survey_functions.h"
#include "platform/ui/ui_defs.h"

namespace {

using O = CTraverseOrientDlg;

const DlgTemplate kTemplate{
    O::kResourceId,
    "Orientation Correction",
    {
        {-1, DlgKind::Static, "Final orientation correction", nullptr, 7, 9, 100, 8},
        {O::kCorrection, DlgKind::Edit, "", nullptr, 110, 7, 60, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 30, 28, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 97, 28, 50, 14},
    },
    177,
    49,
};

constexpr std::array<DbfToolTip, 1> kTips{{
    {O::kCorrection, "Required value of the correction or accept the calculated value"},
}};

constexpr double kDegreesLimit = 360.0;

}  // namespace

CTraverseOrientDlg::CTraverseOrientDlg(CWnd* parent, double correction)
    : CSurveyDialog(kTemplate, parent, "Traverse_Orientation_Correction_Dialog.htm", kTips),
      m_correction(correction),
      m_field(std::make_unique<CFloatEdit>()) {}

CTraverseOrientDlg::~CTraverseOrientDlg() = default;

BOOL CTraverseOrientDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    // The edit control has to be attached to m_field before its limits and value can be set.
    m_field->SubclassDlgItem(kCorrection, this);
    m_field->SetParameters(-kDegreesLimit, kDegreesLimit, "%.4lf");
    m_field->SetValue(coreRadDms(m_correction, 1));
    return TRUE;
}

void CTraverseOrientDlg::OnOK() {
    const double packed = m_field->GetValue();
    // A true result keeps the dialog open with m_correction untouched, so a value that was refused
    // never reaches the caller.
    if (surveyFieldsCorrected({m_field.get()}))
        return;
    m_correction = coreDmsRad(packed);
    CSurveyDialog::OnOK();
}
