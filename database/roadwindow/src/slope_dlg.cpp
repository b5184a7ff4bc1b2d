#include "slope_dlg.h"

#include "core/number_edit.h"
#include "road_dialog_tips.h"

namespace {

using S = CSlopeDlg;

const DlgTemplate kTemplate{
    S::kResourceId,
    "Fixed Slope",
    {
        {-1, DlgKind::Static, "Cursor slope to fix", nullptr, 7, 10, 66, 8},
        {S::kSlope, DlgKind::Edit, "", nullptr, 75, 8, 53, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 14, 33, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 71, 33, 50, 14},
    },
    135,
    55,
};

constexpr double kSteepest = 1000.0;

}  // namespace

struct CSlopeDlg::Controls {
    CFloatEdit slope;
};

CSlopeDlg::CSlopeDlg(CWnd* parent, double slope)
    : CDialog(kTemplate, parent), m_controls(std::make_unique<Controls>()), m_slope(slope) {}

CSlopeDlg::~CSlopeDlg() = default;

BOOL CSlopeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CFloatEdit& slope = m_controls->slope;
    slope.SubclassDlgItem(kSlope, this);
    slope.SetParameters(-kSteepest, kSteepest, "%.5lf");
    slope.SetValue(m_slope);
    EnableToolTips(TRUE);
    return TRUE;
}

void CSlopeDlg::OnOK() {
    const double slope = m_controls->slope.GetValue();
    if (m_controls->slope.TakeCorrection())
        return;
    m_slope = slope;
    CDialog::OnOK();
}

BOOL CSlopeDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto tip = [](int id) {
        return id == kSlope ? "Enter the slope in % to which cursor movement should be locked" : "";
    };
    if (dbfRoadAnswerToolTip(lParam, tip))
        return TRUE;
    return CDialog::OnNotify(wParam, lParam, result);
}
