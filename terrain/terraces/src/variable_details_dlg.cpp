/*
 * Edits the settings for variable bank slopes and, for when the terrace is to be raised or lowered
 * to balance cut and fill, the volume settings that go with it. OnInitDialog fills the controls
 * from the shared TerraceCommandState, and UpdateControls then enables the volume controls to suit
 * the optimisation box, again at each click on it. OnOK reads and checks all the numbers before it
 * stores any, so a refused OK leaves the settings as they were.
 */
#include "variable_details_dlg.h"

#include "name_suffix_field.h"
#include "platform/ui/ui_defs.h"
#include "terrain_families.h"

namespace {

using D = CVariableDetailsDlg;

// The volume settings sit under the optimisation box they follow.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Variable Slope Details",
    {
        {-1, DlgKind::Static, "Section spacing", nullptr, 7, 9, 120, 8},
        {D::kSpacing, DlgKind::Edit, "", nullptr, 160, 7, 70, 12},
        {-1, DlgKind::Static, "Search distance", nullptr, 7, 25, 120, 8},
        {D::kSearch, DlgKind::Edit, "", nullptr, 160, 23, 70, 12},
        {-1, DlgKind::Static, "Suffix to add to names", nullptr, 7, 41, 120, 8},
        {D::kSuffix, DlgKind::Edit, "", nullptr, 160, 39, 20, 12},
        {D::kOptimize, DlgKind::CheckBox, "Automatic cut/fill optimization to difference of (%)", nullptr, 7,
         57, 150, 10},
        {D::kPercent, DlgKind::Edit, "", nullptr, 160, 56, 30, 12},
        {D::kCompactionLabel, DlgKind::Static, "Compaction factor", nullptr, 19, 75, 108, 8},
        {D::kCompaction, DlgKind::Edit, "", nullptr, 160, 73, 70, 12},
        {D::kTopsoilLabel, DlgKind::Static, "Topsoil to strip", nullptr, 19, 91, 108, 8},
        {D::kTopsoil, DlgKind::Edit, "", nullptr, 160, 89, 70, 12},
        {D::kExclusions, DlgKind::CheckBox, "Use exclusion polygons", nullptr, 19, 106, 140, 10},
        {D::kReportLabel, DlgKind::Static, "Volume report by...", nullptr, 19, 123, 90, 8},
        {D::kBand, DlgKind::RadioButton, "Band", "report", 120, 122, 40, 10},
        {D::kPrism, DlgKind::RadioButton, "Prism", "report", 160, 122, 40, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 124, 142, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 180, 142, 50, 14},
    },
    237,
    163,
};

// The controls that count only while optimisation is on, the exclusions box
// apart.
constexpr int kOptimizationControls[] = {D::kPercent, D::kCompactionLabel, D::kCompaction, D::kTopsoilLabel,
                                         D::kTopsoil, D::kReportLabel,     D::kBand,       D::kPrism};

// For the controls that depend on optimisation, a disabled control gets the reason it is greyed in
// place of its meaning. The exclusions box has its own reason, since it also needs a defined
// Polyfence.
const char* ToolTip(int id, bool enabled) {
    constexpr const char* kOnlyOptimizing = "Enabled only for 'Automatic cut/fill optimization'";
    switch (id) {
        case D::kSpacing:
            return "Distance between successive bank sections around the terrace";
        case D::kSearch:
            return "Radius in which lines and points will contribute to the calculation";
        case D::kSuffix:
            return "Optional single character code to be added to the end of names of generated bank points";
        case D::kOptimize:
            return "Raise/Lower terrace so that cut and fill quantities get balanced";
        case D::kPercent:
            return enabled ? "Percentage difference for cut and fill to be balanced" : kOnlyOptimizing;
        case D::kCompaction:
            return enabled ? "Cut compaction factor: 100=No compaction, <100 Compaction, >100 Bulking"
                           : kOnlyOptimizing;
        case D::kTopsoil:
            return enabled ? "Depth of topsoil to be stripped before calculating cut and fill volumes"
                           : kOnlyOptimizing;
        case D::kExclusions:
            return enabled ? "Exclude Polyfenced areas from the volume calculation"
                           : "Enabled only for 'Automatic cut/fill optimization', and when project has "
                             "defined Polyfences";
        case D::kBand:
            return enabled ? "Quantity for each depth increment reflects amount contributing to only that "
                             "depth increment."
                           : kOnlyOptimizing;
        case D::kPrism:
            return enabled ? "Quantity for each depth increment reflects the cumulative quantity from depth "
                             "zero."
                           : kOnlyOptimizing;
        default:
            return "";
    }
}

}  // namespace

struct CVariableDetailsDlg::Controls {
    CFloatEdit spacing;
    CFloatEdit search;
    CIntEdit percent;
    CEdit suffix;
};

CVariableDetailsDlg::CVariableDetailsDlg(CWnd* parent)
    : CTerraceSettingsDlg(kTemplate, parent, "Terrain/Dialogs/Variable_Slope_Details_(General)_Dialog.htm",
                          ToolTip),
      m_controls(std::make_unique<Controls>()) {}

CVariableDetailsDlg::~CVariableDetailsDlg() = default;

BOOL CVariableDetailsDlg::OnInitDialog() {
    CTerraceSettingsDlg::OnInitDialog();
    Controls& c = *m_controls;
    const TerraceCommandState& s = Settings();
    InitNumber(c.spacing, kSpacing, 0.001, 100000, s.spacing);
    InitNumber(c.search, kSearch, 0.001, 100000, s.searchDistance);
    c.percent.SubclassDlgItem(kPercent, this);
    // The allowed difference is a whole percentage from 1 to 20, so an exact balance of 0 cannot
    // be asked for.
    c.percent.SetParameters(1, 20, "%d");
    c.percent.SetValue(s.optimizeTolerance);
    c.suffix.SubclassDlgItem(kSuffix, this);
    terrainShowSuffix(c.suffix, s.bankSuffix);
    Check(kOptimize, s.optimize != 0);
    // Kept in a member because UpdateControls needs the count at every click on the optimisation
    // box, not only on opening.
    m_polygonNames = terrainPolygonFenceCount();
    InitVolumeSettings(m_polygonNames, {kCompaction, kTopsoil, kExclusions, kBand, kPrism});
    // Must follow the lines above: it reads the optimisation tick and the fence count, and it may
    // clear the exclusions tick that InitVolumeSettings has set up.
    UpdateControls();
    return TRUE;
}

// The exclusions box needs both optimisation and at least one polygon fence. With optimisation on
// and 2 fences it is enabled; with optimisation on and none it is disabled and unticked; with
// optimisation off and 2 fences it is disabled but keeps its tick, which shows again when
// optimisation is turned back on.
void CVariableDetailsDlg::UpdateControls() {
    const bool optimize = Checked(kOptimize);
    for (int id : kOptimizationControls)
        Enable(id, optimize);
    // Drops a tick carried over from earlier settings, which the user could not clear on a
    // disabled box.
    if (m_polygonNames == 0)
        Check(kExclusions, false);
    Enable(kExclusions, optimize && m_polygonNames > 0);
}

BOOL CVariableDetailsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kOptimize && HIWORD(wParam) == BN_CLICKED) {
        UpdateControls();
        return TRUE;
    }
    return CTerraceSettingsDlg::OnCommand(wParam, lParam);
}

void CVariableDetailsDlg::OnOK() {
    Controls& c = *m_controls;
    // Every field is read, so that each out of its range is put back and
    // told, before OK is refused for any of them.
    const double spacing = c.spacing.GetValue();
    const double search = c.search.GetValue();
    // Read even while optimisation is off and the field is disabled, so its value is checked and
    // stored either way.
    const int percent = c.percent.GetValue();
    bool corrected = c.spacing.TakeCorrection();
    // TakeCorrection stands on the left of the || so that it runs for every field. Written the
    // other way round, a corrected spacing would make the test true at once, and the corrections
    // of the search distance, the percentage and the volume settings would not be taken. The reads
    // above must come first, as they are what puts a value back in range.
    corrected = c.search.TakeCorrection() || corrected;
    corrected = c.percent.TakeCorrection() || corrected;
    corrected = VolumeSettingsCorrected() || corrected;
    // The dialog stays open with the corrected values showing, and nothing has been stored yet.
    // Another OK is needed to accept them.
    if (corrected)
        return;
    TerraceCommandState& s = Settings();
    s.spacing = spacing;
    s.searchDistance = search;
    s.bankSuffix = terrainTakeSuffix(c.suffix);
    s.optimize = Checked(kOptimize) ? 1 : 0;
    s.optimizeTolerance = percent;
    // The volume settings are taken into the state before the two writes, so that the writes come
    // after every setting has its new value.
    TakeVolumeSettings();
    WriteBankDetails();
    WriteVolumeSettings();
    // Reached only when no field was corrected; ends the dialog, so it stays last.
    CTerraceSettingsDlg::OnOK();
}
