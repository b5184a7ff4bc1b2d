/*
 * Shows a StringSettings for editing and, on OK, writes it back and saves its numbers as a job
 * default. OnInitDialog binds the controls, fills them from the settings and enables those that
 * the mode and height method use. OnHeightMethod renews the enabled states whenever a height radio
 * button is clicked, and OnOK relies on the surface list's state to decide whether a surface is
 * required. OnOK makes its checks before it changes any setting, so a refused entry leaves the
 * caller's settings untouched.
 */
#include "string_define_dlg.h"

#include <cstdio>

#include "core/defaults.h"
#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "database/points/string_names_edit.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "database/strings/strings_file.h"
#include "dialog_tool_tips.h"
#include "platform/ui/ui_defs.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CDefineStringDlg;

// The three height buttons share the group "height" and must keep consecutive ids, as
// CheckRadioButton and GetCheckedRadioButton are given only the first and the last of them.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Define String",
    {
        {D::kNameLabel, DlgKind::Static, "String name", nullptr, 7, 9, 90, 8},
        {D::kName, DlgKind::Edit, "", nullptr, 100, 7, 110, 12},
        {D::kZeroHeight, DlgKind::RadioButton, "Zero height", "height", 7, 28, 120, 10},
        {D::kFixedHeight, DlgKind::RadioButton, "Fixed height", "height", 7, 44, 90, 10},
        {D::kFixedValue, DlgKind::Edit, "", nullptr, 100, 42, 70, 12},
        {D::kInterpolate, DlgKind::RadioButton, "Interpolate on surface", "height", 7, 60, 90, 10},
        {D::kSurface, DlgKind::ComboDropList, "", nullptr, 100, 58, 110, 14},
        {D::kSearchLabel, DlgKind::Static, "Search distance", nullptr, 19, 78, 78, 8},
        {D::kSearch, DlgKind::Edit, "", nullptr, 100, 76, 70, 12},
        {D::kConstantLabel, DlgKind::Static, "Constant to add", nullptr, 19, 94, 78, 8},
        {D::kConstant, DlgKind::Edit, "", nullptr, 100, 92, 70, 12},
        {D::kIntervalLabel, DlgKind::Static, "Chainage interval for arcs", nullptr, 7, 112, 90, 8},
        {D::kInterval, DlgKind::Edit, "", nullptr, 100, 110, 70, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 104, 132, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 160, 132, 50, 14},
    },
    218,
    153,
};

// Indexed by Mode, so the order must match the enum's values 0 to 3.
const char* const kCaptions[] = {"Convert Polyline to String", "Reheight String", "Define String",
                                 "Convert Entities to String"};

// The enabled state selects the text, so that a greyed edit can tell the user what would enable
// it.
const char* ToolTip(int id, bool enabled) {
    switch (id) {
    case D::kName:
        return "Name of the destination string";
    case D::kZeroHeight:
        return "Vertices will have zero elevation";
    case D::kFixedHeight:
        return "Vertices will have a fixed elevation value";
    case D::kInterpolate:
        return "Vertices will have an elevation interpolated from a DTM surface";
    case D::kFixedValue:
        return "Elevation to assign to all vertices";
    case D::kSurface:
        return "Surface from which to interpolate elevations";
    // The search and constant edits are enabled exactly while interpolating.
    case D::kSearch:
        return enabled ? "Radius in which lines and points will contribute to the calculation"
                       : "Enabled only for 'Interpolate on surface'";
    case D::kConstant:
        return enabled ? "Constant to add to the interpolated elevation" : "Enabled only for 'Interpolate on surface'";
    case D::kInterval:
        return enabled ? "Distance between vertices to reflect a radial portion"
                       : "Enabled only for 'Convert Entities to String' operation";
    default:
        return "";
    }
}

}  // namespace

// Held behind a pointer so that the header needs none of the edit and combo classes.
struct CDefineStringDlg::Controls {
    CStringNamesEdit name;
    CSurfaceCombo surface;
    CFloatEdit fixedHeight, search, constant, interval;
};

// The mode is copied out of its pointer, but the settings are kept by reference and must outlive
// the dialog.
CDefineStringDlg::CDefineStringDlg(const int* mode, CWnd* parent, StringSettings& settings)
    : CDialog(kTemplate, parent), m_mode(*mode), m_settings(settings), m_controls(std::make_unique<Controls>()) {}

// Defined here, where Controls is complete; unique_ptr cannot delete the type from the header's
// forward declaration.
CDefineStringDlg::~CDefineStringDlg() = default;

BOOL CDefineStringDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    c.name.SubclassDlgItem(kName, this);
    c.surface.SubclassDlgItem(kSurface, this);
    c.surface.SetSurface(m_settings.surface);
    // One row for each number edit: its control, id, permitted range and starting value. The edit
    // must be attached to its window before the limits and the value are set, which the loop below
    // does in that order.
    const struct {
        CFloatEdit& edit;
        int id;
        double low, high, value;
    } edits[] = {
        {c.fixedHeight, kFixedValue, -10000, 10000, m_settings.fixedHeight},
        {c.search, kSearch, 1, 100000, m_settings.heightSearch},
        {c.constant, kConstant, -100000, 100000, m_settings.constant},
        {c.interval, kInterval, 0.001, 100000, m_settings.chainage},
    };
    for (const auto& e : edits) {
        e.edit.SubclassDlgItem(e.id, this);
        e.edit.SetParameters(e.low, e.high, "%.3lf");
        e.edit.SetValue(e.value);
    }
    // The chainage interval is offered in these two modes alone, and OnOK reads it back under the
    // same condition.
    const bool arcs = m_mode == kPolyline || m_mode == kEntities;
    GetDlgItem(kInterval)->EnableWindow(arcs);
    GetDlgItem(kIntervalLabel)->EnableWindow(arcs);
    // Reheighting keeps the string's own name; the new strings of clicks and
    // entities start unnamed.
    c.name.SetName(m_mode == kDefine || m_mode == kEntities ? "" : m_settings.name);
    if (m_mode == kReheight) {
        c.name.EnableWindow(FALSE);
        GetDlgItem(kNameLabel)->EnableWindow(FALSE);
    }
    // Guards the array index; a mode outside the enum keeps the template's caption.
    if (m_mode >= kPolyline && m_mode <= kEntities)
        SetWindowText(kCaptions[m_mode]);
    const int methods[] = {kZeroHeight, kFixedHeight, kInterpolate};
    // A stored method outside 0 to 2 falls back to zero height. Within the range the number is the
    // index into methods, so 2 checks the interpolate button; OnOK makes the reverse conversion.
    const int method = m_settings.heightMode >= 0 && m_settings.heightMode <= 2 ? m_settings.heightMode : 0;
    CheckRadioButton(kZeroHeight, kInterpolate, methods[method]);
    // Otherwise called only from OnCommand on a click, so the first enabled states have to be set
    // here.
    OnHeightMethod();
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

// Works from the checked button rather than from m_settings, which keeps the old method until OK.
void CDefineStringDlg::OnHeightMethod() {
    const int method = GetCheckedRadioButton(kZeroHeight, kInterpolate);
    GetDlgItem(kFixedValue)->EnableWindow(method == kFixedHeight);
    for (int id : {kSurface, kSearchLabel, kSearch, kConstantLabel, kConstant})
        GetDlgItem(id)->EnableWindow(method == kInterpolate);
}

BOOL CDefineStringDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if ((id == kZeroHeight || id == kFixedHeight || id == kInterpolate) && HIWORD(wParam) == BN_CLICKED) {
        OnHeightMethod();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CDefineStringDlg::OnOK() {
    Controls& c = *m_controls;
    const unsigned short surface = c.surface.GetSurface();
    // The surface list is enabled only while interpolating, so a missing surface does not block
    // the two other methods. Here and below, a failed check moves the focus to the control at
    // fault and keeps the dialog open.
    if (c.surface.IsWindowEnabled() && !dbfValidSurface(surface)) {
        GotoDlgCtrl(&c.surface);
        return;
    }
    char name[32] = {};
    c.name.GetName(name);
    if (name[0] == '\0') {
        GotoDlgCtrl(&c.name);
        return;
    }
    // A new string may not take a name already in use. Reheighting is exempt because its name is
    // that of the existing string.
    if (m_mode != kReheight && dbfStringNameExists(name)) {
        GotoDlgCtrl(&c.name);
        c.name.SetSel(0, -1);
        return;
    }
    // In the other modes the edit is disabled and the earlier interval stays in the settings, from
    // where it still goes into the saved list below.
    if (m_mode == kPolyline || m_mode == kEntities)
        m_settings.chainage = c.interval.GetValue();
    std::snprintf(m_settings.name, sizeof m_settings.name, "%s", name);
    const int checked = GetCheckedRadioButton(kZeroHeight, kInterpolate);
    m_settings.heightMode = checked == kInterpolate ? 2 : checked == kFixedHeight ? 1 : 0;
    // The numbers of all height methods are stored, also those of the methods not chosen, so they
    // are there when the dialog is shown with these settings again.
    m_settings.fixedHeight = c.fixedHeight.GetValue();
    m_settings.surface = surface;
    m_settings.heightSearch = c.search.GetValue();
    m_settings.constant = c.constant.GetValue();
    char list[160];
    // The order is method, fixed height, surface, search distance, constant, interval, as in
    // "2,0.000,3,50.000,0.100,5.000". The name is not part of the list. Values are saved to three
    // decimals: 0.12345 is saved as 0.123, while m_settings keeps the full number.
    std::snprintf(list, sizeof list, "%d,%.3f,%d,%.3f,%.3f,%.3f", m_settings.heightMode, m_settings.fixedHeight,
                  int{m_settings.surface}, m_settings.heightSearch, m_settings.constant, m_settings.chainage);
    coreSetJobDefault("TerrainStrings", "ConvPline", list);
    CDialog::OnOK();
}

BOOL CDefineStringDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Define_String_Dialog.htm");
    return TRUE;
}

BOOL CDefineStringDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Notifications that are not tool tip requests go on to the base class.
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}
