/*
 * Runs the double polar dialog, which fixes one target from two stations by direction, zenith
 * angle and slope distance. Process reads and accepts the fields, saves them in the shared state,
 * looks both stations up and has each oriented in a dialog of its own. Only then is the fix
 * computed, stored and listed. Every early return leaves the dialog open with no point added.
 */
#include "survey/calculations/double_polar_calc_dlg.h"

#include <array>

#include "core/messages.h"
#include "core/number_edit.h"
#include "database/points/names_edit.h"
#include "database/points/surface_combo.h"
#include "platform/ui/ui_defs.h"
#include "survey/calculations/calc_dialog.h"
#include "survey/calculations/calc_points.h"
#include "survey/calculations/double_polar.h"
#include "survey/calculations/double_polar_commands.h"
#include "survey/calculations/double_polar_listing.h"
#include "survey/entry/survey_settings_calculations.h"

namespace {

using D = CDoublePolarCalcDlg;

// One row of edits for each station under common column heads, so the two rows keep the same x
// positions and differ only in y.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Double Polar",
    {
        {-1, DlgKind::Static, "Horizontal Dirn.", nullptr, 100, 8, 60, 8},
        {-1, DlgKind::Static, "Vertical Angle", nullptr, 166, 8, 60, 8},
        {-1, DlgKind::Static, "Distance", nullptr, 232, 8, 60, 8},
        {-1, DlgKind::Static, "First station", nullptr, 10, 22, 80, 8},
        {D::kFirst, DlgKind::Edit, "", nullptr, 10, 32, 80, 12},
        {D::kFirstDirection, DlgKind::Edit, "", nullptr, 100, 32, 60, 12},
        {D::kFirstVertical, DlgKind::Edit, "", nullptr, 166, 32, 60, 12},
        {D::kFirstDistance, DlgKind::Edit, "", nullptr, 232, 32, 60, 12},
        {-1, DlgKind::Static, "Second station", nullptr, 10, 50, 80, 8},
        {D::kSecond, DlgKind::Edit, "", nullptr, 10, 60, 80, 12},
        {D::kSecondDirection, DlgKind::Edit, "", nullptr, 100, 60, 60, 12},
        {D::kSecondVertical, DlgKind::Edit, "", nullptr, 166, 60, 60, 12},
        {D::kSecondDistance, DlgKind::Edit, "", nullptr, 232, 60, 60, 12},
        {-1, DlgKind::Static, "Correction factor", nullptr, 10, 84, 80, 8},
        {D::kFactor, DlgKind::Edit, "", nullptr, 100, 82, 60, 12},
        {-1, DlgKind::Static, "(m/km)", nullptr, 166, 84, 40, 8},
        {-1, DlgKind::Static, "Target point", nullptr, 10, 102, 80, 8},
        {D::kTarget, DlgKind::Edit, "", nullptr, 100, 100, 80, 12},
        {-1, DlgKind::Static, "Destination surface", nullptr, 10, 120, 80, 8},
        {D::kSurface, DlgKind::ComboDropList, "", nullptr, 100, 118, 126, 120},
        surveyCalcProcessButton(90, 142),
        surveyCalcCloseButton(160, 142),
    },
    302,
    164,
};

constexpr std::array<DbfToolTip, 11> kTips{{
    {D::kFirst, "Name of the first point observed from"},
    {D::kFirstDirection, "Horizontal direction from the first station to the target point"},
    {D::kFirstVertical, "Vertical angle from the first station to the target point"},
    {D::kFirstDistance, "Slope distance from the first station to the target point"},
    {D::kSecond, "Name of the second point observed from"},
    {D::kSecondDirection, "Horizontal direction from the second station to the target point"},
    {D::kSecondVertical, "Vertical angle from the second station to the target point"},
    {D::kSecondDistance, "Slope distance from the second station to the target point"},
    {D::kFactor, "Distance correction in meters per kilometer"},
    {D::kTarget, kCalcTargetTip},
    {D::kSurface, kCalcSurfaceTip},
}};

// Zenith angles in D.MMSS; slope distances either way along the sight.
constexpr double kZenithLimit = 180.0;
constexpr double kSlopeLimit = 100000.0;
// Metres per kilometre: at -1000 the correction equals the distance and reduces it to 0.
constexpr double kFactorLimit = 1000.0;

// The station looked up, or false after its message over the main window.
bool FindStation(std::string& name, const char* missing, DoublePolarStation& station) {
    SURVCOORD rec{};
    // The name is passed on by reference and comes back as the name of the point found, so a point
    // chosen during the lookup also replaces the name in the state.
    if (surveyCalcLookup(name, rec) == 0) {
        ErrorMessage(missing);
        return false;
    }
    station.name = rec.name;
    // Only the plan position is taken from the record; the observations are filled in by OnOK and
    // the correction belongs to Orient.
    station.sight.y = rec.y;
    station.sight.x = rec.x;
    return true;
}

// The station's orientation dialog; false when it was cancelled.
bool Orient(DoublePolarStation& station) {
    // The position found by FindStation goes in, so the lookup must come first.
    // surveyDoublePolarLeg later adds sight.correction to the observed direction.
    return surveyDPolarOrientDialog(station.name.c_str(), station.sight.y, station.sight.x,
                                    station.sight.correction) != 0;
}

}  // namespace

// The controls of the dialog, with the four of a station grouped so that one loop can set up both
// rows.
struct CDoublePolarCalcDlg::Fields {
    struct Sight {
        CNamesEdit station;
        CFloatEdit direction;
        CFloatEdit vertical;
        CFloatEdit distance;
    };
    Sight first, second;
    CFloatEdit factor;
    CNamesEdit target;
    CSurfaceCombo surface;
};

CDoublePolarCalcDlg::CDoublePolarCalcDlg(CWnd* parent)
    : CSurveyDialog(kTemplate, parent, kDoublePolarCalcHelp, kTips), m_fields(std::make_unique<Fields>()) {}

// Placed after Fields is complete, as unique_ptr needs in order to delete it.
CDoublePolarCalcDlg::~CDoublePolarCalcDlg() = default;

BOOL CDoublePolarCalcDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    Fields& f = *m_fields;
    const SurveyCalcState& state = surveyCalcState();
    // Ties the controls of one station to their ids and to the state values they open with. The
    // references point into m_fields and the shared state, which both outlive the loop.
    struct Row {
        Fields::Sight& sight;
        int station, direction, vertical, distance;
        const std::string& name;
        double angle, slope;
    };
    for (const Row& row : {Row{f.first, kFirst, kFirstDirection, kFirstVertical, kFirstDistance,
                               state.firstStation, state.angle1, state.distance1},
                           Row{f.second, kSecond, kSecondDirection, kSecondVertical, kSecondDistance,
                               state.secondStation, state.angle2, state.distance2}}) {
        surveyCalcStationField(row.sight.station, *this, row.station, row.name);
        surveyCalcAngleField(row.sight.direction, *this, row.direction, row.angle);
        row.sight.vertical.SubclassDlgItem(row.vertical, this);
        row.sight.vertical.SetParameters(0.0, kZenithLimit, "%.4lf");
        // Opens at a level sight whatever was used last, whereas names, directions and distances
        // come back from the state.
        row.sight.vertical.SetValue(90.0);
        row.sight.distance.SubclassDlgItem(row.distance, this);
        row.sight.distance.SetParameters(-kSlopeLimit, kSlopeLimit, "%.3lf");
        row.sight.distance.SetValue(row.slope);
    }
    f.factor.SubclassDlgItem(kFactor, this);
    f.factor.SetParameters(-kFactorLimit, kFactorLimit, "%.5f");
    // No correction until one is typed; like the vertical angles, the factor is not taken from the
    // state.
    f.factor.SetValue(0.0);
    surveyCalcTargetField(f.target, *this, kTarget, state.targetPoint);
    surveyCalcSurfaceField(f.surface, *this, kSurface);
    return TRUE;
}

// Works in stages that must keep their order: read, check, save, look up, orient, compute. The
// base OnOK is not called, so Process does not itself close the dialog.
void CDoublePolarCalcDlg::OnOK() {
    Fields& f = *m_fields;
    // The values wait in locals until the checks have passed, so a stopped Process does not leave
    // the state half changed. Angles are in radians from here on.
    const double direction1 = surveyCalcAngleValue(f.first.direction);
    const double vertical1 = surveyCalcAngleValue(f.first.vertical);
    const double slope1 = f.first.distance.GetValue();
    const double direction2 = surveyCalcAngleValue(f.second.direction);
    const double vertical2 = surveyCalcAngleValue(f.second.vertical);
    const double slope2 = f.second.distance.GetValue();
    const double factor = f.factor.GetValue();
    // A corrected field ends this Process, so no point is computed from a value the user did not
    // type.
    if (surveyFieldsCorrected({&f.first.direction, &f.first.vertical, &f.first.distance, &f.second.direction,
                               &f.second.vertical, &f.second.distance, &f.factor}))
        return;
    // The surface is saved by this call itself, ahead of the other entries; surveyCalcNewPoint
    // reads it from the state.
    if (!surveyCalcTakeSurface(*this, f.surface))
        return;
    SurveyCalcState& state = surveyCalcState();
    // Saved before the lookups, so a station not found, or an orientation cancelled, still leaves
    // the entries to be proposed when the dialog next opens.
    state.firstStation = surveyCalcName(f.first.station);
    state.secondStation = surveyCalcName(f.second.station);
    state.targetPoint = surveyCalcName(f.target);
    state.angle1 = direction1;
    state.verticalAngle1 = vertical1;
    state.distance1 = slope1;
    state.angle2 = direction2;
    state.verticalAngle2 = vertical2;
    state.distance2 = slope2;
    state.correctionFactor = factor;

    DoublePolarStation first, second;
    // The || stops at the first failure, so a missing first station gives one message and the
    // second is not looked up.
    if (!FindStation(state.firstStation, "First base point not found", first) ||
        !FindStation(state.secondStation, "Second base point not found", second))
        return;
    // Completes the sights, which so far hold only their positions.
    first.sight.direction = state.angle1;
    first.sight.zenith = state.verticalAngle1;
    first.sight.slope = state.distance1;
    second.sight.direction = state.angle2;
    second.sight.zenith = state.verticalAngle2;
    second.sight.slope = state.distance2;
    // The orientations are asked for in station order. Cancelling either ends the Process, and
    // cancelling the first skips the second.
    if (!Orient(first) || !Orient(second))
        return;

    // A zenith angle of 60 with a slope distance of 200 and factor 0 gives an elevation of 30 and
    // a horizontal distance of 173.205. With direction and correction both 0, that sight puts the
    // target 173.205 m along +x from its station.
    const DoublePolarFix fix = surveyDoublePolarFix(first.sight, second.sight, state.correctionFactor);
    // The vertical angles serve only to reduce the distances; no height is computed, and the point
    // is stored with 0.
    SURVCOORD rec = surveyCalcNewPoint(state.targetPoint, fix.y, fix.x, 0);
    // Listed only once stored, under the name held in the record.
    if (surveyCalcAddPoint(rec) != 0)
        surveyListDoublePolar(first, second, state.correctionFactor, fix, rec.name);
    // Reached whether or not the point could be added, ready for the next pair of stations.
    surveyCalcFocus(*this, f.first.station);
}
