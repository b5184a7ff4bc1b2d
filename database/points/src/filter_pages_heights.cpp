/*
 * Edits the height part of the filter: a mode and two limits, low and high, shown through four
 * edit boxes. Showing the page fills all four boxes from the two limits, and leaving it reads back
 * only the boxes of the checked option. A click on a radio button just changes which boxes are
 * enabled; the filter stays as it was until the page is left.
 */
#include <algorithm>

#include "filter_pages.h"

namespace {

constexpr int kAll = 9104;
constexpr int kAbove = 9105;
constexpr int kBelow = 9106;
constexpr int kBetween = 9107;
constexpr int kAboveEdit = 9097;
constexpr int kBelowEdit = 9098;
constexpr int kFromEdit = 9099;
constexpr int kToEdit = 9100;
constexpr double kLimit = 9999999.999;

const DlgTemplate kHeightsPage{10202,
                               "Heights",
                               {
                                   {kAll, DlgKind::RadioButton, "All", "mode"},
                                   {kAbove, DlgKind::RadioButton, "Above", "mode"},
                                   {kAboveEdit, DlgKind::Edit},
                                   {kBelow, DlgKind::RadioButton, "Below", "mode"},
                                   {kBelowEdit, DlgKind::Edit},
                                   {kBetween, DlgKind::RadioButton, "Between", "mode"},
                                   {kFromEdit, DlgKind::Edit},
                                   {-1, DlgKind::Static, "and"},
                                   {kToEdit, DlgKind::Edit},
                               }};

// The edits in the order of m_edits, and the radio whose option each belongs to.
constexpr int kEditIds[4] = {kAboveEdit, kBelowEdit, kFromEdit, kToEdit};
// Between stands twice because it owns two boxes, so choosing it enables edits 2 and 3 together.
constexpr int kEditOption[4] = {kAbove, kBelow, kBetween, kBetween};

// Brings a stored limit into the range the edits are set up for: 10000000000 is shown as
// 9999999.999.
double InRange(double value) {
    return std::clamp(value, -kLimit, kLimit);
}

}  // namespace

CFilterHeightsPage::CFilterHeightsPage(NAMEFILT* filter) : CFilterPage(kHeightsPage, filter, "#Heights") {}

BOOL CFilterHeightsPage::OnInitDialog() {
    for (int i = 0; i < 4; ++i) {
        m_edits[i].SubclassDlgItem(static_cast<UINT>(kEditIds[i]), this);
        m_edits[i].SetParameters(-kLimit, kLimit, "%.3lf");
    }
    return CFilterPage::OnInitDialog();
}

BOOL CFilterHeightsPage::OnSetActive() {
    const double low = InRange(m_filter->low);
    const double high = InRange(m_filter->high);
    m_edits[0].SetValue(low);
    m_edits[1].SetValue(high);
    m_edits[2].SetValue(low);
    m_edits[3].SetValue(high);
    // Modes 1, 2 and 4 have a radio button of their own; any other value, 3 for instance, shows as
    // All.
    const int option = m_filter->heightMode == 1   ? kAbove
                       : m_filter->heightMode == 2 ? kBelow
                       : m_filter->heightMode == 4 ? kBetween
                                                   : kAll;
    // The radio ids must stay consecutive from kAll to kBetween, as this call and
    // GetCheckedRadioButton work on the whole range. The check has to come before EnableEdits,
    // which reads it back.
    CheckRadioButton(kAll, kBetween, option);
    EnableEdits();
    return CFilterPage::OnSetActive();
}

void CFilterHeightsPage::EnableEdits() {
    const int option = GetCheckedRadioButton(kAll, kBetween);
    for (int i = 0; i < 4; ++i) {
        m_edits[i].EnableWindow(kEditOption[i] == option);
    }
}

BOOL CFilterHeightsPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (id >= kAll && id <= kBetween && HIWORD(wParam) == BN_CLICKED) {
        EnableEdits();
        return TRUE;
    }
    return CFilterPage::OnCommand(wParam, lParam);
}

BOOL CFilterHeightsPage::OnKillActive() {
    switch (GetCheckedRadioButton(kAll, kBetween)) {
        case kAbove:
            m_filter->heightMode = 1;
            // Only low is written; high keeps its earlier value and fills its boxes again when the
            // page is next shown. Below does the same the other way round.
            m_filter->low = m_edits[0].GetValue();
            break;
        case kBelow:
            m_filter->heightMode = 2;
            m_filter->high = m_edits[1].GetValue();
            break;
        case kBetween: {
            const double from = m_edits[2].GetValue();
            const double to = m_edits[3].GetValue();
            m_filter->heightMode = 4;
            // The two boxes may be filled in either order: from 120 to 80 is stored as low 80 and
            // high 120.
            m_filter->low = std::min(from, to);
            m_filter->high = std::max(from, to);
            break;
        }
        default:
            // All clears the mode but not the limits, so they reappear in the disabled boxes.
            m_filter->heightMode = 0;
            break;
    }
    return CFilterPage::OnKillActive();
}

const char* CFilterHeightsPage::ToolTip(int id, bool) const {
    switch (id) {
        case kAll:
            return "All points will pass the filter";
        case kAboveEdit:
        case kAbove:
            return "Sets a lower elevation limit to the points that will pass";
        case kBelowEdit:
        case kBelow:
            return "Sets an upper elevation limit to the points that will pass";
        case kFromEdit:
        case kToEdit:
        case kBetween:
            return "Sets an upper and lowerelevation limit to the points that will pass";
        default:
            return nullptr;
    }
}
