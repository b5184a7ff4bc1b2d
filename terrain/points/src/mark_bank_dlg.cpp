/*
 * Edits the settings for marking bank points, which travel from the job to the caller's struct, on
 * to the controls, and back to both on OK. The radio buttons are turned into setting values by
 * subtracting the id of the first button in their group, so the ids in the header and the stored
 * values depend on each other.
 */
#include "mark_bank_dlg.h"

#include "core/defaults.h"
#include "database/points/dialog_help.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "point_identify_state.h"
#include "terrain_state.h"

namespace {

using D = CMarkBankDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Mark Bank Points",
    {
        {-1, DlgKind::Static, "Bank surface", "surface"},
        {D::kSurface, DlgKind::ComboDropList, "", "surface"},
        {-1, DlgKind::GroupBox, "Mark points as ...", "type"},
        {D::kShoulder, DlgKind::RadioButton, "Shoulder", "type"},
        {D::kTop, DlgKind::RadioButton, "Top", "type"},
        {D::kBottom, DlgKind::RadioButton, "Bottom", "type"},
        {D::kUnmarked, DlgKind::RadioButton, "Unmarked", "type"},
        {-1, DlgKind::GroupBox, "Point selection", "mode"},
        {D::kIndividual, DlgKind::RadioButton, "Individual", "mode"},
        {D::kPolygon, DlgKind::RadioButton, "Polygon", "mode"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

// A value the job file holds out of range would check a control of another
// group; it reads as the first choice.
int InRange(int value, int highest) {
    return value >= 0 && value <= highest ? value : 0;
}

}  // namespace

struct CMarkBankDlg::Controls {
    CSurfaceCombo surface;
};

CMarkBankDlg::CMarkBankDlg(CWnd* parent, MarkBankSettings* settings)
    : CDialog(kTemplate, parent), m_settings(settings), m_controls(std::make_unique<Controls>()) {}

CMarkBankDlg::~CMarkBankDlg() = default;

BOOL CMarkBankDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_controls->surface.SubclassDlgItem(kSurface, this);
    m_controls->surface.SetSurface(m_settings->surface);
    // Types run from 0 to 3, so a stored 2 checks Bottom, while a stored 7 reads as 0 and checks
    // Shoulder.
    CheckDlgButton(kShoulder + InRange(m_settings->type, kUnmarked - kShoulder), BST_CHECKED);
    CheckDlgButton(kIndividual + InRange(m_settings->mode, kPolygon - kIndividual), BST_CHECKED);
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

void CMarkBankDlg::OnOK() {
    const unsigned short surface = m_controls->surface.GetSurface();
    // An invalid surface puts the focus on its list and keeps the dialog open, with neither the
    // settings nor the job changed.
    if (!dbfValidSurface(surface)) {
        GotoDlgCtrl(&m_controls->surface);
        return;
    }
    MarkBankSettings& s = *m_settings;
    s.surface = surface;
    // OnInitDialog checks one button in each group, so there is a checked id to subtract from:
    // Bottom gives 1333 - 1331 = 2.
    s.type = GetCheckedRadioButton(kShoulder, kUnmarked) - kShoulder;
    s.mode = GetCheckedRadioButton(kIndividual, kPolygon) - kIndividual;
    // These sections and keys must match the ones terrainMarkBankDialog reads, or the choices
    // would not come back next time.
    coreSetJobDefaultInt("Terrain", "BaseSurf", s.surface);
    coreSetJobDefaultInt("MarkBanks", "Type", s.type);
    coreSetJobDefaultInt("MarkBanks", "Mode", s.mode);
    CDialog::OnOK();
}

BOOL CMarkBankDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Mark_Bank_Points_Dialog.htm");
    return TRUE;
}

int terrainMarkBankDialog(MarkBankSettings* settings) {
    // The struct is overwritten before the dialog opens, so after Cancel it holds the job's values
    // and not what the caller passed in.
    settings->surface = static_cast<std::uint16_t>(coreGetJobDefaultInt("Terrain", "BaseSurf", 1));
    settings->type = coreGetJobDefaultInt("MarkBanks", "Type", 0);
    settings->mode = coreGetJobDefaultInt("MarkBanks", "Mode", 0);
    CMarkBankDlg dialog(terrainState().frame, settings);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
