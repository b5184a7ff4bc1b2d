#include "database/points/grid_dlg.h"

#include "cad/window/colour_button.h"
#include "core/number_edit.h"
#include "database/points/database_app.h"
#include "database/points/dialog_help.h"
#include "database/points/point_dialogs.h"
#include "platform/ui/mdi_frame_wnd.h"

namespace {

using G = CGridDlg;

const DlgTemplate kTemplate{
    G::kResourceId,
    "Grid Settings",
    {
        {-1, DlgKind::Static, "Horizontal spacing", "h"},
        {G::kHorizontal, DlgKind::Edit, "", "h"},
        {-1, DlgKind::Static, "Vertical spacing", "v"},
        {G::kVertical, DlgKind::Edit, "", "v"},
        {-1, DlgKind::Static, "Grid pen", "pen"},
        {G::kPen, DlgKind::PushButton, "", "pen", 0, 0, 0, 0, BS_OWNERDRAW},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

constexpr double kSmallest = 0.1;
constexpr double kLargest = 1000.0;

}  // namespace

struct CGridDlg::Controls {
    CFloatEdit horizontal;
    CFloatEdit vertical;
    CColourButton pen;
};

CGridDlg::CGridDlg(CWnd* parent, double horizontal, double vertical, int pen)
    : CDialog(kTemplate, parent),
      m_horizontal(horizontal),
      m_vertical(vertical),
      m_pen(pen),
      m_controls(std::make_unique<Controls>()) {}

CGridDlg::~CGridDlg() = default;

void CGridDlg::GetGrid(double& horizontal, double& vertical, int& pen) const {
    horizontal = m_horizontal;
    vertical = m_vertical;
    pen = m_pen;
}

BOOL CGridDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    c.horizontal.SubclassDlgItem(kHorizontal, this);
    c.vertical.SubclassDlgItem(kVertical, this);
    c.pen.SubclassDlgItem(kPen, this);
    for (CFloatEdit* edit : {&c.horizontal, &c.vertical}) {
        edit->SetParameters(kSmallest, kLargest, "%.3lf");
    }
    c.horizontal.SetValue(m_horizontal);
    c.vertical.SetValue(m_vertical);
    c.pen.SetPen(m_pen);
    dbfSetDialogToolTips(*this, {{kHorizontal, "Enter the Horizontal Grid spacing"},
                                 {kVertical, "Enter the Vertical Grid spacing"},
                                 {kPen, "Select a pen colour fior the Grid"}});
    return TRUE;
}

void CGridDlg::OnOK() {
    // Reading a number edit puts its value back into the range, as validating does.
    m_horizontal = m_controls->horizontal.GetValue();
    m_vertical = m_controls->vertical.GetValue();
    m_pen = m_controls->pen.GetPen();
    CDialog::OnOK();
}

BOOL CGridDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Database/Dialogs/Grid_Settings_Dialog.htm");
    return TRUE;
}

int dbfSetup_Grid(CWnd* parent, double& spacingX, double& spacingY, int& option) {
    CGridDlg dialog(parent != nullptr ? parent : dbfMainFrame(), spacingX, spacingY, option);
    if (dialog.DoModal() != IDOK) {
        return 0;
    }
    dialog.GetGrid(spacingX, spacingY, option);
    return 1;
}
