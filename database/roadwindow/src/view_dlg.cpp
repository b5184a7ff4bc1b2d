#include "view_dlg.h"

#include "core/messages.h"
#include "core/number_edit.h"
#include "database/points/database_app.h"
#include "database/points/dialog_help.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "road_dialog_tips.h"

namespace {

using V = CViewDlg;

// The four limits stand as a cross: Top above, Left and Right, Bottom below.
const DlgTemplate kTemplate{
    V::kResourceId,
    "View Settings",
    {
        {-1, DlgKind::Static, "No data on the specified layers", nullptr, 7, 6, 176, 8},
        {-1, DlgKind::Static, "Top", nullptr, 65, 20, 60, 8},
        {V::kTop, DlgKind::Edit, "", nullptr, 65, 29, 60, 12},
        {-1, DlgKind::Static, "Left", nullptr, 7, 45, 60, 8},
        {V::kLeft, DlgKind::Edit, "", nullptr, 7, 54, 60, 12},
        {-1, DlgKind::Static, "Right", nullptr, 123, 45, 60, 8},
        {V::kRight, DlgKind::Edit, "", nullptr, 123, 54, 60, 12},
        {-1, DlgKind::Static, "Bottom", nullptr, 65, 70, 60, 8},
        {V::kBottom, DlgKind::Edit, "", nullptr, 65, 79, 60, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 38, 101, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 102, 101, 50, 14},
    },
    190,
    122,
};

constexpr double kLevelLimit = 10000.0;
constexpr double kDistanceLimit = 100000000.0;

}  // namespace

struct CViewDlg::Controls {
    CFloatEdit top;
    CFloatEdit left;
    CFloatEdit right;
    CFloatEdit bottom;
};

CViewDlg::CViewDlg(CWnd* parent, double top, double left, double right, double bottom)
    : CDialog(kTemplate, parent),
      m_controls(std::make_unique<Controls>()),
      m_top(top),
      m_left(left),
      m_right(right),
      m_bottom(bottom) {}

CViewDlg::~CViewDlg() = default;

void CViewDlg::GetSettings(double& top, double& left, double& right, double& bottom) const {
    top = m_top;
    left = m_left;
    right = m_right;
    bottom = m_bottom;
}

BOOL CViewDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    const struct {
        CFloatEdit& edit;
        int id;
        double limit;
        double value;
    } fields[] = {
        {c.top, kTop, kLevelLimit, m_top},
        {c.left, kLeft, kDistanceLimit, m_left},
        {c.right, kRight, kDistanceLimit, m_right},
        {c.bottom, kBottom, kLevelLimit, m_bottom},
    };
    for (const auto& f : fields) {
        f.edit.SubclassDlgItem(f.id, this);
        f.edit.SetParameters(-f.limit, f.limit, "%.3lf");
        f.edit.SetValue(f.value);
    }
    EnableToolTips(TRUE);
    return TRUE;
}

void CViewDlg::Refuse(const char* message, int field) {
    CMDIFrameWnd* frame = dbfMainFrame();
    ErrorMessage(message, frame != nullptr ? frame->GetSafeHwnd() : nullptr);
    GotoDlgCtrl(GetDlgItem(field));
}

void CViewDlg::OnOK() {
    Controls& c = *m_controls;
    const double top = c.top.GetValue();
    const double left = c.left.GetValue();
    const double right = c.right.GetValue();
    const double bottom = c.bottom.GetValue();
    // A field put back into its range keeps the dialog open, so the user sees it.
    bool corrected = false;
    for (CFloatEdit* edit : {&c.top, &c.left, &c.right, &c.bottom})
        corrected = edit->TakeCorrection() || corrected;
    if (corrected)
        return;
    if (bottom >= top) {
        Refuse("Top must be greater than Bottom", kTop);
        return;
    }
    if (right <= left) {
        Refuse("Left must be less than Right", kLeft);
        return;
    }
    m_top = top;
    m_left = left;
    m_right = right;
    m_bottom = bottom;
    CDialog::OnOK();
}

BOOL CViewDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto tip = [](int id) {
        switch (id) {
            case kTop:
                return "Specify the top limit (elevation) of the view";
            case kLeft:
                return "Specify the left limit (chainage or offset) of the view";
            case kRight:
                return "Specify the right limit (chainage or offset) of the view";
            case kBottom:
                return "Specify the bottom limit (elevation) of the view";
            default:
                return "";
        }
    };
    if (dbfRoadAnswerToolTip(lParam, tip))
        return TRUE;
    return CDialog::OnNotify(wParam, lParam, result);
}

BOOL CViewDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Database/Dialogs/View_Settings_Dialog.htm");
    return TRUE;
}
