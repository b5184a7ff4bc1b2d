// The wizard's first page: the kind of grid, each radio button showing its
// picture, with the kind's description beside them.

#include "database/points/database_utilities.h"
#include "grid_volume_wizard.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/control_looks.h"
#include "terrain_families.h"

namespace {

using D = CDTMVolPage0Dlg;

// Offers the three kinds of grid as picture buttons and turns the checked one into the settings
// the later pages branch on. The mode number is the index into this table and into the button
// table, so their orders must agree. Leaving the page puts mode and single-surface flag into the
// family state and the difference flag into the grid header.
const GridKind kKinds[] = {
    {"Single Surface DTM", "Grid over a single surface.", true, 0},
    {"Double Surface DTM", "Grid draped over ground and design surfaces.", false, 0},
    {"Difference DTM", "Grid of differences between a ground and design surface.", false, 1},
};
// Indexed by mode in CheckedKind, so the mode constants have to run 0, 1, 2 in this order;
// kPictures follows the same order.
constexpr int kButtons[] = {D::kSingle, D::kGroundDesign, D::kDifference};
constexpr int kPictures[] = {10057, 10058, 10059};

// The three radio ids must stay consecutive, as CheckRadioButton and the click test in OnCommand
// both treat kSingle to kDifference as a range.
const DlgTemplate kTemplate{
    10048,
    "DTM Grid Volumes: Grid Type",
    {
        {D::kSingle, DlgKind::RadioButton, "Single surface", "kinds", 7, 7, 70, 76},
        {D::kGroundDesign, DlgKind::RadioButton, "Ground / design surface", "kinds", 84, 7, 70, 76},
        {D::kDifference, DlgKind::RadioButton, "Ground / design difference", "kinds", 161, 7, 70, 76},
        {D::kDescription, DlgKind::MultiLineEdit, "", nullptr, 7, 90, 224, 24, ES_READONLY},
    },
    238,
    121,
};

// The picture fills the button; a checked one is framed sunken.
void ShowPicture(CWnd& button, int resource) {
    RECT area{};
    button.GetClientRect(&area);
    // Shared with the paint function, which outlives this call and needs the bitmap at every
    // repaint.
    auto picture = std::make_shared<CBitmap>();
    terrainDrawGridKindPicture(resource, area.right - area.left, area.bottom - area.top, *picture);
    CWnd* page = button.GetParent();
    const int id = button.GetDlgCtrlID();
    uiSetPaintOver(button, [picture, page, id, area](CDC& dc) {
        CDC source;
        source.CreateCompatibleDC(&dc);
        CBitmap* old = source.SelectObject(picture.get());
        dc.BitBlt(0, 0, area.right - area.left, area.bottom - area.top, &source, 0, 0, SRCCOPY);
        // The old bitmap goes back before the DC is destroyed, as GDI does not delete a bitmap
        // still selected into a DC.
        source.SelectObject(old);
        // Asked at each paint, not when the picture is made, so a repaint is enough to move the
        // frame to another button.
        if (page != nullptr && page->IsDlgButtonChecked(id) == BST_CHECKED) {
            RECT frame = area;
            DrawEdge(dc.GetSafeHdc(), &frame, EDGE_SUNKEN, BF_RECT);
        }
    });
}

}  // namespace

// A mode outside the three gets the single-surface entry, so the index never leaves the table.
const GridKind& terrainGridKind(int mode) {
    return kKinds[mode == kGridGroundDesign || mode == kGridDifference ? mode : kGridSingleSurface];
}

void terrainApplyGridKind(int mode) {
    GridVolumeFamily& f = terrainFamilies().gridVolume;
    const GridKind& kind = terrainGridKind(mode);
    f.gridType = mode;
    f.singleSurface = kind.singleSurface;
    dbfDispStatus(kind.status, 3);
}

CDTMVolPage0Dlg::CDTMVolPage0Dlg() : CGridWizardPage(kTemplate, "DTM_Grid_Volumes_-_Grid_Type_Dialog.htm") {}

BOOL CDTMVolPage0Dlg::OnSetActive() {
    ShowButtons(PSWIZB_NEXT);
    for (int i = 0; i < 3; ++i)
        if (CWnd* button = GetDlgItem(kButtons[i]))
            ShowPicture(*button, kPictures[i]);
    CheckRadioButton(kSingle, kDifference, kSingle);
    // Must follow CheckRadioButton, since the text is chosen from the button that is checked.
    ShowDescription();
    SetTips({{kSingle, "Single Surface"},
             {kGroundDesign, "Ground/Design Surface"},
             {kDifference, "Ground/Design Difference"}});
    return TRUE;
}

int CDTMVolPage0Dlg::CheckedKind() const {
    for (int mode = kGridSingleSurface; mode <= kGridDifference; ++mode)
        if (IsDlgButtonChecked(kButtons[mode]) == BST_CHECKED)
            return mode;
    // With no button checked the page acts as if the single surface were chosen.
    return kGridSingleSurface;
}

void CDTMVolPage0Dlg::ShowDescription() {
    SetDlgItemText(kDescription, terrainGridKind(CheckedKind()).description);
}

BOOL CDTMVolPage0Dlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && id >= kSingle && id <= kDifference) {
        ShowDescription();
        // All three are repainted, because the button that lost the check has to lose its sunken
        // frame too.
        for (int button : kButtons)
            if (CWnd* control = GetDlgItem(button))
                control->Invalidate();
        return TRUE;
    }
    return CGridWizardPage::OnCommand(wParam, lParam);
}

BOOL CDTMVolPage0Dlg::OnKillActive() {
    const int mode = CheckedKind();
    terrainApplyGridKind(mode);
    // 1 for a difference grid and 0 for the other two, so the header alone does not tell a single
    // surface from a pair; the family's flag does.
    m_header->kind = terrainGridKind(mode).headerKind;
    return TRUE;
}
