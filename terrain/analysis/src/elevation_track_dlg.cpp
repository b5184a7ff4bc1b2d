/*
 * Lets the user choose the surfaces and the search distance for tracking, and holds the settings
 * the tracking hook later reads. terrainElevationTrackDialog fills them from the job and passes
 * them to the dialog by reference. OnInitDialog shows them, and OnOK checks the surfaces, changes
 * the settings and stores them. The second list follows the check box throughout.
 */
#include "elevation_track_dlg.h"

#include <cstdio>

#include "core/defaults.h"
#include "core/number_edit.h"
#include "core/string_functions.h"
#include "database/points/dialog_help.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "elevation_track_settings.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/ui_defs.h"
#include "terrain/tache_rays.h"
#include "terrain_state.h"

namespace {

using D = CElevationTrackDlg;

// The items carry group names such as "base" in place of coordinates; a label and its control
// share one.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Elevation Tracking",
    {
        {-1, DlgKind::Static, "Base surface", "base"},
        {D::kBaseSurface, DlgKind::ComboDropList, "", "base"},
        {D::kCompare, DlgKind::CheckBox, "Terrace surface", "compare"},
        {D::kCompareSurface, DlgKind::ComboDropList, "", "compare"},
        {-1, DlgKind::Static, "Search distance", "distance"},
        {D::kDistance, DlgKind::Edit, "", "distance"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

constexpr const char* kSection = "Terrain";
// Ample for the stored pair: with the distance limited to 10000 the longest text written is
// "1,10000.000", 11 characters.
constexpr int kKeySize = 64;

}  // namespace

// The single instance is shared by the dialog and the hook, so a change made on OK is what the
// next cursor move uses.
ElevationTrackSettings& terrainElevationTrackSettings() {
    static ElevationTrackSettings settings;
    return settings;
}

struct CElevationTrackDlg::Controls {
    CSurfaceCombo baseSurface;
    CSurfaceCombo compareSurface;
    CFloatEdit distance;
};

// Only a reference is kept, so the settings must outlive the dialog.
CElevationTrackDlg::CElevationTrackDlg(CWnd* parent, ElevationTrackSettings& settings)
    : CDialog(kTemplate, parent), m_settings(settings), m_controls(std::make_unique<Controls>()) {}

CElevationTrackDlg::~CElevationTrackDlg() = default;

BOOL CElevationTrackDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    c.baseSurface.SubclassDlgItem(kBaseSurface, this);
    c.baseSurface.SetSurface(m_settings.baseSurface);
    CheckDlgButton(kCompare, m_settings.compare != 0 ? BST_CHECKED : BST_UNCHECKED);
    c.compareSurface.SubclassDlgItem(kCompareSurface, this);
    c.compareSurface.SetSurface(m_settings.compareSurface);
    // Must come after the box has been set, because the list's state is read from the box and not
    // from the settings.
    EnableCompareSurface();
    c.distance.SubclassDlgItem(kDistance, this);
    // The limits and format are in place before the value is shown.
    c.distance.SetParameters(kLeastDistance, kMostDistance, "%.3lf");
    c.distance.SetValue(m_settings.searchDistance);
    dbfSetDialogToolTips(
        *this, {{kBaseSurface, "Surface from which elevations should be interpolated"},
                {kCompare, "Compare height difference with another surface"},
                {kCompareSurface, "The surface with which to compare height differences"},
                {kDistance, "Radius in which lines and points will contribute to the calculation"}});
    return TRUE;
}

void CElevationTrackDlg::EnableCompareSurface() {
    GetDlgItem(kCompareSurface)->EnableWindow(IsDlgButtonChecked(kCompare) == BST_CHECKED);
}

BOOL CElevationTrackDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Only a click on the compare box is handled here; the rest, OK and Cancel included, goes to
    // the base class.
    if (LOWORD(wParam) == kCompare && HIWORD(wParam) == BN_CLICKED) {
        EnableCompareSurface();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Both checks come before the first assignment, so a refused OK leaves the settings and the job as
// they were and puts the focus on the list at fault.
void CElevationTrackDlg::OnOK() {
    Controls& c = *m_controls;
    const unsigned short base = c.baseSurface.GetSurface();
    if (!dbfValidSurface(base)) {
        GotoDlgCtrl(&c.baseSurface);
        return;
    }
    const unsigned short compareSurface = c.compareSurface.GetSurface();
    const int compare = IsDlgButtonChecked(kCompare) == BST_CHECKED ? 1 : 0;
    // The second surface is checked only when it will be used; with the box clear an invalid
    // choice does not hold up OK.
    if (compare != 0 && !dbfValidSurface(compareSurface)) {
        GotoDlgCtrl(&c.compareSurface);
        return;
    }
    m_settings.baseSurface = base;
    m_settings.compareSurface = compareSurface;
    m_settings.compare = compare;
    // Reading the field puts a distance typed out of range back into it.
    m_settings.searchDistance = c.distance.GetValue();
    // The Grade Line dialog writes the same two keys, so the surfaces chosen in one become the
    // stored surfaces for the other.
    coreSetJobDefaultInt(kSection, "BaseSurf", base);
    coreSetJobDefaultInt(kSection, "WorkSurf", compareSurface);
    char track[kKeySize];
    // Comparing within 250 is stored as "1,250.000"; terrainElevationTrackDialog reads the fields
    // in the same order.
    std::snprintf(track, sizeof track, "%d,%.3lf", compare, m_settings.searchDistance);
    coreSetJobDefault(kSection, "EleTrack", track);
    // Comes last because it closes the dialog, and the controls are read above.
    CDialog::OnOK();
}

BOOL CElevationTrackDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Elevation_Tracking_Dialog.htm");
    return TRUE;
}

int terrainElevationTrackDialog() {
    ElevationTrackSettings& settings = terrainElevationTrackSettings();
    // The job is read each time the command starts, so it takes precedence over what the static
    // settings still hold from an earlier run.
    settings.baseSurface = static_cast<unsigned short>(coreGetJobDefaultInt(kSection, "BaseSurf", 1));
    settings.compareSurface = static_cast<unsigned short>(coreGetJobDefaultInt(kSection, "WorkSurf", 2));
    char track[kKeySize];
    // The default text gives 0 for field 1, no comparison, and 100.0 for field 2. The fallbacks in
    // the two calls below repeat these values for a list that lacks a field.
    coreGetJobDefault(kSection, "EleTrack", "0,100.0", track, kKeySize);
    settings.compare = coreGetFieldInt(track, 0, 1, ',');
    settings.searchDistance = coreGetFieldDouble(track, 100.0, 2, ',');
    CElevationTrackDlg dialog(terrainState().frame, settings);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
