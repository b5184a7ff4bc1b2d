/*
 * Lets the user set the constants to subtract and the angle format for a conversion from
 * geographical to LO coordinates. OnInitDialog loads the controls from the dialog's own copies of
 * the detail and the format, and OnOK stores them back there once the fields pass their check. The
 * caller's detail is not touched here.
 */
#include "survey/conversions/geo_lo_detail_dlg.h"

#include <array>

#include "core/number_edit.h"
#include "database/points/database_utilities.h"
#include "platform/ui/ui_defs.h"
#include "survey/conversions/conversion_fields.h"

namespace {

using D = CGeoLoDetailDlg;

// The two axis labels are blank in the template because their names are known only at run time;
// OnInitDialog fills them in.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Geo to LO Details",
    {
        {-1, DlgKind::Static, "LO system for output", nullptr, 10, 11, 90, 8},
        {D::kLo, DlgKind::Edit, "", nullptr, 106, 9, 40, 12},
        {-1, DlgKind::GroupBox, "Constants to subtract from output", nullptr, 7, 28, 180, 50},
        {D::kYLabel, DlgKind::Static, "", nullptr, 14, 42, 70, 8},
        {D::kYAfter, DlgKind::Edit, "", nullptr, 90, 40, 90, 12},
        {D::kXLabel, DlgKind::Static, "", nullptr, 14, 58, 70, 8},
        {D::kXAfter, DlgKind::Edit, "", nullptr, 90, 56, 90, 12},
        {-1, DlgKind::GroupBox, "Coordinate Format", nullptr, 7, 84, 180, 40},
        {D::kDms, DlgKind::RadioButton, "D.MMSS", "format", 14, 97, 160, 10},
        {D::kDecimal, DlgKind::RadioButton, "Decimal degrees", "format", 14, 109, 160, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 41, 131, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 103, 131, 50, 14},
    },
    194,
    152,
};

constexpr std::array<DbfToolTip, 5> kTips{{
    {D::kLo, "Read-only display of current project prime longitude"},
    {D::kYAfter, "Constants that should be subtracted from point coordinates after conversion"},
    {D::kXAfter, "Constants that should be subtracted from point coordinates after conversion"},
    {D::kDms, "Geographical coordinate format"},
    {D::kDecimal, "Geographical coordinate format"},
}};

// Used both to show the format and to read it back, so the two directions cannot disagree on which
// button means what.
constexpr ConversionChoice kFormat{D::kDms, D::kDecimal, true};

}  // namespace

// Must outlive OnInitDialog, as OnOK reads the same edit objects. It is complete only in this
// source, so the destructor is defined here too.
struct CGeoLoDetailDlg::Fields {
    CIntEdit lo;
    CFloatEdit yAfter;
    CFloatEdit xAfter;
};

CGeoLoDetailDlg::CGeoLoDetailDlg(CWnd* parent, const CONVDETAIL& detail, int format)
    : CSurveyDialog(kTemplate, parent, "Geo_to_LO_Details_Dialog.htm", kTips),
      m_detail(detail),
      m_format(format),
      m_fields(std::make_unique<Fields>()) {}

CGeoLoDetailDlg::~CGeoLoDetailDlg() = default;

BOOL CGeoLoDetailDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    SetDlgItemText(kYLabel, dbfAxisName(0));
    SetDlgItemText(kXLabel, dbfAxisName(1));
    Fields& f = *m_fields;
    surveyLoField(f.lo, *this, kLo, m_detail.destinationLo, true);
    surveyCoordinateField(f.yAfter, *this, kYAfter, SurveyAxis::kY, m_detail.newYConstant);
    surveyCoordinateField(f.xAfter, *this, kXAfter, SurveyAxis::kX, m_detail.newXConstant);
    kFormat.Show(*this, m_format);
    return TRUE;
}

void CGeoLoDetailDlg::OnOK() {
    Fields& f = *m_fields;
    const double yAfter = f.yAfter.GetValue();
    const double xAfter = f.xAfter.GetValue();
    // Leaves before anything is stored, so the dialog stays open and the detail and format keep
    // their earlier values together.
    if (surveyFieldsCorrected({&f.yAfter, &f.xAfter}))
        return;
    m_detail.destinationLo = f.lo.GetValue();
    m_detail.newYConstant = yAfter;
    m_detail.newXConstant = xAfter;
    m_format = kFormat.Taken(*this);
    // Comes last, so that the detail and the format are already up to date when the base class
    // handles the OK.
    CSurveyDialog::OnOK();
}
