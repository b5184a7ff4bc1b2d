/*
 * Collects the extra stations that joins are listed to besides the walk. A name is looked up when
 * it is added, but the list box holds only its text, so OnOK looks each one up again to get its
 * point reference. The references go through a span into the caller's array and their number into
 * the shared calculation state, which tells the caller how much of the array is filled.
 */
#include "survey/calculations/placing_join_extra_dlg.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/messages.h"
#include "database/points/names_edit.h"
#include "platform/ui/controls.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/ui_defs.h"
#include "survey/calculations/calc_dialog.h"
#include "survey/calculations/calc_points.h"
#include "survey/entry/survey_settings_calculations.h"
#include "survey/entry/survey_state.h"

namespace {

using D = CPlacingJoinExtraDlg;

// Add, not &Done, is the default button, so Enter in the name field adds the station and does not
// close the dialog. &Remove starts disabled, as the list starts empty.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Additional Joins",
    {
        {-1, DlgKind::Static, "Station to add", nullptr, 7, 9, 50, 8},
        {D::kName, DlgKind::Edit, "", nullptr, 60, 7, 80, 12},
        {D::kAdd, DlgKind::DefPushButton, "Add", nullptr, 150, 6, 50, 14},
        {D::kStations, DlgKind::ListBox, "", nullptr, 7, 26, 133, 100},
        {D::kRemove, DlgKind::PushButton, "&Remove", nullptr, 150, 26, 50, 14, WS_DISABLED},
        {IDOK, DlgKind::PushButton, "&Done", nullptr, 150, 94, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 150, 112, 50, 14},
    },
    207,
    133,
};

constexpr std::array<DbfToolTip, 4> kTips{{
    {D::kName, "Name of a point to be included in the calculation"},
    {D::kAdd, "Add the current name to the station list"},
    {D::kStations, "List of points to which additional joins will be listed"},
    {D::kRemove, "Remove the highlighted item from the list"},
}};

// "&Done" stays open with an empty list: the joins then go to the walk alone.
constexpr tSurveyListControls kListControls{D::kStations, D::kRemove, false};

void ReportError(const std::string& text) {
    ErrorMessage(text.c_str(), surveyState().frame != nullptr ? surveyState().frame->m_hWnd : nullptr);
}

}  // namespace

struct CPlacingJoinExtraDlg::Controls {
    CNamesEdit name;
};

CPlacingJoinExtraDlg::CPlacingJoinExtraDlg(CWnd* parent, std::span<unsigned> references)
    : CSurveyListDialog(kTemplate, parent, kPlacingJoinExtraHelp, kTips, kListControls),
      m_references(references),
      m_controls(std::make_unique<Controls>()) {}

CPlacingJoinExtraDlg::~CPlacingJoinExtraDlg() = default;

BOOL CPlacingJoinExtraDlg::OnInitDialog() {
    CSurveyListDialog::OnInitDialog();
    surveyCalcStationField(m_controls->name, *this, kName, surveyCalcState().firstStation);
    return TRUE;
}

bool CPlacingJoinExtraDlg::OnAdd() {
    std::string name = surveyCalcName(m_controls->name);
    // An empty field is passed over without a message.
    if (name.empty())
        return true;
    SURVCOORD rec{};
    // Repeats are let be, and the list may outgrow what "&Done" takes.
    if (surveyCalcLookup(name, rec) != 0)
        List().AddString(name.c_str());
    else
        ReportError("Extra point not found");
    return true;
}

CEdit& CPlacingJoinExtraDlg::EntryField() {
    return m_controls->name;
}

void CPlacingJoinExtraDlg::OnOK() {
    // The number passed is the places in m_references; the copy at the end relies on no more lines
    // than that coming back.
    const std::vector<std::string> names = ListLines(static_cast<int>(m_references.size()));
    std::vector<unsigned> references;
    // Line numbers in rising order. With 1 and 3 dropped, 3 must be deleted first, since deleting
    // 1 would move 3 to place 2.
    std::vector<std::size_t> dropped;
    for (std::size_t line = 0; line < names.size(); ++line) {
        // The lookup works on a copy, so names keeps the lines as listed for the messages below.
        std::string name = names[line];
        SURVCOORD rec{};
        if (const unsigned ref = surveyCalcLookup(name, rec))
            references.push_back(ref);
        else
            dropped.push_back(line);
    }
    // From the last, so that each line dropped leaves the places of those before it.
    for (auto line = dropped.rbegin(); line != dropped.rend(); ++line)
        List().DeleteString(static_cast<UINT>(*line));
    for (const std::size_t line : dropped)
        ReportError("Extra point " + names[line] + " not found again\nIt is dropped from the list");
    // The references found close up over the dropped ones, and the places after them stay 0.
    std::fill(m_references.begin(), m_references.end(), 0u);
    std::copy(references.begin(), references.end(), m_references.begin());
    surveyCalcState().extraStations = static_cast<int>(references.size());
    CSurveyListDialog::OnOK();
}
