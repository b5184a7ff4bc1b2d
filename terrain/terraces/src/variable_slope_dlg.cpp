/*
 * Asks for a cut and a fill slope for one side of a traced perimeter after another, in a single
 * dialog that stays open between sides. OnInitDialog sizes the caller's list of slopes and
 * highlights side 1. OnOK then stores the pair, moves the highlight to the next side, and closes
 * the dialog after the last one. The side number, the point count and the caller's list carry the
 * state from one OK to the next.
 */
#include "variable_slope_dlg.h"

#include <algorithm>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "database/points/point_records.h"
#include "platform/ui/ui_defs.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CVariableSlopeDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Variable Slope Details",
    {
        {-1, DlgKind::Static, "Cut slope  1 :"},
        {D::kCutSlope, DlgKind::Edit, ""},
        {-1, DlgKind::Static, "Fill slope  1 :"},
        {D::kFillSlope, DlgKind::Edit, ""},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

const char* ToolTip(int id, bool /*enabled*/) {
    switch (id) {
        case D::kCutSlope:
            return "Slope at which banks in cut should be calculated";
        case D::kFillSlope:
            return "Slope at which banks in fill should be calculated";
        default:
            return "";
    }
}

}  // namespace

struct CVariableSlopeDlg::Controls {
    CFloatEdit cutSlope;
    CFloatEdit fillSlope;
};

CVariableSlopeDlg::CVariableSlopeDlg(CWnd* parent, const std::vector<unsigned>& perimeter,
                                     std::vector<BankSlopes>& slopes)
    : CTerraceSettingsDlg(kTemplate, parent, "Terrain/Dialogs/Variable_Slope_Details_(Slopes)_Dialog.htm",
                          ToolTip),
      m_perimeter(perimeter),
      m_slopes(slopes),
      m_controls(std::make_unique<Controls>()) {}

CVariableSlopeDlg::~CVariableSlopeDlg() = default;

BOOL CVariableSlopeDlg::OnInitDialog() {
    CTerraceSettingsDlg::OnInitDialog();
    Controls& c = *m_controls;
    const TerraceCommandState& s = Settings();
    // A count beyond the references traced has no points to walk, and the
    // entries the walk fills must be there.
    m_count = std::min<unsigned>(s.perimeterCount, static_cast<unsigned>(m_perimeter.size()));
    // The extra entry holds the repeat of entry 0 that OnOK writes at the end. It also gives a
    // count of 0 one entry to write to.
    if (m_slopes.size() < m_count + 1)
        m_slopes.resize(m_count + 1);
    m_side = 1;
    InitNumber(c.cutSlope, kCutSlope, 0, 10000, s.cutSlope);
    InitNumber(c.fillSlope, kFillSlope, 0, 10000, s.fillSlope);
    DrawSide(m_side, terrainFamilies().terrace.fillPen, 1.0f);
    return TRUE;
}

// Draws nothing without a CAD window, for a side outside 1 to m_count - 1, or when either end's
// point cannot be read, so callers pass the side unchecked.
void CVariableSlopeDlg::DrawSide(unsigned side, int pen, float width) const {
    CCadWindow* cad = terrainState().cad;
    SURVCOORD a{}, b{};
    if (cad == nullptr || side == 0 || side >= m_count || !dbfGrabCoord(a, m_perimeter[side - 1]) ||
        !dbfGrabCoord(b, m_perimeter[side]))
        return;
    // The screen's across is the y of a point.
    cad->gsDisplayLine(a.y, a.x, b.y, b.x, pen, 1, width, nullptr);
}

void CVariableSlopeDlg::OnOK() {
    Controls& c = *m_controls;
    const double cut = c.cutSlope.GetValue();
    const double fill = c.fillSlope.GetValue();
    // Both fields are asked before the test, since a short-circuited condition would leave the
    // second one's correction untaken. Either correction keeps the dialog on the same side with
    // nothing stored.
    const bool cutCorrected = c.cutSlope.TakeCorrection();
    const bool fillCorrected = c.fillSlope.TakeCorrection();
    if (cutCorrected || fillCorrected)
        return;
    TerraceCommandState& s = Settings();
    s.cutSlope = cut;
    s.fillSlope = fill;
    m_slopes[m_side - 1] = {cut, fill};
    const TerraceFamily& family = terrainFamilies().terrace;
    DrawSide(m_side, family.perimPen, 0.0f);
    ++m_side;
    // With a count of 5, sides 1 to 4 fill entries 0 to 3; the step to 5 ends the walk and copies
    // entry 0 to entry 5. The job defaults get the last side's slopes.
    if (m_side >= m_count) {
        m_slopes[m_count] = m_slopes[0];
        coreSetJobDefaultDouble("Banks", "CutSlope", s.cutSlope, 3);
        coreSetJobDefaultDouble("Banks", "FillSlope", s.fillSlope, 3);
        CTerraceSettingsDlg::OnOK();
        return;
    }
    DrawSide(m_side, family.fillPen, 1.0f);
    // The next side starts from the slopes just given.
    GotoDlgCtrl(&c.cutSlope);
    c.cutSlope.SetSel(0, -1);
}
