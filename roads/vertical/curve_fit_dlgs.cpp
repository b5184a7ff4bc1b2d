/*
 * Edits the vertical module's curve fitting values in two dialogs built the same way. OnInitDialog
 * attaches number edits to the template's controls and fills them from roadModules().vertical;
 * OnOK reads them back, updates those shared values and stores them as one comma-separated job
 * default. Both dialogs use the same fitCurve, so a curve number accepted in one is what the other
 * opens with next.
 */
#include "vertical/curve_fit_dlgs.h"

#include <cmath>
#include <cstdio>

#include "core/defaults.h"
#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "platform/ui/ui_defs.h"
#include "shell/module_values.h"

namespace {

const DlgTemplate kFitTemplate{
    CVerCurveFitDlg::kResourceId,
    "Curve Fit Details",
    {
        {-1, DlgKind::Static, "Curve number for fit", nullptr, 7, 9, 76, 8},
        {CVerCurveFitDlg::kCurve, DlgKind::Edit, "", nullptr, 88, 7, 60, 12},
        {-1, DlgKind::GroupBox, "Point to pass through", nullptr, 7, 26, 141, 48},
        {-1, DlgKind::Static, "Chainage", nullptr, 14, 40, 50, 8},
        {CVerCurveFitDlg::kChainage, DlgKind::Edit, "", nullptr, 81, 38, 60, 12},
        {-1, DlgKind::Static, "Elevation", nullptr, 14, 56, 50, 8},
        {CVerCurveFitDlg::kElevation, DlgKind::Edit, "", nullptr, 81, 54, 60, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 20, 82, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 86, 82, 50, 14},
    },
    155,
    103,
};

const DlgTemplate kKTemplate{
    CKFitDetailsDlg::kResourceId,
    "K Curve Details",
    {
        {-1, DlgKind::Static, "Curve number for fit", nullptr, 7, 9, 76, 8},
        {CKFitDetailsDlg::kCurve, DlgKind::Edit, "", nullptr, 88, 7, 60, 12},
        {-1, DlgKind::Static, "K value for curve", nullptr, 7, 27, 76, 8},
        {CKFitDetailsDlg::kK, DlgKind::Edit, "", nullptr, 88, 25, 60, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 20, 46, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 86, 46, 50, 14},
    },
    155,
    67,
};

}  // namespace

// Declared in the header by name only, so that the header does not need the number edit classes.
// The edits stay attached to the controls while the dialog runs, so they live as long as the
// dialog object.
struct CVerCurveFitDlg::Fields {
    CIntEdit curve;
    CFloatEdit chainage;
    CFloatEdit elevation;
};

CVerCurveFitDlg::CVerCurveFitDlg(CWnd* parent) : CDialog(kFitTemplate, parent), m_fields(std::make_unique<Fields>()) {}

// Defaulted here and not in the header, because unique_ptr can delete Fields only where the type
// is complete.
CVerCurveFitDlg::~CVerCurveFitDlg() = default;

BOOL CVerCurveFitDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const VerticalValues& v = roadModules().vertical;
    Fields& f = *m_fields;
    f.curve.SubclassDlgItem(kCurve, this);
    // The upper limit follows the module's row limit, while the K dialog below uses a fixed 1000.
    f.curve.SetParameters(1, v.maxRows, "%d");
    f.curve.SetValue(v.fitCurve);
    f.chainage.SubclassDlgItem(kChainage, this);
    f.chainage.SetParameters(-1000000.0, 1000000.0, "%.3lf");
    f.chainage.SetValue(v.fitChainage);
    f.elevation.SubclassDlgItem(kElevation, this);
    f.elevation.SetParameters(-10000.0, 10000.0, "%.3lf");
    f.elevation.SetValue(v.fitElevation);
    dbfSetDialogToolTips(
        *this, {{kChainage, "Enter the chainage of the point that the fitted curve must pass through"},
                {kCurve, "Enter the number of the VPI for which a curve should be fitted"},
                {kElevation, "Enter the elevation of the point that the fitted curve must pass through"}});
    return TRUE;
}

void CVerCurveFitDlg::OnOK() {
    Fields& f = *m_fields;
    const int curve = f.curve.GetValue();
    const double chainage = f.chainage.GetValue();
    const double elevation = f.elevation.GetValue();
    // The single | calls TakeCorrection on all three edits; with || the first true would skip the
    // edits after it.
    const bool corrected = f.curve.TakeCorrection() | f.chainage.TakeCorrection() | f.elevation.TakeCorrection();
    // Returning before CDialog::OnOK keeps the dialog open, with the shared values and the job
    // default still untouched.
    if (corrected)
        return;
    VerticalValues& v = roadModules().vertical;
    v.fitCurve = curve;
    v.fitChainage = chainage;
    v.fitElevation = elevation;
    char text[128];
    // The stored text has three decimals, such as "3,1250.000,84.500", while the shared values
    // above keep the numbers as read. The order of the three is the stored format, so whatever
    // reads this default depends on it.
    std::snprintf(text, sizeof text, "%d,%.3lf,%.3lf", curve, chainage, elevation);
    coreSetJobDefault("VertCurve", "FitCurve", text);
    CDialog::OnOK();
}

BOOL CVerCurveFitDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Curve_Fit_Details_Dialog.htm");
    return TRUE;
}

struct CKFitDetailsDlg::Fields {
    CIntEdit curve;
    CFloatEdit k;
};

CKFitDetailsDlg::CKFitDetailsDlg(CWnd* parent) : CDialog(kKTemplate, parent), m_fields(std::make_unique<Fields>()) {}

CKFitDetailsDlg::~CKFitDetailsDlg() = default;

BOOL CKFitDetailsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const VerticalValues& v = roadModules().vertical;
    Fields& f = *m_fields;
    f.curve.SubclassDlgItem(kCurve, this);
    f.curve.SetParameters(1, 1000, "%d");
    f.curve.SetValue(v.fitCurve);
    f.k.SubclassDlgItem(kK, this);
    f.k.SetParameters(0.001, 500.0, "%.3lf");
    f.k.SetValue(v.kValue);
    dbfSetDialogToolTips(*this, {{kCurve, "Enter the number of the vertical curve to fit"},
                                 {kK, "Enter the K value to use in calculating the curve fit"}});
    return TRUE;
}

void CKFitDetailsDlg::OnOK() {
    Fields& f = *m_fields;
    const int curve = f.curve.GetValue();
    // Drops any sign, so the K that is kept and stored is never negative.
    const double k = std::fabs(f.k.GetValue());
    // Both edits are asked here too, whatever the first one answers, and a correction in either
    // stops the OK before anything is stored.
    const bool corrected = f.curve.TakeCorrection() | f.k.TakeCorrection();
    if (corrected)
        return;
    VerticalValues& v = roadModules().vertical;
    v.fitCurve = curve;
    v.kValue = k;
    char text[96];
    // K is stored with five decimals although its edit shows three.
    std::snprintf(text, sizeof text, "%d,%.5lf", curve, k);
    coreSetJobDefault("VertCurve", "KCurve", text);
    CDialog::OnOK();
}

BOOL CKFitDetailsDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/K_Curve_Details_Dialog.htm");
    return TRUE;
}
