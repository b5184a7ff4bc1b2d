#include "shell/chg_range_dlg.h"

#include <array>
#include <utility>

#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "platform/ui/ui_defs.h"
#include "shell/dialog_fields.h"

namespace {

using D = CChgRangeDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Chainage Range",
    {
        {-1, DlgKind::Static, "From Chg:", nullptr, 7, 9, 40, 8},
        {D::kFrom, DlgKind::Edit, "", nullptr, 50, 7, 70, 12},
        {-1, DlgKind::Static, "To Chg:", nullptr, 7, 27, 40, 8},
        {D::kTo, DlgKind::Edit, "", nullptr, 50, 25, 70, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 7, 46, 55, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 65, 46, 55, 14},
    },
    127,
    67,
};

constexpr double kChainageLimit = 1000000.0;

const std::array<DbfToolTip, 2> kTips{{
    {D::kFrom, "Specify the start chainage of the range to be added"},
    {D::kTo, "Specify the end chainage of the range to be added"},
}};

}  // namespace

struct CChgRangeDlg::Fields {
    CFloatEdit from;
    CFloatEdit to;
};

CChgRangeDlg::CChgRangeDlg(CWnd* parent) : CDialog(kTemplate, parent), m_fields(std::make_unique<Fields>()) {}

CChgRangeDlg::~CChgRangeDlg() = default;

BOOL CChgRangeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Fields& f = *m_fields;
    // No value shown: the user enters both.
    for (auto [edit, id] : {std::pair{&f.from, kFrom}, {&f.to, kTo}}) {
        edit->SubclassDlgItem(id, this);
        edit->SetParameters(-kChainageLimit, kChainageLimit, "%.3lf");
    }
    roadEnableDialogTips(*this);
    return TRUE;
}

void CChgRangeDlg::OnOK() {
    Fields& f = *m_fields;
    const double from = f.from.GetValue();
    const double to = f.to.GetValue();
    if (roadFieldsCorrected({&f.from, &f.to}))
        return;
    m_from = from;
    m_to = to;
    CDialog::OnOK();
}

BOOL CChgRangeDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (dbfAnswerToolTip(*this, lParam, kTips))
        return TRUE;
    return CDialog::OnNotify(wParam, lParam, result);
}
