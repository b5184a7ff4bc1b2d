/*
 * Runs the dialog that edits the conversion fields of the caller's StringSettings. OnInitDialog
 * loads the controls from the settings, and OnOK checks the surface, writes the choices back and
 * saves them as a job default. Until OnOK accepts the surface the settings stay untouched, so
 * cancelling changes nothing.
 */
#include "conv_str_dtm_dlg.h"

#include <cstdio>

#include "core/defaults.h"
#include "database/points/dialog_help.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "dialog_tool_tips.h"
#include "platform/ui/ui_defs.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CConvStrDtmDlg;

constexpr std::size_t kNameLength = 255;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Convert string to DTM",
    {
        {-1, DlgKind::Static, "Destination surface", nullptr, 7, 9, 80, 8},
        {D::kSurface, DlgKind::ComboDropList, "", nullptr, 90, 7, 110, 14},
        {-1, DlgKind::Static, "Lines as", nullptr, 7, 28, 80, 8},
        {D::kBreakLines, DlgKind::RadioButton, "Breaklines", "lines", 90, 27, 80, 10},
        {D::kFeatureLines, DlgKind::RadioButton, "Feature lines", "lines", 90, 41, 80, 10},
        {D::kExcludeTop, DlgKind::CheckBox, "Exclude top-level string", nullptr, 7, 60, 150, 10},
        {D::kRecurse, DlgKind::CheckBox, "Recurse children", nullptr, 7, 74, 150, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 94, 94, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 150, 94, 50, 14},
    },
    207,
    115,
};

// Passed to terrainAnswerToolTip as the source of texts; a control without one gets an empty
// string.
const char* ToolTip(int id, bool /*enabled*/) {
    switch (id) {
        case D::kSurface:
            return "Surface onto which the points are to be stored";
        case D::kBreakLines:
            return "Points will be joined by break lines";
        case D::kFeatureLines:
            return "Points will be joined by feature lines";
        case D::kExcludeTop:
            return "Exclude first string of a multi-level family of strings to avoid duplicate points";
        case D::kRecurse:
            return "Have the children of the chosen string also converted";
        default:
            return "";
    }
}

}  // namespace

// Defined here so that the header needs no surface combo.
struct CConvStrDtmDlg::Controls {
    CSurfaceCombo surface;
};

// The settings are held by reference and must outlive the dialog. The name is copied, and a null
// one counts as empty.
CConvStrDtmDlg::CConvStrDtmDlg(const char* name, CWnd* parent, StringSettings& settings)
    : CDialog(kTemplate, parent),
      m_name(name != nullptr ? std::string(name).substr(0, kNameLength) : std::string()),
      m_settings(settings),
      m_controls(std::make_unique<Controls>()) {}

// Defaulted here and not in the header, because unique_ptr needs the complete Controls type to
// delete it.
CConvStrDtmDlg::~CConvStrDtmDlg() = default;

BOOL CConvStrDtmDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    // The combo must be attached to its window before it can show a surface.
    c.surface.SubclassDlgItem(kSurface, this);
    c.surface.SetSurface(m_settings.destinationSurface);
    // Only a lineType of 1 means feature lines; other values select breaklines. The call clears
    // the buttons in the id range, so the two ids must stay next to each other.
    CheckRadioButton(kBreakLines, kFeatureLines, m_settings.lineType == 1 ? kFeatureLines : kBreakLines);
    CheckDlgButton(kExcludeTop, m_settings.excludeTopLevel != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kRecurse, m_settings.recurseChildren != 0 ? BST_CHECKED : BST_UNCHECKED);
    if (!m_name.empty()) {
        char caption[256];
        // The text before the name takes 23 characters, so at most 232 of the name show; snprintf
        // cuts the rest.
        std::snprintf(caption, sizeof caption, "Convert string to DTM: %s", m_name.c_str());
        SetWindowText(caption);
    }
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

void CConvStrDtmDlg::OnOK() {
    Controls& c = *m_controls;
    const unsigned short surface = c.surface.GetSurface();
    // Returning without calling the base OnOK keeps the dialog open, with the focus on the combo
    // to be corrected.
    if (!dbfValidSurface(surface)) {
        GotoDlgCtrl(&c.surface);
        return;
    }
    m_settings.destinationSurface = surface;
    m_settings.lineType = GetCheckedRadioButton(kBreakLines, kFeatureLines) == kFeatureLines ? 1 : 0;
    m_settings.excludeTopLevel = IsDlgButtonChecked(kExcludeTop) == BST_CHECKED ? 1 : 0;
    m_settings.recurseChildren = IsDlgButtonChecked(kRecurse) == BST_CHECKED ? 1 : 0;
    char list[64];
    // The order is surface, line type, exclude top, recurse: surface 3 with feature lines, the top
    // string kept and children included gives "3,1,0,1". Whatever reads ConvToDTM relies on this
    // order.
    std::snprintf(list, sizeof list, "%d,%d,%d,%d", int{m_settings.destinationSurface}, m_settings.lineType,
                  m_settings.excludeTopLevel, m_settings.recurseChildren);
    coreSetJobDefault("TerrainStrings", "ConvToDTM", list);
    CDialog::OnOK();
}

BOOL CConvStrDtmDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/String_to_DTM_Dialog.htm");
    return TRUE;
}

BOOL CConvStrDtmDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Notifications that are not answered as tool tips go on to the base class.
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}
