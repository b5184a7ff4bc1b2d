#include "survey/adjustments/mean_height_dlg.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/messages.h"
#include "core/number_edit.h"
#include "database/points/database_utilities.h"
#include "database/points/names_edit.h"
#include "database/points/survey_coord.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "survey/adjustments/heighting_fields.h"
#include "survey/adjustments/heighting_points.h"
#include "survey/entry/survey_settings_calculations.h"
#include "survey/entry/survey_tolerance.h"
#include "survey/fieldbooks/field_book.h"

namespace {

using M = CMeanHeightDlg;

const DlgTemplate kTemplate{
    M::kResourceId,
    "Mean Heighting",
    {
        {-1, DlgKind::Static, "Base station", nullptr, 7, 9, 60, 8},
        {M::kBase, DlgKind::Edit, "", nullptr, 70, 7, 80, 12},
        {-1, DlgKind::GroupBox, "Known stations", nullptr, 7, 25, 206, 130},
        {-1, DlgKind::Static, "Known station", nullptr, 14, 39, 56, 8},
        {M::kKnown, DlgKind::Edit, "", nullptr, 14, 49, 80, 12},
        {-1, DlgKind::Static, "Height diff.", nullptr, 100, 39, 50, 8},
        {M::kDifference, DlgKind::Edit, "", nullptr, 100, 49, 50, 12},
        {M::kAdd, DlgKind::DefPushButton, "Add", nullptr, 156, 48, 50, 14},
        {M::kList, DlgKind::ListBox, "", nullptr, 14, 67, 136, 82},
        {M::kDelete, DlgKind::PushButton, "&Delete", nullptr, 156, 67, 50, 14, WS_DISABLED},
        {IDOK, DlgKind::PushButton, "&OK", nullptr, 163, 6, 50, 14, WS_DISABLED},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 163, 161, 50, 14},
    },
    220,
    182,
};

constexpr std::array<DbfToolTip, 6> kTips{{
    {M::kKnown, "Name of the station for which the height difference to the base station is known"},
    {M::kDifference, "Measured height difference between the stations"},
    {M::kAdd, "Add the current entries to the list"},
    {M::kBase, "Name of the point for which the height must be calculated"},
    {M::kDelete, "Remove the highlighted item from the list"},
    {M::kList, "List of known height differences"},
}};

constexpr double kDifferenceLimit = 10000.0;
// A list line is the name in 16 columns, a blank and the difference.
constexpr std::size_t kNameColumns = 16;
constexpr std::size_t kDifferenceColumns = 10;

}  // namespace

struct CMeanHeightDlg::Fields {
    CNamesEdit base;
    CNamesEdit known;
    CFloatEdit difference;
};

CMeanHeightDlg::CMeanHeightDlg(CWnd* parent, std::span<MeanHeightObservation> observations)
    : CSurveyDialog(kTemplate, parent, "Mean_Heighting_Dialog.htm", kTips),
      m_observations(observations),
      m_fields(std::make_unique<Fields>()) {}

CMeanHeightDlg::~CMeanHeightDlg() = default;

BOOL CMeanHeightDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    const HeightingCommandSettings& s = heightingCommandSettings();
    Fields& f = *m_fields;
    surveyHeightingNameField(f.base, *this, kBase, s.baseStation.c_str());
    surveyHeightingNameField(f.known, *this, kKnown, s.targetStation.c_str());
    surveyHeightingMetresField(f.difference, *this, kDifference, -kDifferenceLimit, kDifferenceLimit,
                               s.lastValue);
    return TRUE;
}

BOOL CMeanHeightDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kAdd) {
        OnAdd();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kDelete) {
        OnDelete();
        return TRUE;
    }
    return CSurveyDialog::OnCommand(wParam, lParam);
}

void CMeanHeightDlg::OnAdd() {
    Fields& f = *m_fields;
    const double difference = f.difference.GetValue();
    if (surveyFieldsCorrected({&f.difference}))
        return;
    char name[17];
    surveyHeightingName(f.known, name);
    SURVCOORD known{};
    if (surveyHeightingLookUp(name, known) == 0) {
        ErrorMessage("Target point not found", surveyFieldBookOwner());
    } else {
        HeightingCommandSettings& s = heightingCommandSettings();
        s.targetStation = known.name;
        s.lastValue = difference;
        char line[64];
        std::snprintf(line, sizeof line, "%-16s %9.3lf", known.name, difference);
        List().AddString(line);
    }
    EnableListButtons();
    ReturnToKnown();
}

void CMeanHeightDlg::OnDelete() {
    CListBox& list = List();
    const int selected = list.GetCurSel();
    if (selected >= 0)
        list.DeleteString(static_cast<UINT>(selected));
    EnableListButtons();
    ReturnToKnown();
}

CListBox& CMeanHeightDlg::List() const {
    return *static_cast<CListBox*>(GetDlgItem(kList));
}

void CMeanHeightDlg::EnableListButtons() {
    const BOOL any = List().GetCount() > 0 ? TRUE : FALSE;
    GetDlgItem(kDelete)->EnableWindow(any);
    GetDlgItem(IDOK)->EnableWindow(any);
}

void CMeanHeightDlg::ReturnToKnown() {
    GotoDlgCtrl(&m_fields->known);
    m_fields->known.SetSel(0, -1);
}

void CMeanHeightDlg::OnOK() {
    char name[17];
    surveyHeightingName(m_fields->base, name);
    heightingCommandSettings().baseStation = name;
    SURVCOORD base{};
    const unsigned baseRef = surveyHeightingLookUp(name, base);
    if (baseRef == 0) {
        EndDialog(IDCANCEL);
        return;
    }
    const CListBox& list = List();
    const int lines = std::min<int>(list.GetCount(), static_cast<int>(m_observations.size()));
    int count = 0;
    for (int i = 0; i < lines; ++i) {
        std::string line;
        list.GetText(i, line);
        char known[17];
        dbfNameCopy(known, line.substr(0, kNameColumns).c_str());
        SURVCOORD rec{};
        const unsigned ref = surveyHeightingLookUp(known, rec);
        if (ref == 0)
            continue;
        MeanHeightObservation& o = m_observations[count++];
        o.ref = ref;
        o.difference = line.size() > kNameColumns
                           ? std::atof(line.substr(kNameColumns + 1, kDifferenceColumns).c_str())
                           : 0;
        o.distance = surveyPlanDistance(base.y, base.x, rec.y, rec.x);
    }
    if (count == 0)
        return;
    m_input = {baseRef, count};
    CSurveyDialog::OnOK();
}
