/*
 * Shows a LineOfSightSettings the caller owns and changes it only on OK. OnInitDialog copies the
 * settings into the controls; OnOK checks both surfaces, copies the fields back and then stores
 * part of them as defaults. The dialog keeps a reference, so the settings must outlive it. The
 * template, the tool tips and the two handlers are tied together only by the control ids of the
 * class, so a new field needs its place in each.
 */
#include "los_detail_dlg.h"

#include "core/defaults.h"
#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "database/points/names_edit.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "dialog_tool_tips.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CLOSDetailDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Line of Sight Details",
    {
        {-1, DlgKind::Static, "Track elevation", "elevation"},
        {D::kElevation, DlgKind::Edit, "", "elevation"},
        {-1, DlgKind::Static, "Track surface", "track"},
        {D::kTrackSurface, DlgKind::ComboDropList, "", "track"},
        {-1, DlgKind::Static, "Max. track distance", "distance"},
        {D::kDistance, DlgKind::Edit, "", "distance"},
        {-1, DlgKind::Static, "Result surface", "result"},
        {D::kResultSurface, DlgKind::ComboDropList, "", "result"},
        {-1, DlgKind::Static, "Result name", "name"},
        {D::kResultName, DlgKind::Edit, "", "name"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

// Passed as a callback to terrainAnswerToolTip by OnNotify. An id without a tip, such as OK or
// Cancel, gets the empty text; the enabled state makes no difference here.
const char* ToolTip(int id, bool /*enabled*/) {
    switch (id) {
    case D::kElevation:
        return "Height at which the tracking line should be generated";
    case D::kDistance:
        return "Maximum distance that the tracking line can be from the eye point";
    case D::kTrackSurface:
        return "Surface that contains the model defining the site to be processed";
    case D::kResultSurface:
        return "Surface on which the tracking line should be created";
    case D::kResultName:
        return "Name to be assigned to the points generated during tracking";
    default:
        return "";
    }
}

}  // namespace

// Defined here so that the header can do with a forward declaration and need not include the edit
// and combo classes.
struct CLOSDetailDlg::Controls {
    CFloatEdit elevation, distance;
    CSurfaceCombo trackSurface, resultSurface;
    CNamesEdit resultName;
};

CLOSDetailDlg::CLOSDetailDlg(CWnd* parent, LineOfSightSettings& settings)
    : CDialog(kTemplate, parent), m_settings(settings), m_controls(std::make_unique<Controls>()) {}

// Defaulted here and not in the header, because unique_ptr can delete Controls only where the type
// is complete.
CLOSDetailDlg::~CLOSDetailDlg() = default;

BOOL CLOSDetailDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    const LineOfSightSettings& s = m_settings;
    // Each member is attached to its control before it is given limits or a value; the numeric
    // fields get their limits first and then the value.
    c.elevation.SubclassDlgItem(kElevation, this);
    c.elevation.SetParameters(-10000, 10000, "%.3lf");
    c.elevation.SetValue(s.trackElevation);
    c.trackSurface.SubclassDlgItem(kTrackSurface, this);
    c.trackSurface.SetSurface(s.trackSurface);
    c.distance.SubclassDlgItem(kDistance, this);
    c.distance.SetParameters(1, 100000, "%.3lf");
    c.distance.SetValue(s.trackDistance);
    c.resultSurface.SubclassDlgItem(kResultSurface, this);
    c.resultSurface.SetSurface(s.resultSurface);
    c.resultName.SubclassDlgItem(kResultName, this);
    c.resultName.SetName(s.resultName);
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

void CLOSDetailDlg::OnOK() {
    Controls& c = *m_controls;
    const unsigned short track = c.trackSurface.GetSurface();
    // Both surfaces are checked before any setting is written, so a refused OK leaves the settings
    // as they were and the dialog open, with the focus on the list to correct.
    if (!dbfValidSurface(track)) {
        GotoDlgCtrl(&c.trackSurface);
        return;
    }
    const unsigned short result = c.resultSurface.GetSurface();
    if (!dbfValidSurface(result)) {
        GotoDlgCtrl(&c.resultSurface);
        return;
    }
    LineOfSightSettings& s = m_settings;
    // Reading a field puts a value typed out of range back into it.
    s.trackElevation = c.elevation.GetValue();
    s.trackSurface = track;
    s.trackDistance = c.distance.GetValue();
    s.resultSurface = result;
    c.resultName.GetName(s.resultName);
    // Both surfaces and the distance go to the job; the track elevation and the result name are
    // changed only in the settings.
    coreSetJobDefaultInt("LineOfSight", "FromSurf", s.trackSurface);
    coreSetJobDefaultInt("LineOfSight", "ToSurf", s.resultSurface);
    coreSetJobDefaultDouble("LineOfSight", "SeeDist", s.trackDistance, 3);
    // No control shows the sweep, so this writes back the value the settings came in with.
    coreSetDefaultDouble("Terrain", "Sweep", s.sweep, 3);
    CDialog::OnOK();
}

BOOL CLOSDetailDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Line_of_Sight_Details_Dialog.htm");
    return TRUE;
}

BOOL CLOSDetailDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}
