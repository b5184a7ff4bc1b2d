/*
 * Lets the user edit the terrace volume settings held in the shared TerraceCommandState.
 * OnInitDialog fills the controls from that state, OnCommand keeps the layer list in step with the
 * CAD box and opens the depths dialog, and OnOK copies the controls back and stores job defaults.
 * The compaction, topsoil, exclusion and band or prism controls go through the base class's volume
 * settings calls: InitVolumeSettings on opening, then TakeVolumeSettings and WriteVolumeSettings,
 * in that order, on OK.
 */
#include "terrace_volume_dlg.h"

#include <string>

#include "bank_interval_dlg.h"
#include "cad_layer_names.h"
#include "core/defaults.h"
#include "platform/ui/ui_defs.h"
#include "terrain_families.h"
#include "volume_report_tips.h"

namespace {

using D = CTerraceVolumeDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Terrace Volume Details",
    {
        {-1, DlgKind::Static, "Platform name"},
        {D::kName, DlgKind::Edit, ""},
        {D::kCompactionLabel, DlgKind::Static, "Compaction factor"},
        {D::kCompaction, DlgKind::Edit, ""},
        {D::kTopsoilLabel, DlgKind::Static, "Topsoil to strip"},
        {D::kTopsoil, DlgKind::Edit, ""},
        {-1, DlgKind::Static, "Grid interval"},
        {D::kGridInterval, DlgKind::Edit, ""},
        {D::kSetDepths, DlgKind::PushButton, "Set Depths"},
        {D::kExclusions, DlgKind::CheckBox, "Use exclusion polygons (PolyFences)"},
        {D::kReportLabel, DlgKind::Static, "Volume report by..."},
        {D::kBand, DlgKind::RadioButton, "Band", "report"},
        {D::kPrism, DlgKind::RadioButton, "Prism", "report"},
        {D::kCadOutput, DlgKind::CheckBox, "CAD Output"},
        {D::kLayer, DlgKind::ComboDropList, ""},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Close"},
    },
};

// The enabled flag changes the text only for the exclusions box, where it tells why the box is
// greyed. An id without a tip gives an empty string, not null.
const char* ToolTip(int id, bool enabled) {
    switch (id) {
        case D::kName:
            return "Optional descriptive name for the calculation printout";
        case D::kGridInterval:
            return "Spacing in metres between grid points to be used for interpolating levels";
        case D::kExclusions:
            return enabled ? "Use Polyfences to have volume calculation ignore areas on the surface"
                           : "Enabled only when project contains defined Polyfences";
        case D::kSetDepths:
            return "Set the depth intervals for volume reporting";
        case D::kCadOutput:
            return "Draw dots of cut and fill as CAD points";
        case D::kLayer:
            return "Layer onto which to draw CAD dots";
        case D::kCompaction:
            return kCompactionTip;
        case D::kTopsoil:
            return kTopsoilTip;
        case D::kBand:
            return kBandTip;
        case D::kPrism:
            return kPrismTip;
        default:
            return "";
    }
}

}  // namespace

struct CTerraceVolumeDlg::Controls {
    CEdit name;
    CFloatEdit gridInterval;
    CComboBox layers;
};

CTerraceVolumeDlg::CTerraceVolumeDlg(CWnd* parent)
    : CTerraceSettingsDlg(kTemplate, parent, "Terrain/Dialogs/Terrace_Volume_Details_Dialog.htm", ToolTip),
      m_controls(std::make_unique<Controls>()) {}

// Defined here, where Controls is complete, because the unique_ptr must see the whole type to
// delete it.
CTerraceVolumeDlg::~CTerraceVolumeDlg() = default;

BOOL CTerraceVolumeDlg::OnInitDialog() {
    CTerraceSettingsDlg::OnInitDialog();
    Controls& c = *m_controls;
    const TerraceCommandState& s = Settings();
    c.name.SubclassDlgItem(kName, this);
    c.name.LimitText(kPlatformNameLength);
    c.name.SetWindowText(s.platformName);
    InitNumber(c.gridInterval, kGridInterval, 0.001, 100000, s.gridInterval);
    const int polygonFences = terrainPolygonFenceCount();
    InitVolumeSettings(polygonFences);
    Enable(kExclusions, polygonFences > 0);
    // The box opens unticked whatever cadOutput holds from last time, so the layer list is
    // disabled below to match.
    Check(kCadOutput, false);
    FillLayers();
    Enable(kLayer, false);
    return TRUE;
}

// With no layer to draw on, the CAD box is disabled while still unticked, so OnOK stores cadOutput
// as 0.
void CTerraceVolumeDlg::FillLayers() {
    CComboBox& layers = m_controls->layers;
    layers.SubclassDlgItem(kLayer, this);
    terrainAddCadLayerNames(layers);
    if (layers.GetCount() > 0)
        layers.SetCurSel(0);
    else
        Enable(kCadOutput, false);
}

BOOL CTerraceVolumeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        if (LOWORD(wParam) == kCadOutput) {
            Enable(kLayer, Checked(kCadOutput));
            return TRUE;
        }
        if (LOWORD(wParam) == kSetDepths) {
            // The depths dialog keeps its own answers.
            CBankIntervalDlg depths(this);
            depths.DoModal();
            return TRUE;
        }
    }
    // The OK and Close buttons send their commands through here too, so whatever is not handled
    // above must reach the base.
    return CTerraceSettingsDlg::OnCommand(wParam, lParam);
}

void CTerraceVolumeDlg::OnOK() {
    Controls& c = *m_controls;
    TerraceCommandState& s = Settings();
    c.name.GetWindowText(s.platformName);
    TakeVolumeSettings();
    s.gridInterval = c.gridInterval.GetValue();
    s.cadOutput = Checked(kCadOutput) ? 1 : 0;
    // Kept as a position in the list FillLayers built, not as a name, so it holds only while the
    // layers are listed in the same order.
    s.cadLayer = c.layers.GetCurSel();
    coreSetJobDefault("DTM", "Name", s.platformName.c_str());
    coreSetJobDefaultDouble("DTM", "GridInt", s.gridInterval, 3);
    WriteVolumeSettings();
    // Comes last, once the state and the job defaults hold the new values, since it ends the
    // dialog.
    CTerraceSettingsDlg::OnOK();
}
