/*
 * Asks for the name and elevation of the loop's mid-point in a small dialog. The constructor takes
 * the starting values, OnInitDialog puts them in the two edit fields, and OnOK copies the fields
 * back into m_name and m_elevation once the elevation needs no correction. Cancelling leaves both
 * members as they were given.
 */
#include "survey/fieldbooks/level_bend_point_dlg.h"

#include <array>

#include "core/number_edit.h"
#include "database/points/names_edit.h"
#include "platform/ui/ui_defs.h"

namespace {

using B = CLevelBendPointDlg;

const DlgTemplate kTemplate{
    B::kResourceId,
    "Bend Point Details",
    {
        {-1, DlgKind::Static, "Point name", nullptr, 7, 9, 70, 8},
        {B::kName, DlgKind::Edit, "", nullptr, 80, 7, 80, 12},
        {-1, DlgKind::Static, "Point elevation", nullptr, 7, 27, 70, 8},
        {B::kElevation, DlgKind::Edit, "", nullptr, 80, 25, 80, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 25, 46, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 92, 46, 50, 14},
    },
    170,
    67,
};

constexpr std::array<DbfToolTip, 2> kTips{{
    {B::kName, "Name of the change point that represents the loop mid-point"},
    {B::kElevation, "Elevation of the loop mid-point"},
}};

constexpr double kElevationLimit = 10000.0;

}  // namespace

// The decimals become a printf format for the elevation field: 3 gives "%.3lf".
CLevelBendPointDlg::CLevelBendPointDlg(CWnd* parent, const std::string& name, double elevation, int decimals)
    : CSurveyDialog(kTemplate, parent, "Level_Bend_Point_Details_Dialog.htm", kTips),
      m_name(name),
      m_elevation(elevation),
      m_format("%." + std::to_string(decimals) + "lf"),
      m_nameField(std::make_unique<CNamesEdit>()),
      m_elevationField(std::make_unique<CFloatEdit>()) {}

// Defined here because destroying the unique_ptr members needs the complete types of both edit
// fields.
CLevelBendPointDlg::~CLevelBendPointDlg() = default;

BOOL CLevelBendPointDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    // Each field is attached to its control before it is given limits or a value to show.
    m_nameField->SubclassDlgItem(kName, this);
    m_nameField->SetAllowSuffixes(true);
    m_nameField->SetName(m_name.c_str());
    m_elevationField->SubclassDlgItem(kElevation, this);
    m_elevationField->SetParameters(-kElevationLimit, kElevationLimit, m_format.c_str());
    m_elevationField->SetValue(m_elevation);
    return TRUE;
}

void CLevelBendPointDlg::OnOK() {
    const double elevation = m_elevationField->GetValue();
    // When this reports a correction the dialog stays open, and neither member has changed yet.
    if (surveyFieldsCorrected({m_elevationField.get()}))
        return;
    char name[17] = "";
    m_nameField->GetName(name);
    m_name = name;
    m_elevation = elevation;
    CSurveyDialog::OnOK();
}
