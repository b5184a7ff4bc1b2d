/*
 * Shows the details of a tacheometric set-up for confirmation and takes back the edited values,
 * the point suffix, the target surface and the corrections to apply. The constructor copies what
 * the caller supplies, OnInitDialog spreads it over the controls, and OnOK gathers it again.
 * Angles are held in radians but edited in the form coreRadDms gives, so they are converted once
 * each way. The members change only when OnOK has passed all its checks, so after a cancel they
 * still hold the values passed in.
 */
#include "survey/adjustments/tache_setup_dlg.h"

#include <array>
#include <string>

#include "core/number_edit.h"
#include "core/survey_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/names_edit.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "survey/adjustments/tache_reduction.h"

namespace {

using S = CTacheSetupDlg;

// Static texts with id -1 are never addressed again. The three coordinate labels have ids of their
// own because OnInitDialog replaces their text with the axis names in use.
const DlgTemplate kTemplate{
    S::kResourceId,
    "Station setup details",
    {
        {-1, DlgKind::Static, "Station name", nullptr, 7, 9, 80, 8},
        {S::kStation, DlgKind::Edit, "", nullptr, 90, 7, 80, 12},
        {S::kYLabel, DlgKind::Static, "Y Coordinate", nullptr, 7, 25, 80, 8},
        {S::kY, DlgKind::Edit, "", nullptr, 90, 23, 80, 12},
        {S::kXLabel, DlgKind::Static, "X Coordinate", nullptr, 7, 41, 80, 8},
        {S::kX, DlgKind::Edit, "", nullptr, 90, 39, 80, 12},
        {S::kZLabel, DlgKind::Static, "Z Coordinate", nullptr, 7, 57, 80, 8},
        {S::kZ, DlgKind::Edit, "", nullptr, 90, 55, 80, 12},
        {-1, DlgKind::Static, "Instrument height", nullptr, 7, 73, 80, 8},
        {S::kInstrumentHeight, DlgKind::Edit, "", nullptr, 90, 71, 80, 12},
        {-1, DlgKind::Static, "Orientation correction", nullptr, 7, 89, 80, 8},
        {S::kOrientation, DlgKind::Edit, "", nullptr, 90, 87, 80, 12},
        {-1, DlgKind::Static, "Index correction", nullptr, 7, 105, 80, 8},
        {S::kIndex, DlgKind::Edit, "", nullptr, 90, 103, 80, 12},
        {-1, DlgKind::Static, "Suffix to add to reduced points", nullptr, 7, 121, 110, 8},
        {S::kSuffix, DlgKind::Edit, "", nullptr, 150, 119, 20, 12},
        {-1, DlgKind::Static, "Store to surface", nullptr, 7, 137, 80, 8},
        {S::kSurface, DlgKind::ComboDropList, "", nullptr, 90, 135, 80, 120},
        {-1, DlgKind::GroupBox, "Apply Corrections", nullptr, 180, 3, 110, 100},
        {S::kTemperatureCheck, DlgKind::CheckBox, "Temperature", nullptr, 187, 17, 96, 10},
        {S::kTemperature, DlgKind::Edit, "", nullptr, 199, 29, 84, 12},
        {S::kScaleCheck, DlgKind::CheckBox, "Scale", nullptr, 187, 47, 96, 10},
        {S::kYConstant, DlgKind::Edit, "", nullptr, 199, 59, 84, 12},
        {S::kSeaLevelCheck, DlgKind::CheckBox, "Sea level", nullptr, 187, 79, 96, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 180, 115, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 240, 115, 50, 14},
    },
    297,
    156,
};

// The array size is written out, so adding a tip means raising it; a size larger than the list
// would leave blank entries at the end.
constexpr std::array<DbfToolTip, 14> kTips{{
    {S::kSurface, "Surface on which the reduced points should be created"},
    {S::kY, "Coordinates of the setup station"},
    {S::kX, "Coordinates of the setup station"},
    {S::kZ, "Coordinates of the setup station"},
    {S::kOrientation, "Orientation correction"},
    {S::kStation, "Name of the setup station"},
    {S::kTemperature, "Ambient temperature at the time of observation"},
    {S::kIndex, "Index error correction"},
    {S::kInstrumentHeight, "Height of instrument"},
    {S::kSuffix, "Optional character that will be added to the names of reduced points"},
    {S::kTemperatureCheck, "Apply temperature correction"},
    {S::kScaleCheck, "Apply scale corrections"},
    {S::kYConstant,
     "Y constant required to bring the Y ordinates of the setup station and reduced points to the full Y "
     "coordinate value in order to apply scale corrections"},
    {S::kSeaLevelCheck, "Apply height above sea level corrections"},
}};

// Applies to the orientation and index as they appear in their edits, after coreRadDms, not to
// radians.
constexpr double kDegreesLimit = 360.0;
constexpr double kInstrumentLimit = 10000.0;
constexpr double kTemperatureLimit = 10000.0;
constexpr double kYConstantLimit = 10000000.0;

}  // namespace

// The edit wrappers, kept out of the class declaration behind a unique_ptr. They have no window
// until OnInitDialog subclasses the controls, so nothing may be read from them before that.
struct CTacheSetupDlg::Fields {
    CNamesEdit station;
    CFloatEdit y;
    CFloatEdit x;
    CFloatEdit z;
    CFloatEdit orientation;
    CFloatEdit index;
    CFloatEdit instrumentHeight;
    CFloatEdit temperature;
    CFloatEdit yConstant;
    CSurfaceCombo surface;
};

// The set-up, suffix and surface are copied, so editing never reaches the caller's own objects.
// The controls are not filled until OnInitDialog runs.
CTacheSetupDlg::CTacheSetupDlg(CWnd* parent, const TacheSetup& setup, char suffix, std::uint16_t surface)
    : CSurveyDialog(kTemplate, parent, "Station_Setup_Details_Dialog.htm", kTips),
      m_setup(setup),
      m_suffix(suffix),
      m_surface(surface),
      m_fields(std::make_unique<Fields>()) {}

// Defined here, where Fields is a complete type, because the unique_ptr that owns it must be able
// to delete it.
CTacheSetupDlg::~CTacheSetupDlg() = default;

// Each edit is attached to its control first, then given its range and format, and only then its
// value. A field added here also has to be read in OnOK and included in the list of fields checked
// there.
BOOL CTacheSetupDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    SetDlgItemText(kYLabel, dbfAxisName(0));
    SetDlgItemText(kXLabel, dbfAxisName(1));
    SetDlgItemText(kZLabel, dbfAxisName(2));
    Fields& f = *m_fields;
    f.station.SubclassDlgItem(kStation, this);
    f.station.SetName(m_setup.station);
    surveyCoordinateField(f.y, *this, kY, SurveyAxis::kY, m_setup.y);
    surveyCoordinateField(f.x, *this, kX, SurveyAxis::kX, m_setup.x);
    surveyCoordinateField(f.z, *this, kZ, SurveyAxis::kHeight, m_setup.z);
    f.orientation.SubclassDlgItem(kOrientation, this);
    f.orientation.SetParameters(-kDegreesLimit, kDegreesLimit, "%.4lf");
    // Shown through coreRadDms and turned back by coreDmsRad in OnOK; the two calls must stay a
    // pair, or each pass through the dialog would change the angle.
    f.orientation.SetValue(coreRadDms(m_setup.orientation, 1));
    f.index.SubclassDlgItem(kIndex, this);
    f.index.SetParameters(-kDegreesLimit, kDegreesLimit, "%.4lf");
    f.index.SetValue(coreRadDms(m_setup.index, 1));
    f.instrumentHeight.SubclassDlgItem(kInstrumentHeight, this);
    f.instrumentHeight.SetParameters(0.0, kInstrumentLimit, "%.3lf");
    f.instrumentHeight.SetValue(m_setup.instrumentHeight);
    f.temperature.SubclassDlgItem(kTemperature, this);
    f.temperature.SetParameters(-kTemperatureLimit, kTemperatureLimit, "%.3lf");
    f.temperature.SetValue(m_setup.temperature);
    f.yConstant.SubclassDlgItem(kYConstant, this);
    f.yConstant.SetParameters(-kYConstantLimit, kYConstantLimit, "%.3lf");
    f.yConstant.SetValue(m_setup.yConstant);
    auto* suffix = static_cast<CEdit*>(GetDlgItem(kSuffix));
    // The suffix is held as a single char, so the edit accepts no more than that.
    suffix->LimitText(1);
    SetDlgItemText(kSuffix, m_suffix == '\0' ? "" : std::string(1, m_suffix).c_str());
    f.surface.SubclassDlgItem(kSurface, this);
    f.surface.SetSurface(m_surface);
    // The boxes start clear whatever m_setup.corrections holds, so corrections have to be ticked
    // afresh each time the dialog opens. The call that follows then disables the temperature and Y
    // constant edits to match.
    for (const int id : {kTemperatureCheck, kScaleCheck, kSeaLevelCheck})
        CheckDlgButton(id, BST_UNCHECKED);
    EnableCorrectionFields();
    return TRUE;
}

// Catches clicks on the two check boxes that have an edit of their own; sea level has none and
// goes the ordinary way. The base class handles the click first, then the edits are brought into
// line with the new ticks.
BOOL CTacheSetupDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if ((id == kTemperatureCheck || id == kScaleCheck) && HIWORD(wParam) == BN_CLICKED) {
        CSurveyDialog::OnCommand(wParam, lParam);
        EnableCorrectionFields();
        return TRUE;
    }
    return CSurveyDialog::OnCommand(wParam, lParam);
}

// Disabling an edit leaves its value in place, and OnOK reads it all the same; the correction
// flags decide whether that value has any effect.
void CTacheSetupDlg::EnableCorrectionFields() {
    m_fields->temperature.EnableWindow(IsDlgButtonChecked(kTemperatureCheck) == BST_CHECKED ? TRUE : FALSE);
    m_fields->yConstant.EnableWindow(IsDlgButtonChecked(kScaleCheck) == BST_CHECKED ? TRUE : FALSE);
}

// Works on local copies and stores them at the very end. An invalid surface or a corrected field
// returns early, which leaves the dialog open and the members as they were.
void CTacheSetupDlg::OnOK() {
    Fields& f = *m_fields;
    const std::uint16_t surface = f.surface.GetSurface();
    if (!dbfValidSurface(surface)) {
        GotoDlgCtrl(&f.surface);
        return;
    }
    // A fresh TacheSetup rather than a copy of m_setup: the flags below are only ever added, so
    // bits carried over from earlier would survive an unticked box.
    TacheSetup taken;
    taken.y = f.y.GetValue();
    taken.x = f.x.GetValue();
    taken.z = f.z.GetValue();
    const double orientation = f.orientation.GetValue();
    const double index = f.index.GetValue();
    taken.instrumentHeight = f.instrumentHeight.GetValue();
    taken.temperature = f.temperature.GetValue();
    taken.yConstant = f.yConstant.GetValue();
    // Comes after all eight numbers have been read, so one press of OK deals with every field.
    // When it reports a correction, the figures just read are dropped and the next OK reads the
    // fields again.
    if (surveyFieldsCorrected(
            {&f.y, &f.x, &f.z, &f.orientation, &f.index, &f.instrumentHeight, &f.temperature, &f.yConstant}))
        return;
    // From here on the angles are in radians, as surveyTacheSetupStation expects when it compares
    // the index with half a turn.
    taken.orientation = coreDmsRad(orientation);
    taken.index = coreDmsRad(index);
    f.station.GetName(taken.station);
    if (IsDlgButtonChecked(kSeaLevelCheck) == BST_CHECKED)
        taken.corrections |= kTacheSeaLevel;
    if (IsDlgButtonChecked(kScaleCheck) == BST_CHECKED)
        taken.corrections |= kTacheScale;
    if (IsDlgButtonChecked(kTemperatureCheck) == BST_CHECKED)
        taken.corrections |= kTacheTemperature;
    std::string suffix;
    GetDlgItemText(kSuffix, suffix);
    // As in the suffix setting, where the comma ends the (empty) first field.
    m_suffix = suffix.empty() || suffix[0] == ',' ? '\0' : suffix[0];
    // Past the last early return, so set-up, suffix and surface change together. The base OnOK
    // comes last because the controls must still exist while they are read.
    m_setup = taken;
    m_surface = surface;
    CSurveyDialog::OnOK();
}
