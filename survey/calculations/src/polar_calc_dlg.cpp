/*
 * Computes a point from a base station by direction and distance, adds it to the database and
 * lists it. The dialog takes either field measurements, with slope distance, vertical angle and
 * orientation, or plan ones with a horizontal distance, and enables its controls to suit. OnOK
 * checks the fields, looks up the base, reduces the observation, adds the point and only then
 * lists it, so a failure on the way adds and lists nothing. It then sets the names for the next
 * polar, with the shared calculation state carrying the entries between uses.
 */
#include "survey/calculations/polar_calc_dlg.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>

#include "core/messages.h"
#include "core/number_edit.h"
#include "database/points/database_utilities.h"
#include "database/points/names_edit.h"
#include "database/points/surface_combo.h"
#include "platform/ui/ui_defs.h"
#include "survey/calculations/calc_dialog.h"
#include "survey/calculations/calc_listing.h"
#include "survey/calculations/calc_points.h"
#include "survey/calculations/polar_reduction.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_calculations.h"

namespace {

using D = CPolarCalcDlg;

// Labels that are greyed or retitled with their fields have ids of their own; the labels that
// never change share -1.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Polar Calculation",
    surveyCalcTypeControls(
        {
            {-1, DlgKind::Static, "Base station", nullptr, 10, 11, 80, 8},
            {D::kBase, DlgKind::Edit, "", nullptr, 100, 9, 80, 12},
            {-1, DlgKind::GroupBox, "Measurements", nullptr, 7, 27, 180, 108},
            {D::kField, DlgKind::RadioButton, "Field", "measurements", 14, 39, 60, 10},
            {D::kPlan, DlgKind::RadioButton, "Plan", "measurements", 80, 39, 60, 10},
            {-1, DlgKind::Static, "Observed direction", nullptr, 14, 56, 80, 8},
            {D::kDirection, DlgKind::Edit, "", nullptr, 100, 54, 80, 12},
            {D::kDistanceLabel, DlgKind::Static, "Slope distance", nullptr, 14, 72, 80, 8},
            {D::kDistance, DlgKind::Edit, "", nullptr, 100, 70, 80, 12},
            {D::kVerticalLabel, DlgKind::Static, "Vertical angle", nullptr, 14, 88, 80, 8},
            {D::kVertical, DlgKind::Edit, "", nullptr, 100, 86, 80, 12},
            {D::kOrientationLabel, DlgKind::Static, "Orientation angle", nullptr, 14, 104, 80, 8},
            {D::kOrientation, DlgKind::Edit, "", nullptr, 100, 102, 80, 12},
            {-1, DlgKind::Static, "Target point", nullptr, 10, 144, 80, 8},
            {D::kTarget, DlgKind::Edit, "", nullptr, 100, 142, 80, 12},
            {-1, DlgKind::GroupBox, "Elevation", nullptr, 7, 160, 180, 62},
            {D::kIncludeHeight, DlgKind::CheckBox, "Include in calculation", nullptr, 14, 172, 160, 10},
            {D::kInstrumentLabel, DlgKind::Static, "Instrument height", nullptr, 14, 189, 80, 8},
            {D::kInstrument, DlgKind::Edit, "", nullptr, 100, 187, 80, 12},
            {D::kTargetHeightLabel, DlgKind::Static, "Target height", nullptr, 14, 205, 80, 8},
            {D::kTargetHeight, DlgKind::Edit, "", nullptr, 100, 203, 80, 12},
            {-1, DlgKind::Static, "Destination surface", nullptr, 10, 232, 80, 8},
            {D::kSurface, DlgKind::ComboDropList, "", nullptr, 100, 230, 80, 120},
        },
        {"Type", 7, 248, 180, 52, 58}, {surveyCalcProcessButton(36, 284), surveyCalcCloseButton(108, 284)}),
    194,
    305,
};

// These stand in for a disabled control's own tip, to say what would enable it.
constexpr const char* kFieldOnly = "Enabled only for 'Field' polars";
constexpr const char* kFieldAndElevation = "Enabled only for 'Field' polars and when 'Including elevation'";

// The zenith angle's field, in D.MMSS.
constexpr double kZenithLimit = 180.0;
// Instrument and target heights, metres.
constexpr double kHeightLimit = 100.0;

// The two plan coordinates follow the listing order; the height comes last in either order.
void ListPoint(const SURVCOORD& point) {
    double first = 0, second = 0;
    surveyCalcListOrder(point.y, point.x, first, second);
    surveyOutputLine("  %18s %-16s  %12.3lf  %12.3lf  %10.3lf", "", point.name, first, second, point.z);
}

}  // namespace

struct CPolarCalcDlg::Fields {
    CNamesEdit base;
    CNamesEdit target;
    CFloatEdit direction;
    CFloatEdit distance;
    CFloatEdit vertical;
    CFloatEdit orientation;
    CFloatEdit instrument;
    CFloatEdit targetHeight;
    CSurfaceCombo surface;
};

CPolarCalcDlg::CPolarCalcDlg(CWnd* parent)
    : CSurveyDialog(kTemplate, parent, kPolarCalcHelp, {}), m_fields(std::make_unique<Fields>()) {}

// Defaulted here, where Fields is a complete type, as the owning pointer needs that to delete it.
CPolarCalcDlg::~CPolarCalcDlg() = default;

BOOL CPolarCalcDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    Fields& f = *m_fields;
    const SurveyCalcState& state = surveyCalcState();
    surveyCalcStationField(f.base, *this, kBase, state.firstStation);
    surveyCalcTargetField(f.target, *this, kTarget, state.targetPoint);
    // The state's slots are numbered, not named: angle1 is the direction, angle2 the orientation,
    // distance1 the measured distance, distance2 the instrument height and distance3 the target
    // height. OnOK must store to the same slots.
    surveyCalcAngleField(f.direction, *this, kDirection, state.angle1);
    surveyCalcDistanceField(f.distance, *this, kDistance, state.distance1);
    surveyCalcAngleField(f.orientation, *this, kOrientation, state.angle2);
    f.vertical.SubclassDlgItem(kVertical, this);
    f.vertical.SetParameters(0.0, kZenithLimit, "%.4lf");
    // Opens on a level sight and not on the stored angle. The sine of 90 degrees is 1, so the
    // slope distance then counts in full.
    f.vertical.SetValue(90.0);
    for (auto [edit, id, value] : {std::tuple{&f.instrument, kInstrument, state.distance2},
                                   std::tuple{&f.targetHeight, kTargetHeight, state.distance3}}) {
        edit->SubclassDlgItem(id, this);
        // Heights may be negative, down to -100.
        edit->SetParameters(-kHeightLimit, kHeightLimit, "%.3lf");
        edit->SetValue(value);
    }
    surveyCalcSurfaceField(f.surface, *this, kSurface);
    CheckRadioButton(kField, kPlan, kPlan);
    CheckDlgButton(kIncludeHeight, BST_UNCHECKED);
    surveyCalcCheckStandard(*this);
    // Must follow the button settings above, because it reads them to decide what is enabled.
    ShowMeasurements();
    return TRUE;
}

void CPolarCalcDlg::ShowMeasurements() {
    const bool field = IsDlgButtonChecked(kField) == BST_CHECKED;
    // The height fields need both Field and the tick, so a tick made earlier does not keep them
    // enabled under Plan.
    const bool heights = field && IsDlgButtonChecked(kIncludeHeight) == BST_CHECKED;
    SetDlgItemText(kDistanceLabel, field ? "Slope distance" : "Horizontal distance");
    for (int id : {kVertical, kVerticalLabel, kOrientation, kOrientationLabel, kIncludeHeight})
        GetDlgItem(id)->EnableWindow(field ? TRUE : FALSE);
    for (int id : {kInstrument, kInstrumentLabel, kTargetHeight, kTargetHeightLabel})
        GetDlgItem(id)->EnableWindow(heights ? TRUE : FALSE);
}

BOOL CPolarCalcDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    // BN_CLICKED is 0, a value other commands can carry as well, so the id test is what singles
    // out these three buttons.
    if (HIWORD(wParam) == BN_CLICKED && (id == kField || id == kPlan || id == kIncludeHeight)) {
        // The base class handles the click first; the controls are then set from the button states
        // that result, and its answer is passed on unchanged.
        const BOOL handled = CSurveyDialog::OnCommand(wParam, lParam);
        ShowMeasurements();
        return handled;
    }
    return CSurveyDialog::OnCommand(wParam, lParam);
}

const char* CPolarCalcDlg::ToolTip(int id) const {
    // An id without a control, such as the 0 that OnNotify passes when it finds none, counts as
    // disabled and falls through to the empty text at the end.
    const bool enabled = GetDlgItem(id) != nullptr && GetDlgItem(id)->IsWindowEnabled() != FALSE;
    switch (id) {
        case kBase:
            return "Name of the point from which the polar should be calculated";
        case kField:
            return "Cater for slope distance and vertical angle";
        case kPlan:
            return "Distances are on the horizontal";
        case kDirection:
            return "Direction from the base to the target";
        case kDistance:
            return IsDlgButtonChecked(kField) == BST_CHECKED
                       ? "Slope distance from the base to the target"
                       : "Horizontal distance from the base to the target";
        case kVertical:
            return enabled ? "Vertical angle that is to be applied to the slope distance" : kFieldOnly;
        case kOrientation:
            return enabled ? "Orientation angle that is to be applied to the observed direction" : kFieldOnly;
        case kIncludeHeight:
            return enabled ? "Calculate a height for the target point" : kFieldOnly;
        case kInstrument:
            return enabled ? "Height of instrument needed for trig. heighting" : kFieldAndElevation;
        case kTargetHeight:
            return enabled ? "Height of target needed for trig. heighting" : kFieldAndElevation;
        case kTarget:
            return kCalcTargetTip;
        case kSurface:
            return "Surface on which the new point will be created";
        default:
            break;
    }
    // The tips of the calculation type buttons come from a shared table; an id found nowhere gets
    // an empty text.
    for (const DbfToolTip& tip : kCalcTypeTips)
        if (tip.id == id)
            return tip.text;
    return "";
}

BOOL CPolarCalcDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (TOOLTIPTEXT* request = dbfToolTipRequest(lParam)) {
        const CWnd* control = dbfToolTipControl(*this, *request);
        // Only the pointer is stored, so ToolTip must return text that outlives this call, as its
        // constants do, and not a local buffer.
        request->lpszText = ToolTip(control != nullptr ? control->GetDlgCtrlID() : 0);
        return TRUE;
    }
    return CSurveyDialog::OnNotify(wParam, lParam, result);
}

// Processes one polar. CSurveyDialog::OnOK is not called, so the dialog stays open for the next,
// whether this one succeeds or not.
void CPolarCalcDlg::OnOK() {
    Fields& f = *m_fields;
    if (!surveyCalcTakeSurface(*this, f.surface))
        return;
    const double direction = surveyCalcAngleValue(f.direction);
    const double distance = f.distance.GetValue();
    // The field's D.MMSS becomes radians: 89.3015 is 89 degrees 30 minutes 15 seconds, or about
    // 1.5621.
    const double vertical = surveyCalcAngleValue(f.vertical);
    const double orientation = surveyCalcAngleValue(f.orientation);
    const double instrument = f.instrument.GetValue();
    const double targetHeight = f.targetHeight.GetValue();
    // All six fields are checked, the disabled ones too, and nothing is stored until they pass.
    if (surveyFieldsCorrected(
            {&f.direction, &f.distance, &f.vertical, &f.orientation, &f.instrument, &f.targetHeight}))
        return;
    const bool field = IsDlgButtonChecked(kField) == BST_CHECKED;
    SurveyCalcState& state = surveyCalcState();
    // Stored before the base is looked up, so the entries are kept even when the base is not found
    // or the point cannot be computed.
    state.firstStation = surveyCalcName(f.base);
    state.targetPoint = surveyCalcName(f.target);
    state.angle1 = direction;
    state.distance1 = distance;
    state.verticalAngle1 = vertical;
    // A plan polar has no orientation; storing 0 also means the field opens on 0 next time.
    state.angle2 = field ? orientation : 0.0;
    state.distance2 = instrument;
    state.distance3 = targetHeight;

    SURVCOORD base{};
    const unsigned baseRef = surveyCalcLookup(state.firstStation, base);
    if (baseRef == 0) {
        char text[64];
        std::snprintf(text, sizeof text, "Point %s not found", state.firstStation.c_str());
        ErrorMessage(text, m_hWnd);
        return;
    }
    // The values go by position, and the angles and lengths are all plain numbers, so a swapped
    // pair would still compile. For a distance of 100 at a vertical angle of 60 degrees, a field
    // polar gives 86.603 on the horizontal before the sea-level reduction, while a plan polar
    // takes the 100 as it is.
    const PolarObservation observation{field,           state.angle1,
                                       state.angle2,    state.verticalAngle1,
                                       state.distance1, IsDlgButtonChecked(kIncludeHeight) == BST_CHECKED,
                                       state.distance2, state.distance3};
    const PolarPoint point = surveyReducePolar(observation, base.y, base.x, base.z);
    // For a field sight straight up, the reduction divides a horizontal distance of 0 by a tangent
    // of 0. The NaN runs on into the coordinates and is stopped here, before it can reach the
    // database.
    if (!std::isfinite(point.y) || !std::isfinite(point.x) || !std::isfinite(point.z)) {
        ErrorMessage("Point cannot be computed from a vertical angle of 0 or 180", m_hWnd);
        return;
    }
    SURVCOORD rec = surveyCalcNewPoint(state.targetPoint, point.y, point.x, point.z);
    // If the point is not added, nothing is listed and the names stay put, so the same entry can
    // be tried again.
    if (surveyCalcAddPoint(rec) == 0)
        return;

    const CalcType type = surveyCalcCheckedType(*this);
    // A standard polar lists its base each time and a radial one leaves the head to m_radialBase,
    // while a chained one gets no head here.
    if (type == CalcType::kStandard) {
        surveyOutputNewLine();
        surveyOutputLine("  Polar");
        ListPoint(base);
    } else if (type == CalcType::kRadial) {
        m_radialBase.ListHead(baseRef, "Radial Polars", base.name);
    }
    // The direction and distance listed are the reduced ones, with orientation applied and the
    // distance on the horizontal, not the figures typed in.
    surveyOutputLine("  %-16s to %-16s    %s%14.3lf  %10s", base.name, rec.name,
                     surveyCalcAngle(point.direction).c_str(), point.horizontal, field ? "field" : "plan");
    ListPoint(rec);

    // The new point becomes the base of the next leg. This must come before SetName below, which
    // shows the base from the state.
    if (type == CalcType::kChained)
        state.firstStation = rec.name;
    // The name is advanced in a copy as wide as the record's own field, so rec keeps the name it
    // was listed under.
    char next[sizeof rec.name] = {};
    std::memcpy(next, rec.name, sizeof next);
    dbfIncrString(next);
    state.targetPoint = next;
    f.base.SetName(state.firstStation.c_str());
    f.target.SetName(state.targetPoint.c_str());
    // A standard polar starts again from the base field. The radial and chained types already have
    // their next base, so entry goes on at the direction.
    if (type == CalcType::kStandard)
        surveyCalcFocus(*this, f.base);
    else
        surveyCalcFocus(*this, f.direction);
}
