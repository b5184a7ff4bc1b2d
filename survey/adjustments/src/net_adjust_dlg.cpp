/*
 * Edits the accuracies and the closure of a network adjustment and works out the weights from
 * them. The settings come in through the constructor, OnInitDialog puts them in the fields, and
 * OnOK reads them back. Only when no field needed a correction does OnOK replace m_settings, write
 * them out and derive m_weights, so the stored settings and the weights change together.
 */
#include "survey/adjustments/net_adjust_dlg.h"

#include <array>
#include <cmath>

#include "core/number_edit.h"
#include "platform/ui/ui_defs.h"

namespace {

using C = CNetAdjustDlg;

const DlgTemplate kTemplate{
    C::kResourceId,
    "Adjustment Settings",
    {
        {-1, DlgKind::Static, "Direction accuracy (seconds)", nullptr, 7, 9, 110, 8},
        {C::kDirection, DlgKind::Edit, "", nullptr, 120, 7, 60, 12},
        {-1, DlgKind::Static, "Distance accuracy (metres)", nullptr, 7, 27, 110, 8},
        {C::kDistance, DlgKind::Edit, "", nullptr, 120, 25, 60, 12},
        {-1, DlgKind::Static, "Acceptable closure (metres)", nullptr, 7, 45, 110, 8},
        {C::kClosure, DlgKind::Edit, "", nullptr, 120, 43, 60, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 35, 64, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 102, 64, 50, 14},
    },
    187,
    85,
};

constexpr std::array<DbfToolTip, 3> kTips{{
    {C::kDirection, "Accuracy of directional observations in seconds"},
    {C::kDistance, "Accuracy of distance observations in metres"},
    {C::kClosure, "Desired closure in metres"},
}};

}  // namespace

struct CNetAdjustDlg::Fields {
    CIntEdit direction;
    CFloatEdit distance;
    CFloatEdit closure;
};

CNetAdjustDlg::CNetAdjustDlg(CWnd* parent, NetAdjustSettings shown)
    : CSurveyDialog(kTemplate, parent, "Adjustment_Settings_Dialog.htm", kTips),
      m_settings(shown),
      m_fields(std::make_unique<Fields>()) {}

// Defined here because deleting m_fields needs the full definition of Fields.
CNetAdjustDlg::~CNetAdjustDlg() = default;

BOOL CNetAdjustDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    Fields& f = *m_fields;
    f.direction.SubclassDlgItem(kDirection, this);
    f.direction.SetParameters(1, 60, "%d");
    // The field works in whole seconds, so a fractional setting is rounded, halves away from zero:
    // 2.5 is shown as 3.
    f.direction.SetValue(static_cast<int>(std::lround(m_settings.directionAccuracy)));
    f.distance.SubclassDlgItem(kDistance, this);
    f.distance.SetParameters(0.001, 1000, "%.3lf");
    f.distance.SetValue(m_settings.distanceAccuracy);
    f.closure.SubclassDlgItem(kClosure, this);
    f.closure.SetParameters(0.00001, 1000, "%.5lf");
    f.closure.SetValue(m_settings.acceptableClosure);
    return TRUE;
}

void CNetAdjustDlg::OnOK() {
    Fields& f = *m_fields;
    // The values are held in a local until the checks are through, so that an early return leaves
    // m_settings as it was.
    const NetAdjustSettings taken{static_cast<double>(f.direction.GetValue()), f.distance.GetValue(),
                                  f.closure.GetValue()};
    // Called on a line of its own so that it runs even when a float field was corrected; as the
    // right side of the || below it would then be skipped.
    const bool directionCorrected = f.direction.TakeCorrection();
    if (surveyFieldsCorrected({&f.distance, &f.closure}) || directionCorrected)
        return;
    m_settings = taken;
    surveyWriteNetAdjustSettings(m_settings);
    // The two accuracies become reciprocals, 5 seconds giving 0.2 and 0.01 metres giving 100,
    // while the closure is passed on in metres.
    m_weights = {1.0 / m_settings.directionAccuracy, 1.0 / m_settings.distanceAccuracy, m_settings.acceptableClosure};
    CSurveyDialog::OnOK();
}
