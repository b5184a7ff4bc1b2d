#include "scale_dlg.h"

#include "core/number_edit.h"
#include "road_dialog_tips.h"

namespace {

using S = CScaleDlg;

const DlgTemplate kTemplate{
    S::kResourceId,
    "View Exaggeration",
    {
        {-1, DlgKind::Static, "Exaggerate vertical scale x", nullptr, 7, 10, 96, 8},
        {S::kRatio, DlgKind::Edit, "", nullptr, 105, 8, 33, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 18, 29, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 77, 29, 50, 14},
    },
    145,
    50,
};

constexpr int kLeast = 1;
constexpr int kMost = 10;

}  // namespace

struct CScaleDlg::Controls {
    CIntEdit ratio;
};

CScaleDlg::CScaleDlg(CWnd* parent, int ratio)
    : CDialog(kTemplate, parent), m_controls(std::make_unique<Controls>()), m_ratio(ratio) {}

CScaleDlg::~CScaleDlg() = default;

BOOL CScaleDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CIntEdit& ratio = m_controls->ratio;
    ratio.SubclassDlgItem(kRatio, this);
    ratio.SetParameters(kLeast, kMost, "%d");
    ratio.SetValue(m_ratio);
    EnableToolTips(TRUE);
    return TRUE;
}

void CScaleDlg::OnOK() {
    const int ratio = m_controls->ratio.GetValue();
    if (m_controls->ratio.TakeCorrection())
        return;
    m_ratio = ratio;
    CDialog::OnOK();
}

BOOL CScaleDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto tip = [](int id) { return id == kRatio ? "Enter the vertical exaggeration factor" : ""; };
    if (dbfRoadAnswerToolTip(lParam, tip))
        return TRUE;
    return CDialog::OnNotify(wParam, lParam, result);
}
