#include "survey/adjustments/traverse_height_dlg.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/number_edit.h"
#include "database/points/database_utilities.h"
#include "database/points/names_edit.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "survey/entry/survey_settings_calculations.h"

namespace {

using H = CTraverseHeightDlg;

const DlgTemplate kTemplate{
    H::kResourceId,
    "Traverse Heighting",
    {
        {-1, DlgKind::Static, "Starting station", nullptr, 7, 9, 60, 8},
        {H::kStart, DlgKind::Edit, "", nullptr, 70, 7, 80, 12},
        {-1, DlgKind::GroupBox, "Traverse points", nullptr, 7, 25, 206, 130},
        {-1, DlgKind::Static, "Traverse point", nullptr, 14, 39, 56, 8},
        {H::kPoint, DlgKind::Edit, "", nullptr, 14, 49, 80, 12},
        {-1, DlgKind::Static, "Height diff.", nullptr, 100, 39, 50, 8},
        {H::kDifference, DlgKind::Edit, "", nullptr, 100, 49, 50, 12},
        {H::kAdd, DlgKind::DefPushButton, "Add", nullptr, 156, 48, 50, 14},
        {H::kList, DlgKind::ListBox, "", nullptr, 14, 67, 136, 82},
        {H::kDelete, DlgKind::PushButton, "&Delete", nullptr, 156, 67, 50, 14, WS_DISABLED},
        {IDOK, DlgKind::PushButton, "&OK", nullptr, 163, 6, 50, 14, WS_DISABLED},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 163, 161, 50, 14},
    },
    220,
    182,
};

constexpr std::array<DbfToolTip, 6> kTips{{
    {H::kStart, "Name of the starting terminal"},
    {H::kPoint, "Name of the next traverse point"},
    {H::kDifference, "Height difference between this point and the previous point in traverse order"},
    {H::kAdd, "Add the current entries to the list"},
    {H::kList, "List of height differences"},
    {H::kDelete, "Remove the highlighted item from the list"},
}};

constexpr double kDifferenceLimit = 10000.0;
// A list line is the name in 16 columns, a blank and the difference in 9.
constexpr std::size_t kNameColumns = 16;
constexpr std::size_t kDifferenceColumns = 9;

TraverseHeightEntry EntryOfLine(const std::string& line) {
    TraverseHeightEntry entry;
    dbfNameCopy(entry.name, line.substr(0, kNameColumns).c_str());
    if (line.size() > kNameColumns)
        entry.difference = std::atof(line.substr(kNameColumns + 1, kDifferenceColumns).c_str());
    return entry;
}

}  // namespace

struct CTraverseHeightDlg::Fields {
    CNamesEdit start;
    CNamesEdit point;
    CFloatEdit difference;
};

CTraverseHeightDlg::CTraverseHeightDlg(CWnd* parent, int capacity)
    : CSurveyDialog(kTemplate, parent, "Traverse_Heighting_Dialog.htm", kTips),
      m_capacity(std::max(capacity, 0)),
      m_fields(std::make_unique<Fields>()) {}

CTraverseHeightDlg::~CTraverseHeightDlg() = default;

BOOL CTraverseHeightDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    const HeightingCommandSettings& last = heightingCommandSettings();
    Fields& f = *m_fields;
    f.start.SubclassDlgItem(kStart, this);
    f.start.SetAllowSuffixes(true);
    f.start.SetName(last.baseStation.c_str());
    f.point.SubclassDlgItem(kPoint, this);
    f.point.SetAllowSuffixes(true);
    f.point.SetName(last.targetStation.c_str());
    f.difference.SubclassDlgItem(kDifference, this);
    f.difference.SetParameters(-kDifferenceLimit, kDifferenceLimit, "%.3lf");
    f.difference.SetValue(last.lastValue);
    return TRUE;
}

BOOL CTraverseHeightDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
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

void CTraverseHeightDlg::OnAdd() {
    Fields& f = *m_fields;
    const double difference = f.difference.GetValue();
    if (surveyFieldsCorrected({&f.difference}))
        return;
    char name[sizeof TraverseHeightEntry::name] = {};
    f.point.GetName(name);
    HeightingCommandSettings& last = heightingCommandSettings();
    last.targetStation = name;
    last.lastValue = difference;
    char line[64];
    std::snprintf(line, sizeof line, "%-16s %9.3lf", name, difference);
    List().AddString(line);
    EnableListButtons();
    ReturnToPoint();
}

void CTraverseHeightDlg::OnDelete() {
    CListBox& list = List();
    const int selected = list.GetCurSel();
    if (selected >= 0)
        list.DeleteString(static_cast<UINT>(selected));
    EnableListButtons();
    ReturnToPoint();
}

CListBox& CTraverseHeightDlg::List() const {
    return *static_cast<CListBox*>(GetDlgItem(kList));
}

void CTraverseHeightDlg::EnableListButtons() {
    const BOOL any = List().GetCount() > 0 ? TRUE : FALSE;
    GetDlgItem(kDelete)->EnableWindow(any);
    GetDlgItem(IDOK)->EnableWindow(any);
}

void CTraverseHeightDlg::ReturnToPoint() {
    GotoDlgCtrl(&m_fields->point);
    m_fields->point.SetSel(0, -1);
}

void CTraverseHeightDlg::OnOK() {
    Fields& f = *m_fields;
    f.difference.GetValue();
    if (surveyFieldsCorrected({&f.difference}) || m_capacity < 1)
        return;
    const CListBox& list = List();
    const int count = std::min(list.GetCount(), m_capacity - 1);
    m_entries.assign(1, TraverseHeightEntry{});
    char start[sizeof TraverseHeightEntry::name] = {};
    f.start.GetName(start);
    dbfNameCopy(m_entries[0].name, start);
    for (int i = 0; i < count; ++i) {
        std::string line;
        list.GetText(i, line);
        m_entries.push_back(EntryOfLine(line));
    }
    CSurveyDialog::OnOK();
}
