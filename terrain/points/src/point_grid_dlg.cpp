/*
 * Asks for a point grid's surfaces, spacings, search distance and angle, and keeps the answers in
 * one settings object and in the job defaults. terrainPointGridDialog loads the defaults into that
 * object and runs the dialog on it. OnInitDialog shows the values, and OnOK checks both surfaces
 * before it stores anything. The key names in OnOK and terrainPointGridDialog must match, or a
 * saved value would not be found again.
 */
#include "terrain/point_grid_dlg.h"

#include "core/defaults.h"
#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "point_grid_state.h"
#include "terrain/point_grids.h"
#include "terrain_state.h"

namespace {

using D = CPointGridDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Point Grid Settings",
    {
        {-1, DlgKind::Static, "Interpolate heights from", "base"},
        {D::kBaseSurface, DlgKind::ComboDropList, "", "base"},
        {-1, DlgKind::Static, "Generate grid on", "work"},
        {D::kWorkSurface, DlgKind::ComboDropList, "", "work"},
        {-1, DlgKind::Static, "Horizontal (m)", "horizontal"},
        {D::kHorizontal, DlgKind::Edit, "", "horizontal"},
        {-1, DlgKind::Static, "Vertical (m)", "vertical"},
        {D::kVertical, DlgKind::Edit, "", "vertical"},
        {-1, DlgKind::Static, "Interpolation search distance", "search"},
        {D::kSearch, DlgKind::Edit, "", "search"},
        {-1, DlgKind::Static, "Angle", "angle"},
        {D::kAngle, DlgKind::Edit, "", "angle"},
        {D::kIgnoreZeros, DlgKind::CheckBox, "Don't store points with zero heights"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

constexpr const char* kTerrain = "Terrain";
constexpr const char* kGrid = "PointGrid";

}  // namespace

// A function-local static, so every caller shares one object, created on the first call.
// terrainPointGridDialog overwrites its values each time it runs, even if the user then cancels.
PointGridSettings& terrainPointGridSettings() {
    static PointGridSettings settings;
    return settings;
}

// Held through a pointer and created with the dialog object, before any window exists;
// OnInitDialog connects the members to the real controls.
struct CPointGridDlg::Controls {
    CSurfaceCombo base;
    CSurfaceCombo work;
    CFloatEdit horizontal;
    CFloatEdit vertical;
    CFloatEdit search;
    CFloatEdit angle;
};

CPointGridDlg::CPointGridDlg(CWnd* parent, PointGridSettings& settings)
    : CDialog(kTemplate, parent), m_settings(settings), m_controls(std::make_unique<Controls>()) {}

// Has to stay in this file, where Controls is a complete type that unique_ptr can delete.
CPointGridDlg::~CPointGridDlg() = default;

BOOL CPointGridDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    c.base.SubclassDlgItem(kBaseSurface, this);
    c.base.SetSurface(m_settings.baseSurface);
    c.work.SubclassDlgItem(kWorkSurface, this);
    c.work.SetSurface(m_settings.workSurface);
    // Each row holds a reference to its edit, so the loop below sets up the members themselves,
    // not copies. The search distance may not go below 100, which is also its default.
    const struct {
        CFloatEdit& edit;
        int id;
        double least, most, value;
    } fields[] = {
        {c.horizontal, kHorizontal, 0.001, 1000, m_settings.horizontalSpacing},
        {c.vertical, kVertical, 0.001, 1000, m_settings.verticalSpacing},
        {c.search, kSearch, 100, 1000, m_settings.searchDistance},
        {c.angle, kAngle, -360, 360, m_settings.angle},
    };
    for (const auto& field : fields) {
        // The order matters: the edit is attached to its control first, then given its range and
        // format, and only then its value.
        field.edit.SubclassDlgItem(field.id, this);
        field.edit.SetParameters(field.least, field.most, "%.3lf");
        field.edit.SetValue(field.value);
    }
    CheckDlgButton(kIgnoreZeros, m_settings.ignoreZeros != 0 ? BST_CHECKED : BST_UNCHECKED);
    dbfSetDialogToolTips(*this,
                         {{kBaseSurface, "Surface from which heights are interpolated"},
                          {kWorkSurface, "Surface the new points are stored on"},
                          {kHorizontal, "Spacing of the grid's columns"},
                          {kVertical, "Spacing of the grid's rows"},
                          {kSearch, "Radius in which lines and points contribute to the interpolation"},
                          {kAngle, "Angle of the grid from the horizontal"},
                          {kIgnoreZeros, "Leave out points whose interpolated height is zero"}});
    return TRUE;
}

// A refused surface returns before any setting or job default is written, leaving the dialog open
// with the focus on the list at fault. Cancel does not come through here, so the saved defaults
// stay as they were.
void CPointGridDlg::OnOK() {
    Controls& c = *m_controls;
    const unsigned short base = c.base.GetSurface();
    if (!dbfValidSurface(base)) {
        GotoDlgCtrl(&c.base);
        return;
    }
    const unsigned short work = c.work.GetSurface();
    if (!dbfValidSurface(work)) {
        GotoDlgCtrl(&c.work);
        return;
    }
    m_settings.baseSurface = base;
    m_settings.workSurface = work;
    // Reading a field puts a value typed out of range back into it.
    m_settings.horizontalSpacing = c.horizontal.GetValue();
    m_settings.verticalSpacing = c.vertical.GetValue();
    m_settings.searchDistance = c.search.GetValue();
    m_settings.angle = c.angle.GetValue();
    m_settings.ignoreZeros = IsDlgButtonChecked(kIgnoreZeros) == BST_CHECKED ? 1 : 0;
    coreSetJobDefaultInt(kTerrain, "BaseSurf", m_settings.baseSurface);
    coreSetJobDefaultInt(kTerrain, "WorkSurf", m_settings.workSurface);
    // The horizontal spacing is saved as YSpace and the vertical as XSpace, the reverse of what
    // the names suggest. terrainPointGridDialog reads them back the same way round, so changing
    // one side alone would swap the spacings of existing jobs.
    coreSetJobDefaultDouble(kGrid, "YSpace", m_settings.horizontalSpacing, 3);
    coreSetJobDefaultDouble(kGrid, "XSpace", m_settings.verticalSpacing, 3);
    coreSetJobDefaultDouble(kGrid, "SearchDist", m_settings.searchDistance, 3);
    coreSetJobDefaultInt(kGrid, "Ignore0s", m_settings.ignoreZeros);
    coreSetJobDefaultDouble(kGrid, "Angle", m_settings.angle, 3);
    // Comes last because it closes the dialog with IDOK, which terrainPointGridDialog turns into
    // 1.
    CDialog::OnOK();
}

BOOL CPointGridDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Point_Grid_Settings_Dialog.htm");
    // TRUE marks the help request as handled.
    return TRUE;
}

// Returns 1 for OK and 0 for any other ending; terrainPointGrid installs its hook only on 1.
int terrainPointGridDialog() {
    PointGridSettings& s = terrainPointGridSettings();
    // The cast keeps the low 16 bits, so a stored 65537 would load as surface 1. In a job with
    // nothing saved, heights come from surface 1 and the new points go on surface 2.
    s.baseSurface = static_cast<std::uint16_t>(coreGetJobDefaultInt(kTerrain, "BaseSurf", 1));
    s.workSurface = static_cast<std::uint16_t>(coreGetJobDefaultInt(kTerrain, "WorkSurf", 2));
    s.horizontalSpacing = coreGetJobDefaultDouble(kGrid, "YSpace", 50);
    s.verticalSpacing = coreGetJobDefaultDouble(kGrid, "XSpace", 50);
    s.searchDistance = coreGetJobDefaultDouble(kGrid, "SearchDist", 100);
    s.ignoreZeros = coreGetJobDefaultInt(kGrid, "Ignore0s", 0);
    s.angle = coreGetJobDefaultDouble(kGrid, "Angle", 0);
    CPointGridDlg dialog(terrainState().frame, s);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
