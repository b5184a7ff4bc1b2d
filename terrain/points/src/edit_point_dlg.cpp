#include "edit_point_dlg.h"

#include "database/points/dialog_help.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "output/output_wnd.h"
#include "terrain_state.h"

namespace {

using E = CEditPointDlg;

const DlgTemplate kTemplate{
    E::kResourceId,
    "Point Details",
    pointDetailsControls({
        {IDOK, DlgKind::DefPushButton, "Save"},
        {IDCANCEL, DlgKind::PushButton, "Close"},
        {E::kSearch, DlgKind::PushButton, "&Search", nullptr, 0, 0, 0, 0, WS_DISABLED},
    }),
};

}  // namespace

CEditPointDlg::CEditPointDlg(CWnd* parent, unsigned ref, int single)
    : CDialog(kTemplate, parent), m_ref(ref), m_single(single) {}

CEditPointDlg::~CEditPointDlg() = default;

BOOL CEditPointDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // A stored point may carry a suffix its name was given by a command.
    m_fields.Attach(*this, true);
    if (m_single != 0)
        SetDlgItemText(IDOK, "OK");
    dbfGrabCoord(m_point, m_ref);
    const unsigned short surface = dbfStripSurfFlags(m_point.surface, &m_marks);
    m_fields.Show(m_point, surface == 0 ? 1 : surface);
    m_loaded = m_point;
    dbfSetDialogToolTips(*this, {{kSearch, "Disbled for this operation"}});
    return TRUE;
}

void CEditPointDlg::OnOK() {
    if (m_fields.Corrected())
        return;
    const unsigned short surface = m_fields.AcceptedSurface(*this);
    if (surface == 0)
        return;
    m_point = m_loaded;
    m_fields.Take(m_point);
    m_point.surface = static_cast<unsigned short>(surface | m_marks);
    // Stored before it is listed: a point the database refuses (it says why)
    // stays as it was, unlisted, and the dialog open to change it.
    SURVCOORD stored = m_point;
    if (dbfEditCoord(stored, m_ref) == 0)
        return;
    pointDetailsReport("  Previous: %-16s   %11.3lf  %13.3lf  %9.3lf  %d", m_loaded);
    pointDetailsReport("   Altered: %-16s   %11.3lf  %13.3lf  %9.3lf  %d", m_point);
    if (COutputWnd* output = terrainState().output)
        output->NewLine();
    CDialog::OnOK();
}

BOOL CEditPointDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Point_Details_Dialog.htm");
    return TRUE;
}
