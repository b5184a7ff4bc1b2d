/*
 * Asks how points lying close together are to be screened. The constructor puts the caller's
 * radius in m_choice, OnInitDialog shows it in the edit, and OnOK alone writes the edited radius
 * and the two options back. A dialog opened with automatic false offers the distance only. The
 * retain box follows the radio buttons, and OnNotify explains in a tooltip why it is greyed.
 */
#include "survey/points/screen_details_dlg.h"

#include <array>

#include "core/number_edit.h"
#include "platform/ui/ui_defs.h"

namespace {

using D = CScreenDetailsDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Screen Details",
    {
        {-1, DlgKind::Static, "Screen distance", nullptr, 7, 9, 80, 8},
        {D::kDistance, DlgKind::Edit, "", nullptr, 100, 7, 70, 12},
        {D::kActionLabel, DlgKind::Static, "Action to be carried out...", nullptr, 7, 28, 160, 8},
        {D::kDeletePoint, DlgKind::RadioButton, "Delete point", "action", 15, 41, 90, 10},
        {D::kSetSame, DlgKind::RadioButton, "Set coords same", "action", 15, 55, 90, 10},
        {D::kRetainLines, DlgKind::CheckBox, "Retain line info", nullptr, 110, 41, 80, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 42, 74, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 106, 74, 50, 14},
    },
    198,
    95,
};

constexpr std::array<DbfToolTip, 4> kTips{{
    {D::kDistance, "Distance within which points must be of each other in order to be considered for screening"},
    {D::kRetainLines, "Transfer the line information from deleted points to points being retained"},
    {D::kDeletePoint, "One of the points found will be deleted. Consider Manual Screen for tight control."},
    {D::kSetSame, "The points are set to the same position"},
}};
constexpr char kRetainLinesOff[] = "Enabled only for 'Delete point' option";

}  // namespace

// Held through a pointer, so that the header needs no number edit; the destructor is defined
// below, where this type is complete, because unique_ptr needs that to delete it.
struct CScreenDetailsDlg::Controls {
    CFloatEdit distance;
};

CScreenDetailsDlg::CScreenDetailsDlg(CWnd* parent, bool automatic, double radius)
    : CSurveyDialog(kTemplate, parent, "Screen_Details_Dialog.htm", kTips),
      m_automatic(automatic),
      m_controls(std::make_unique<Controls>()) {
    m_choice.radius = radius;
}

CScreenDetailsDlg::~CScreenDetailsDlg() = default;

BOOL CScreenDetailsDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    CFloatEdit& distance = m_controls->distance;
    distance.SubclassDlgItem(kDistance, this);
    // The edit takes 0.001 to 100000 with three decimals, so the smallest radius is one step of
    // the last decimal shown.
    distance.SetParameters(0.001, 100000.0, "%.3lf");
    distance.SetValue(m_choice.radius);
    // Delete point is the starting choice, which agrees with the retain box being enabled by the
    // template; EnableRetainLines therefore need not run here.
    CheckRadioButton(kDeletePoint, kSetSame, kDeletePoint);
    if (!m_automatic)
        for (const int id : {kDeletePoint, kSetSame, kActionLabel, kRetainLines})
            GetDlgItem(id)->EnableWindow(FALSE);
    return TRUE;
}

BOOL CScreenDetailsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    // BN_CLICKED is tested because the same control id arrives with other notification codes too;
    // those go on to the base class.
    if ((id == kDeletePoint || id == kSetSame) && HIWORD(wParam) == BN_CLICKED) {
        EnableRetainLines();
        return TRUE;
    }
    return CSurveyDialog::OnCommand(wParam, lParam);
}

// Lines are moved only from a deleted point.
void CScreenDetailsDlg::EnableRetainLines() {
    const bool remove = IsDlgButtonChecked(kDeletePoint) == BST_CHECKED;
    GetDlgItem(kRetainLines)->EnableWindow(remove ? TRUE : FALSE);
}

BOOL CScreenDetailsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (TOOLTIPTEXT* request = dbfToolTipRequest(lParam)) {
        const CWnd* control = dbfToolTipControl(*this, *request);
        // Only the greyed retain box gets the special text. While it is enabled the request falls
        // through to the base class, which was given kTips.
        if (control != nullptr && control->GetDlgCtrlID() == kRetainLines && control->IsWindowEnabled() == FALSE) {
            request->lpszText = kRetainLinesOff;
            return TRUE;
        }
    }
    return CSurveyDialog::OnNotify(wParam, lParam, result);
}

void CScreenDetailsDlg::OnOK() {
    CFloatEdit& distance = m_controls->distance;
    const double radius = distance.GetValue();
    // A true result leaves the dialog open with m_choice untouched, so a radius is never taken
    // together with only part of the options.
    if (surveyFieldsCorrected({&distance}))
        return;
    m_choice.radius = radius;
    m_choice.setSame = IsDlgButtonChecked(kSetSame) == BST_CHECKED;
    m_choice.retainLines = IsDlgButtonChecked(kRetainLines) == BST_CHECKED;
    CSurveyDialog::OnOK();
}
