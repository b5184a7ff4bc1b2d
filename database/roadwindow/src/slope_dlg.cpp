#include "slope_dlg.h"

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

const S::Field kField{S::kSlope, -1000.0, 1000.0, "%.5lf",
                      "Enter the slope in % to which cursor movement should be locked"};

}  // namespace

CSlopeDlg::CSlopeDlg(CWnd* parent, double slope) : CRoadNumberDlg(kTemplate, kField, parent, slope) {}
