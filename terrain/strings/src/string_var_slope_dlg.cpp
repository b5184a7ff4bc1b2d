/*
 * Lets the user edit the cut and fill slopes of a StringSettings. The values go into two number
 * edits when the dialog opens and come back, with a copy to the job defaults, when OK finds that
 * neither had to be corrected. The settings are held by reference, so they must outlive the
 * dialog, and they stay unchanged until that accepted OK.
 */
#include "string_var_slope_dlg.h"

#include "core/defaults.h"
#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "dialog_tool_tips.h"
#include "platform/ui/ui_defs.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CStringVarSlopeDlg;

// The kCut and kFill ids are those OnInitDialog attaches the number edits to.
const DlgTemplate kTemplate{
    D::kResourceId,
    "String Change Slopes",
    {
        {10327, DlgKind::Static, "Cut slope  1 :", nullptr, 7, 9, 60, 8},
        {D::kCut, DlgKind::Edit, "", nullptr, 70, 7, 60, 12},
        {10328, DlgKind::Static, "Fill slope  1 :", nullptr, 7, 25, 60, 8},
        {D::kFill, DlgKind::Edit, "", nullptr, 70, 23, 60, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 24, 44, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 80, 44, 50, 14},
    },
    137,
    65,
};

const char* ToolTip(int id, bool /*enabled*/) {
    switch (id) {
        case D::kCut:
            return "Slope at which vertices in cut must be calculated";
        case D::kFill:
            return "Slope at which vertices in fill must be calculated";
        default:
            return "";
    }
}

}  // namespace

struct CStringVarSlopeDlg::Controls {
    CFloatEdit cut, fill;
};

CStringVarSlopeDlg::CStringVarSlopeDlg(StringSettings& settings, CWnd* parent)
    : CDialog(kTemplate, parent), m_settings(settings), m_controls(std::make_unique<Controls>()) {}

// Defined here, where Controls is complete, because unique_ptr needs the full type to delete it.
CStringVarSlopeDlg::~CStringVarSlopeDlg() = default;

BOOL CStringVarSlopeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    const struct {
        CFloatEdit& edit;
        int id;
        double value;
    } edits[] = {{c.cut, kCut, m_settings.cutSlope}, {c.fill, kFill, m_settings.fillSlope}};
    for (const auto& e : edits) {
        e.edit.SubclassDlgItem(e.id, this);
        e.edit.SetParameters(0, 10000, "%.3lf");
        e.edit.SetValue(e.value);
    }
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

void CStringVarSlopeDlg::OnOK() {
    Controls& c = *m_controls;
    const double cut = c.cut.GetValue(), fill = c.fill.GetValue();
    // A slope put back into its range is shown before OK takes it.
    const bool cutCorrected = c.cut.TakeCorrection(), fillCorrected = c.fill.TakeCorrection();
    // Both corrections were fetched before this test; joining the calls with || would skip the
    // fill edit when cut was corrected. An entry of 12000 is outside 0 to 10000, so once it is
    // corrected the dialog stays open and OK has to be pressed again.
    if (cutCorrected || fillCorrected)
        return;
    m_settings.cutSlope = cut;
    m_settings.fillSlope = fill;
    coreSetJobDefaultDouble("Banks", "CutSlope", m_settings.cutSlope, 3);
    coreSetJobDefaultDouble("Banks", "FillSlope", m_settings.fillSlope, 3);
    CDialog::OnOK();
}

BOOL CStringVarSlopeDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Change_Slopes_Dialog.htm");
    return TRUE;
}

BOOL CStringVarSlopeDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}
