/*
 * Carries the work common to dialogs that fix a point from stations and observations. A layout
 * names the control and the state member of each entry, and the template, the filling of the
 * fields and their reading all walk that one layout. On Process, TakeFixing moves the entries into
 * the state and looks the stations up; a derived class then computes in Fix. The dialog is left
 * open afterwards.
 */
#include "survey/calculations/calc_fixing_dlg.h"

#include "core/number_edit.h"
#include "database/points/names_edit.h"
#include "database/points/surface_combo.h"
#include "survey/calculations/calc_dialog.h"

namespace {

// Either side of the line, metres.
constexpr double kOffsetLimit = 100000.0;

// The kind decides limits and format; a direction is held in radians and shown as D.MMSS.
void ObservationField(CFloatEdit& edit, CDialog& dialog, const CalcFixingObservation& observation) {
    const double value = surveyCalcState().*observation.value;
    switch (observation.kind) {
        case CalcObservedKind::kDirection:
            surveyCalcAngleField(edit, dialog, observation.id, value);
            break;
        case CalcObservedKind::kDistance:
            surveyCalcDistanceField(edit, dialog, observation.id, value);
            break;
        // Signed, unlike a distance, because an offset may fall on either side.
        case CalcObservedKind::kOffset:
            edit.SubclassDlgItem(observation.id, &dialog);
            edit.SetParameters(-kOffsetLimit, kOffsetLimit, "%.3lf");
            edit.SetValue(value);
            break;
    }
}

// The counterpart of ObservationField: only a direction needs converting, to radians; distances
// and offsets are taken as typed.
double ObservationValue(CFloatEdit& edit, CalcObservedKind kind) {
    return kind == CalcObservedKind::kDirection ? surveyCalcAngleValue(edit) : edit.GetValue();
}

struct FieldColumn {
    int labelX, labelWidth;
    int editX, editWidth;
};

// Names on the left, observations on the right.
constexpr FieldColumn kColumns[] = {{10, 60, 76, 76}, {164, 66, 232, 60}};

}  // namespace

DlgTemplate surveyCalcFixingTemplate(int id, const char* caption,
                                     std::initializer_list<CalcFixingField> fields,
                                     const CalcFixingFoot& foot, const CalcFixingLayout& layout) {
    // The height follows the foot: with foot.y 49 the buttons stand at 92 and the dialog is 114
    // high.
    DlgTemplate table{id, caption, {}, 300, foot.y + 65};
    for (const CalcFixingField& field : fields) {
        // field.column indexes kColumns directly and so must be 0 or 1.
        const FieldColumn& column = kColumns[field.column];
        // Labels sit 2 units below the top of their edit so that the texts line up.
        table.controls.push_back(
            {-1, DlgKind::Static, field.label, nullptr, column.labelX, field.y + 2, column.labelWidth, 8});
        table.controls.push_back(
            {field.id, DlgKind::Edit, "", nullptr, column.editX, field.y, column.editWidth, 12});
    }
    const int y = foot.y;
    table.controls.insert(table.controls.end(),
                          {
                              {-1, DlgKind::Static, foot.label, nullptr, 10, y + 2, foot.labelWidth, 8},
                              {layout.target, DlgKind::Edit, "", nullptr, 76, y, 76, 12},
                              {-1, DlgKind::Static, "Destination surface", nullptr, 10, y + 20, 64, 8},
                              {layout.surface, DlgKind::ComboDropList, "", nullptr, 76, y + 18, 120, 120},
                              surveyCalcProcessButton(94, y + 43),
                              surveyCalcCloseButton(156, y + 43),
                          });
    return table;
}

// Element i of each vector belongs to entry i of the layout. Both are sized here once and not
// resized, so the controls attached to the elements stay where they are.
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

// Defined here because unique_ptr needs the complete Fields to delete it.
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

// Returns the stations in layout order, or an empty vector when a field was corrected, the surface
// is not valid or a station was not found.
std::vector<CalcStation> CCalcFixingDlg::TakeFixing() {
    Fields& f = *m_fields;
    std::vector<double> observed;
    for (std::size_t i = 0; i < m_layout.observations.size(); ++i)
        observed.push_back(ObservationValue(f.observations[i], m_layout.observations[i].kind));
    // Every field's correction taken, so that none is left for the next Process.
    bool corrected = false;
    // TakeCorrection stands on the left of the || so that it is called even when an earlier field
    // was already corrected.
    for (CFloatEdit& edit : f.observations)
        corrected = edit.TakeCorrection() || corrected;
    // Stopping here leaves the names and observations in the state untouched.
    if (corrected || !surveyCalcTakeSurface(*this, f.surface))
        return {};
    // Stored before the lookup, so that the entries are kept even when a station is not found.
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

// Does not call the base OnOK, and so does not close the dialog itself. An empty result ends this
// Process without moving the focus; past that test front() has an element.
void CCalcFixingDlg::OnOK() {
    const std::vector<CalcStation> stations = TakeFixing();
    if (stations.empty())
        return;
    // The state already holds this Process's entries, with directions in radians.
    Fix(stations, surveyCalcState());
    surveyCalcFocus(*this, m_fields->stations.front());
}
