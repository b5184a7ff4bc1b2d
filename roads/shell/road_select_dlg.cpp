/*
 * Shows the roads in a list box and runs the edit, delete and copy commands on the selected line.
 * A line's index is its road number less one, which Selected, Select and RefreshLine rely on, so
 * the lines must stay in road order. The check boxes hold the flags of the road in m_shown, which
 * lets SelectionChanged store them before it shows another road's. Edits, deletions and copies
 * take effect at once and Cancel does not undo them; only the choice of road waits for OK.
 */
#include "shell/road_select_dlg.h"

#include <string>

#include "database/points/database_app.h"
#include "database/points/dialog_help.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "shell/road_copy_dlg.h"
#include "shell/road_list.h"
#include "shell/road_list_files.h"
#include "shell/road_name_edit_dlg.h"

namespace {

using D = CRoadSelectDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Road Selection",
    {
        {D::kRoads, DlgKind::ListBox, "", nullptr, 7, 7, 170, 150},
        {D::kEdit, DlgKind::PushButton, "Edit", nullptr, 184, 7, 70, 14},
        {D::kDelete, DlgKind::PushButton, "Delete Road", nullptr, 184, 25, 70, 14},
        {D::kCopy, DlgKind::PushButton, "Copy Road", nullptr, 184, 43, 70, 14},
        {D::kSections, DlgKind::CheckBox, "Generate Cross Sections", nullptr, 7, 162, 110, 10, DLG_HIDDEN},
        {D::kStrings, DlgKind::CheckBox, "Generate Strings", nullptr, 120, 162, 90, 10, DLG_HIDDEN},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 184, 125, 70, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 184, 143, 70, 14},
    },
    261,
    178,
};

// The buffer holds 128 bytes and longer text is cut. The text must have exactly one %d, as in
// "Road%d", which gives "Road7" for road 7.
std::string Numbered(const char* text, int road) {
    char line[128];
    std::snprintf(line, sizeof line, text, road);
    return line;
}

}  // namespace

CRoadSelectDlg::CRoadSelectDlg(CWnd* parent, int* roads) : CDialog(kTemplate, parent), m_roads(roads) {}

CListBox& CRoadSelectDlg::Roads() const {
    return *static_cast<CListBox*>(GetDlgItem(kRoads));
}

int CRoadSelectDlg::Selected() const {
    // GetCurSel gives -1 when nothing is selected, so the sum is 0; the first line, index 0, gives
    // road 1.
    return Roads().GetCurSel() + 1;
}

BOOL CRoadSelectDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CListBox& list = Roads();
    for (int road = 1; road <= dbfMaxRoads(); ++road)
        list.AddString(roadListLine(road).c_str());
    // Comes after the list is filled, since the line must exist to be selected; a number outside
    // the project's roads becomes road 1.
    Select(roadInRange(m_roads[0]));
    dbfSetDialogToolTips(*this,
                         {{kRoads, "Click on a road name in the list to select it"},
                          {kEdit, "Click this button to edit the road and layer names of the selected road"},
                          {kCopy, "Click this button to copy the selected road to another road"},
                          {kDelete, "Click this button to delete the road files of the selected road"},
                          {kStrings, "Check this option to generate Strings during road design"},
                          {kSections, "Check this option to generate Cross Sections during road design"}});
    return TRUE;
}

void CRoadSelectDlg::Select(int road) {
    Roads().SetCurSel(road - 1);
    const RoadOutputFlags flags = roadOutputFlags(road);
    CheckDlgButton(kStrings, flags.strings != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kSections, flags.sections != 0 ? BST_CHECKED : BST_UNCHECKED);
    m_shown = road;
}

void CRoadSelectDlg::SelectionChanged() {
    // The list has already moved on, but the boxes still hold the previous road's flags. Going
    // from road 2 to road 5, m_shown is still 2, so road 2's flags are stored before Select(5)
    // loads the others.
    if (m_shown != 0) {
        roadSetOutputFlags(m_shown, {IsDlgButtonChecked(kStrings) == BST_CHECKED ? 1 : 0,
                                     IsDlgButtonChecked(kSections) == BST_CHECKED ? 1 : 0});
    }
    if (const int road = Selected(); road != 0)
        Select(road);
    else
        m_shown = 0;
}

BOOL CRoadSelectDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kRoads && code == LBN_SELCHANGE) {
        SelectionChanged();
        return TRUE;
    }
    if (id == kRoads && code == LBN_DBLCLK) {
        OnOK();
        return TRUE;
    }
    if (code == BN_CLICKED && (id == kEdit || id == kDelete || id == kCopy)) {
        if (id == kEdit)
            EditRoad();
        else if (id == kDelete)
            DeleteRoad();
        else
            CopyRoad();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CRoadSelectDlg::OnOK() {
    const int road = Selected();
    if (road == 0) {
        MessageBox(m_hWnd, "You must select a road before clicking on OK", "Error", MB_OK | MB_ICONERROR);
        return;
    }
    m_roads[0] = road;
    roadSetOutputFlags(road, {});
    CDialog::OnOK();
}

void CRoadSelectDlg::RefreshLine(int road) {
    CListBox& list = Roads();
    // Deleting a line can drop the selection, so the index is kept and put back once the new line
    // stands in the same place. After a copy the refreshed line is the target's, while the source
    // road stays selected.
    const int selected = list.GetCurSel();
    list.DeleteString(road - 1);
    list.InsertString(road - 1, roadListLine(road).c_str());
    list.SetCurSel(selected);
    list.UpdateWindow();
}

void CRoadSelectDlg::EditRoad() {
    const int road = Selected();
    if (road == 0)
        return;
    CRoadNameEditDlg edit(this, road);
    if (edit.DoModal() == IDOK)
        RefreshLine(road);
    Roads().SetFocus();
}

void CRoadSelectDlg::DeleteRoad() {
    const int road = Selected();
    if (road == 0)
        return;
    if (MessageBox(m_hWnd, Numbered("Are you sure you want to delete Road %d?", road).c_str(), "Delete Road",
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The name goes back to the plain key text and the line stays: deleting road 4 leaves a line
    // named "Road4" instead of shortening the list, which would shift the numbers of the roads
    // after it.
    roadSetName(road, Numbered("Road%d", road));
    RefreshLine(road);
    roadDeleteFiles(road);
    Select(1);
}

void CRoadSelectDlg::CopyRoad() {
    const int road = Selected();
    if (road == 0)
        return;
    const std::string name = roadName(road);
    if (!roadHasFiles(road)) {
        MessageBox(m_hWnd, ("Road files for " + name + " do not exist.").c_str(), "Empty Road",
                   MB_OK | MB_ICONERROR);
        return;
    }
    CRoadCopyDlg copy(this, name, road);
    // A cancelled dialog gives 0 like a missing target. The road itself is turned away as a target
    // too, or it would be copied onto its own files and renamed "(Copy)".
    const int target = copy.DoModal() == IDOK ? copy.Target() : 0;
    if (target == 0 || target == road)
        return;
    // The copy replaces or removes each of the target's three files, its
    // strings too, so any of them is worth the question.
    if (roadHasAnyFile(target) &&
        MessageBox(m_hWnd, ("Road " + roadName(target) + " already exist, Overwrite?").c_str(), "Overwrite",
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    roadCopyFiles(road, target);
    roadSetName(target, "(Copy) " + name);
    RefreshLine(target);
}

BOOL CRoadSelectDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Road_Selection_Dialog.htm");
    return TRUE;
}
