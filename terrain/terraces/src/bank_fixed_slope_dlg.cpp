/*
 * Edits the slopes, section spacing, search distance, name suffix and cut and fill balancing of
 * fixed-slope banks. OnInitDialog copies the shared TerraceCommandState into the controls; OnOK
 * copies the controls back and then writes job defaults. The volume controls' ids and their
 * loading and storing come from the base class, which both methods call at set points. Whether
 * those controls can be used hangs on the optimisation check box, and EnableOptimization applies
 * that rule at opening and after each click.
 */
#include "bank_fixed_slope_dlg.h"

#include "core/defaults.h"
#include "name_suffix_field.h"
#include "platform/ui/ui_defs.h"
#include "terrain_families.h"
#include "volume_report_tips.h"

namespace {

using D = CFixedSlopeDlg;

// Labels with the id -1 are not looked up; the three that have ids of their own need them so that
// they can be enabled and disabled together with their boxes.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Fixed Slope Details",
    {
        {-1, DlgKind::Static, "Cut slope  1 :"},
        {D::kCutSlope, DlgKind::Edit, ""},
        {-1, DlgKind::Static, "Fill slope  1 :"},
        {D::kFillSlope, DlgKind::Edit, ""},
        {-1, DlgKind::Static, "Section spacing"},
        {D::kSpacing, DlgKind::Edit, ""},
        {-1, DlgKind::Static, "Search distance"},
        {D::kSearch, DlgKind::Edit, ""},
        {-1, DlgKind::Static, "Suffix to add to names"},
        {D::kSuffix, DlgKind::Edit, ""},
        {D::kOptimize, DlgKind::CheckBox, "Automatic cut/fill optimization to difference of (%)"},
        {D::kTolerance, DlgKind::Edit, ""},
        {D::kCompactionLabel, DlgKind::Static, "Compaction factor"},
        {D::kCompaction, DlgKind::Edit, ""},
        {D::kTopsoilLabel, DlgKind::Static, "Topsoil to strip"},
        {D::kTopsoil, DlgKind::Edit, ""},
        {D::kExclusions, DlgKind::CheckBox, "Use exclusion polygons (PolyFences)"},
        {D::kReportLabel, DlgKind::Static, "Volume report by..."},
        {D::kBand, DlgKind::RadioButton, "Band", "report"},
        {D::kPrism, DlgKind::RadioButton, "Prism", "report"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

// The controls that count only while optimisation is on.
constexpr int kOptimizationControls[] = {D::kTolerance, D::kCompactionLabel, D::kCompaction, D::kTopsoilLabel,
                                         D::kTopsoil,   D::kReportLabel,     D::kBand,       D::kPrism};

// A disabled control explains why it is off; exclusions are tested apart because they also need a
// fence. A disabled control outside these groups falls through to its ordinary tip, as an enabled
// one does.
const char* ToolTip(int id, bool enabled) {
    if (!enabled) {
        if (id == D::kExclusions)
            return "Enabled only for 'Automatic cut/fill optimization', and when project has defined "
                   "Polyfences";
        for (int optional : kOptimizationControls)
            if (id == optional)
                return "Enabled only for 'Automatic cut/fill optimization'";
    }
    switch (id) {
        case D::kCutSlope:
            return "Slope at which banks in cut must be calculated";
        case D::kFillSlope:
            return "Slope at which banks in fill must be calculated";
        case D::kSpacing:
            return "Distance between successive bank sections around the terrace";
        case D::kSearch:
            return "Radius in which lines and points will contribute to the calculation";
        case D::kSuffix:
            return "Optional single character code to be added to the end of names of generated bank points";
        case D::kOptimize:
            return "Raise/Lower terrace so that cut and fill quantities get balanced";
        case D::kTolerance:
            return "Percentage difference for cut and fill to be balanced";
        case D::kCompaction:
            return kCompactionTip;
        case D::kTopsoil:
            return kTopsoilTip;
        case D::kExclusions:
            return "Exclude Polyfenced areas from the volume calculation";
        case D::kBand:
            return "Quantity for each depth increment reflects amount contributing to only that depth "
                   "increment.";
        case D::kPrism:
            return "Quantity for each depth increment reflects the cumulative quantity from depth zero.";
        default:
            return "";
    }
}

}  // namespace

struct CFixedSlopeDlg::Controls {
    CFloatEdit cutSlope;
    CFloatEdit fillSlope;
    CFloatEdit spacing;
    CFloatEdit search;
    CIntEdit tolerance;
    CEdit suffix;
};

CFixedSlopeDlg::CFixedSlopeDlg(CWnd* parent)
    : CTerraceSettingsDlg(kTemplate, parent, "Terrain/Dialogs/Fixed_Slope_Details_Dialog.htm", ToolTip),
      m_controls(std::make_unique<Controls>()) {}

// Defined here, where Controls is complete: unique_ptr cannot delete a type that the header only
// declares.
CFixedSlopeDlg::~CFixedSlopeDlg() = default;

BOOL CFixedSlopeDlg::OnInitDialog() {
    CTerraceSettingsDlg::OnInitDialog();
    Controls& c = *m_controls;
    const TerraceCommandState& s = Settings();
    InitNumber(c.cutSlope, kCutSlope, 0, 10000, s.cutSlope);
    InitNumber(c.fillSlope, kFillSlope, 0, 10000, s.fillSlope);
    // The ranges of spacing and search distance start at 0.001, which leaves out zero, while a
    // slope may be 0.
    InitNumber(c.spacing, kSpacing, 0.001, 10000, s.spacing);
    InitNumber(c.search, kSearch, 0.001, 100000, s.searchDistance);
    c.tolerance.SubclassDlgItem(kTolerance, this);
    c.tolerance.SetParameters(1, 20, "%d");
    c.tolerance.SetValue(s.optimizeTolerance);
    c.suffix.SubclassDlgItem(kSuffix, this);
    terrainShowSuffix(c.suffix, s.bankSuffix);
    Check(kOptimize, s.optimize != 0);
    // The fence count has to be known, and the optimisation box set, before EnableOptimization
    // runs, since it reads both.
    m_polygonFences = terrainPolygonFenceCount();
    InitVolumeSettings(m_polygonFences);
    EnableOptimization();
    return TRUE;
}

void CFixedSlopeDlg::EnableOptimization() {
    const bool optimize = Checked(kOptimize);
    for (int id : kOptimizationControls)
        Enable(id, optimize);
    // With optimisation on but no polygon fences the box stays disabled, as there would be nothing
    // to exclude.
    Enable(kExclusions, optimize && m_polygonFences > 0);
}

BOOL CFixedSlopeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kOptimize && HIWORD(wParam) == BN_CLICKED) {
        EnableOptimization();
        return TRUE;
    }
    return CTerraceSettingsDlg::OnCommand(wParam, lParam);
}

void CFixedSlopeDlg::OnOK() {
    Controls& c = *m_controls;
    TerraceCommandState& s = Settings();
    s.cutSlope = c.cutSlope.GetValue();
    s.fillSlope = c.fillSlope.GetValue();
    s.spacing = c.spacing.GetValue();
    s.searchDistance = c.search.GetValue();
    s.bankSuffix = terrainTakeSuffix(c.suffix);
    s.optimize = Checked(kOptimize) ? 1 : 0;
    // Taken even while optimisation is off, so the percentage is still there when the option is
    // next turned on.
    s.optimizeTolerance = c.tolerance.GetValue();
    // The values have to be taken before anything is written: the slopes are saved from the state,
    // and the two Write calls below are given no values of their own.
    TakeVolumeSettings();
    coreSetJobDefaultDouble("Banks", "CutSlope", s.cutSlope, 3);
    coreSetJobDefaultDouble("Banks", "FillSlope", s.fillSlope, 3);
    WriteBankDetails();
    WriteVolumeSettings();
    CTerraceSettingsDlg::OnOK();
}
