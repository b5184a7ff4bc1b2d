/*
 * Edits the settings of a polygon volume: values come from the job, go through a modal dialog and
 * return to the job on OK. terrainPolyVolumeDialog overwrites the shared PolyVolumeState and
 * GridVolumeFamily with the job's values before the dialog opens, so the computation and the
 * report later read what was accepted here. OnInitDialog copies both into the controls, and the
 * radio button handlers keep the enabled fields in step with the choices. OnOK makes its checks
 * before it changes any setting. The outline of the chosen fence is toggled by drawing, so each
 * way out of the dialog has to take it down.
 */
#include "polygon_volume_dlg.h"

#include <algorithm>
#include <string>

#include "bank_interval_dlg.h"
#include "coordinate_calc_dialog.h"
#include "core/defaults.h"
#include "core/number_edit.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "dialog_tool_tips.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/ui_defs.h"
#include "polygon_volume.h"
#include "terrain/polygon_volume.h"
#include "terrain_families.h"
#include "terrain_state.h"
#include "volume_report_tips.h"

namespace {

using D = CPolyVolumeDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Polygon Volume",
    {
        {-1, DlgKind::GroupBox, "Determine volume by", "by"},
        {D::kByFence, DlgKind::RadioButton, "Fence", "by"},
        {D::kFences, DlgKind::ComboDropList, "", "by"},
        {D::kByPolygon, DlgKind::RadioButton, "Polygon", "by"},
        {-1, DlgKind::Static, "Base surface", "base"},
        {D::kBaseSurface, DlgKind::ComboDropList, "", "base"},
        {-1, DlgKind::GroupBox, "Terrace", "terrace"},
        {D::kBySurface, DlgKind::RadioButton, "Surface", "terrace"},
        {D::kTerraceSurface, DlgKind::ComboDropList, "", "terrace"},
        {D::kByLevel, DlgKind::RadioButton, "Level", "terrace"},
        {D::kLevel, DlgKind::Edit, "", "terrace"},
        {-1, DlgKind::Static, "Compaction factor", "compaction"},
        {D::kCompaction, DlgKind::Edit, "", "compaction"},
        {-1, DlgKind::Static, "Search distance", "search"},
        {D::kSearch, DlgKind::Edit, "", "search"},
        {-1, DlgKind::Static, "Topsoil to strip", "topsoil"},
        {D::kTopsoil, DlgKind::Edit, "", "topsoil"},
        {-1, DlgKind::GroupBox, "Volume report by...", "report"},
        {D::kBand, DlgKind::RadioButton, "Band", "report"},
        {D::kPrism, DlgKind::RadioButton, "Prism", "report"},
        {D::kSetDepths, DlgKind::PushButton, "Set Depths", "report"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

constexpr const char* kTerrain = "Terrain";
constexpr const char* kPolyVolume = "PolyVolume";
constexpr const char* kDTM = "DTM";
constexpr std::size_t kFenceNameLength = 79;
// Room for a job text with its terminator; the fence name and the list of ten depth intervals are
// both read into a buffer of this size.
constexpr int kKeySize = 256;
constexpr const char* kNoFences = "Enabled only when project contains defined fences";

// Only the two fence controls have a second text, given while they are disabled to say why; an id
// without a tip gets an empty text.
const char* ToolTip(int id, bool enabled) {
    switch (id) {
        case D::kByFence:
            return enabled ? "Use a defined fence to indicate the polygon" : kNoFences;
        case D::kFences:
            return enabled ? "List of defined fences" : kNoFences;
        case D::kByPolygon:
            return "Indicate the polygon graphically";
        case D::kBaseSurface:
            return "Surface which forms the base surface";
        case D::kBySurface:
            return "Volumes calculated wrt. another surface";
        case D::kByLevel:
            return "Volumes calculated wrt. a base level";
        case D::kTerraceSurface:
            return "Surface which forms the terrace surface of a base / terrace pair";
        case D::kLevel:
            return "Height to be assumed for the terrace surface";
        case D::kCompaction:
            return kCompactionTip;
        case D::kSearch:
            return "Radius in which lines and points will contribute to the calculation";
        case D::kTopsoil:
            return kTopsoilTip;
        case D::kBand:
            return kBandTip;
        case D::kPrism:
            return kPrismTip;
        case D::kSetDepths:
            return "Set the depth intervals for volume reporting";
        default:
            return "";
    }
}

}  // namespace

// Kept behind a pointer so that the header needs none of the control classes.
struct CPolyVolumeDlg::Controls {
    CComboBox fences;
    CSurfaceCombo baseSurface;
    CSurfaceCombo terraceSurface;
    CFloatEdit level;
    CFloatEdit compaction;
    CFloatEdit search;
    CFloatEdit topsoil;
    // The points last drawn. They must stay as they are while the fence is shown, because the same
    // points are drawn again to remove it.
    CArray<PNT_2D_record> fence;
    // Whether the outline is on the screen now, as a second drawing removes it and a third would
    // bring it back.
    bool fenceShown = false;
    int fenceCount = 0;
};

// The dialog keeps references, so the state and the family must outlive it.
CPolyVolumeDlg::CPolyVolumeDlg(CWnd* parent, PolyVolumeState& state, GridVolumeFamily& family)
    : CDialog(kTemplate, parent),
      m_state(state),
      m_family(family),
      m_controls(std::make_unique<Controls>()) {}

// Defined here, where Controls is complete, as unique_ptr needs the full type to delete it.
CPolyVolumeDlg::~CPolyVolumeDlg() = default;

BOOL CPolyVolumeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    c.fences.SubclassDlgItem(kFences, this);
    c.fenceCount = dbfFenceCombo(&c.fences);
    c.baseSurface.SubclassDlgItem(kBaseSurface, this);
    c.baseSurface.SetSurface(m_family.groundSurface);
    c.terraceSurface.SubclassDlgItem(kTerraceSurface, this);
    c.terraceSurface.SetSurface(m_family.designSurface);
    // Without fences the polygon choice is forced whatever the job says, and the fence button is
    // disabled.
    if (c.fenceCount > 0) {
        CheckRadioButton(kByFence, kByPolygon, m_state.byPolygon != 0 ? kByPolygon : kByFence);
        // A stored name no longer in the list gives -1, which clears the selection; OnFenceChosen
        // then draws nothing.
        c.fences.SetCurSel(c.fences.FindStringExact(-1, m_state.fenceName.c_str()));
    } else {
        CheckRadioButton(kByFence, kByPolygon, kByPolygon);
        GetDlgItem(kByFence)->EnableWindow(FALSE);
    }
    CheckRadioButton(kBySurface, kByLevel, m_state.byLevel != 0 ? kByLevel : kBySurface);
    const auto edit = [&](CFloatEdit& e, int id, double least, double most, double value) {
        e.SubclassDlgItem(id, this);
        e.SetParameters(least, most, "%.3lf");
        e.SetValue(value);
    };
    // The range starts above 0 because a terrace height of 0 counts as no terrace when the node
    // values are made.
    edit(c.level, kLevel, 0.1, 10000, m_state.level);
    edit(c.compaction, kCompaction, -100, 200, m_family.compaction);
    edit(c.topsoil, kTopsoil, 0, 100, m_family.topsoil);
    // terrainPolyVolumeBox widens the polygon's box by this distance less 10: the default of 10
    // gives 0, the greatest value of 200 gives 190.
    edit(c.search, kSearch, 0, 200, m_family.designHole);
    CheckRadioButton(kBand, kPrism, m_state.bandMode == 1 ? kBand : kPrism);
    // Setting buttons and selections from code sends no click or selection message, so both
    // handlers are called here to enable the right fields and draw the stored fence.
    OnByFenceOrPolygon();
    OnSurfaceOrLevel();
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

// Does nothing when no fence is shown, so it can be called before every change and on every way
// out.
void CPolyVolumeDlg::HideFence() {
    Controls& c = *m_controls;
    if (c.fenceShown)
        dbfDisplayFence(c.fence);
    c.fenceShown = false;
}

// Choosing the polygon takes the outline down but keeps the list's selection, so going back to the
// fence draws it again.
void CPolyVolumeDlg::OnByFenceOrPolygon() {
    const bool byFence = IsDlgButtonChecked(kByFence) == BST_CHECKED;
    GetDlgItem(kFences)->EnableWindow(byFence ? TRUE : FALSE);
    if (byFence)
        OnFenceChosen();
    else
        HideFence();
}

void CPolyVolumeDlg::OnFenceChosen() {
    Controls& c = *m_controls;
    // Must come before dbfGrabFence refills c.fence: the old outline can only be removed with its
    // old points.
    HideFence();
    const int chosen = c.fences.GetCurSel();
    if (chosen < 0)
        return;
    std::string name;
    c.fences.GetLBText(chosen, name);
    // A fence without points is not drawn, and fenceShown stays false from HideFence.
    if (dbfGrabFence(name.c_str(), c.fence) > 0) {
        dbfDisplayFence(c.fence);
        c.fenceShown = true;
    }
}

// Disabled fields keep their contents, and OnOK still reads and stores them.
void CPolyVolumeDlg::OnSurfaceOrLevel() {
    const BOOL bySurface = IsDlgButtonChecked(kBySurface) == BST_CHECKED;
    GetDlgItem(kTerraceSurface)->EnableWindow(bySurface);
    GetDlgItem(kSearch)->EnableWindow(bySurface);
    GetDlgItem(kLevel)->EnableWindow(!bySurface);
}

// Handles the radio buttons, the fence list and Set Depths; every other command goes on to
// CDialog.
BOOL CPolyVolumeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if ((id == kByFence || id == kByPolygon) && code == BN_CLICKED) {
        OnByFenceOrPolygon();
        return TRUE;
    }
    if ((id == kBySurface || id == kByLevel) && code == BN_CLICKED) {
        OnSurfaceOrLevel();
        return TRUE;
    }
    if (id == kFences && code == CBN_SELCHANGE) {
        OnFenceChosen();
        return TRUE;
    }
    if (id == kSetDepths && code == BN_CLICKED) {
        OnSetDepths();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CPolyVolumeDlg::OnSetDepths() {
    // The depth intervals dialog edits the terrace volume's intervals; on
    // OK they come back sorted and written to the job.
    double* depths = terrainFamilies().terraceState.depthIntervals;
    // The dialog opens on this volume's limits, which replace the terrace volume's intervals even
    // if it is cancelled. Both copies rely on the two arrays holding ten values.
    std::copy(m_state.bandLimits.begin(), m_state.bandLimits.end(), depths);
    CBankIntervalDlg dialog(nullptr);
    // The new limits enter the state at once, so cancelling the outer dialog does not undo them,
    // and OnOK has no need to write them.
    if (dialog.DoModal() == IDOK)
        std::copy(depths, depths + kDepthIntervalCount, m_state.bandLimits.begin());
}

// An early return leaves the dialog open with the state, the family and the job untouched by OnOK.
void CPolyVolumeDlg::OnOK() {
    Controls& c = *m_controls;
    // A value put back into its range is shown before it is taken.
    if (terrainCalcFieldsCorrected({&c.level, &c.compaction, &c.search, &c.topsoil}))
        return;
    const int byLevel = IsDlgButtonChecked(kByLevel) == BST_CHECKED ? 1 : 0;
    const unsigned short base = c.baseSurface.GetSurface();
    if (!dbfValidSurface(base)) {
        GotoDlgCtrl(&c.baseSurface);
        return;
    }
    const unsigned short terrace = c.terraceSurface.GetSurface();
    // The terrace surface matters only when it is used: for a level, ComputeRows passes 0 in its
    // place.
    if (byLevel == 0 && !dbfValidSurface(terrace)) {
        GotoDlgCtrl(&c.terraceSurface);
        return;
    }
    std::string fence;
    if (c.fences.GetCurSel() >= 0)
        c.fences.GetLBText(c.fences.GetCurSel(), fence);
    // The fence is not checked here; terrainDtmPolygonVolume gives the message when the name
    // yields no polygon.
    m_state.fenceName = fence.substr(0, kFenceNameLength);
    m_state.byPolygon = IsDlgButtonChecked(kByPolygon) == BST_CHECKED ? 1 : 0;
    m_state.byLevel = byLevel;
    m_state.level = c.level.GetValue();
    m_state.bandMode = IsDlgButtonChecked(kBand) == BST_CHECKED ? 1 : 0;
    m_family.compaction = c.compaction.GetValue();
    m_family.topsoil = c.topsoil.GetValue();
    m_family.designHole = c.search.GetValue();
    m_family.groundSurface = base;
    m_family.designSurface = terrace;
    HideFence();
    // The sections and keys must match those read in terrainPolyVolumeDialog, or a setting would
    // not come back the next time.
    coreSetJobDefaultInt(kTerrain, "BaseSurf", base);
    coreSetJobDefaultInt(kTerrain, "WorkSurf", terrace);
    coreSetJobDefault(kPolyVolume, "FenceName", m_state.fenceName.c_str());
    coreSetJobDefaultInt(kPolyVolume, "ByPolygon", m_state.byPolygon);
    coreSetJobDefaultInt(kPolyVolume, "ByLevel", m_state.byLevel);
    coreSetJobDefaultDouble(kPolyVolume, "Level", m_state.level, 3);
    coreSetJobDefaultDouble(kPolyVolume, "Search", m_family.designHole, 3);
    coreSetJobDefaultInt(kDTM, "BandVol", m_state.bandMode);
    coreSetJobDefaultDouble(kDTM, "Compact", m_family.compaction, 3);
    coreSetJobDefaultDouble(kDTM, "Topsoil", m_family.topsoil, 3);
    CDialog::OnOK();
}

// The state and the family keep the values loaded from the job; only the outline has to be undone.
void CPolyVolumeDlg::OnCancel() {
    HideFence();
    CDialog::OnCancel();
}

BOOL CPolyVolumeDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Polygon_Volume_Dialog.htm");
    return TRUE;
}

// Tool tip requests are answered first from the ToolTip function; other notifications go to
// CDialog.
BOOL CPolyVolumeDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

// Returns 1 on OK and 0 otherwise. The job's values replace those of an earlier run even when the
// dialog is then cancelled.
int terrainPolyVolumeDialog() {
    PolyVolumeState& s = terrainPolyVolume();
    GridVolumeFamily& f = terrainFamilies().gridVolume;
    f.groundSurface = static_cast<std::uint16_t>(coreGetJobDefaultInt(kTerrain, "BaseSurf", 1));
    f.designSurface = static_cast<std::uint16_t>(coreGetJobDefaultInt(kTerrain, "WorkSurf", 2));
    char text[kKeySize];
    coreGetJobDefault(kPolyVolume, "FenceName", "", text, kKeySize);
    s.fenceName = std::string(text).substr(0, kFenceNameLength);
    s.byPolygon = coreGetJobDefaultInt(kPolyVolume, "ByPolygon", 0);
    s.byLevel = coreGetJobDefaultInt(kPolyVolume, "ByLevel", 0);
    s.level = coreGetJobDefaultDouble(kPolyVolume, "Level", 100.0);
    f.designHole = coreGetJobDefaultDouble(kPolyVolume, "Search", 10.0);
    s.bandMode = coreGetJobDefaultInt(kDTM, "BandVol", 1);
    // Reuses the buffer, which is free once the fence name has been copied into the state.
    coreGetJobDefault(kTerrain, "Intervals", "1,2,3,4,5,6,7,8,9,10", text, kKeySize);
    // Fields are counted from 1: with the default list, i = 0 reads field 1 as 1 and i = 9 reads
    // field 10 as 10.
    for (int i = 0; i < 10; ++i)
        s.bandLimits[i] = coreGetFieldDouble(text, i + 1, i + 1, ',');
    f.compaction = coreGetJobDefaultDouble(kDTM, "Compact", 100.0);
    f.topsoil = coreGetJobDefaultDouble(kDTM, "Topsoil", 0.1);
    CPolyVolumeDlg dialog(terrainState().frame, s, f);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
