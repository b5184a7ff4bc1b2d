/*
 * Shows and edits the settings of the intelli-line passes in a dialog whose controls are laid out
 * in code, one column per pass. The entry function loads the job's settings into the shared
 * family, the dialog fills its controls from them when it opens, and OK copies the controls back
 * and stores them. Meanwhile the picked fence is previewed on the site display. The same call
 * draws and wipes that preview, so a flag and a kept copy of the polygon must always match what is
 * on screen, and both ways of closing wipe it first.
 */
#include "auto_line_dlg.h"

#include <algorithm>
#include <string>

#include "auto_line_settings.h"
#include "core/number_edit.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "database/points/names_combo.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "dialog_tool_tips.h"
#include "fence_sections.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/ui_defs.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CAutoLineDlg;

constexpr int kColumn = 72;     // a pass's column
constexpr int kFirstLeft = 52;  // the first pass's column, right of the row labels
// Longest name taken from a box; OnOK cuts longer text to its first 15 characters.
constexpr int kNameLength = 15;

DlgTemplate MakeTemplate() {
    DlgTemplate t{D::kResourceId, "Intelli-Line Details", {}, kFirstLeft + 4 * kColumn + 4, 262};
    // The width comes to 52 + 4 * 72 + 4 = 344 units. The last column starts at 52 + 3 * 72 = 268
    // and its frame is 68 wide, so it ends at 336, inside the dialog.
    auto& c = t.controls;
    c.push_back({-1, DlgKind::Static, "Max. Dist.", nullptr, 7, 24, 44, 8});
    c.push_back({-1, DlgKind::Static, "Names to include", nullptr, 7, 42, 44, 16});
    c.push_back({-1, DlgKind::Static, "Names to exclude", nullptr, 7, 110, 44, 16});
    static const char* const kPasses[4] = {"Pass 1", "Pass 2", "Pass 3", "Pass 4"};
    for (int pass = 0; pass < 4; ++pass) {
        const int x = kFirstLeft + pass * kColumn;
        c.push_back({-1, DlgKind::GroupBox, kPasses[pass], nullptr, x, 6, kColumn - 4, 176});
        c.push_back({D::Distance(pass), DlgKind::Edit, "", nullptr, x + 4, 22, kColumn - 12, 12});
        // Rows are 16 apart: include boxes at 40, 56, 72 and 88, exclude boxes from 108 to 156,
        // each list level with its label on the left and inside the frame that ends at 182.
        for (int i = 0; i < 4; ++i) {
            c.push_back({D::Include(pass, i), DlgKind::ComboDropDown, "", nullptr, x + 4, 40 + i * 16,
                         kColumn - 12, 13});
            c.push_back({D::Exclude(pass, i), DlgKind::ComboDropDown, "", nullptr, x + 4, 108 + i * 16,
                         kColumn - 12, 13});
        }
    }
    c.push_back({-1, DlgKind::GroupBox, "Existing Lines", nullptr, 7, 186, 96, 26});
    c.push_back({D::kKeep, DlgKind::RadioButton, "Keep", "existing", 13, 197, 40, 10});
    c.push_back({D::kDelete, DlgKind::RadioButton, "Delete", "existing", 56, 197, 40, 10});
    c.push_back({-1, DlgKind::GroupBox, "New Lines As", nullptr, 110, 186, 96, 26});
    c.push_back({D::kBreak, DlgKind::RadioButton, "Break", "kind", 116, 197, 40, 10});
    c.push_back({D::kFeature, DlgKind::RadioButton, "Feature", "kind", 159, 197, 44, 10});
    c.push_back({-1, DlgKind::Static, "Surface to process", nullptr, 214, 188, 80, 8});
    c.push_back({D::kSurface, DlgKind::ComboDropList, "", nullptr, 214, 198, 126, 14});
    c.push_back({D::kUseFence, DlgKind::CheckBox, "Use fence", nullptr, 7, 222, 50, 10});
    c.push_back({D::kFence, DlgKind::ComboDropList, "", nullptr, 60, 220, 146, 14});
    c.push_back({IDOK, DlgKind::DefPushButton, "OK", nullptr, 236, 240, 50, 14});
    c.push_back({IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 290, 240, 50, 14});
    return t;
}

// Relies on the ids of each list running without gaps: 1310 to 1325 for include and 1330 to 1345
// for exclude. The ids from 1326 to 1329 belong to neither list.
bool IsNameBox(int id) {
    return (id >= D::Include(0, 0) && id <= D::Include(3, 3)) ||
           (id >= D::Exclude(0, 0) && id <= D::Exclude(3, 3));
}

// Passed as a callback to the tool tip handler in OnNotify. The fence controls give the reason
// when they are disabled; an id without a tip gets an empty string.
const char* ToolTip(int id, bool enabled) {
    if (id >= D::Distance(0) && id <= D::Distance(3))
        return "Maximum distance around a point to be searched for points with which to connect";
    if (IsNameBox(id))
        return "Names of points to be processed in each pass. Wildcards accepted";
    switch (id) {
        case D::kSurface:
            return "Surface on which the points to be processed are located";
        case D::kKeep:
            return "Retain any existing break lines before beginning the first pass";
        case D::kDelete:
            return "Delete existing break lines before beginning the first pass";
        case D::kBreak:
            return "Create new lines as break lines";
        case D::kFeature:
            return "Create new lines as feature lines";
        case D::kUseFence:
            return enabled ? "Restrict the processing to a predefined Fence area"
                           : "Enabled only when project contains defined Fences";
        case D::kFence:
            return enabled ? "Fence area to which to restrict the processing"
                           : "Enabled only when project contains defined Fences";
        default:
            return "";
    }
}

// Name i of the pass (0 to 9) that the box shows: the boxes show names 1 to
// 4 and 6 to 9.
char* ShownName(AutoLinePass& pass, int box, bool exclude) {
    // Exclude box 2, for example, is names[7]. Index 4 lies between the two lists and has no box,
    // so OnOK leaves that name as it was loaded.
    return pass.names[exclude ? 5 + box : box];
}

}  // namespace

// Defined here so that the header needs no control classes; array indexes are pass first, then
// box.
struct CAutoLineDlg::Controls {
    CSurfaceCombo surface;
    CFloatEdit distance[4];
    CNamesCombo include[4][4];
    CNamesCombo exclude[4][4];
    CComboBox fence;
};

CAutoLineDlg::CAutoLineDlg(CWnd* parent, AutoLineFamily& settings)
    : CDialog(Layout(), parent), m_settings(settings), m_controls(std::make_unique<Controls>()) {}

// Defaulted here, where Controls is complete, because the unique_ptr in the class must be able to
// delete it.
CAutoLineDlg::~CAutoLineDlg() = default;

// The dialog keeps its template by reference.
const DlgTemplate& CAutoLineDlg::Layout() {
    // Built on the first call and kept until the program ends, so the reference outlives any
    // dialog made from it.
    static const DlgTemplate kTemplate = MakeTemplate();
    return kTemplate;
}

BOOL CAutoLineDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    for (int pass = 0; pass < 4; ++pass) {
        AutoLinePass& p = m_settings.pass[pass];
        c.distance[pass].SubclassDlgItem(Distance(pass), this);
        // Zero is allowed and has a meaning: the run stops at the first pass without a distance.
        // With 50, 20, 0 and 10, passes 1 and 2 run and pass 4 does not.
        c.distance[pass].SetParameters(0, 100000, "%.3lf");
        c.distance[pass].SetValue(p.distance);
        for (int i = 0; i < 4; ++i) {
            c.include[pass][i].SubclassDlgItem(Include(pass, i), this);
            c.include[pass][i].SetWindowText(ShownName(p, i, false));
            c.exclude[pass][i].SubclassDlgItem(Exclude(pass, i), this);
            c.exclude[pass][i].SetWindowText(ShownName(p, i, true));
        }
    }
    CheckDlgButton(m_settings.deleteExisting != 0 ? kDelete : kKeep, BST_CHECKED);
    CheckDlgButton(m_settings.featureLines != 0 ? kFeature : kBreak, BST_CHECKED);
    c.surface.SubclassDlgItem(kSurface, this);
    c.surface.SetSurface(m_settings.surface);
    c.fence.SubclassDlgItem(kFence, this);
    const bool fences = dbfFenceCombo(&c.fence) > 0;
    GetDlgItem(kUseFence)->EnableWindow(fences ? TRUE : FALSE);
    // Without fences in the project the box is shown cleared even if the settings ask for one, and
    // OK then stores the fence as off.
    CheckDlgButton(kUseFence, fences && m_settings.useFence != 0 ? BST_CHECKED : BST_UNCHECKED);
    // An empty name would select the first fence as a prefix of every name.
    if (m_settings.fenceName[0] != '\0')
        c.fence.SetCurSel(c.fence.FindStringExact(-1, m_settings.fenceName));
    // Reads the check box, so it has to follow the line that sets it.
    EnableFenceBox();
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

void CAutoLineDlg::EnableFenceBox() {
    GetDlgItem(kFence)->EnableWindow(IsDlgButtonChecked(kUseFence) == BST_CHECKED ? TRUE : FALSE);
}

// Does nothing unless a fence is drawn, since a drawing call at that moment would put one on
// screen instead of wiping it.
void CAutoLineDlg::EraseFence() {
    if (m_fenceShown)
        dbfDisplayFence(m_shownFence);
    m_fenceShown = false;
}

void CAutoLineDlg::ShowChosenFence() {
    // The old outline must go before dbfGrabFence loads the new polygon into m_shownFence, because
    // wiping it needs the same points it was drawn with.
    EraseFence();
    std::string name;
    const int chosen = m_controls->fence.GetCurSel();
    if (IsDlgButtonChecked(kUseFence) != BST_CHECKED || chosen < 0 ||
        m_controls->fence.GetLBText(chosen, name) < 0)
        return;
    // A fence that does not load leaves the flag off, so nothing is wiped later.
    if (dbfGrabFence(terrainFenceSection(name, false).c_str(), m_shownFence) > 0) {
        dbfDisplayFence(m_shownFence);
        m_fenceShown = true;
    }
}

BOOL CAutoLineDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (id == kUseFence && HIWORD(wParam) == BN_CLICKED) {
        EnableFenceBox();
        ShowChosenFence();
        return TRUE;
    }
    // The combo box sends this after its selection has changed, so GetCurSel already gives the new
    // fence.
    if (id == kFence && HIWORD(wParam) == CBN_SELCHANGE) {
        ShowChosenFence();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CAutoLineDlg::OnOK() {
    Controls& c = *m_controls;
    const unsigned short surface = c.surface.GetSurface();
    // Checked before anything is written: with an invalid surface the dialog stays open, the focus
    // goes to the surface box, and settings and preview are untouched.
    if (!dbfValidSurface(surface)) {
        GotoDlgCtrl(&c.surface);
        return;
    }
    EraseFence();
    for (int pass = 0; pass < 4; ++pass) {
        AutoLinePass& p = m_settings.pass[pass];
        // Reading the field puts a distance typed out of range back into it.
        p.distance = c.distance[pass].GetValue();
        for (int i = 0; i < 4; ++i) {
            for (const bool exclude : {false, true}) {
                std::string text;
                (exclude ? c.exclude : c.include)[pass][i].GetWindowText(text);
                text.resize(std::min<std::size_t>(text.size(), kNameLength));
                std::snprintf(ShownName(p, i, exclude), sizeof p.names[0], "%s", text.c_str());
            }
        }
    }
    m_settings.surface = surface;
    // One button of the pair is enough to read; if Delete is not checked the lines are kept.
    m_settings.deleteExisting = IsDlgButtonChecked(kDelete) == BST_CHECKED ? 1 : 0;
    m_settings.featureLines = IsDlgButtonChecked(kFeature) == BST_CHECKED ? 1 : 0;
    std::string fence;
    const int chosen = c.fence.GetCurSel();
    if (IsDlgButtonChecked(kUseFence) == BST_CHECKED && chosen >= 0)
        c.fence.GetLBText(chosen, fence);
    // A ticked box with no fence selected counts as off. Switching the fence off also clears the
    // stored name, so it is not preselected next time.
    m_settings.useFence = fence.empty() ? 0 : 1;
    std::snprintf(m_settings.fenceName, sizeof m_settings.fenceName, "%s", fence.c_str());
    terrainSaveAutoLineSettings(m_settings);
    CDialog::OnOK();
}

// The settings need no restoring, as the controls are copied into them in OnOK alone.
void CAutoLineDlg::OnCancel() {
    EraseFence();
    CDialog::OnCancel();
}

BOOL CAutoLineDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Intelli-Line_Details_Dialog.htm");
    return TRUE;
}

BOOL CAutoLineDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

int terrainAutoLineDialog() {
    AutoLineFamily& settings = terrainFamilies().autoLine;
    // Must come before DoModal, since OnInitDialog fills the controls from these values. The
    // family is shared, so after a 1 the command reads the accepted settings straight from it;
    // after Cancel it holds those loaded here.
    terrainLoadAutoLineSettings(settings);
    CAutoLineDlg dialog(terrainState().frame, settings);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
