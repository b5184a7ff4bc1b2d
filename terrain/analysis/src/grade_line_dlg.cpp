/*
 * Collects the surfaces, name suffix, grade and optional fence for tracking a grade line. Controls
 * are filled from the settings in OnInitDialog and read back in OnOK, which also stores most of
 * them in the job. While the dialog is open the chosen fence is outlined in the drawing, and
 * m_outlineShown records whether that outline is there. Each way of changing the fence or leaving
 * through OK or Cancel goes through HideOutline, so that no outline stays behind.
 */
#include "grade_line_dlg.h"

#include <string>

#include "core/defaults.h"
#include "core/number_edit.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "dialog_tool_tips.h"
#include "platform/ui/ui_defs.h"
#include "name_suffix_field.h"
#include "section_dialog_fields.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CGradeLineDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Grade Line Details",
    {
        {-1, DlgKind::Static, "Surface for grade line start point", "start"},
        {D::kStartSurface, DlgKind::ComboDropList, "", "start"},
        {-1, DlgKind::Static, "Extract grade line on surface", "extract"},
        {D::kExtractionSurface, DlgKind::ComboDropList, "", "extract"},
        {-1, DlgKind::Static, "Suffix to add to generated points", "suffix"},
        {D::kSuffix, DlgKind::Edit, "", "suffix"},
        {-1, DlgKind::Static, "Track grade line at (%)", "grade"},
        {D::kGrade, DlgKind::Edit, "", "grade"},
        {D::kTrackToFence, DlgKind::CheckBox, "Track to pre-defined fence", "fence"},
        {D::kFence, DlgKind::ComboDropList, "", "fence"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

// The enabled flag matters only to the fence controls, which explain why they cannot be used when
// they are disabled.
const char* ToolTip(int id, bool enabled) {
    switch (id) {
    case D::kStartSurface:
        return "Surface on which the new grade line points will be stored";
    case D::kExtractionSurface:
        return "Surface from which the grade line will be calculated";
    case D::kSuffix:
        return "Optional single character to be added to the end of the generated point names";
    case D::kGrade:
        return "Percentage grade (positive is rise, negative is fall) that must be tracked";
    case D::kTrackToFence:
    case D::kFence:
        return enabled ? "Constrain tracking to a defined fence area"
                       : "Enabled only when project contains defined fences";
    default:
        return "";
    }
}

}  // namespace

struct CGradeLineDlg::Controls {
    CSurfaceCombo startSurface, extractionSurface;
    CEdit suffix;
    CFloatEdit grade;
    CComboBox fence;
};

CGradeLineDlg::CGradeLineDlg(CWnd* parent, GradeLineSettings& settings)
    : CDialog(kTemplate, parent), m_settings(settings), m_controls(std::make_unique<Controls>()) {}

// Defined where Controls is complete, as unique_ptr requires in order to delete it.
CGradeLineDlg::~CGradeLineDlg() = default;

BOOL CGradeLineDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    const GradeLineSettings& s = m_settings;
    c.startSurface.SubclassDlgItem(kStartSurface, this);
    c.startSurface.SetSurface(s.startSurface);
    c.extractionSurface.SubclassDlgItem(kExtractionSurface, this);
    c.extractionSurface.SetSurface(s.extractionSurface);
    c.suffix.SubclassDlgItem(kSuffix, this);
    terrainShowSuffix(c.suffix, s.suffix);
    c.grade.SubclassDlgItem(kGrade, this);
    c.grade.SetParameters(-100, 100, "%.3lf");
    // The settings hold a fraction and the field a percentage: 0.05 shows as 5.000, and a fall of
    // 2 in 100 as -2.000.
    c.grade.SetValue(s.grade * 100);
    c.fence.SubclassDlgItem(kFence, this);
    const int fences = dbfFenceCombo(&c.fence);
    CheckDlgButton(kTrackToFence, s.trackToFence != 0 ? BST_CHECKED : BST_UNCHECKED);
    // With no fences in the project the box cannot be ticked by the user.
    GetDlgItem(kTrackToFence)->EnableWindow(fences > 0 ? TRUE : FALSE);
    // The search covers the whole list. A name that is not found gives -1, which leaves the list
    // without a selection.
    c.fence.SetCurSel(c.fence.FindStringExact(-1, s.fenceName.c_str()));
    // Reads the box, so it has to follow CheckDlgButton.
    EnableFenceList();
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

bool CGradeLineDlg::Tracking() const { return IsDlgButtonChecked(kTrackToFence) == BST_CHECKED; }

void CGradeLineDlg::EnableFenceList() { GetDlgItem(kFence)->EnableWindow(Tracking() ? TRUE : FALSE); }

// The outline is drawn inverting, so drawing it again takes it away.
void CGradeLineDlg::HideOutline() {
    if (m_outlineShown)
        dbfDisplayFence(m_settings.fenceOutline);
    m_outlineShown = false;
}

// Takes the old outline away first, then loads the new one into the settings. With nothing
// selected it stops there, and the name and points stay as they were.
void CGradeLineDlg::ShowChosenFence() {
    HideOutline();
    Controls& c = *m_controls;
    const int chosen = c.fence.GetCurSel();
    if (chosen < 0)
        return;
    c.fence.GetLBText(chosen, m_settings.fenceName);
    // A fence that yields no points is not drawn, and the flag stays false so that HideOutline has
    // nothing to erase.
    if (dbfGrabFence(m_settings.fenceName.c_str(), m_settings.fenceOutline) > 0) {
        dbfDisplayFence(m_settings.fenceOutline);
        m_outlineShown = true;
    }
}

BOOL CGradeLineDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    // Choosing another fence swaps the outline at once.
    if (id == kFence && HIWORD(wParam) == CBN_SELCHANGE) {
        ShowChosenFence();
        return TRUE;
    }
    // Ticking the box shows the fence already selected, and clearing it removes the outline; the
    // list is enabled or disabled to match.
    if (id == kTrackToFence && HIWORD(wParam) == BN_CLICKED) {
        EnableFenceList();
        if (Tracking())
            ShowChosenFence();
        else
            HideOutline();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CGradeLineDlg::OnOK() {
    Controls& c = *m_controls;
    const unsigned short start = c.startSurface.GetSurface();
    // Both surfaces are checked before anything is hidden or changed, so after a refused OK the
    // outline is still on screen and the user can carry on.
    if (!dbfValidSurface(start)) {
        GotoDlgCtrl(&c.startSurface);
        return;
    }
    const unsigned short extraction = c.extractionSurface.GetSurface();
    if (!dbfValidSurface(extraction)) {
        GotoDlgCtrl(&c.extractionSurface);
        return;
    }
    // Has to precede the dbfGrabFence call below, which refills the outline that is being erased.
    HideOutline();
    GradeLineSettings& s = m_settings;
    s.startSurface = start;
    s.extractionSurface = extraction;
    s.suffix = terrainTakeSuffix(c.suffix);
    // Reading the field puts a grade typed out of range back into it.
    s.grade = c.grade.GetValue() / 100;
    s.trackToFence = Tracking() ? 1 : 0;
    const int chosen = c.fence.GetCurSel();
    // Three cases: not tracking clears the name, tracking with no fence selected is turned off,
    // and otherwise the name and outline are taken from the list.
    if (s.trackToFence == 0) {
        s.fenceName.clear();
    } else if (chosen < 0) {
        s.trackToFence = 0;
    } else {
        // The outline the command tracks to is the chosen fence's, shown or not.
        c.fence.GetLBText(chosen, s.fenceName);
        dbfGrabFence(s.fenceName.c_str(), s.fenceOutline);
    }
    terrainWriteSuffix(s.suffix);
    // BaseSurf is the surface the line is extracted from and WorkSurf the one for its start point;
    // Elevation Tracking reads these keys as its base and compare surfaces.
    coreSetJobDefaultInt("Terrain", "BaseSurf", s.extractionSurface);
    coreSetJobDefaultInt("Terrain", "WorkSurf", s.startSurface);
    // Stored as a percentage with three decimals, unlike the fraction in the settings.
    coreSetJobDefaultDouble("Isoline", "Grade", s.grade * 100, 3);
    CDialog::OnOK();
}

// Overridden so that leaving without OK also takes the outline off the drawing.
void CGradeLineDlg::OnCancel() {
    HideOutline();
    CDialog::OnCancel();
}

BOOL CGradeLineDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Grade_Line_Details_Dialog.htm");
    return TRUE;
}

BOOL CGradeLineDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}
