/*
 * Asks the user for the datum through a single number field and passes it on through
 * DatumElevation, which both supplies the proposal and receives the answer. The caller must
 * therefore set DatumElevation before calling terrainVolumeDetailDialog. OnInitDialog takes the
 * field's range and first value from it, and OnOK writes it back only once the field needs no
 * correction. Cancelling writes nothing, so the proposal stays in force.
 */
#include "volume_detail_dlg.h"

#include <algorithm>

#include "coordinate_calc_dialog.h"
#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "dialog_tool_tips.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CVolumeDetailDlg;

constexpr double kLowestDatum = -10000;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Volume Details",
    {
        {-1, DlgKind::Static, "Datum for volumes", "datum"},
        {D::kDatum, DlgKind::Edit, "", "datum"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

const char* ToolTip(int id, bool /*enabled*/) {
    return id == D::kDatum ? "Datum above which volumes should be calculated. Maximum being lowest point on surface"
                           : "";
}

}  // namespace

struct CVolumeDetailDlg::Controls {
    CFloatEdit datum;
};

CVolumeDetailDlg::CVolumeDetailDlg(CWnd* parent)
    : CDialog(kTemplate, parent), m_controls(std::make_unique<Controls>()) {}

// Defined here because Controls is incomplete in the header, and unique_ptr needs the full type to
// delete it.
CVolumeDetailDlg::~CVolumeDetailDlg() = default;

BOOL CVolumeDetailDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CFloatEdit& datum = m_controls->datum;
    datum.SubclassDlgItem(kDatum, this);
    // The proposal is the highest datum offered; below a surface deeper than
    // the usual lowest datum it is the only one.
    datum.SetParameters(std::min(kLowestDatum, DatumElevation()), DatumElevation(), "%.3lf");
    datum.SetValue(DatumElevation());
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

void CVolumeDetailDlg::OnOK() {
    // A datum out of range is put back into it and shown; the dialog stays.
    if (terrainCalcFieldsCorrected({&m_controls->datum}))
        return;
    DatumElevation() = m_controls->datum.GetValue();
    CDialog::OnOK();
}

BOOL CVolumeDetailDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Volume_Details_(Datum)_Dialog.htm");
    return TRUE;
}

BOOL CVolumeDetailDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

// Any way of closing other than OK counts as a refusal and gives 0.
int terrainVolumeDetailDialog() {
    CVolumeDetailDlg dialog(terrainState().frame);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
