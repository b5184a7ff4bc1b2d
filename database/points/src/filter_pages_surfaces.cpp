/*
 * Chooses between one surface and all selected ones, both kept in the filter's single surface
 * field as a surface number and the kAllSurfaces flag. The flags are stripped before the number
 * reaches the combo, and the flag is put back when the page is left.
 */
#include "database/points/surfaces.h"
#include "filter_pages.h"

namespace {

constexpr int kSpecific = 9011;
constexpr int kAllSelected = 9012;
constexpr int kSurface = 9013;

const DlgTemplate kSurfacesPage{
    10201,
    "Surfaces",
    {
        {kSpecific, DlgKind::RadioButton, "Specific surface", "which"},
        {kAllSelected, DlgKind::RadioButton, "All selected surfaces", "which"},
        {kSurface, DlgKind::ComboDropList, nullptr, nullptr, 0, 0, 0, 0, CBS_OWNERDRAWFIXED},
    }};

}  // namespace

CFilterSurfacesPage::CFilterSurfacesPage(NAMEFILT* filter)
    : CFilterPage(kSurfacesPage, filter, "#Surfaces") {}

BOOL CFilterSurfacesPage::OnInitDialog() {
    m_surfaces.SubclassDlgItem(kSurface, this);
    m_surfaces.SetSurface(dbfStripSurfFlags(m_filter->surface, nullptr));
    return CFilterPage::OnInitDialog();
}

BOOL CFilterSurfacesPage::OnSetActive() {
    m_surfaces.SetSurface(dbfStripSurfFlags(m_filter->surface, nullptr));
    const bool all = (m_filter->surface & kAllSurfaces) != 0;
    CheckRadioButton(kSpecific, kAllSelected, all ? kAllSelected : kSpecific);
    // The combo counts only for a specific surface; OnCommand keeps this in step with later
    // clicks.
    m_surfaces.EnableWindow(!all);
    return CFilterPage::OnSetActive();
}

BOOL CFilterSurfacesPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if ((id == kSpecific || id == kAllSelected) && HIWORD(wParam) == BN_CLICKED) {
        m_surfaces.EnableWindow(id == kSpecific);
        return TRUE;
    }
    return CFilterPage::OnCommand(wParam, lParam);
}

BOOL CFilterSurfacesPage::OnKillActive() {
    const unsigned short surface = m_surfaces.GetSurface();
    const bool all = IsDlgButtonChecked(kAllSelected) != 0;
    // The combo's surface is kept beneath the flag, so switching back to a specific surface finds
    // it still selected. The field is written before the check below, hence even when leaving is
    // refused.
    m_filter->surface = static_cast<std::uint16_t>(all ? surface | kAllSurfaces : surface);
    // A specific surface must be valid; returning FALSE keeps the page open with the focus on the
    // combo. With all surfaces chosen the combo's value is not tested.
    if (!all && !dbfValidSurface(surface)) {
        GotoDlgCtrl(&m_surfaces);
        return FALSE;
    }
    return CFilterPage::OnKillActive();
}

const char* CFilterSurfacesPage::ToolTip(int id, bool enabled) const {
    if (!enabled) {
        return nullptr;
    }
    switch (id) {
        case kSpecific:
            return "Limit processing to one specific surface";
        case kAllSelected:
            return "Perform processing on all surfaces";
        case kSurface:
            return "Surface to which to limit processing";
        default:
            return nullptr;
    }
}
