/*
 * Asks for the compare distance, the starting surface and whether points are compared by plan
 * radius alone or by height difference too. OnInitDialog fills the controls from m_choice, a click
 * on either radio button opens or greys the height field, and OnOK checks the input before it
 * changes m_choice and the project defaults. The values saved there are meant for the next
 * opening, while the caller takes the current ones from the choice.
 */
#include "survey/points/compare_detail_dlg.h"

#include <array>

#include "core/defaults.h"
#include "core/number_edit.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "platform/ui/ui_defs.h"

namespace {

using D = CCompareDetailDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Compare Details",
    {
        {-1, DlgKind::Static, "Compare distance", nullptr, 7, 9, 80, 8},
        {D::kDistance, DlgKind::Edit, "", nullptr, 100, 7, 70, 12},
        {-1, DlgKind::Static, "Initial surface", nullptr, 7, 27, 80, 8},
        {D::kSurface, DlgKind::ComboDropList, "", nullptr, 100, 25, 110, 120},
        {-1, DlgKind::GroupBox, "Compare points by...", nullptr, 7, 44, 203, 52},
        {D::kPlanRadius, DlgKind::RadioButton, "Plan radius", "compare", 15, 57, 100, 10},
        {D::kHeightDifference, DlgKind::RadioButton, "Height difference", "compare", 15, 74, 80, 10},
        {D::kHeightDiff, DlgKind::Edit, "", nullptr, 100, 73, 70, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 49, 104, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 118, 104, 50, 14},
    },
    217,
    125,
};

// The array size has to follow the entries: a sixth would not compile under 5, and a missing one
// would leave an empty tip at the end.
constexpr std::array<DbfToolTip, 5> kTips{{
    {D::kSurface, "Starting surface from which to compare"},
    {D::kDistance, "Distance within which points should be of each other in order to be compared"},
    {D::kPlanRadius, "Points within the specified Compare distance will be listed"},
    {D::kHeightDifference,
     "Points within the specified Compare distance and are within the specified Height difference of each "
     "other will be listed"},
    {D::kHeightDiff, "Height difference to be compared"},
}};

}  // namespace

struct CCompareDetailDlg::Controls {
    CFloatEdit distance;
    CFloatEdit heightDiff;
    CSurfaceCombo surface;
};

CCompareDetailDlg::CCompareDetailDlg(CWnd* parent, const tCompareChoice& choice)
    : CSurveyDialog(kTemplate, parent, "Compare_Details_Dialog.htm", kTips),
      m_choice(choice),
      m_controls(std::make_unique<Controls>()) {}

// Defaulted here, after Controls is defined, because unique_ptr needs the complete type to delete
// it.
CCompareDetailDlg::~CCompareDetailDlg() = default;

BOOL CCompareDetailDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    Controls& c = *m_controls;
    // Each field is attached to its control before it is given a value, since SetValue has to
    // reach an existing window.
    c.distance.SubclassDlgItem(kDistance, this);
    c.distance.SetParameters(0.001, 100000.0, "%.3lf");
    c.distance.SetValue(m_choice.radius);
    c.heightDiff.SubclassDlgItem(kHeightDiff, this);
    c.heightDiff.SetParameters(0.001, 1000.0, "%.3lf");
    c.heightDiff.SetValue(m_choice.heightDiff);
    c.surface.SubclassDlgItem(kSurface, this);
    c.surface.SetSurface(m_choice.surface);
    // The stored default 0 opens on the height difference; the field itself
    // starts enabled whichever is checked, until a button is clicked.
    CheckRadioButton(kPlanRadius, kHeightDifference, m_choice.option == 1 ? kPlanRadius : kHeightDifference);
    return TRUE;
}

BOOL CCompareDetailDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    // Only clicks on the two radio buttons are taken here; every other command goes on to the base
    // class.
    if ((id == kPlanRadius || id == kHeightDifference) && HIWORD(wParam) == BN_CLICKED) {
        EnableHeightDiff();
        return TRUE;
    }
    return CSurveyDialog::OnCommand(wParam, lParam);
}

void CCompareDetailDlg::EnableHeightDiff() {
    const bool plan = IsDlgButtonChecked(kPlanRadius) == BST_CHECKED;
    m_controls->heightDiff.EnableWindow(plan ? FALSE : TRUE);
}

void CCompareDetailDlg::OnOK() {
    Controls& c = *m_controls;
    const std::uint16_t surface = c.surface.GetSurface();
    // The surface is checked before the numbers. A refused one puts the focus back on the combo
    // and keeps the dialog open.
    if (!dbfValidSurface(surface)) {
        GotoDlgCtrl(&c.surface);
        return;
    }
    const double radius = c.distance.GetValue();
    // Read and later saved even when plan radius is checked and the field is greyed, so the height
    // difference is kept for another time.
    const double heightDiff = c.heightDiff.GetValue();
    // A true result keeps the dialog open. Nothing has been stored up to here, so Cancel
    // afterwards leaves m_choice and the project as they were.
    if (surveyFieldsCorrected({&c.distance, &c.heightDiff}))
        return;
    m_choice.surface = surface;
    m_choice.radius = radius;
    // OK stores 1 or 2 only: an option of 0 opens on the height difference and, accepted
    // unchanged, is saved as 2.
    m_choice.option = IsDlgButtonChecked(kPlanRadius) == BST_CHECKED ? 1 : 2;
    m_choice.heightDiff = heightDiff;
    // WorkSurf is also the default second surface of the surface commands (surveyReadSurfacePair),
    // so the choice made here carries over to them.
    coreSetJobDefaultInt("Terrain", "WorkSurf", surface);
    coreSetJobDefaultDouble("ComparePoints", "ScreenDist", radius, 3);
    coreSetJobDefaultInt("ComparePoints", "ScreenAction", m_choice.option);
    coreSetJobDefaultDouble("ComparePoints", "HeightDiff", heightDiff, 3);
    CSurveyDialog::OnOK();
}
