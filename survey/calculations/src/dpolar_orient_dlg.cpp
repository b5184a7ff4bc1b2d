#include "survey/calculations/dpolar_orient_dlg.h"

#include <array>
#include <string>

#include "core/messages.h"
#include "core/number_edit.h"
#include "core/survey_functions.h"
#include "database/points/names_edit.h"
#include "platform/ui/ui_defs.h"
#include "survey/calculations/calc_dialog.h"
#include "survey/calculations/calc_points.h"
#include "survey/calculations/dpolar_orientation.h"
#include "survey/entry/survey_settings_calculations.h"

namespace {

using O = CDPolarOrientDlg;

const DlgTemplate kTemplate{
    O::kResourceId,
    "Polar Orientation",
    {
        {O::kNone, DlgKind::RadioButton, "No orientation correction", "orientation", 10, 8, 160, 10},
        {O::kCalculate, DlgKind::RadioButton, "Calculate orientation correction", "orientation", 10, 21, 160,
         10},
        {O::kStationLabel, DlgKind::Static, "Observed station", nullptr, 20, 40, 70, 8},
        {O::kStation, DlgKind::Edit, "", nullptr, 96, 38, 80, 12},
        {O::kReadingLabel, DlgKind::Static, "Observed direction", nullptr, 20, 56, 70, 8},
        {O::kReading, DlgKind::Edit, "", nullptr, 96, 54, 60, 12},
        {O::kWorkOut, DlgKind::PushButton, "Calculate", nullptr, 164, 53, 50, 14},
        {O::kJoinLabel, DlgKind::Static, "Join", nullptr, 20, 74, 70, 8},
        {O::kJoin, DlgKind::Static, "", nullptr, 96, 74, 80, 8},
        {O::kDistanceLabel, DlgKind::Static, "Distance", nullptr, 20, 88, 70, 8},
        {O::kDistance, DlgKind::Static, "", nullptr, 96, 88, 80, 8},
        {O::kCorrectionLabel, DlgKind::Static, "Correction", nullptr, 20, 104, 70, 8},
        {O::kCorrection, DlgKind::Edit, "", nullptr, 96, 102, 60, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 56, 126, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 118, 126, 50, 14},
    },
    224,
    148,
};

constexpr std::array<DbfToolTip, 8> kTips{{
    {O::kNone, "No orientation is required"},
    {O::kCalculate, "Calculate an orientation correction for this station"},
    {O::kStation, "Name of the point to which an orientation direction was read"},
    {O::kReading, "Observed direction to the orientation station"},
    {O::kWorkOut, "Calculate the specified orientation correction"},
    {O::kJoin, "Calculated join direction"},
    {O::kDistance, "Calculated join distance"},
    {O::kCorrection, "Final value for the orientation correction"},
}};

// Everything from the observed station to the correction, labels and all.
constexpr std::array<int, 11> kCalculationControls{
    O::kStationLabel, O::kStation,       O::kReadingLabel, O::kReading,         O::kWorkOut,    O::kJoinLabel,
    O::kJoin,         O::kDistanceLabel, O::kDistance,     O::kCorrectionLabel, O::kCorrection,
};

}  // namespace

struct CDPolarOrientDlg::Fields {
    CNamesEdit station;
    CFloatEdit reading;
    CFloatEdit correction;
};

CDPolarOrientDlg::CDPolarOrientDlg(CWnd* parent, const char* station, double y, double x)
    : CSurveyDialog(kTemplate, parent, kDPolarOrientHelp, kTips),
      m_station(station),
      m_y(y),
      m_x(x),
      m_fields(std::make_unique<Fields>()) {}

CDPolarOrientDlg::~CDPolarOrientDlg() = default;

BOOL CDPolarOrientDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    SetWindowText(("Orientation from " + m_station).c_str());
    Fields& f = *m_fields;
    // First: the other fields' first texts come as edits, which show it again.
    f.correction.SubclassDlgItem(kCorrection, this);
    f.correction.SetParameters(-360.0, 360.0, "%.04lf");
    surveyCalcStationField(f.station, *this, kStation, surveyCalcState().orientationStation);
    f.reading.SubclassDlgItem(kReading, this);
    f.reading.SetParameters(-360.0, 360.0, "%.4lf");
    f.reading.SetValue(0);
    CheckRadioButton(kNone, kCalculate, kNone);
    Choose(false);
    return TRUE;
}

BOOL CDPolarOrientDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == BN_CLICKED && (id == kNone || id == kCalculate)) {
        Choose(id == kCalculate);
        return TRUE;
    }
    if (code == BN_CLICKED && id == kWorkOut) {
        WorkOut();
        return TRUE;
    }
    if (code == EN_CHANGE && (id == kStation || id == kReading)) {
        Forget();
        return TRUE;
    }
    return CSurveyDialog::OnCommand(wParam, lParam);
}

void CDPolarOrientDlg::Forget() {
    m_calculated = false;
    SetDlgItemText(kJoin, "");
    SetDlgItemText(kDistance, "");
    m_fields->correction.SetValue(0);
}

void CDPolarOrientDlg::Choose(bool calculate) {
    Forget();
    for (const int id : kCalculationControls)
        GetDlgItem(id)->EnableWindow(calculate ? TRUE : FALSE);
}

void CDPolarOrientDlg::WorkOut() {
    if (IsDlgButtonChecked(kNone) == BST_CHECKED)
        return;
    Fields& f = *m_fields;
    // Read first: a reading shown again in its format is an edit, which forgets.
    const double reading = coreDmsRad(f.reading.GetValue());
    std::string name = surveyCalcName(f.station);
    surveyCalcState().orientationStation = name;
    m_calculated = false;
    SURVCOORD observed{};
    if (surveyCalcLookup(name, observed) == 0) {
        ErrorMessage("Orientation point not found");
        return;
    }
    double distance = 0, join = 0;
    coreSurvJoin(m_y, m_x, observed.y, observed.x, distance, join);
    SetDlgItemText(kJoin, surveyOrientationJoinText(join, surveyCalcState().dmsSeparator).c_str());
    SetDlgItemText(kDistance, surveyOrientationDistanceText(distance).c_str());
    f.correction.SetValue(surveyOrientationShown(surveyOrientationCorrection(join, reading)));
    m_calculated = true;
}

void CDPolarOrientDlg::OnOK() {
    if (IsDlgButtonChecked(kNone) == BST_CHECKED) {
        m_correction = 0;
    } else {
        if (!m_calculated)
            return;
        Fields& f = *m_fields;
        const double shown = f.correction.GetValue();
        if (surveyFieldsCorrected({&f.correction}))
            return;
        m_correction = coreDmsRad(shown);
    }
    CSurveyDialog::OnOK();
}
