#include "survey/calculations/arc_line_calc_dlg.h"

#include <array>

#include "core/messages.h"
#include "core/number_edit.h"
#include "database/points/names_edit.h"
#include "database/points/surface_combo.h"
#include "platform/ui/ui_defs.h"
#include "survey/calculations/arc_line_cuts.h"
#include "survey/calculations/calc_adoption.h"
#include "survey/calculations/calc_dialog.h"
#include "survey/calculations/calc_points.h"
#include "survey/calculations/calc_solutions_listing.h"
#include "survey/calculations/calc_stations.h"
#include "survey/entry/survey_settings_calculations.h"

namespace {

using D = CArcLineCalcDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Arc-Line Intersection",
    {
        {-1, DlgKind::Static, "Station name", nullptr, 10, 11, 60, 8},
        {D::kStation, DlgKind::Edit, "", nullptr, 76, 9, 76, 12},
        {-1, DlgKind::Static, "Observed direction", nullptr, 164, 11, 66, 8},
        {D::kDirection, DlgKind::Edit, "", nullptr, 232, 9, 60, 12},
        {-1, DlgKind::Static, "Arc centre name", nullptr, 10, 29, 60, 8},
        {D::kCentre, DlgKind::Edit, "", nullptr, 76, 27, 76, 12},
        {-1, DlgKind::Static, "Arc radius", nullptr, 164, 29, 66, 8},
        {D::kRadius, DlgKind::Edit, "", nullptr, 232, 27, 60, 12},
        {-1, DlgKind::Static, "Target point name", nullptr, 10, 51, 64, 8},
        {D::kTarget, DlgKind::Edit, "", nullptr, 76, 49, 76, 12},
        {-1, DlgKind::Static, "Destination surface", nullptr, 10, 69, 64, 8},
        {D::kSurface, DlgKind::ComboDropList, "", nullptr, 76, 67, 120, 120},
        surveyCalcProcessButton(94, 92),
        surveyCalcCloseButton(156, 92),
    },
    300,
    114,
};

constexpr std::array<DbfToolTip, 6> kTips{{
    {D::kStation, "Name of the point from which the direction was observed"},
    {D::kDirection, "Oriented direction from the base point to the target point"},
    {D::kCentre, "Name of the point from which the distance was measured"},
    {D::kRadius, "Horizontal distance measured from the arc centre to the target point"},
    {D::kTarget, "Name of the point to be created"},
    {D::kSurface, "Surface on which the new point should be created"},
}};

}  // namespace

struct CArcLineCalcDlg::Fields {
    CNamesEdit station;
    CFloatEdit direction;
    CNamesEdit centre;
    CFloatEdit radius;
    CNamesEdit target;
    CSurfaceCombo surface;
};

CArcLineCalcDlg::CArcLineCalcDlg(CWnd* parent)
    : CSurveyDialog(kTemplate, parent, kArcLineCalcHelp, kTips), m_fields(std::make_unique<Fields>()) {}

CArcLineCalcDlg::~CArcLineCalcDlg() = default;

BOOL CArcLineCalcDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    Fields& f = *m_fields;
    const SurveyCalcState& state = surveyCalcState();
    surveyCalcStationField(f.station, *this, kStation, state.firstStation);
    surveyCalcAngleField(f.direction, *this, kDirection, state.angle1);
    surveyCalcStationField(f.centre, *this, kCentre, state.secondStation);
    surveyCalcDistanceField(f.radius, *this, kRadius, state.distance1);
    surveyCalcTargetField(f.target, *this, kTarget, state.targetPoint);
    surveyCalcSurfaceField(f.surface, *this, kSurface);
    return TRUE;
}

void CArcLineCalcDlg::OnOK() {
    Fields& f = *m_fields;
    const double direction = surveyCalcAngleValue(f.direction);
    const double radius = f.radius.GetValue();
    if (surveyFieldsCorrected({&f.direction, &f.radius}))
        return;
    if (!surveyCalcTakeSurface(*this, f.surface))
        return;
    SurveyCalcState& state = surveyCalcState();
    state.firstStation = surveyCalcName(f.station);
    state.secondStation = surveyCalcName(f.centre);
    state.targetPoint = surveyCalcName(f.target);
    state.angle1 = direction;
    state.distance1 = radius;
    CalcStation stations[] = {{state.firstStation, "Base point not found"},
                              {state.secondStation, "Arc point not found"}};
    if (!surveyCalcLookupStations(stations))
        return;
    const SURVCOORD& station = stations[0].point;
    const SURVCOORD& centre = stations[1].point;
    const ArcLineCuts cuts =
        surveyArcLineCuts({station.x, station.y}, direction, {centre.x, centre.y}, radius);
    if (!cuts.intersect) {
        ErrorMessage("Elements will not intersect", m_hWnd);
    } else {
        const std::array<CalcPlanPoint, 2> solutions{cuts.first, cuts.second};
        surveyCalcListSolutions("Arc-Line Intersection", {station, centre}, solutions);
        if (const int adopted = surveyCalcAdopt(solutions); adopted != 0) {
            const CalcPlanPoint& point = solutions[adopted - 1];
            SURVCOORD rec = surveyCalcNewPoint(state.targetPoint, point.y, point.x, 0);
            if (surveyCalcAddPoint(rec) != 0)
                surveyCalcListAdopted(rec);
        }
    }
    surveyCalcFocus(*this, f.station);
}
