/*
 * Shows the scale factor and swing of a fit so that the user can accept or abandon it. The values
 * go in through the constructor and are not read back, so only the choice between OK and Cancel
 * matters to the caller.
 */
#include "survey/adjustments/helmert_swing_dlg.h"

#include <array>

#include "core/number_edit.h"
#include "core/survey_functions.h"
#include "platform/ui/ui_defs.h"

namespace {

using S = CTransformSwingDlg;

const DlgTemplate kTemplate{
    S::kResourceId,
    "Scale & Swing",
    {
        {-1, DlgKind::Static, "Scale factor", nullptr, 7, 9, 60, 8},
        {S::kScale, DlgKind::Edit, "", nullptr, 70, 7, 70, 12},
        {-1, DlgKind::Static, "Swing (d.mmss)", nullptr, 7, 25, 60, 8},
        {S::kSwing, DlgKind::Edit, "", nullptr, 70, 23, 70, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 17, 44, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 80, 44, 50, 14},
    },
    147,
    65,
};

constexpr std::array<DbfToolTip, 2> kTips{{
    {S::kScale, "Read-only display for information purposes only"},
    {S::kSwing, "Read-only display for information purposes only"},
}};

constexpr double kScaleLimit = 10000.0;
constexpr double kDegreesLimit = 360.0;

}  // namespace

struct CTransformSwingDlg::Fields {
    CFloatEdit scale, swing;
};

CTransformSwingDlg::CTransformSwingDlg(CWnd* parent, double scale, double swing)
    : CSurveyDialog(kTemplate, parent, "Scale_and_Swing_Dialog.htm", kTips),
      m_scale(scale),
      m_swing(swing),
      m_fields(std::make_unique<Fields>()) {}

// Comes after Fields, since unique_ptr has to see the complete struct to delete it.
CTransformSwingDlg::~CTransformSwingDlg() = default;

BOOL CTransformSwingDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    Fields& f = *m_fields;
    f.scale.SubclassDlgItem(kScale, this);
    // Range and format are set before the value, so that it is shown with six decimals.
    f.scale.SetParameters(-kScaleLimit, kScaleLimit, "%.6lf");
    f.scale.SetValue(m_scale);
    f.swing.SubclassDlgItem(kSwing, this);
    f.swing.SetParameters(-kDegreesLimit, kDegreesLimit, "%.4lf");
    // The swing arrives in radians while the field and its limit of 360 are in degrees, so it is
    // converted first: a quarter of pi shows as 45.0000.
    f.swing.SetValue(coreRadDms(m_swing, 1));
    return TRUE;
}
