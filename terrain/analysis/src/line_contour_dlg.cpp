/*
 * Runs the modal dialog that chooses what to contour, and returns 1 on OK and 0 otherwise.
 * terrainLineContourDialog loads the shared ContourFamily from the job defaults and passes it to
 * the dialog by reference. OnInitDialog copies it into the controls; OnOK checks the surface,
 * copies the controls back and writes the choices to the job. Between the two, the radio buttons
 * decide which of the two edits can be typed in.
 */
#include "line_contour_dlg.h"

#include "core/defaults.h"
#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "fence_sections.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/ui_defs.h"
#include "terrain/fence_dlg.h"
#include "terrain/tin_contours.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CLineContourDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Contour Details",
    {
        {-1, DlgKind::Static, "Surface to contour", nullptr, 7, 9, 70, 8},
        {D::kSurface, DlgKind::ComboDropList, "", nullptr, 82, 6, 120, 14},
        {D::kByInterval, DlgKind::RadioButton, "Contours by interval", "mode", 7, 28, 90, 10},
        {D::kInterval, DlgKind::Edit, "", nullptr, 110, 26, 60, 12},
        {D::kSingle, DlgKind::RadioButton, "Single contour", "mode", 7, 46, 90, 10},
        {D::kSingleHeight, DlgKind::Edit, "", nullptr, 110, 44, 60, 12},
        {D::kExclusions, DlgKind::CheckBox, "Use exclusion polygons (PolyFences)", nullptr, 7, 66, 160, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 95, 86, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 152, 86, 50, 14},
    },
    210,
    107,
};

// Sections of the job defaults. OnOK saves under the same section and key pairs that
// terrainLineContourDialog loads, so a key renamed on one side alone loses the user's last choice.
constexpr const char* kTerrain = "Terrain";
constexpr const char* kContour = "Contour";

// Only the exclusions text depends on enabled. The results are string literals, so OnNotify can
// leave the pointer in the tip after this returns.
const char* ToolTip(int id, bool enabled) {
    switch (id) {
        case D::kSurface:
            return "Surface whose line model must be used to generate contours";
        case D::kByInterval:
            return "Generate all contours across the surface";
        case D::kInterval:
            return "Vertical interval between successive contours";
        case D::kSingle:
            return "Generate single specific contour";
        case D::kSingleHeight:
            return "Height of the contour to be generated";
        case D::kExclusions:
            return enabled ? "Use Polyfences to have contours ignore areas on the surface"
                           : "Enabled only when project contains defined exclusion polygons";
        default:
            return "";
    }
}

}  // namespace

struct CLineContourDlg::Controls {
    CSurfaceCombo surface;
    CFloatEdit interval;
    CFloatEdit single;
};

CLineContourDlg::CLineContourDlg(CWnd* parent, ContourFamily& settings)
    : CDialog(kTemplate, parent), m_settings(settings), m_controls(std::make_unique<Controls>()) {}

// Defaulted here, where Controls is complete: the unique_ptr could not delete the type the header
// only declares.
CLineContourDlg::~CLineContourDlg() = default;

BOOL CLineContourDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    c.surface.SubclassDlgItem(kSurface, this);
    c.surface.SetSurface(m_settings.surface);
    c.interval.SubclassDlgItem(kInterval, this);
    c.interval.SetParameters(0.001, 10000, "%.3lf");
    c.interval.SetValue(m_settings.interval);
    c.single.SubclassDlgItem(kSingleHeight, this);
    c.single.SetParameters(0.001, 10000, "%.3lf");
    c.single.SetValue(m_settings.singleHeight);
    CheckDlgButton(m_settings.useInterval != 0 ? kByInterval : kSingle, BST_CHECKED);
    // Reads the radio buttons, so it has to follow the line that checks one of them.
    EnableEdits();
    const bool polygons = !terrainFenceNames(kPolygonNamesSection, false).empty();
    GetDlgItem(kExclusions)->EnableWindow(polygons ? TRUE : FALSE);
    // A job that saved exclusions as 1 but now has no polygons shows the box clear and disabled;
    // OK then saves 0.
    CheckDlgButton(kExclusions, polygons && m_settings.exclusions != 0 ? BST_CHECKED : BST_UNCHECKED);
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

// Keeps exactly one edit enabled, judged from the interval button alone.
void CLineContourDlg::EnableEdits() {
    const BOOL byInterval = IsDlgButtonChecked(kByInterval) == BST_CHECKED;
    GetDlgItem(kInterval)->EnableWindow(byInterval);
    GetDlgItem(kSingleHeight)->EnableWindow(!byInterval);
}

BOOL CLineContourDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if ((id == kByInterval || id == kSingle) && HIWORD(wParam) == BN_CLICKED) {
        EnableEdits();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CLineContourDlg::OnOK() {
    Controls& c = *m_controls;
    const unsigned short surface = c.surface.GetSurface();
    // Checked before any setting changes: a refused surface leaves the settings and the job as
    // they were, and the dialog stays open with the focus on the combo.
    if (!dbfValidSurface(surface)) {
        GotoDlgCtrl(&c.surface);
        return;
    }
    m_settings.useInterval = IsDlgButtonChecked(kByInterval) == BST_CHECKED ? 1 : 0;
    // Only the chosen mode's value is read and saved. With "Contours by interval" and 5 entered,
    // Interval becomes 5 while Single keeps its earlier height for the next time that mode is
    // picked.
    if (m_settings.useInterval != 0) {
        m_settings.interval = c.interval.GetValue();
        coreSetJobDefaultDouble(kContour, "Interval", m_settings.interval, 3);
    } else {
        m_settings.singleHeight = c.single.GetValue();
        coreSetJobDefaultDouble(kContour, "Single", m_settings.singleHeight, 3);
    }
    m_settings.exclusions = IsDlgButtonChecked(kExclusions) == BST_CHECKED ? 1 : 0;
    m_settings.surface = surface;
    coreSetJobDefaultInt(kContour, "Exclusions", m_settings.exclusions);
    coreSetJobDefaultInt(kTerrain, "BaseSurf", m_settings.surface);
    coreSetJobDefaultInt(kContour, "UseInterval", m_settings.useInterval);
    CDialog::OnOK();
}

BOOL CLineContourDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Contour_Details_Dialog.htm");
    return TRUE;
}

BOOL CLineContourDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    TOOLTIPTEXT* tip = dbfToolTipRequest(lParam);
    // Null means the notification is no tooltip request, so the base class handles it.
    if (tip == nullptr)
        return CDialog::OnNotify(wParam, lParam, result);
    const CWnd* control = dbfToolTipControl(*this, *tip);
    tip->lpszText =
        control != nullptr ? ToolTip(control->GetDlgCtrlID(), control->IsWindowEnabled() != FALSE) : "";
    return TRUE;
}

// The family is overwritten from the job before the dialog opens, so even after Cancel it holds
// the job's values rather than what it held before the call.
int terrainLineContourDialog() {
    ContourFamily& settings = terrainFamilies().contour;
    settings.surface = static_cast<std::uint16_t>(coreGetJobDefaultInt(kTerrain, "BaseSurf", 1));
    settings.useInterval = coreGetJobDefaultInt(kContour, "UseInterval", 1);
    settings.interval = coreGetJobDefaultDouble(kContour, "Interval", 1);
    settings.singleHeight = coreGetJobDefaultDouble(kContour, "Single", 0);
    settings.exclusions = coreGetJobDefaultInt(kContour, "Exclusions", 0);
    CLineContourDlg dialog(terrainState().frame, settings);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
