/*
 * Asks for a curve, a terrain point and two transition lengths, and keeps the answers in two
 * places. OnInitDialog fills the edits from the shared horDialogValues record; OnOK writes them
 * back there and then saves them as one line of text in the project defaults. Both are written
 * only in OnOK, so leaving another way changes neither.
 */
#include "horizontal/hor_curve_fit_dlg.h"

#include <cstdio>

#include "core/defaults.h"
#include "database/points/dialog_help.h"
#include "database/points/names_edit.h"
#include "horizontal/hor_dialog_values.h"
#include "platform/ui/ui_defs.h"

namespace {

using D = CHorCurveFitDlg;

// Captions that no code touches have id -1; each edit has its own id, through which OnInitDialog
// ties it to its member of Fields.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Curve Fitting",
    {
        {-1, DlgKind::Static, "Curve number for fit", nullptr, 7, 9, 100, 8},
        {D::kCurve, DlgKind::Edit, "", nullptr, 115, 7, 60, 12},
        {-1, DlgKind::Static, "Terrain point to pass through", nullptr, 7, 25, 105, 8},
        {D::kPoint, DlgKind::Edit, "", nullptr, 115, 23, 60, 12},
        {-1, DlgKind::GroupBox, "Transition lengths", nullptr, 7, 42, 168, 30},
        {-1, DlgKind::Static, "In", nullptr, 15, 56, 15, 8},
        {D::kIn, DlgKind::Edit, "", nullptr, 32, 54, 50, 12},
        {-1, DlgKind::Static, "Out", nullptr, 95, 56, 15, 8},
        {D::kOut, DlgKind::Edit, "", nullptr, 115, 54, 50, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 15, 80, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 70, 80, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 125, 80, 50, 14},
    },
    182,
    101,
};

}  // namespace

struct CHorCurveFitDlg::Fields {
    CIntEdit curve;
    CNamesEdit point;
    CFloatEdit in, out;
};

CHorCurveFitDlg::CHorCurveFitDlg(CWnd* parent)
    : CAlignmentDialog(kTemplate, parent, "Vazuv/Dialogs/Curve_Fitting_Dialog.htm"),
      m_fields(std::make_unique<Fields>()) {}

// Defined here because unique_ptr needs the complete Fields to delete it, and the header only
// declares that struct.
CHorCurveFitDlg::~CHorCurveFitDlg() = default;

BOOL CHorCurveFitDlg::OnInitDialog() {
    CAlignmentDialog::OnInitDialog();
    const HorDialogValues& v = horDialogValues();
    Fields& f = *m_fields;
    ShowNumber(f.curve, kCurve, 1, 65535, v.fitCurveNumber, "%d");
    // The name edit must be attached to its control before a name can be shown in it.
    f.point.SubclassDlgItem(kPoint, this);
    f.point.SetAllowSuffixes(true);
    f.point.SetName(v.fitPointName);
    ShowNumber(f.in, kIn, 0.0, 10000.0, v.fitTransitionIn);
    ShowNumber(f.out, kOut, 0.0, 10000.0, v.fitTransitionOut);
    dbfSetDialogToolTips(
        *this,
        {{kCurve, "Enter the curve number (the spreadsheet line on which the PI is located) for which fitting is "
                  "required"},
         {kPoint, "Enter the name of an existing DTM point through which the curve must pass"},
         {kIn, "Enter the tangent lengths of the desired transition curves leading in"},
         {kOut, "Enter the tangent lengths of the desired transition curves leading out"}});
    return TRUE;
}

void CHorCurveFitDlg::OnOK() {
    Fields& f = *m_fields;
    // A true result keeps the dialog open with nothing stored yet.
    if (Corrected(f.curve, f.in, f.out))
        return;
    HorDialogValues& v = horDialogValues();
    v.fitCurveNumber = f.curve.GetValue();
    f.point.GetName(v.fitPointName);
    v.fitTransitionIn = f.in.GetValue();
    v.fitTransitionOut = f.out.GetValue();
    char text[128];
    // The point name comes first, then the curve number and the lengths to three decimals: the
    // initial values give "A,1,0.000,0.000". The shared record keeps the unrounded lengths.
    std::snprintf(text, sizeof text, "%s,%d,%.3lf,%.3lf", v.fitPointName, v.fitCurveNumber, v.fitTransitionIn,
                  v.fitTransitionOut);
    coreSetJobDefault("HorizCurve", "Fit", text);
    CAlignmentDialog::OnOK();
}
