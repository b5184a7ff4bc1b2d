/*
 * Shows two caller-owned numbers in range-checked edits and copies them back when both are
 * accepted. The caller's pointers are read when the dialog opens and written in OnOK, so both
 * doubles must outlive the dialog. Leaving by Cancel writes neither.
 */
#include "shell/range_details_dlg.h"

#include <tuple>

#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "platform/ui/ui_defs.h"

namespace {

using D = CRangeDetailsDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Chainage Range Details",
    {
        {-1, DlgKind::Static, "Start", nullptr, 7, 9, 30, 8},
        {D::kStart, DlgKind::Edit, "", nullptr, 40, 7, 70, 12},
        {-1, DlgKind::Static, "Stop", nullptr, 7, 27, 30, 8},
        {D::kStop, DlgKind::Edit, "", nullptr, 40, 25, 70, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 7, 46, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 60, 46, 50, 14},
    },
    117,
    67,
};

constexpr double kChainageLimit = 1000000.0;

}  // namespace

struct CRangeDetailsDlg::Fields {
    CFloatEdit start;
    CFloatEdit stop;
};

CRangeDetailsDlg::CRangeDetailsDlg(CWnd* parent, double* start, double* stop)
    : CDialog(kTemplate, parent), m_fields(std::make_unique<Fields>()), m_start(start), m_stop(stop) {}

// Defined here because the unique_ptr can delete Fields only where the struct is complete.
CRangeDetailsDlg::~CRangeDetailsDlg() = default;

BOOL CRangeDetailsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Fields& f = *m_fields;
    // The first entry spells out the tuple type, which the second one's braces then take.
    for (auto [edit, id, value] : {std::tuple{&f.start, kStart, *m_start}, {&f.stop, kStop, *m_stop}}) {
        edit->SubclassDlgItem(id, this);
        // Both edits take -1000000 to 1000000 and show three decimals, so 12.5 reads 12.500.
        edit->SetParameters(-kChainageLimit, kChainageLimit, "%.3lf");
        edit->SetValue(value);
    }
    return TRUE;
}

void CRangeDetailsDlg::OnOK() {
    Fields& f = *m_fields;
    const double start = f.start.GetValue();
    const double stop = f.stop.GetValue();
    // A value put back into range is shown to the user before it is taken.
    const bool startCorrected = f.start.TakeCorrection();
    const bool stopCorrected = f.stop.TakeCorrection();
    // Both corrections are taken before this test; calling them inside the || would skip the
    // stop's whenever the start had one.
    if (startCorrected || stopCorrected)
        return;
    *m_start = start;
    *m_stop = stop;
    CDialog::OnOK();
}

BOOL CRangeDetailsDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Chainage_Range_Details_Dialog.htm");
    return TRUE;
}
