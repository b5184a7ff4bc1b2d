#include "scale_dlg.h"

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

const S::Field kField{S::kRatio, 1, 10, "%d", "Enter the vertical exaggeration factor"};

}  // namespace

CScaleDlg::CScaleDlg(CWnd* parent, int ratio) : CRoadNumberDlg(kTemplate, kField, parent, ratio) {}
