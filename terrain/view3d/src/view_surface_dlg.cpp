/*
 * Asks for the surfaces of a 3D view and, when a fly-path is being generated, for its eye height,
 * view radius, speed and route. The mode given to the constructor picks the tip table and decides
 * whether the fly-path controls can be used. OnInitDialog fills the controls from the shared
 * settings, and the two Apply methods keep dependent controls in step with their check boxes. OnOK
 * checks everything before it stores anything, then writes the shared settings and saves most of
 * them as project defaults.
 */
#include "view_surface_dlg.h"

#include <cstdio>

#include "core/defaults.h"
#include "core/number_edit.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "platform/ui/ui_defs.h"
#include "terrain_families.h"

namespace {

using D = CViewSurfaceDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "View Surface Details",
    {
        {-1, DlgKind::Static, "Base surface", "base"},
        {D::kBaseSurface, DlgKind::ComboDropList, "", "base"},
        {D::kDualSurface, DlgKind::CheckBox, "Terrace surface", "second"},
        {D::kSecondSurface, DlgKind::ComboDropList, "", "second"},
        {D::kEyeHeightLabel, DlgKind::Static, "Eye height", "eye"},
        {D::kEyeHeight, DlgKind::Edit, "", "eye"},
        {D::kViewRadiusLabel, DlgKind::Static, "View radius", "radius"},
        {D::kViewRadius, DlgKind::Edit, "", "radius"},
        {D::kSpeedLabel, DlgKind::Static, "Speed (m/frame)", "speed"},
        {D::kSpeed, DlgKind::Edit, "", "speed"},
        {D::kAccelerationLabel, DlgKind::Static, "Acceleration", "acceleration"},
        {D::kAcceleration, DlgKind::Edit, "", "acceleration"},
        {D::kPathFromRoad, DlgKind::CheckBox, "Path from road file", "road"},
        {D::kRoadList, DlgKind::ComboDropList, "", "road"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
        {IDHELP, DlgKind::PushButton, "Help"},
    },
};

constexpr char kSpeedTip[] = "Distance that the view position moves between successive frames";
constexpr char kFlyPathOnly[] = "Enabled only when generating a fly-path";

const DbfToolTip kFlyPathTips[] = {
    {D::kBaseSurface, "Surface containing the line model that defines the ground surface"},
    {D::kSecondSurface, "The second surface to view"},
    {D::kDualSurface, "Include a second surface in the 3D view"},
    {D::kEyeHeight, "Height above the surface at which the fly path should be generated"},
    {D::kViewRadius, "Distance ahead of the current position that will define the position being looked at"},
    {D::kSpeed, kSpeedTip},
    {D::kAcceleration, kSpeedTip},
    {D::kRoadList, "Road file to be used for the fly-path route"},
    {D::kPathFromRoad, "Get the fly-path route from a road file"},
};

// Used in view mode, where the fly-path controls are disabled and their tips say why instead of
// what they do.
const DbfToolTip kViewTips[] = {
    {D::kBaseSurface, "Surface containing the line model that defines the ground surface"},
    {D::kSecondSurface, "The second surface to view"},
    {D::kDualSurface, "Include a second surface in the 3D view"},
    {D::kEyeHeight, kFlyPathOnly},
    {D::kViewRadius, kFlyPathOnly},
    {D::kSpeed, kFlyPathOnly},
    {D::kAcceleration, "Enabled only when generating a fly-path, and not using 'Path from road file'"},
    {D::kRoadList, kFlyPathOnly},
    {D::kPathFromRoad, kFlyPathOnly},
};

// Labels are listed with their fields so that both grey together. A new fly-path control must be
// added here, or it stays usable in view mode.
constexpr int kFlyPathControls[] = {
    D::kEyeHeightLabel, D::kEyeHeight,         D::kViewRadiusLabel, D::kViewRadius,   D::kSpeedLabel,
    D::kSpeed,          D::kAccelerationLabel, D::kAcceleration,    D::kPathFromRoad, D::kRoadList};

// Returns a reference, so what OnOK assigns goes straight into the shared settings.
View3DSettings& Settings() {
    return terrainFamilies().view3D;
}

}  // namespace

struct CViewSurfaceDlg::Controls {
    CSurfaceCombo base, second;
    CFloatEdit eyeHeight, viewRadius, speed, acceleration;
};

CViewSurfaceDlg::CViewSurfaceDlg(CWnd* parent, int mode)
    : CView3DSmallDlg(kTemplate, parent, "Terrain/Dialogs/View_Surface_Details_Dialog.htm",
                      mode == kViewMode ? std::span<const DbfToolTip>(kViewTips)
                                        : std::span<const DbfToolTip>(kFlyPathTips)),
      m_mode(mode),
      m_controls(std::make_unique<Controls>()) {}

// Defined here, where Controls is complete, as the unique_ptr needs for deleting it.
CViewSurfaceDlg::~CViewSurfaceDlg() = default;

BOOL CViewSurfaceDlg::OnInitDialog() {
    CView3DSmallDlg::OnInitDialog();
    Controls& c = *m_controls;
    const View3DSettings& s = Settings();
    c.base.SubclassDlgItem(kBaseSurface, this);
    c.base.SetSurface(s.mainSurface);
    c.second.SubclassDlgItem(kSecondSurface, this);
    c.second.SetSurface(s.secondSurface);
    CheckDlgButton(kDualSurface, s.dualSurface != 0 ? BST_CHECKED : BST_UNCHECKED);
    // Setting a check box from code sends no click, so the dependent list has to be brought into
    // step by hand.
    ApplyDualBox();
    // The limits and starting value of each number. Speed and acceleration start at 0.001, which
    // keeps zero out, while an eye height of 0 is allowed.
    const struct {
        CFloatEdit& field;
        int id;
        double least, most, value;
    } numbers[] = {
        {c.eyeHeight, kEyeHeight, 0, 10000, s.eyeHeight},
        {c.viewRadius, kViewRadius, 1, 100000, s.viewRadius},
        {c.speed, kSpeed, 0.001, 100000, s.speed},
        {c.acceleration, kAcceleration, 0.001, 100000, s.acceleration},
    };
    for (const auto& n : numbers) {
        n.field.SubclassDlgItem(n.id, this);
        n.field.SetParameters(n.least, n.most, "%.3lf");
        n.field.SetValue(n.value);
    }
    FillRoads();
    // The route from a road is chosen afresh each time.
    CheckDlgButton(kPathFromRoad, BST_UNCHECKED);
    ApplyRoadBox();
    // Must follow ApplyRoadBox, which has just enabled the acceleration field because the road box
    // is clear; the other way round, that field would stay open in view mode.
    if (m_mode == kViewMode)
        for (int id : kFlyPathControls)
            Enable(id, false);
    return TRUE;
}

// Lists every road number, named or not, so that the entry at index i is road i + 1. Skipping
// unnamed roads or sorting the list would break the selection below and the road number OnOK
// derives from it.
void CViewSurfaceDlg::FillRoads() {
    auto* list = static_cast<CComboBox*>(GetDlgItem(kRoadList));
    for (int road = 1; road <= dbfMaxRoads(); ++road) {
        char key[32], name[256] = {}, line[300];
        std::snprintf(key, sizeof key, "Road%d", road);
        // The key doubles as the default name, so road 7 with no stored name is listed as "07
        // Road7".
        coreGetJobDefault("RoadList", key, key, name, sizeof name);
        std::snprintf(line, sizeof line, "%02d  %s", road, name);
        list->AddString(line);
    }
    // Puts a road number outside the list back to 1 in the project.
    list->SetCurSel(dbfCurrentRoadNumber() - 1);
}

// A route from a road file and the acceleration exclude each other, so one box opens the list and
// closes the field.
void CViewSurfaceDlg::ApplyRoadBox() {
    const bool road = Checked(kPathFromRoad);
    Enable(kRoadList, road);
    Enable(kAccelerationLabel, !road);
    Enable(kAcceleration, !road);
}

void CViewSurfaceDlg::ApplyDualBox() {
    Enable(kSecondSurface, Checked(kDualSurface));
}

// Clicks on the two check boxes end here; the rest, Help among them, go on to the base class.
BOOL CViewSurfaceDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kPathFromRoad) {
        ApplyRoadBox();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kDualSurface) {
        ApplyDualBox();
        return TRUE;
    }
    return CView3DSmallDlg::OnCommand(wParam, lParam);
}

// Each early return leaves both the dialog open and the settings as they were, because nothing is
// stored until the numbers and surfaces have passed. In view mode the disabled number fields are
// read too, so the values loaded at the start are written back.
void CViewSurfaceDlg::OnOK() {
    Controls& c = *m_controls;
    // Reading a field puts a value out of range back into it with a message;
    // the OK that met it is refused.
    const double eyeHeight = c.eyeHeight.GetValue(), viewRadius = c.viewRadius.GetValue(),
                 speed = c.speed.GetValue(), acceleration = c.acceleration.GetValue();
    bool corrected = false;
    // TakeCorrection stands on the left of the || so that it runs for all four fields; on the
    // right it would be skipped once one field had reported a correction.
    for (CFloatEdit* field : {&c.eyeHeight, &c.viewRadius, &c.speed, &c.acceleration})
        corrected = field->TakeCorrection() || corrected;
    if (corrected)
        return;
    const bool dual = Checked(kDualSurface);
    const unsigned short base = c.base.GetSurface();
    if (!dbfValidSurface(base)) {
        GotoDlgCtrl(&c.base);
        return;
    }
    const unsigned short second = c.second.GetSurface();
    // The second surface matters only with its box ticked, so an invalid choice does not block an
    // OK for a single surface.
    if (dual && !dbfValidSurface(second)) {
        GotoDlgCtrl(&c.second);
        return;
    }
    View3DSettings& s = Settings();
    s.mainSurface = base;
    // Stored even when the box is clear, and then without a validity check, so dualSurface has to
    // be looked at before this number is used.
    s.secondSurface = second;
    s.dualSurface = dual ? 1 : 0;
    s.eyeHeight = eyeHeight;
    s.viewRadius = viewRadius;
    s.speed = speed;
    s.acceleration = acceleration;
    // The route choice and the road number go into the shared settings only; they are not among
    // the project defaults saved below.
    s.pathFromRoad = Checked(kPathFromRoad) ? 1 : 0;
    // Index 0 is road 1. With nothing selected GetCurSel gives -1, which makes the road number 0.
    s.roadNumber = static_cast<CComboBox*>(GetDlgItem(kRoadList))->GetCurSel() + 1;
    coreSetJobDefaultInt("Terrain", "BaseSurf", s.mainSurface);
    coreSetJobDefaultInt("Terrain", "WorkSurf", s.secondSurface);
    coreSetJobDefaultInt("View3D", "DualSurface", s.dualSurface);
    coreSetJobDefaultDouble("View3D", "EyeHeight", s.eyeHeight, 3);
    coreSetJobDefaultDouble("View3D", "ViewRadius", s.viewRadius, 3);
    coreSetJobDefaultDouble("View3D", "Speed", s.speed, 3);
    coreSetJobDefaultDouble("View3D", "Acceleration", s.acceleration, 3);
    // Comes last, so the dialog is accepted only after the settings and defaults are in place.
    CView3DSmallDlg::OnOK();
}
