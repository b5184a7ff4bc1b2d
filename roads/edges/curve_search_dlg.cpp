/*
 * Runs a small dialog that takes one whole number from 1 to 100000 through a CIntEdit attached to
 * the template's edit field; the number is stored only when OK accepts it, so Cancel leaves it at
 * 0.
 */
#include "edges/curve_search_dlg.h"

#include "core/number_edit.h"

namespace {

using D = CEdgeCurveSearch;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Curve Search",
    {
        {-1, DlgKind::Static, "Enter Curve number to search for", nullptr, 7, 9, 120, 8},
        {D::kNumber, DlgKind::Edit, "", nullptr, 130, 7, 45, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 36, 28, 55, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 96, 28, 55, 14},
    },
    182,
    49,
};

}  // namespace

CEdgeCurveSearch::CEdgeCurveSearch(CWnd* parent)
    : CDialog(kTemplate, parent), m_edit(std::make_unique<CIntEdit>()) {}

CEdgeCurveSearch::~CEdgeCurveSearch() = default;

BOOL CEdgeCurveSearch::OnInitDialog() {
    CDialog::OnInitDialog();
    m_edit->SubclassDlgItem(kNumber, this);
    m_edit->SetParameters(1, 100000, "%d");
    m_edit->SetValue(1);
    return TRUE;
}

void CEdgeCurveSearch::OnOK() {
    const int number = m_edit->GetValue();
    // A number put back into its range is shown before it is taken.
    if (m_edit->TakeCorrection())
        return;
    // Stored before the base OnOK ends the dialog. The early return above skips both steps, so the
    // dialog stays open and m_number is unchanged.
    m_number = number;
    CDialog::OnOK();
}
