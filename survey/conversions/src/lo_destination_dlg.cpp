#include "survey/conversions/lo_destination_dlg.h"

#include <array>

#include "core/number_edit.h"
#include "platform/ui/ui_defs.h"
#include "survey/conversions/conversion_fields.h"

namespace {

using D = CLoDestinationDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "LO Details",
    {
        {-1, DlgKind::Static, "Destination LO", nullptr, 10, 11, 70, 8},
        {D::kLo, DlgKind::Edit, "", nullptr, 86, 9, 40, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 12, 32, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 74, 32, 50, 14},
    },
    136,
    53,
};

constexpr std::array<DbfToolTip, 1> kTips{{
    {D::kLo, "Prime longitude of the system to which you are converting"},
}};

}  // namespace

struct CLoDestinationDlg::Fields {
    CIntEdit lo;
};

CLoDestinationDlg::CLoDestinationDlg(CWnd* parent, int lo)
    : CSurveyDialog(kTemplate, parent, "LO_Details_Dialog.htm", kTips), m_lo(lo), m_fields(std::make_unique<Fields>()) {}

CLoDestinationDlg::~CLoDestinationDlg() = default;

BOOL CLoDestinationDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    surveyLoField(m_fields->lo, *this, kLo, m_lo, false);
    return TRUE;
}

void CLoDestinationDlg::OnOK() {
    const int lo = m_fields->lo.GetValue();
    if (m_fields->lo.TakeCorrection())
        return;
    m_lo = lo;
    CSurveyDialog::OnOK();
}
