/*
 * Asks for the point and angle of a rotation, and whether points are turned in the database or
 * exported. The angle is in radians in m_values and in D.MMSS on screen, so OnInitDialog and OnOK
 * convert in opposite directions. ShowMode greys the delete box for an in-place rotation. Nothing
 * is written back before OnOK has accepted the angle.
 */
#include "survey/points/swing_detail_dlg.h"

#include <array>
#include <utility>

#include "core/number_edit.h"
#include "core/survey_functions.h"
#include "database/points/names_edit.h"
#include "platform/ui/ui_defs.h"

namespace {

using S = CSwingDetailDlg;

const DlgTemplate kTemplate{
    S::kResourceId,
    "Rotation Details",
    {
        {-1, DlgKind::Static, "Point to rotate about", nullptr, 7, 9, 90, 8},
        {S::kPointName, DlgKind::Edit, "", nullptr, 100, 7, 80, 12},
        {-1, DlgKind::Static, "Angle to rotate through", nullptr, 7, 27, 90, 8},
        {S::kAngle, DlgKind::Edit, "", nullptr, 100, 25, 80, 12},
        {S::kInPlace, DlgKind::RadioButton, "In place rotation", "mode", 7, 46, 120, 10},
        {S::kExport, DlgKind::RadioButton, "Export points", "mode", 7, 60, 120, 10},
        {S::kDeleteRotated, DlgKind::CheckBox, "Delete rotated points", nullptr, 19, 74, 120, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 36, 94, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 100, 94, 50, 14},
    },
    187,
    115,
};

constexpr std::array<DbfToolTip, 5> kTips{{
    {S::kPointName, "Name of the point that remains stationary while all other points are rotated"},
    {S::kAngle, "Angle of rotation from the horizontal in an anti-clockwise direction"},
    {S::kDeleteRotated, "Delete points selected for rotation after the new coordinates are exported"},
    {S::kInPlace, "Actual points are rotated in the database"},
    {S::kExport, "Rotated points written to an ASCII file. The points themselves will not be changed"},
}};

// A whole turn either way, in D.MMSS.
constexpr double kAngleLimit = 360;

}  // namespace

// Defined here to keep the edit classes out of the header; the destructor stands after it, as
// unique_ptr must see the whole type.
struct CSwingDetailDlg::Controls {
    CNamesEdit pointName;
    CFloatEdit angle;
};

CSwingDetailDlg::CSwingDetailDlg(CWnd* parent, std::string pointName, double angle)
    : CSurveyDialog(kTemplate, parent, "Rotation_Details_Dialog.htm", kTips),
      m_values{std::move(pointName), angle, false, false},
      m_controls(std::make_unique<Controls>()) {}

CSwingDetailDlg::~CSwingDetailDlg() = default;

BOOL CSwingDetailDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    Controls& c = *m_controls;
    c.pointName.SubclassDlgItem(kPointName, this);
    c.pointName.SetAllowSuffixes(true);
    c.pointName.SetName(m_values.pointName.c_str());
    c.angle.SubclassDlgItem(kAngle, this);
    // Four decimals are needed for the packed form, two for the minutes and two for the seconds.
    c.angle.SetParameters(-kAngleLimit, kAngleLimit, "%.4lf");
    // An angle of 0.7941 radians is about 45.5 degrees and shows as 45.3000, that is 45 degrees 30
    // minutes, not as 45.5000.
    c.angle.SetValue(coreRadDms(m_values.angle, 1));
    CheckRadioButton(kInPlace, kExport, kExport);
    CheckDlgButton(kDeleteRotated, BST_UNCHECKED);
    // Called after the radio buttons are set, because it reads them; with Export checked the
    // delete box starts enabled.
    ShowMode();
    return TRUE;
}

BOOL CSwingDetailDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if ((id == kInPlace || id == kExport) && HIWORD(wParam) == BN_CLICKED) {
        ShowMode();
        return TRUE;
    }
    return CSurveyDialog::OnCommand(wParam, lParam);
}

// Points turned in the database are not exported, so there is nothing to
// delete after the export.
void CSwingDetailDlg::ShowMode() {
    const bool inPlace = IsDlgButtonChecked(kInPlace) == BST_CHECKED;
    GetDlgItem(kDeleteRotated)->EnableWindow(inPlace ? FALSE : TRUE);
}

void CSwingDetailDlg::OnOK() {
    Controls& c = *m_controls;
    const double packed = c.angle.GetValue();
    // Returning here keeps the dialog open and leaves m_values as the constructor set it.
    if (surveyFieldsCorrected({&c.angle}))
        return;
    // Room for a name of 16 characters and its terminator.
    char name[17] = "";
    c.pointName.GetName(name);
    m_values.pointName = name;
    // The inverse of the conversion in OnInitDialog: 45.3000 goes back to about 0.7941 radians.
    m_values.angle = coreDmsRad(packed);
    m_values.inPlace = IsDlgButtonChecked(kInPlace) == BST_CHECKED;
    m_values.deleteRotated = IsDlgButtonChecked(kDeleteRotated) == BST_CHECKED;
    CSurveyDialog::OnOK();
}
