/*
 * Carries the terrace settings between the shared state, the dialog's controls and the job
 * defaults. The Init methods show the state in the controls, TakeVolumeSettings copies the
 * controls back into it, and the Write methods store the state as job defaults. Since the Write
 * methods read the state and not the controls, anything edited must be taken first.
 */
#include "terrace_settings_dlg.h"

#include <cstdio>

#include "core/defaults.h"
#include "database/points/dialog_help.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "fence_sections.h"
#include "platform/ui/ui_defs.h"
#include "terrain/fence_dlg.h"
#include "terrain_families.h"
#include "terrain_state.h"

int terrainPolygonFenceCount() {
    return static_cast<int>(terrainFenceNames(kPolygonNamesSection, true).size());
}

// Only the pointer to the help page is kept, so its text must outlive the dialog.
CTerraceSettingsDlg::CTerraceSettingsDlg(const DlgTemplate& dialogTemplate, CWnd* parent,
                                         const char* helpPage, tToolTipText tips)
    : CDialog(dialogTemplate, parent), m_helpPage(helpPage), m_tips(tips) {}

BOOL CTerraceSettingsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

BOOL CTerraceSettingsDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, m_helpPage);
    return TRUE;
}

BOOL CTerraceSettingsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // The tip answer gets the first look; what it declines goes on to the base dialog.
    return terrainAnswerToolTip(*this, lParam, m_tips) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

TerraceCommandState& CTerraceSettingsDlg::Settings() {
    return terrainFamilies().terraceState;
}

bool CTerraceSettingsDlg::TakeSurface(CSurfaceCombo& list, unsigned short& surface) {
    // The surface is written even when it is then refused, so callers must go by the result.
    surface = list.GetSurface();
    if (dbfValidSurface(surface))
        return true;
    GotoDlgCtrl(&list);
    return false;
}

void CTerraceSettingsDlg::InitNumber(CFloatEdit& field, int id, double least, double most, double value) {
    // Subclassing attaches to an existing control, so the dialog's windows must have been created
    // by now.
    field.SubclassDlgItem(id, this);
    field.SetParameters(least, most, "%.3lf");
    field.SetValue(value);
}

void CTerraceSettingsDlg::InitVolumeSettings(int polygonFences, const VolumeControlIds& ids) {
    const TerraceCommandState& s = Settings();
    // Remembered because TakeVolumeSettings reads the band and exclusions boxes by these numbers.
    m_volumeIds = ids;
    InitNumber(m_compaction, ids.compaction, -100, 200, s.compaction);
    InitNumber(m_topsoil, ids.topsoil, 0, 100, s.topsoil);
    // With no polygon fences a stored 1 is shown unticked, and taking the box as it stands then
    // stores 0.
    Check(ids.exclusions, s.exclusions != 0 && polygonFences > 0);
    CheckRadioButton(ids.band, ids.prism, s.bandVolumes == 1 ? ids.band : ids.prism);
}

bool CTerraceSettingsDlg::VolumeSettingsCorrected() {
    m_compaction.GetValue();
    m_topsoil.GetValue();
    // Both corrections are taken before they are combined: inside the || a corrected compaction
    // would leave the topsoil's untaken.
    const bool compaction = m_compaction.TakeCorrection();
    const bool topsoil = m_topsoil.TakeCorrection();
    return compaction || topsoil;
}

void CTerraceSettingsDlg::TakeVolumeSettings() {
    TerraceCommandState& s = Settings();
    s.compaction = m_compaction.GetValue();
    s.topsoil = m_topsoil.GetValue();
    s.bandVolumes = Checked(m_volumeIds.band) ? 1 : 0;
    s.exclusions = Checked(m_volumeIds.exclusions) ? 1 : 0;
}

void CTerraceSettingsDlg::WriteVolumeSettings() {
    const TerraceCommandState& s = Settings();
    coreSetJobDefaultDouble("DTM", "Compact", s.compaction, 3);
    coreSetJobDefaultDouble("DTM", "Topsoil", s.topsoil, 3);
    coreSetJobDefaultInt("DTM", "BandVol", s.bandVolumes);
    coreSetJobDefaultInt("TerraceVolume", "Exclusions", s.exclusions);
}

void CTerraceSettingsDlg::WriteBankDetails() {
    const TerraceCommandState& s = Settings();
    coreSetJobDefaultDouble("Banks", "Spacing", s.spacing, 3);
    coreSetJobDefaultDouble("Banks", "SearchDist", s.searchDistance, 3);
    char optimize[32];
    // The box and the tolerance share one entry: 1 and 5 are stored as "1,5".
    std::snprintf(optimize, sizeof optimize, "%d,%d", s.optimize, s.optimizeTolerance);
    coreSetJobDefault("Banks", "Optimize", optimize);
}
