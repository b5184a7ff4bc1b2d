/*
 * Chooses the ground, terrace and merge surfaces of a terrace command and refuses equal ones where
 * they have to differ. OnInitDialog fills the lists from the shared TerraceCommandState and,
 * unless the mode is kTerraceMerge, has HideMergeControls take the merge controls away and shorten
 * the window. OnOK checks in stages, storing into the state as it goes, and writes the job
 * defaults only when its checks have passed. A failed check returns without calling the base
 * class, which leaves the dialog open.
 */
#include "bank_surface_details_dlg.h"

#include "core/defaults.h"
#include "core/messages.h"
#include "database/points/surface_combo.h"
#include "platform/ui/ui_defs.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CBankSurfaceDetailsDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Bank Surface Details",
    {
        {-1, DlgKind::Static, "Ground surface", nullptr, 7, 9, 70, 8},
        {D::kGroundSurface, DlgKind::ComboDropList, "", nullptr, 82, 7, 120, 14},
        {-1, DlgKind::Static, "Terrace surface", nullptr, 7, 27, 70, 8},
        {D::kTerraceSurface, DlgKind::ComboDropList, "", nullptr, 82, 25, 120, 14},
        {D::kMergeOnNew, DlgKind::CheckBox, "Merge surface", nullptr, 7, 45, 70, 10},
        {D::kMergeSurface, DlgKind::ComboDropList, "", nullptr, 82, 43, 120, 14},
        {D::kValidate, DlgKind::CheckBox, "Validate merged surface", nullptr, 7, 63, 120, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 95, 80, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 152, 80, 50, 14},
    },
    209,
    101,
};

constexpr int kMergeControls[] = {D::kMergeOnNew, D::kMergeSurface, D::kValidate};

const char* ToolTip(int id, bool enabled) {
    switch (id) {
        case D::kGroundSurface:
            return "Surface which contains the points/line model that define the ground or base surface";
        case D::kTerraceSurface:
            return "Surface which contains the points/line model that define the terrace surface";
        case D::kMergeSurface:
        case D::kMergeOnNew:
        case D::kValidate:
            if (!enabled)
                return "Enabled only for a Terrace Merge operation";
            return id == D::kMergeSurface ? "New surface to create"
                   : id == D::kMergeOnNew
                       ? "Calculate the merging on a new surface, (else merge with ground surface)"
                       : "Check resultant merged surface for valid status";
        default:
            return "";
    }
}

// MoveWindow places a child in its parent's client coordinates, but GetWindowRect answers in
// screen coordinates, so the place is converted before it is used for layout.
RECT ClientPlace(const CWnd& dialog, const CWnd& control) {
    RECT place{};
    control.GetWindowRect(&place);
    dialog.ScreenToClient(&place);
    return place;
}

}  // namespace

struct CBankSurfaceDetailsDlg::Controls {
    CSurfaceCombo ground;
    CSurfaceCombo terrace;
    CSurfaceCombo merge;
};

CBankSurfaceDetailsDlg::CBankSurfaceDetailsDlg(CWnd* parent)
    : CTerraceSettingsDlg(kTemplate, parent, "Terrain/Dialogs/Bank_Surface_Details_Dialog.htm", ToolTip),
      m_controls(std::make_unique<Controls>()) {}

CBankSurfaceDetailsDlg::~CBankSurfaceDetailsDlg() = default;

BOOL CBankSurfaceDetailsDlg::OnInitDialog() {
    CTerraceSettingsDlg::OnInitDialog();
    Controls& c = *m_controls;
    const TerraceCommandState& s = Settings();
    c.ground.SubclassDlgItem(kGroundSurface, this);
    c.ground.SetSurface(s.groundSurface);
    c.terrace.SubclassDlgItem(kTerraceSurface, this);
    c.terrace.SetSurface(s.terraceSurface);
    c.merge.SubclassDlgItem(kMergeSurface, this);
    c.merge.SetSurface(s.mergeSurface);
    Check(kValidate, s.validateMerged != 0);
    // The box opens unticked whatever the last run chose, so for a merge the list beside it starts
    // disabled to match, and OnCommand enables it on a click.
    Check(kMergeOnNew, false);
    if (s.mode == kTerraceMerge) {
        Enable(kMergeSurface, false);
    } else {
        HideMergeControls();
    }
    return TRUE;
}

void CBankSurfaceDetailsDlg::HideMergeControls() {
    for (int id : kMergeControls) {
        Enable(id, false);
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    }
    // The buttons rise to the middle of the merge box's row, the dialog's
    // bottom with them.
    const RECT box = ClientPlace(*this, *GetDlgItem(kMergeOnNew));
    // In template units the box runs from 45 to 55, so its middle is 50; OK at 80 gives a shift of
    // 30, which puts the buttons at 50 and takes 30 off the window's height. The shift is measured
    // once, before OK itself moves.
    const int shift = ClientPlace(*this, *GetDlgItem(IDOK)).top - (box.top + box.bottom) / 2;
    for (int id : {IDOK, IDCANCEL}) {
        CWnd* button = GetDlgItem(id);
        const RECT place = ClientPlace(*this, *button);
        button->MoveWindow(place.left, place.top - shift, place.right - place.left, place.bottom - place.top);
    }
    RECT frame{};
    GetWindowRect(&frame);
    MoveWindow(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top - shift);
}

BOOL CBankSurfaceDetailsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kMergeOnNew && HIWORD(wParam) == BN_CLICKED) {
        Enable(kMergeSurface, Checked(kMergeOnNew));
        return TRUE;
    }
    return CTerraceSettingsDlg::OnCommand(wParam, lParam);
}

bool CBankSurfaceDetailsDlg::Differ(unsigned short a, unsigned short b, const char* error, CWnd& list) {
    if (a != b)
        return true;
    ErrorMessage(error, terrainMainWindow());
    GotoDlgCtrl(&list);
    return false;
}

void CBankSurfaceDetailsDlg::OnOK() {
    Controls& c = *m_controls;
    // Outside a merge the box is hidden and unticked, so merge is false and the merge list is
    // neither demanded nor compared.
    const bool merge = Checked(kMergeOnNew);
    // The surfaces go into locals first, so a list that cannot give one ends OnOK before the state
    // is written below.
    unsigned short ground = 0, terrace = 0, mergeSurface = 0;
    if (!TakeSurface(c.ground, ground) || !TakeSurface(c.terrace, terrace) ||
        (merge && !TakeSurface(c.merge, mergeSurface)))
        return;
    // Each value is kept as soon as it is taken, even when a later check
    // keeps the dialog open.
    TerraceCommandState& s = Settings();
    s.groundSurface = ground;
    s.terraceSurface = terrace;
    if (!Differ(ground, terrace, "Ground surface and bank surface cannot be the same", c.terrace))
        return;
    // Read from the list itself, since TakeSurface runs for it only while merging; the choice
    // shown is therefore kept even when the box is unticked.
    s.mergeSurface = c.merge.GetSurface();
    s.mergeOnNewSurface = merge ? 1 : 0;
    s.validateMerged = Checked(kValidate) ? 1 : 0;
    // With ground 1, terrace 2 and merge 2, the first comparison passes and the second shows its
    // error; the state then holds merge surface 2, but the job defaults below are not reached.
    if (merge &&
        (!Differ(s.mergeSurface, ground, "Ground surface and merge surface cannot be the same", c.merge) ||
         !Differ(s.mergeSurface, terrace, "Bank surface and merge surface cannot be the same", c.merge)))
        return;
    coreSetJobDefaultInt("Terrain", "BaseSurf", s.groundSurface);
    coreSetJobDefaultInt("Terrain", "WorkSurf", s.terraceSurface);
    coreSetJobDefaultInt("Terrain", "MergeSurf", s.mergeSurface);
    coreSetJobDefaultInt("Banks", "Validate", s.validateMerged);
    CTerraceSettingsDlg::OnOK();
}
