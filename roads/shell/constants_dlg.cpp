#include "shell/constants_dlg.h"

#include "database/points/database_utilities.h"
#include "platform/ui/ui_defs.h"

namespace {

using C = CConstantsDlg;

const DlgTemplate kTemplate{
    C::kResourceId,
    "Constants",
    {
        {-1, DlgKind::GroupBox, "Constants to add to...", nullptr, 7, 7, 150, 66},
        {C::kYLabel, DlgKind::Static, "Y Coord", nullptr, 14, 21, 55, 8},
        {C::kY, DlgKind::Edit, "", nullptr, 75, 19, 75, 12},
        {C::kXLabel, DlgKind::Static, "X Coord", nullptr, 14, 37, 55, 8},
        {C::kX, DlgKind::Edit, "", nullptr, 75, 35, 75, 12},
        {-1, DlgKind::Static, "Elevations", nullptr, 14, 53, 55, 8},
        {C::kElevation, DlgKind::Edit, "", nullptr, 75, 51, 75, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 7, 80, 46, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 59, 80, 46, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 111, 80, 46, 14},
    },
    164,
    101,
};

constexpr std::array<DbfToolTip, 3> kTips{{
    {C::kY, "Enter the value for the Y-constant"},
    {C::kX, "Enter the value for the X-constant"},
    {C::kElevation, "Enter the value for the Z-constant"},
}};

// The first axis is the shorter-ranged one: its constants stay within ten
// million, the second's within a hundred million.
constexpr double kYLimit = 10000000.0;
constexpr double kXLimit = 100000000.0;
constexpr double kElevationLimit = 10000.0;

}  // namespace

struct CConstantsDlg::Fields {
    CFloatEdit y;
    CFloatEdit x;
    CFloatEdit elevation;
};

CConstantsDlg::CConstantsDlg(CWnd* parent, double y, double x, double elevation)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/Constants_Dialog.htm", kTips),
      m_fields(std::make_unique<Fields>()),
      m_values{y, x, elevation} {}

CConstantsDlg::~CConstantsDlg() = default;

BOOL CConstantsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(kYLabel, dbfAxisName(0));
    SetDlgItemText(kXLabel, dbfAxisName(1));
    Fields& f = *m_fields;
    roadNumberField(f.y, *this, kY, -kYLimit, kYLimit, m_values[0]);
    roadNumberField(f.x, *this, kX, -kXLimit, kXLimit, m_values[1]);
    roadNumberField(f.elevation, *this, kElevation, -kElevationLimit, kElevationLimit, m_values[2]);
    roadEnableDialogTips(*this);
    return TRUE;
}

void CConstantsDlg::OnOK() {
    Fields& f = *m_fields;
    const std::array<double, 3> values{f.y.GetValue(), f.x.GetValue(), f.elevation.GetValue()};
    if (roadFieldsCorrected({&f.y, &f.x, &f.elevation}))
        return;
    m_values = values;
    CDialog::OnOK();
}
