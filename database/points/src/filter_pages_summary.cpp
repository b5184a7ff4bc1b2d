/*
 * Shows one line of text for each part of the filter and offers a reset of them all. The table
 * kLines drives everything: which controls belong to a line, which mask bit enables it, which
 * function makes its text and which tips it has. The texts are made afresh at each activation,
 * because the other pages write to the shared filter as they are left.
 */
#include <iterator>

#include "filter_pages.h"
#include "filter_summary_texts.h"

namespace {

constexpr int kReset = 9103;

const DlgTemplate kSummaryPage{10199,
                               "Summary",
                               {
                                   {9109, DlgKind::Static, "Name filter"},
                                   {9099, DlgKind::Static, ""},
                                   {9110, DlgKind::Static, "Surface filter"},
                                   {9100, DlgKind::Static, ""},
                                   {9111, DlgKind::Static, "Height filter"},
                                   {9101, DlgKind::Static, ""},
                                   {9112, DlgKind::Static, "Position filter"},
                                   {9102, DlgKind::Static, ""},
                                   {kReset, DlgKind::PushButton, "Reset"},
                               }};

// One summary line: its label, its text, the page bit that offers it, its
// text's maker and its tips.
struct SummaryLine {
    int label;
    int text;
    unsigned bit;
    std::string (*summary)(const NAMEFILT&);
    const char* tip;
    const char* disabledTip;
};

// A row's position is also its index in m_texts, so a fifth row would need a fifth string there.
const SummaryLine kLines[4] = {
    {9109, 9099, 1, FilterNamesSummary, "Summary of point names that will pass",
     "Disabled because name filtering is inappropriate here"},
    {9110, 9100, 2, FilterSurfacesSummary, "Summary of surfaces that will pass",
     "Disabled because surface filtering is inappropriate here"},
    {9111, 9101, 4, FilterHeightsSummary, "Summary of point heights that will pass",
     "Disabled because height filtering is inappropriate here"},
    {9112, 9102, 8, FilterPositionSummary, "Summary of point positions that will pass",
     "Disabled because fence filtering is inappropriate here"},
};

}  // namespace

CFilterSummaryPage::CFilterSummaryPage(NAMEFILT* filter, unsigned pageMask)
    : CFilterPage(kSummaryPage, filter, ""), m_pageMask(pageMask) {}

BOOL CFilterSummaryPage::OnInitDialog() {
    CFilterPage::OnInitDialog();
    for (const SummaryLine& line : kLines) {
        // A mask of 13 has bits 1, 4 and 8 set, so only the surface line, bit 2, is disabled.
        const BOOL offered = (m_pageMask & line.bit) != 0;
        GetDlgItem(line.label)->EnableWindow(offered);
        GetDlgItem(line.text)->EnableWindow(offered);
    }
    return TRUE;
}

BOOL CFilterSummaryPage::OnSetActive() {
    ShowTexts();
    return CFilterPage::OnSetActive();
}

void CFilterSummaryPage::ShowTexts() {
    for (std::size_t i = 0; i < std::size(kLines); ++i) {
        // Disabled lines get their text as well; the mask affects only how they look and which tip
        // they show.
        m_texts[i] = kLines[i].summary(*m_filter);
        SetDlgItemText(kLines[i].text, m_texts[i].c_str());
    }
}

BOOL CFilterSummaryPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kReset && HIWORD(wParam) == BN_CLICKED) {
        // The whole filter is passed, whatever m_pageMask offers. This acts on the sheet's copy,
        // so Cancel still discards it, and the other pages pick up the new values in their
        // OnSetActive.
        dbfResetFilter(*m_filter);
        ShowTexts();
        return TRUE;
    }
    return CFilterPage::OnCommand(wParam, lParam);
}

const char* CFilterSummaryPage::ToolTip(int id, bool enabled) const {
    if (id == kReset) {
        return "Reset to the default filter where all points will pass";
    }
    for (const SummaryLine& line : kLines) {
        // Only the text controls are matched; the labels beside them have no tip.
        if (line.text == id) {
            return enabled ? line.tip : line.disabledTip;
        }
    }
    return nullptr;
}
