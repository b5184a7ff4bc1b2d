/*
 * Asks for a buffer distance and hands it back through Distance once OK is accepted. The number
 * edit keeps the value between 0 and kLongest, and OnOK adds the rule that some features cannot do
 * without a buffer.
 */
#include "map/records/buffer_dist_dlg.h"

#include <cmath>

#include "core/messages.h"
#include "core/number_edit.h"

namespace {

using B = CBufferDistDlg;

const DlgTemplate kTemplate{
    B::IDD,
    "Buffer",
    {
        {-1, DlgKind::Static, "Buffer distance (0 for no buffer)", nullptr, 7, 7, 100, 8},
        {B::kDistance, DlgKind::Edit, nullptr, nullptr, 109, 7, 50, 14},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 55, 29, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 109, 29, 50, 14},
    },
    166,
    50,
};

const MapToolTip kTips[] = {
    {B::kDistance, "Enter the buffer distance around the object (0 to 10000)"},
};

}  // namespace

CBufferDistDlg::CBufferDistDlg(bool bufferRequired, CWnd* parent)
    : CMapDialog(kTemplate, parent, nullptr, kTips),
      m_distanceEdit(std::make_unique<CFloatEdit>()),
      m_bufferRequired(bufferRequired) {}

CBufferDistDlg::~CBufferDistDlg() = default;

BOOL CBufferDistDlg::OnInitDialog() {
    CMapDialog::OnInitDialog();
    m_distanceEdit->SubclassDlgItem(kDistance, this);
    m_distanceEdit->SetParameters(0, kLongest, "%.3lf");
    // Shows the distance held in the member, to three decimals.
    m_distanceEdit->SetValue(m_distance);
    return TRUE;
}

void CBufferDistDlg::OnOK() {
    // The value is read before the correction is asked about; if there was one, the dialog stays
    // open showing the corrected number for another OK.
    const double distance = m_distanceEdit->GetValue();
    // A value put back into range was not the one the user pressed OK for.
    if (m_distanceEdit->TakeCorrection())
        return;
    m_distance = distance;
    // Zero is accepted only when no buffer is required.
    if (m_bufferRequired && std::fabs(m_distance) <= kNoBuffer) {
        ErrorMessage("The selected feature requires a buffer distance", m_hWnd);
        return;
    }
    CMapDialog::OnOK();
}

BOOL CBufferDistDlg::OnHelpInfo(void* helpInfo) {
    return CDialog::OnHelpInfo(helpInfo);
}
