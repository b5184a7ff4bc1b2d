/*
 * Asks for the mean elevation and temperature correction used in reducing a traverse. The values
 * passed in fill two ranged edits, and OnOK replaces them with what the edits then hold, so a
 * cancel leaves them as given.
 */
#include "survey/adjustments/traverse_correct_dlg.h"

#include <array>

#include "core/number_edit.h"
#include "platform/ui/ui_defs.h"

namespace {

using C = CTraverseCorrectDlg;

const DlgTemplate kTemplate{
    C::kResourceId,
    "Temperature & Elevation corrections",
    {
        {-1, DlgKind::Static, "Mean elevation (m)", nullptr, 7, 9, 110, 8},
        {C::kElevation, DlgKind::Edit, "", nullptr, 120, 7, 70, 12},
        {-1, DlgKind::Static, "Temperature correction (m/km)", nullptr, 7, 27, 110, 8},
        {C::kTemperature, DlgKind::Edit, "", nullptr, 120, 25, 70, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 40, 46, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 107, 46, 50, 14},
    },
    197,
    67,
};

constexpr std::array<DbfToolTip, 2> kTips{{
    {C::kElevation, "Average elevation in metres of the traverse points"},
    {C::kTemperature, "Proportional multiplier in metres per kilometre to be used in the reduction"},
}};

// Each limit is used with both signs, so elevations below zero and negative corrections are
// accepted.
constexpr double kElevationLimit = 10000.0;
constexpr double kTemperatureLimit = 1000.0;

}  // namespace

// The edits live here until the dialog object goes, and gain their windows in OnInitDialog.
struct CTraverseCorrectDlg::Fields {
    CFloatEdit elevation;
    CFloatEdit temperature;
};

CTraverseCorrectDlg::CTraverseCorrectDlg(CWnd* parent, Values shown)
    : CSurveyDialog(kTemplate, parent, "Temperature_and_Elevation_Corrections_Dialog.htm", kTips),
      m_values(shown),
      m_fields(std::make_unique<Fields>()) {}

// Placed after Fields is defined, as the unique_ptr needs the complete type to delete it.
CTraverseCorrectDlg::~CTraverseCorrectDlg() = default;

BOOL CTraverseCorrectDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    Fields& f = *m_fields;
    f.elevation.SubclassDlgItem(kElevation, this);
    f.elevation.SetParameters(-kElevationLimit, kElevationLimit, "%.3lf");
    f.elevation.SetValue(m_values.meanElevation);
    f.temperature.SubclassDlgItem(kTemperature, this);
    // Five decimals, against three for the elevation: a correction of 0.01234 m/km would otherwise
    // show as 0.012.
    f.temperature.SetParameters(-kTemperatureLimit, kTemperatureLimit, "%.5lf");
    f.temperature.SetValue(m_values.temperatureCorrection);
    return TRUE;
}

// A value out of range has been told of and put to its limit as it was
// read; the limit is what the reduction then works with.
void CTraverseCorrectDlg::OnOK() {
    Fields& f = *m_fields;
    // The order must match the members of Values. Braces are evaluated left to right, so the
    // elevation is read, and any message about it shown, first.
    m_values = {f.elevation.GetValue(), f.temperature.GetValue()};
    CSurveyDialog::OnOK();
}
