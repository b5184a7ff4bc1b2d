/*
 * Lets the user choose the surface, line length limit and pass method for a triangulation.
 * terrainTriangulateDialog loads the job's defaults into the family's settings and shows the
 * dialog modally; OnInitDialog copies those settings into the controls, and OnOK checks the
 * surface, copies the controls back and stores the values as job defaults. Load and store use the
 * same four keys, so a change to a key must be made on both sides. The length field is enabled
 * only while the no-length-check box is clear.
 */
#include "terrain/triangulate_dlg.h"

#include "core/defaults.h"
#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "dialog_tool_tips.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/ui_defs.h"
#include "terrain/triangulate.h"
#include "terrain_state.h"
#include "triangulate_family.h"

namespace {

using D = CTriangulateDlg;

// Texts that the code never addresses share the id -1. The length label has an id of its own
// because EnableLength greys it together with its field. Both radio buttons name the group
// "passes".
const DlgTemplate kTemplate{
    D::kResourceId,
    "Triangulation Settings",
    {
        {-1, DlgKind::Static, "Surface to process", nullptr, 7, 9, 70, 8},
        {D::kSurface, DlgKind::ComboDropList, "", nullptr, 82, 6, 120, 14},
        {D::kNoLengthCheck, DlgKind::CheckBox, "No length check", nullptr, 7, 26, 90, 10},
        {D::kLengthLabel, DlgKind::Static, "Maximum line length", nullptr, 7, 44, 72, 8},
        {D::kMaxLength, DlgKind::Edit, "", nullptr, 82, 42, 60, 12},
        {D::kSinglePass, DlgKind::RadioButton, "Single pass", "passes", 7, 62, 80, 10},
        {-1, DlgKind::Static,
         "Select this method to generate triangles by processing feature lines and points simultaneously, or "
         "if you do not have any feature lines. If you do have feature lines then you should be confident that "
         "there are no crossing lines. This is the faster method.",
         nullptr, 19, 74, 236, 34},
        {D::kTwoPasses, DlgKind::RadioButton, "Two passes", "passes", 7, 112, 80, 10},
        {-1, DlgKind::Static,
         "Select this method only if you have feature lines and you are not sure that your feature line model "
         "is clean (i.e. crossing lines). This is slower than the single pass method but will find errors in "
         "the feature lines faster than that method.",
         nullptr, 19, 124, 236, 34},
        {-1, DlgKind::Static, "In either case you should have processed for duplicate points before triangulating.",
         nullptr, 7, 164, 248, 8},
        {-1, DlgKind::Static, "Note: All existing break lines will be deleted.", nullptr, 7, 178, 248, 8},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 148, 194, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 205, 194, 50, 14},
    },
    262,
    215,
};

constexpr const char* kSection = "Terrain";

// Only the length field has two texts: when disabled, its tip names the check box responsible. An
// id not listed gets an empty text.
const char* ToolTip(int id, bool enabled) {
    switch (id) {
    case D::kSurface:
        return "Surface on which the points to be processed are located";
    case D::kMaxLength:
        return enabled ? "Maximum distance between points that will be joined with lines"
                       : "Disabled because of 'No length check'";
    case D::kNoLengthCheck:
        return "Accept lines of any length";
    case D::kSinglePass:
        return "Faster method, but less intensive";
    case D::kTwoPasses:
        return "Slower method, but more intensive";
    default:
        return "";
    }
}

}  // namespace

// Defined here and held through a pointer, so the control classes stay out of the dialog's class
// definition.
struct CTriangulateDlg::Controls {
    CSurfaceCombo surface;
    CFloatEdit maxLength;
};

CTriangulateDlg::CTriangulateDlg(CWnd* parent, TriangulateSettings& settings)
    : CDialog(kTemplate, parent), m_settings(settings), m_controls(std::make_unique<Controls>()) {}

// Defaulted here, not in the class, because destroying the unique_ptr needs the complete Controls
// type.
CTriangulateDlg::~CTriangulateDlg() = default;

BOOL CTriangulateDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    c.surface.SubclassDlgItem(kSurface, this);
    c.surface.SetSurface(m_settings.surface);
    CheckDlgButton(kNoLengthCheck, m_settings.retain != 0 ? BST_CHECKED : BST_UNCHECKED);
    c.maxLength.SubclassDlgItem(kMaxLength, this);
    // Lengths run from 0 to 100000 and are shown with three decimals, so 30 appears as 30.000.
    c.maxLength.SetParameters(0, 100000, "%.3lf");
    c.maxLength.SetValue(m_settings.maxLength);
    // Has to follow the setting of the check box, since it reads the state from the box and not
    // from m_settings.
    EnableLength();
    // Only the value 1 selects the single pass; any other stored value shows as two passes.
    CheckDlgButton(m_settings.singlePass == 1 ? kSinglePass : kTwoPasses, BST_CHECKED);
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

void CTriangulateDlg::EnableLength() {
    const BOOL checked = IsDlgButtonChecked(kNoLengthCheck) == BST_CHECKED;
    GetDlgItem(kLengthLabel)->EnableWindow(!checked);
    GetDlgItem(kMaxLength)->EnableWindow(!checked);
}

BOOL CTriangulateDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Only a click on the check box is handled here; everything else, OK and Cancel included, must
    // reach the base class.
    if (LOWORD(wParam) == kNoLengthCheck && HIWORD(wParam) == BN_CLICKED) {
        EnableLength();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CTriangulateDlg::OnOK() {
    Controls& c = *m_controls;
    const unsigned short surface = c.surface.GetSurface();
    // Checked before anything is written: with an invalid surface the focus goes to the list, the
    // dialog stays open, and settings and job defaults keep their values.
    if (!dbfValidSurface(surface)) {
        GotoDlgCtrl(&c.surface);
        return;
    }
    // Reading the field puts a length typed out of range back into it.
    m_settings.maxLength = c.maxLength.GetValue();
    m_settings.surface = surface;
    // The length is stored even when this box is checked, so it is there again once the check is
    // switched back on.
    m_settings.retain = IsDlgButtonChecked(kNoLengthCheck) == BST_CHECKED ? 1 : 0;
    m_settings.singlePass = IsDlgButtonChecked(kSinglePass) == BST_CHECKED ? 1 : 0;
    // Stored only on this path, so Cancel leaves the job's defaults as they were.
    coreSetJobDefaultInt(kSection, "BaseSurf", m_settings.surface);
    coreSetJobDefaultDouble(kSection, "Search", m_settings.maxLength, 3);
    coreSetJobDefaultInt(kSection, "TriRetain", m_settings.retain);
    coreSetJobDefaultInt(kSection, "TriPass", m_settings.singlePass);
    CDialog::OnOK();
}

BOOL CTriangulateDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Triangulation_Settings_Dialogs.htm");
    return TRUE;
}

BOOL CTriangulateDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Tool tip requests are tried first; a notification that is not answered there goes on to the
    // base class.
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

// The family's settings are overwritten from the job defaults on every call, even if the user then
// cancels. Only a return of 1 lets terrainSuperTriangulate start the run.
int terrainTriangulateDialog() {
    TriangulateSettings& settings = terrainTriangulateFamily().settings;
    settings.surface = static_cast<unsigned short>(coreGetJobDefaultInt(kSection, "BaseSurf", 1));
    settings.maxLength = coreGetJobDefaultDouble(kSection, "Search", 30);
    settings.retain = coreGetJobDefaultInt(kSection, "TriRetain", 0);
    settings.singlePass = coreGetJobDefaultInt(kSection, "TriPass", 1);
    CTriangulateDlg dialog(terrainState().frame, settings);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
