/*
 * Limits the filter to one side of a named fence and previews that fence while the page is shown.
 * The selected fence is read into the one polygon dbfFilterFence returns, which is shared with the
 * code that uses the filter, so its contents must agree with fenceOn when the page is left.
 * Drawing works as a toggle, and m_drawn records whether the outline is currently visible.
 */
#include <cstdio>
#include <string>

#include "database/points/database_utilities.h"
#include "filter_pages.h"
#include "platform/ui/controls.h"
#include "point_filter_fence.h"

namespace {

constexpr int kInside = 9095;
constexpr int kOutside = 9096;
constexpr int kFences = 9098;
constexpr int kFence = 9108;
constexpr int kFenceNameLength = 80;

const DlgTemplate kPositionPage{10203,
                                "Position",
                                {
                                    {kFence, DlgKind::CheckBox, "Fence"},
                                    {kFences, DlgKind::ComboDropList, nullptr},
                                    {kInside, DlgKind::RadioButton, "Inside", "side"},
                                    {kOutside, DlgKind::RadioButton, "Outside", "side"},
                                }};

constexpr char kNoFences[] = "Enabled only when project contains defined Fences";

CComboBox* FencesOf(const CWnd& page) {
    return static_cast<CComboBox*>(page.GetDlgItem(kFences));
}

std::string SelectedFence(const CWnd& page) {
    const CComboBox* fences = FencesOf(page);
    std::string name;
    if (fences->GetCurSel() != CB_ERR) {
        fences->GetLBText(fences->GetCurSel(), name);
    }
    // Without a selection the name is empty; a longer one is cut to 80 characters.
    return name.substr(0, kFenceNameLength);
}

}  // namespace

CFilterPositionPage::CFilterPositionPage(NAMEFILT* filter)
    : CFilterPage(kPositionPage, filter, "#Position") {}

BOOL CFilterPositionPage::OnInitDialog() {
    // With no fence in the project the whole page is disabled, the check box included.
    const bool anyFence = dbfFenceCombo(FencesOf(*this)) > 0;
    for (int id : {kFence, kFences, kInside, kOutside}) {
        GetDlgItem(id)->EnableWindow(anyFence);
    }
    return CFilterPage::OnInitDialog();
}

// The Fence check box is left out, since it is the control that switches these three.
void CFilterPositionPage::EnableChoice(bool enable) {
    for (int id : {kFences, kInside, kOutside}) {
        GetDlgItem(id)->EnableWindow(enable);
    }
}

void CFilterPositionPage::EraseFence() {
    // Drawing a fence that is not visible would make it appear, hence the flag. Callers erase
    // before the polygon is refilled, because the old outline is needed to take itself off the
    // screen.
    if (m_drawn) {
        dbfDisplayFence(dbfFilterFence());  // drawn again, it goes
        m_drawn = false;
    }
}

int CFilterPositionPage::ShowFence(const char* name) {
    const int nodes = dbfGrabFence(name, dbfFilterFence());
    // Two nodes or fewer enclose no area; the polygon is still filled, but nothing is drawn and
    // m_drawn stays false.
    if (nodes > 2) {
        dbfDisplayFence(dbfFilterFence());
        m_drawn = true;
    }
    return nodes;
}

BOOL CFilterPositionPage::OnSetActive() {
    EraseFence();
    bool fence = false;
    if (m_filter->fenceOn) {
        CComboBox* fences = FencesOf(*this);
        const int found = fences->FindStringExact(-1, m_filter->fenceName);
        // A stored fence that is no longer in the list leaves the box unchecked, and leaving the
        // page then turns fenceOn off.
        if (found != CB_ERR) {
            fences->SetCurSel(found);
            fence = true;
            ShowFence(m_filter->fenceName);
            CheckRadioButton(kInside, kOutside, m_filter->fenceOutside ? kOutside : kInside);
        }
    }
    CheckDlgButton(kFence, fence ? BST_CHECKED : BST_UNCHECKED);
    EnableChoice(fence);
    return CFilterPage::OnSetActive();
}

void CFilterPositionPage::OnSelectionChange() {
    EraseFence();
    const std::string name = SelectedFence(*this);
    // With nothing selected the stored fence name is kept, not overwritten with an empty one.
    if (FencesOf(*this)->GetCurSel() != CB_ERR) {
        std::snprintf(m_filter->fenceName, sizeof m_filter->fenceName, "%s", name.c_str());
        ShowFence(name.c_str());
    }
}

BOOL CFilterPositionPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kFence && code == BN_CLICKED) {
        const bool checked = IsDlgButtonChecked(kFence) != 0;
        EnableChoice(checked);
        // Unchecking only removes the preview; the filter's fenceOn changes when the page is left.
        // The second erase inside OnSelectionChange finds m_drawn false and does nothing.
        EraseFence();
        if (checked) {
            OnSelectionChange();
        }
        return TRUE;
    }
    if (id == kFences && code == CBN_SELCHANGE) {
        OnSelectionChange();
        return TRUE;
    }
    return CFilterPage::OnCommand(wParam, lParam);
}

BOOL CFilterPositionPage::OnKillActive() {
    // Has to come first: below, the polygon may be reloaded or emptied, and the visible outline
    // could then no longer be erased.
    EraseFence();
    if (!IsDlgButtonChecked(kFence)) {
        m_filter->fenceOn = 0;
    } else if (FencesOf(*this)->GetCurSel() == CB_ERR) {
        m_filter->fenceOn = 0;
        m_filter->fenceName[0] = '\0';
    } else {
        const std::string name = SelectedFence(*this);
        std::snprintf(m_filter->fenceName, sizeof m_filter->fenceName, "%s", name.c_str());
        // The fence is read again without being drawn, so the polygon is left ready for use. One
        // with 2 nodes or fewer switches the restriction off.
        m_filter->fenceOn = dbfGrabFence(name.c_str(), dbfFilterFence()) > 2 ? 1 : 0;
        // Inside is the default: it also applies when neither radio button is checked, as after
        // ticking Fence on a page that opened without one.
        m_filter->fenceOutside = IsDlgButtonChecked(kOutside) ? 1 : 0;
    }
    if (!m_filter->fenceOn) {
        dbfFilterFence().RemoveAll();
    }
    return CFilterPage::OnKillActive();
}

void CFilterPositionPage::OnCancel() {
    // The preview would otherwise remain after the sheet is cancelled.
    EraseFence();
    CFilterPage::OnCancel();
}

const char* CFilterPositionPage::ToolTip(int id, bool enabled) const {
    if (!enabled && (id == kFence || id == kFences || id == kInside || id == kOutside)) {
        return kNoFences;
    }
    switch (id) {
        case kFence:
            return "Restrict the filtering to a predefined Fence area";
        case kFences:
            return "Fence area to which to restrict the filtering";
        case kInside:
            return "Only points inside the fence will pass";
        case kOutside:
            return "Only points outside the fence will pass";
        default:
            return nullptr;
    }
}
