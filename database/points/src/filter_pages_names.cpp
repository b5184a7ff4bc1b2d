/*
 * Shows the filter's ten name patterns in ten combo boxes and writes them back when the page is
 * left. Combo index, control id and pattern slot run in step, so the ids must stay consecutive
 * across both groups.
 */
#include <cstring>
#include <string>

#include "filter_pages.h"

namespace {

constexpr int kFirstInclude = 9001;
constexpr int kFirstExclude = 9006;

const DlgTemplate kNamesPage{10200,
                             "Names",
                             {
                                 {-1, DlgKind::GroupBox, "Names to pass", "pass"},
                                 {9001, DlgKind::ComboDropDown, nullptr, "pass"},
                                 {9002, DlgKind::ComboDropDown, nullptr, "pass"},
                                 {9003, DlgKind::ComboDropDown, nullptr, "pass"},
                                 {9004, DlgKind::ComboDropDown, nullptr, "pass"},
                                 {9005, DlgKind::ComboDropDown, nullptr, "pass"},
                                 {-1, DlgKind::GroupBox, "Names to avoid", "avoid"},
                                 {9006, DlgKind::ComboDropDown, nullptr, "avoid"},
                                 {9007, DlgKind::ComboDropDown, nullptr, "avoid"},
                                 {9008, DlgKind::ComboDropDown, nullptr, "avoid"},
                                 {9009, DlgKind::ComboDropDown, nullptr, "avoid"},
                                 {9010, DlgKind::ComboDropDown, nullptr, "avoid"},
                             }};

// The pattern of combo i: the five include patterns, then the five exclude ones.
char* PatternOf(NAMEFILT& filter, int i) {
    // Combo 7, control 9008, edits exclude[2]. The index is not checked, so callers keep it within
    // 0 to 9.
    return i < 5 ? filter.include[i] : filter.exclude[i - 5];
}

}  // namespace

CFilterNamesPage::CFilterNamesPage(NAMEFILT* filter) : CFilterPage(kNamesPage, filter, "#Names") {}

BOOL CFilterNamesPage::OnInitDialog() {
    for (int i = 0; i < 10; ++i) {
        m_combos[i].SubclassDlgItem(static_cast<UINT>(kFirstInclude + i), this);
    }
    return CFilterPage::OnInitDialog();
}

BOOL CFilterNamesPage::OnSetActive() {
    for (int i = 0; i < 10; ++i) {
        const char* pattern = PatternOf(*m_filter, i);
        // The length is bounded because a pattern may fill all 17 bytes with no terminator; a
        // plain string conversion would then read on into whatever follows it.
        m_combos[i].SetWindowText(std::string(pattern, strnlen(pattern, 17)));
    }
    return CFilterPage::OnSetActive();
}

BOOL CFilterNamesPage::OnKillActive() {
    for (int i = 0; i < 10; ++i) {
        char* pattern = PatternOf(*m_filter, i);
        // Clearing the whole slot first keeps the tail of a longer old pattern from lying behind
        // the new terminator. The terminator takes one of the 17 bytes, so a typed name is cut to
        // 16 characters.
        std::memset(pattern, 0, 17);
        m_combos[i].GetWindowText(pattern, 17);
    }
    return CFilterPage::OnKillActive();
}

const char* CFilterNamesPage::ToolTip(int id, bool) const {
    if (id >= kFirstInclude && id < kFirstExclude) {
        return "Point names that will pass the filter and proceed with processing";
    }
    // The exclude ids are 9006 to 9010; anything outside the two ranges has no tip.
    if (id >= kFirstExclude && id < kFirstExclude + 5) {
        return "Point names that will fail the filter and be ignored from further processing";
    }
    return nullptr;
}
