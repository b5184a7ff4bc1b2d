/*
 * Loads a stored point into the shared point fields, lets the user alter it and writes it back
 * under the same reference. The dialog has two states told apart by m_ref: zero means searching,
 * with the value fields disabled, and non-zero means TakePoint has loaded a point. OnInitDialog
 * and OnSearch lead to the loaded state, and a save returns to the search state unless the dialog
 * was opened for a single point. m_untouched keeps the record as loaded, as the base of the edit
 * and the "Previous" line of the report.
 */
#include "survey/points/edit_point_dlg.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "platform/ui/ui_defs.h"
#include "survey/entry/point_report.h"
#include "survey/entry/survey_output.h"
#include "survey/points/point_fields.h"

namespace {

using E = CEditPointDlg;

// Search starts disabled and ShowSearchState enables it, so a dialog opened on a given point is
// tied to that point until it has been saved.
const DlgTemplate kTemplate{
    E::kResourceId,
    "Point Details",
    SurveyPointFields::Controls(
        {{E::kSearch, DlgKind::PushButton, "&Search", nullptr, 172, 7, 50, 14, WS_DISABLED}},
        {
            {IDOK, DlgKind::DefPushButton, "Save", nullptr, 52, 102, 50, 14},
            {IDCANCEL, DlgKind::PushButton, "Close", nullptr, 126, 102, 50, 14},
        }),
    230,
    124,
};

constexpr std::array<DbfToolTip, 6> kTips{{
    {E::kSurface, "Surface on which the point should be located"},
    {E::kY, "Point coordinates"},
    {E::kX, "Point coordinates"},
    {E::kHeight, "Point coordinates"},
    {E::kName, "Point name"},
    {E::kSearch, "Search the database for named point"},
}};

// A value as the fields show it.
double AtThreeDecimals(double value) {
    char text[64];
    // Going through text gives the same rounding as a three-decimal display: 12.34567 comes back
    // as 12.346.
    std::snprintf(text, sizeof text, "%.3lf", value);
    return std::strtod(text, nullptr);
}

void ReportPoint(const char* label, const SURVCOORD& rec) {
    double first = 0, second = 0;
    surveyReportOrder(rec, first, second);
    surveyOutputLine("%s: %-16s  %11.3lf  %13.3lf  %9.3lf  %d", label, rec.name, first, second, rec.z,
                     static_cast<int>(rec.surface));
}

// The value a coordinate field gives a stored one: the stored value itself,
// to its full precision, while the field still shows it at three decimals.
double EditedValue(double stored, double field) {
    // With 100.12345 stored the field shows 100.123. Left alone, it gives a difference of zero and
    // the stored 100.12345 is returned; changed to 100.124, it differs by 0.001, far above the
    // tolerance of about 1e-10, and 100.124 is returned. The added 1e-12 keeps a tolerance when
    // the shown value is zero.
    const double shown = AtThreeDecimals(stored);
    const double typed = AtThreeDecimals(field);
    return std::fabs(typed - shown) > std::fabs(shown) * 1e-12 + 1e-12 ? typed : stored;
}

}  // namespace

// The template's controls are the shared fields' own.
static_assert(E::kName == SurveyPointFields::kName && E::kSurface == SurveyPointFields::kSurface &&
              E::kY == SurveyPointFields::kY && E::kX == SurveyPointFields::kX &&
              E::kHeight == SurveyPointFields::kHeight && E::kYLabel == SurveyPointFields::kYLabel &&
              E::kXLabel == SurveyPointFields::kXLabel && E::kHeightLabel == SurveyPointFields::kHeightLabel);

struct CEditPointDlg::Fields : SurveyPointFields {};

CEditPointDlg::CEditPointDlg(CWnd* parent, std::uint32_t ref, int singlePoint)
    : CSurveyDialog(kTemplate, parent, "Point_Details_Dialog.htm", kTips),
      m_ref(ref),
      m_singlePoint(singlePoint),
      m_fields(std::make_unique<Fields>()) {}

CEditPointDlg::~CEditPointDlg() = default;

BOOL CEditPointDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    Fields& f = *m_fields;
    f.Attach(*this);
    f.name.SetAllowSuffixes(true);
    if (m_singlePoint)
        SetDlgItemText(IDOK, "OK");
    // A zero reference, or one whose record cannot be read, opens the dialog ready for a search
    // instead.
    if (m_ref != 0 && dbfGrabCoord(m_point, m_ref))
        TakePoint();
    else
        ShowSearchState();
    return TRUE;
}

BOOL CEditPointDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kSearch && HIWORD(wParam) == BN_CLICKED) {
        OnSearch();
        return TRUE;
    }
    return CSurveyDialog::OnCommand(wParam, lParam);
}

void CEditPointDlg::OnSearch() {
    char name[sizeof m_point.name] = {};
    m_fields->name.GetName(name);
    unsigned ref = 0;
    SURVCOORD found{};
    // The search fills locals, so a name that is not found leaves a point loaded earlier in place
    // and still editable.
    if (!dbfFindName(name, ref, found))
        return;
    m_ref = ref;
    m_point = found;
    TakePoint();
}

void CEditPointDlg::TakePoint() {
    // The surface is edited as its plain number; the flags go back on save.
    m_point.surface = dbfStripSurfFlags(m_point.surface, &m_surfaceFlags);
    // Copied after the flags are stripped, so m_untouched holds the plain surface number; OnOK
    // starts from this copy and needs m_surfaceFlags to restore the stored form.
    m_untouched = m_point;
    Fields& f = *m_fields;
    EnableValues(true);
    f.name.SetName(m_point.name);
    f.y.SetValue(m_point.y);
    f.x.SetValue(m_point.x);
    f.height.SetValue(m_point.z);
    f.surface.SetSurface(m_point.surface);
}

void CEditPointDlg::ShowSearchState() {
    Fields& f = *m_fields;
    // Clearing m_ref is what marks the dialog as having no point; m_point and m_untouched keep
    // their old contents and must not be used until TakePoint runs again.
    m_ref = 0;
    m_surfaceFlags = 0;
    f.y.SetValue(0);
    f.x.SetValue(0);
    f.height.SetValue(0);
    f.surface.SetSurface(1);
    EnableValues(false);
    GetDlgItem(kSearch)->EnableWindow(TRUE);
}

void CEditPointDlg::EnableValues(bool enable) {
    // The name field is left out because it is the search key and has to stay editable in both
    // states.
    for (const int id : {kY, kX, kHeight, kSurface})
        GetDlgItem(id)->EnableWindow(enable ? TRUE : FALSE);
}

void CEditPointDlg::OnOK() {
    Fields& f = *m_fields;
    // Without a point there is nothing to save (a second Save after one).
    if (m_ref == 0) {
        // A single-point dialog simply closes here; otherwise it stays open for the next search.
        if (m_singlePoint)
            CSurveyDialog::OnOK();
        return;
    }
    const std::uint16_t surface = f.surface.GetSurface();
    // Checked before anything is written; focus goes back to the combo so that another surface can
    // be chosen.
    if (!dbfValidSurface(surface)) {
        GotoDlgCtrl(&f.surface);
        return;
    }
    const double y = f.y.GetValue();
    const double x = f.x.GetValue();
    const double height = f.height.GetValue();
    if (surveyFieldsCorrected({&f.y, &f.x, &f.height}))
        return;
    // Lines and status bytes stay as they were read.
    SURVCOORD edited = m_untouched;
    char name[sizeof edited.name] = {};
    // The name is taken as it now stands in the field, so a changed name goes into the record at
    // m_ref without a new search.
    f.name.GetName(name);
    dbfNameCopy(edited.name, name);
    edited.y = EditedValue(m_untouched.y, y);
    edited.x = EditedValue(m_untouched.x, x);
    edited.z = EditedValue(m_untouched.z, height);
    edited.surface = surface;
    // Two copies are needed: this one carries the surface flags to the database, while edited
    // keeps the plain number for the report.
    SURVCOORD written = edited;
    written.surface |= m_surfaceFlags;
    // A position the database cannot hold is refused with its message: the
    // point stays as it was, and the dialog on it for the value's correction.
    if (dbfEditCoord(written, m_ref) == 0)
        return;
    // Reported after the write has succeeded, so a refused edit leaves no lines in the output.
    ReportPoint("  Previous", m_untouched);
    ReportPoint("   Altered", edited);
    surveyOutputNewLine();
    if (m_singlePoint) {
        CSurveyDialog::OnOK();
        return;
    }
    ShowSearchState();
    GotoDlgCtrl(&f.name);
    // The old name stays but is selected whole, so typing the next one replaces it.
    f.name.SetSel(0, -1);
}
