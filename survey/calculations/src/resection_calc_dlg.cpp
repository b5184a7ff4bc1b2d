#include "survey/calculations/resection_calc_dlg.h"

#include <array>

#include "core/messages.h"
#include "core/number_edit.h"
#include "database/points/names_edit.h"
#include "database/points/surface_combo.h"
#include "platform/ui/ui_defs.h"
#include "survey/calculations/calc_dialog.h"
#include "survey/calculations/calc_points.h"
#include "survey/calculations/calc_stations.h"
#include "survey/calculations/fixing_listings.h"
#include "survey/calculations/resection_cassini.h"
#include "survey/entry/survey_settings_calculations.h"

namespace {

using D = CResectionCalcDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Resection Calculation",
    {
        {-1, DlgKind::Static, "First station", nullptr, 10, 11, 60, 8},
        {D::kFirst, DlgKind::Edit, "", nullptr, 76, 9, 76, 12},
        {-1, DlgKind::Static, "Observed direction", nullptr, 164, 11, 66, 8},
        {D::kFirstDirection, DlgKind::Edit, "", nullptr, 232, 9, 60, 12},
        {-1, DlgKind::Static, "Second station", nullptr, 10, 29, 60, 8},
        {D::kSecond, DlgKind::Edit, "", nullptr, 76, 27, 76, 12},
        {-1, DlgKind::Static, "Observed direction", nullptr, 164, 29, 66, 8},
        {D::kSecondDirection, DlgKind::Edit, "", nullptr, 232, 27, 60, 12},
        {-1, DlgKind::Static, "Third station", nullptr, 10, 47, 60, 8},
        {D::kThird, DlgKind::Edit, "", nullptr, 76, 45, 76, 12},
        {-1, DlgKind::Static, "Observed direction", nullptr, 164, 47, 66, 8},
        {D::kThirdDirection, DlgKind::Edit, "", nullptr, 232, 45, 60, 12},
        {-1, DlgKind::Static, "Target point", nullptr, 10, 69, 60, 8},
        {D::kTarget, DlgKind::Edit, "", nullptr, 76, 67, 76, 12},
        {-1, DlgKind::Static, "Destination surface", nullptr, 10, 87, 64, 8},
        {D::kSurface, DlgKind::ComboDropList, "", nullptr, 76, 85, 120, 120},
        surveyCalcProcessButton(94, 110),
        surveyCalcCloseButton(156, 110),
    },
    300,
    132,
};

constexpr const char* kStationTip = "Name of the relevant observed point";
constexpr const char* kDirectionTip = "Direction from the station to the observed point";

constexpr std::array<DbfToolTip, 8> kTips{{
    {D::kFirst, kStationTip},
    {D::kSecond, kStationTip},
    {D::kThird, kStationTip},
    {D::kFirstDirection, kDirectionTip},
    {D::kSecondDirection, kDirectionTip},
    {D::kThirdDirection, kDirectionTip},
    {D::kTarget, "Name of the point to be created (the station)"},
    {D::kSurface, "Surface on which the new point should be created"},
}};

}  // namespace

struct CResectionCalcDlg::Fields {
    std::array<CNamesEdit, 3> stations;
    std::array<CFloatEdit, 3> directions;
    CNamesEdit target;
    CSurfaceCombo surface;
};

CResectionCalcDlg::CResectionCalcDlg(CWnd* parent)
    : CSurveyDialog(kTemplate, parent, kResectionCalcHelp, kTips), m_fields(std::make_unique<Fields>()) {}

CResectionCalcDlg::~CResectionCalcDlg() = default;

BOOL CResectionCalcDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    Fields& f = *m_fields;
    const SurveyCalcState& state = surveyCalcState();
    surveyCalcStationField(f.stations[0], *this, kFirst, state.firstStation);
    surveyCalcAngleField(f.directions[0], *this, kFirstDirection, state.angle1);
    surveyCalcStationField(f.stations[1], *this, kSecond, state.secondStation);
    surveyCalcAngleField(f.directions[1], *this, kSecondDirection, state.angle2);
    surveyCalcStationField(f.stations[2], *this, kThird, state.thirdStation);
    surveyCalcAngleField(f.directions[2], *this, kThirdDirection, state.angle3);
    surveyCalcTargetField(f.target, *this, kTarget, state.targetPoint);
    surveyCalcSurfaceField(f.surface, *this, kSurface);
    return TRUE;
}

void CResectionCalcDlg::OnOK() {
    Fields& f = *m_fields;
    std::array<double, 3> observed{};
    for (std::size_t i = 0; i < observed.size(); ++i)
        observed[i] = surveyCalcAngleValue(f.directions[i]);
    if (surveyFieldsCorrected({&f.directions[0], &f.directions[1], &f.directions[2]}))
        return;
    if (!surveyCalcTakeSurface(*this, f.surface))
        return;
    SurveyCalcState& state = surveyCalcState();
    state.firstStation = surveyCalcName(f.stations[0]);
    state.secondStation = surveyCalcName(f.stations[1]);
    state.thirdStation = surveyCalcName(f.stations[2]);
    state.targetPoint = surveyCalcName(f.target);
    state.angle1 = observed[0];
    state.angle2 = observed[1];
    state.angle3 = observed[2];
    CalcStation stations[] = {{state.firstStation, "First base point not found"},
                              {state.secondStation, "Second base point not found"},
                              {state.thirdStation, "Third base point not found"}};
    if (!surveyCalcLookupStations(stations))
        return;
    const std::array<SURVCOORD, 3> points{stations[0].point, stations[1].point, stations[2].point};
    const auto fix = surveyResectCassini({points[0].x, points[0].y}, observed[0], {points[1].x, points[1].y},
                                         observed[1], {points[2].x, points[2].y}, observed[2]);
    if (!fix) {
        ErrorMessage("Point lies on the danger circle", m_hWnd);
    } else {
        SURVCOORD rec = surveyCalcNewPoint(state.targetPoint, fix->point.y, fix->point.x, 0);
        if (surveyCalcAddPoint(rec) != 0)
            surveyListResection(points, observed, rec, fix->correction);
    }
    surveyCalcFocus(*this, f.stations[0]);
}
