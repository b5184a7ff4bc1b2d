/*
 * Asks for a pair of surfaces and, when the caller wants it, a search distance, for several
 * commands that differ in title and labels. The title also selects the help page and the tooltips.
 * OnInitDialog fills the controls from m_values and OnOK writes them back only after every entry
 * has been accepted. The accepted surfaces are also stored as job defaults by
 * surveyTakeSurfacePair.
 */
#include "survey/points/surface_detail_dlg.h"

#include <array>
#include <utility>

#include "core/number_edit.h"
#include "database/points/surface_combo.h"
#include "platform/ui/ui_defs.h"
#include "survey/points/surface_pair.h"

namespace {

using D = CSurfaceDetailDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Surface Details",
    {
        {D::kFromLabel, DlgKind::Static, "From surface", nullptr, 7, 7, 196, 8},
        {D::kFrom, DlgKind::ComboDropList, "", nullptr, 7, 18, 196, 120},
        {D::kToLabel, DlgKind::Static, "To surface", nullptr, 7, 37, 196, 8},
        {D::kTo, DlgKind::ComboDropList, "", nullptr, 7, 48, 196, 120},
        {D::kDistanceLabel, DlgKind::Static, "Search distance", nullptr, 7, 69, 90, 8},
        {D::kDistance, DlgKind::Edit, "", nullptr, 103, 67, 100, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 43, 88, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 117, 88, 50, 14},
    },
    210,
    109,
};

// These titles are compared letter for letter with the one the caller passes. Rewording one here
// without the caller gives that command the help and tooltips of a surface change.
constexpr const char* kInterpolation = "Height Interpolation Details";
constexpr const char* kDifference = "Height Difference Details";
constexpr const char* kRadiusTip = "Radius in which lines and points will contribute to the calculation";

constexpr std::array<DbfToolTip, 3> kInterpolationTips{{
    {D::kFrom, "Surface on which the terrain model to interpolate from has been created"},
    {D::kTo, "Surface on which the points whose elevations should be set are located"},
    {D::kDistance, kRadiusTip},
}};
constexpr std::array<DbfToolTip, 3> kDifferenceTips{{
    {D::kFrom, "Surface on which the points for which height differences are to be calculated are located"},
    {D::kTo, "Surface on which the points to be used for the difference calculation are located"},
    {D::kDistance, kRadiusTip},
}};
// Used for any title that is neither of the two above, "Surface Change Details" among them.
constexpr std::array<DbfToolTip, 3> kChangeTips{{
    {D::kFrom, "Surface on which the points are currently located"},
    {D::kTo, "Surface to which the processed points should be transferred"},
    {D::kDistance, kRadiusTip},
}};

constexpr double kMaximumDistance = 10000;

}  // namespace

struct CSurfaceDetailDlg::Controls {
    CSurfaceCombo from;
    CSurfaceCombo to;
    CFloatEdit distance;
};

const char* CSurfaceDetailDlg::HelpPageFor(const std::string& title) {
    if (title == kInterpolation)
        return "Height_Interpolation_Details.htm";
    if (title == kDifference)
        return "Height_Difference_Details_Dialog.htm";
    return "Surface_Change_Details_Dialog.htm";
}

// The span refers to the constant arrays above, which live as long as the program, so it can be
// kept without a copy.
std::span<const DbfToolTip> CSurfaceDetailDlg::ToolTipsFor(const std::string& title) {
    if (title == kInterpolation)
        return kInterpolationTips;
    if (title == kDifference)
        return kDifferenceTips;
    return kChangeTips;
}

// The base class is initialised before the members, so values.title is still intact when the help
// page and tooltips are looked up; the move into m_values comes after.
CSurfaceDetailDlg::CSurfaceDetailDlg(CWnd* parent, Values values, bool withSearchDistance)
    : CSurveyDialog(kTemplate, parent, HelpPageFor(values.title), ToolTipsFor(values.title)),
      m_values(std::move(values)),
      m_withSearchDistance(withSearchDistance),
      m_controls(std::make_unique<Controls>()) {}

CSurfaceDetailDlg::~CSurfaceDetailDlg() = default;

BOOL CSurfaceDetailDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    SetWindowText(m_values.title.c_str());
    SetDlgItemText(kFromLabel, m_values.fromLabel.c_str());
    SetDlgItemText(kToLabel, m_values.toLabel.c_str());
    Controls& c = *m_controls;
    c.from.SubclassDlgItem(kFrom, this);
    c.from.SetSurface(m_values.baseSurface);
    c.to.SubclassDlgItem(kTo, this);
    c.to.SetSurface(m_values.workSurface);
    c.distance.SubclassDlgItem(kDistance, this);
    c.distance.SetParameters(0, kMaximumDistance, "%.3lf");
    c.distance.SetValue(m_values.searchDistance);
    // The distance is still shown when it does not apply, but greyed along with its label. OnOK
    // then leaves it unread and keeps the caller's value.
    if (!m_withSearchDistance) {
        c.distance.EnableWindow(FALSE);
        GetDlgItem(kDistanceLabel)->EnableWindow(FALSE);
    }
    return TRUE;
}

void CSurfaceDetailDlg::OnOK() {
    Controls& c = *m_controls;
    double distance = m_values.searchDistance;
    if (m_withSearchDistance) {
        distance = c.distance.GetValue();
        // This check comes before the surfaces are taken, because surveyTakeSurfacePair writes the
        // job defaults. A return here leaves both those defaults and m_values unchanged.
        if (surveyFieldsCorrected({&c.distance}))
            return;
    }
    SurveySurfacePair taken;
    // On a refused surface the focus has already been moved to the box concerned; the dialog just
    // stays open.
    if (!surveyTakeSurfacePair(*this, c.from, c.to, taken))
        return;
    m_values.baseSurface = taken.base;
    m_values.workSurface = taken.work;
    // The distance box takes 0 upwards, but no search is narrower than this.
    if (m_withSearchDistance)
        m_values.searchDistance = distance < kMinimumDistance ? kMinimumDistance : distance;
    CSurveyDialog::OnOK();
}
