/*
 * Edits the topsoil depth and compaction factor of the grid volumes in a modal dialog. The two
 * values live in the grid volume family: the entry function loads them from the job's defaults,
 * the dialog holds references to them, and accepting writes them back to both places. The return
 * value, 1 or 0, tells the caller whether another calculation is wanted.
 */
#include "dtm_volume_dlg.h"

#include "coordinate_calc_dialog.h"
#include "core/defaults.h"
#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "grid_volumes.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CDTMVolumeDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Volume Details",
    {
        {-1, DlgKind::Static, "Topsoil to strip", "topsoil"},
        {D::kTopsoil, DlgKind::Edit, "", "topsoil"},
        {-1, DlgKind::Static, "Compaction factor", "compaction"},
        {D::kCompaction, DlgKind::Edit, "", "compaction"},
        {IDOK, DlgKind::DefPushButton, "Calculate"},
        {IDCANCEL, DlgKind::PushButton, "Finish"},
    },
};

constexpr const char* kSection = "DTM";

}  // namespace

struct CDTMVolumeDlg::Controls {
    CFloatEdit topsoil;
    CFloatEdit compaction;
};

CDTMVolumeDlg::CDTMVolumeDlg(CWnd* parent, double& topsoil, double& compaction)
    : CDialog(kTemplate, parent),
      m_topsoil(topsoil),
      m_compaction(compaction),
      m_controls(std::make_unique<Controls>()) {}

// Defaulted here and not in the header, because the unique_ptr needs the complete Controls to
// delete it.
CDTMVolumeDlg::~CDTMVolumeDlg() = default;

BOOL CDTMVolumeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    c.topsoil.SubclassDlgItem(kTopsoil, this);
    c.topsoil.SetParameters(0, 100, "%.3lf");
    c.topsoil.SetValue(m_topsoil);
    c.compaction.SubclassDlgItem(kCompaction, this);
    c.compaction.SetParameters(-100, 200, "%.3lf");
    c.compaction.SetValue(m_compaction);
    dbfSetDialogToolTips(
        *this, {{kTopsoil, "Depth of topsoil to be stripped before calculating cut and fill volumes"},
                {kCompaction, "Cut compaction factor: 100=No compaction, <100 Compaction, >100 Bulking"}});
    return TRUE;
}

void CDTMVolumeDlg::OnOK() {
    Controls& c = *m_controls;
    // A value put back into its range is shown before it is taken.
    if (terrainCalcFieldsCorrected({&c.topsoil, &c.compaction}))
        return;
    // The caller's values change only from here on, so leaving by Cancel or after a correction
    // keeps what the dialog was opened with.
    m_topsoil = c.topsoil.GetValue();
    m_compaction = c.compaction.GetValue();
    coreSetJobDefaultDouble(kSection, "Compact", m_compaction, 3);
    coreSetJobDefaultDouble(kSection, "Topsoil", m_topsoil, 3);
    CDialog::OnOK();
}

BOOL CDTMVolumeDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Volume_Details_Dialog.htm");
    return TRUE;
}

int terrainDTMVolumeDialog() {
    GridVolumeFamily& f = terrainFamilies().gridVolume;
    // The family takes the job's values before the dialog opens, so they replace what it held even
    // if the user then cancels.
    f.compaction = coreGetJobDefaultDouble(kSection, "Compact", 100.0);
    f.topsoil = coreGetJobDefaultDouble(kSection, "Topsoil", 0.1);
    CDTMVolumeDlg dialog(terrainState().frame, f.topsoil, f.compaction);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
