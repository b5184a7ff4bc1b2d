#include "survey/calculations/calc_fixing_dlg.h"

#include "core/number_edit.h"
#include "database/points/names_edit.h"
#include "database/points/surface_combo.h"
#include "survey/calculations/calc_dialog.h"

namespace {

// Either side of the line, metres.
constexpr double kOffsetLimit = 100000.0;

void ObservationField(CFloatEdit& edit, CDialog& dialog, const CalcFixingObservation& observation) {
    const double value = surveyCalcState().*observation.value;
    switch (observation.kind) {
        case CalcObservedKind::kDirection:
            surveyCalcAngleField(edit, dialog, observation.id, value);
            break;
        case CalcObservedKind::kDistance:
            surveyCalcDistanceField(edit, dialog, observation.id, value);
            break;
        case CalcObservedKind::kOffset:
            edit.SubclassDlgItem(observation.id, &dialog);
            edit.SetParameters(-kOffsetLimit, kOffsetLimit, "%.3lf");
            edit.SetValue(value);
            break;
    }
}

double ObservationValue(CFloatEdit& edit, CalcObservedKind kind) {
    return kind == CalcObservedKind::kDirection ? surveyCalcAngleValue(edit) : edit.GetValue();
}

}  // namespace

struct CCalcFixingDlg::Fields {
    explicit Fields(const CalcFixingLayout& layout)
        : stations(layout.stations.size()), observations(layout.observations.size()) {}

    std::vector<CNamesEdit> stations;
    std::vector<CFloatEdit> observations;
    CNamesEdit target;
    CSurfaceCombo surface;
};

CCalcFixingDlg::CCalcFixingDlg(const DlgTemplate& table, CWnd* parent, const char* page,
                               std::span<const DbfToolTip> tips, const CalcFixingLayout& layout)
    : CSurveyDialog(table, parent, page, tips),
      m_layout(layout),
      m_fields(std::make_unique<Fields>(layout)) {}

CCalcFixingDlg::~CCalcFixingDlg() = default;

BOOL CCalcFixingDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    Fields& f = *m_fields;
    const SurveyCalcState& state = surveyCalcState();
    for (std::size_t i = 0; i < m_layout.stations.size(); ++i)
        surveyCalcStationField(f.stations[i], *this, m_layout.stations[i].id,
                               state.*m_layout.stations[i].name);
    for (std::size_t i = 0; i < m_layout.observations.size(); ++i)
        ObservationField(f.observations[i], *this, m_layout.observations[i]);
    surveyCalcTargetField(f.target, *this, m_layout.target, state.targetPoint);
    surveyCalcSurfaceField(f.surface, *this, m_layout.surface);
    return TRUE;
}

std::vector<CalcStation> CCalcFixingDlg::TakeFixing() {
    Fields& f = *m_fields;
    std::vector<double> observed;
    for (std::size_t i = 0; i < m_layout.observations.size(); ++i)
        observed.push_back(ObservationValue(f.observations[i], m_layout.observations[i].kind));
    // Every field's correction taken, so that none is left for the next Process.
    bool corrected = false;
    for (CFloatEdit& edit : f.observations)
        corrected = edit.TakeCorrection() || corrected;
    if (corrected || !surveyCalcTakeSurface(*this, f.surface))
        return {};
    SurveyCalcState& state = surveyCalcState();
    for (std::size_t i = 0; i < m_layout.stations.size(); ++i)
        state.*m_layout.stations[i].name = surveyCalcName(f.stations[i]);
    state.targetPoint = surveyCalcName(f.target);
    for (std::size_t i = 0; i < observed.size(); ++i)
        state.*m_layout.observations[i].value = observed[i];
    std::vector<CalcStation> stations;
    stations.reserve(m_layout.stations.size());
    for (const CalcFixingStation& station : m_layout.stations)
        stations.push_back({state.*station.name, station.notFound});
    if (!surveyCalcLookupStations(stations))
        return {};
    return stations;
}

void CCalcFixingDlg::FocusFirstStation() {
    surveyCalcFocus(*this, m_fields->stations.front());
}
