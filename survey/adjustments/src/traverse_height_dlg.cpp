/*
 * Collects the height differences of a traverse in a dialog whose layout and list handling come
 * from a shared base class. OnOK turns the list into m_entries, the starting station first and one
 * entry for each listed line after it.
 */
#include "survey/adjustments/traverse_height_dlg.h"

#include <algorithm>
#include <array>

#include "core/number_edit.h"
#include "database/points/database_utilities.h"
#include "platform/ui/ui_defs.h"
#include "survey/adjustments/heighting_fields.h"

namespace {

using H = CTraverseHeightDlg;

const DlgTemplate kTemplate = surveyHeightDifferenceTemplate(
    {H::kResourceId, "Traverse Heighting", "Starting station", "Traverse points", "Traverse point"});

constexpr std::array<DbfToolTip, 6> kTips{{
    {H::kStart, "Name of the starting terminal"},
    {H::kPoint, "Name of the next traverse point"},
    {H::kDifference, "Height difference between this point and the previous point in traverse order"},
    {H::kAdd, "Add the current entries to the list"},
    {H::kList, "List of height differences"},
    {H::kDelete, "Remove the highlighted item from the list"},
}};

}  // namespace

// A negative capacity is stored as 0, which OnOK then refuses.
CTraverseHeightDlg::CTraverseHeightDlg(CWnd* parent, int capacity)
    : CHeightDifferenceListDlg(kTemplate, parent, "Traverse_Heighting_Dialog.htm", kTips),
      m_capacity(std::max(capacity, 0)) {}

std::optional<std::string> CTraverseHeightDlg::ListedName(const char* typed) {
    return typed;
}

void CTraverseHeightDlg::OnOK() {
    DifferenceField().GetValue();
    // Both refusals return before m_entries is touched and before the base OnOK runs.
    if (surveyFieldsCorrected({&DifferenceField()}) || m_capacity < 1)
        return;
    m_entries.assign(1, TraverseHeightEntry{});
    char start[17];
    dbfNameCopy(m_entries[0].name, surveyHeightingName(FirstField(), start));
    // Entry 0 already holds the starting station with a default difference, so one place less is
    // asked for: a capacity of 10 passes 9.
    for (const HeightDifferenceLine& line : Lines(m_capacity - 1)) {
        TraverseHeightEntry& entry = m_entries.emplace_back();
        std::copy(std::begin(line.name), std::end(line.name), entry.name);
        entry.difference = line.difference;
    }
    CHeightDifferenceListDlg::OnOK();
}
