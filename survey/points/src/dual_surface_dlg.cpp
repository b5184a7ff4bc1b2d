/*
 * Asks for two surfaces, one holding the points to process and one to receive the results. The
 * constructor's surface numbers preset the two combos in OnInitDialog, and OnOK replaces them with
 * the user's pair once surveyTakeSurfacePair has accepted it. After Cancel the members therefore
 * still hold what the caller passed in.
 */
#include "survey/points/dual_surface_dlg.h"

#include <array>

#include "database/points/surface_combo.h"
#include "platform/ui/ui_defs.h"
#include "survey/points/surface_pair.h"

namespace {

using D = CDualSurfaceDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Surface Details",
    {
        {-1, DlgKind::Static, "Process Surface", nullptr, 7, 7, 150, 8},
        {D::kProcess, DlgKind::ComboDropList, "", nullptr, 7, 18, 150, 120},
        {-1, DlgKind::Static, "Destination Surface", nullptr, 7, 37, 150, 8},
        {D::kDestination, DlgKind::ComboDropList, "", nullptr, 7, 48, 150, 120},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 20, 70, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 94, 70, 50, 14},
    },
    164,
    91,
};

constexpr std::array<DbfToolTip, 2> kTips{{
    {D::kProcess, "Surface on which the points to be processed are located"},
    {D::kDestination, "Surface to which the processed points should be written"},
}};

}  // namespace

struct CDualSurfaceDlg::Controls {
    CSurfaceCombo process;
    CSurfaceCombo destination;
};

CDualSurfaceDlg::CDualSurfaceDlg(CWnd* parent, std::uint16_t baseSurface, std::uint16_t workSurface)
    : CSurveyDialog(kTemplate, parent, "Dual_Surface_Details_Dialog.htm", kTips),
      m_baseSurface(baseSurface),
      m_workSurface(workSurface),
      m_controls(std::make_unique<Controls>()) {}

// Defaulted here, where Controls is a complete type, because m_controls has to delete it.
CDualSurfaceDlg::~CDualSurfaceDlg() = default;

BOOL CDualSurfaceDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    Controls& c = *m_controls;
    // The combo is tied to its window first, so that SetSurface has a control to act on.
    c.process.SubclassDlgItem(kProcess, this);
    c.process.SetSurface(m_baseSurface);
    c.destination.SubclassDlgItem(kDestination, this);
    c.destination.SetSurface(m_workSurface);
    return TRUE;
}

void CDualSurfaceDlg::OnOK() {
    SurveySurfacePair taken;
    // A pair that is not accepted leaves the dialog open and both members unchanged, since the
    // result comes through a local.
    if (!surveyTakeSurfacePair(*this, m_controls->process, m_controls->destination, taken))
        return;
    m_baseSurface = taken.base;
    m_workSurface = taken.work;
    CSurveyDialog::OnOK();
}
