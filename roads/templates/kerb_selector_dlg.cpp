/*
 * Keeps a working copy of the caller's kerb libraries, shows it as a two-level tree and hands it
 * back when the dialog is committed. The tree holds numbers, not pointers: a library entry carries
 * its base and a kerb entry its index, and GroupOfBase leads from a base back to the library.
 * Loading, removing and changing a path alter the working list first and the tree after it. Apply
 * and Close both go through Commit, while Cancel drops the working list. Each refill of the tree
 * selects the kerb that m_preselect names.
 */
#include "templates/kerb_selector_dlg.h"

#include <array>
#include <string>

#include "core/data_folders.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "database/road/kerb_group.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "platform/win/paths.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "shell/dialog_fields.h"
#include "shell/road_state.h"
#include "templates/kerb_editor_runner.h"

namespace {

using D = CKerbSelectorDlg;

// The size leaves a margin of 7 beside and below the last buttons: 205 + 60 + 7 = 272 and 159 + 14
// + 7 = 180.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Kerb Selector",
    {
        {D::kTree, DlgKind::TreeView, "", nullptr, 7, 7, 190, 166},
        {D::kLoadGroup, DlgKind::PushButton, "Load Group", nullptr, 205, 7, 60, 14},
        {D::kRemoveGroup, DlgKind::PushButton, "Remove Group", nullptr, 205, 25, 60, 14},
        {D::kChangePath, DlgKind::PushButton, "Change Path", nullptr, 205, 43, 60, 14},
        {D::kEditKerb, DlgKind::PushButton, "Edit Kerb", nullptr, 205, 61, 60, 14},
        {IDOK, DlgKind::DefPushButton, "Apply", nullptr, 205, 141, 60, 14},
        {D::kClose, DlgKind::PushButton, "Close", nullptr, 205, 159, 60, 14},
    },
    272,
    180,
};

constexpr const char* kTitle = "Select Kerb Library";
constexpr const char* kFileType = "Kerb Library";
constexpr const char* kExtension = "krb";
constexpr const char* kSection = "KerbFiles";
constexpr const char* kNoKerbChosen = "No Kerb selected, Please select a kerb, or press Close.";

// The tree's data of a library's "no kerbs" child: no kerb index is negative.
constexpr DWORD kNoKerbData = static_cast<DWORD>(-1);

const std::array<DbfToolTip, 6> kTips{{
    {IDOK, "Select the current kerb and Apply"},
    {D::kLoadGroup, "Load a kerb group into the list"},
    {D::kClose, "Close without applying the kerb"},
    {D::kRemoveGroup, "Remove a kerb group from the list"},
    {D::kEditKerb, "Open the Kerb Editor Dialog"},
    {D::kChangePath, "Alter the selected kerb group file path"},
}};

std::string PathKey(int n) {
    return "path" + std::to_string(n);
}

// The first [KerbFiles] number the design file leaves empty: the list is
// read up to there, so a path written under it joins the list and overwrites
// none of it.
int FirstFreePathNumber() {
    // With path1 and path2 filled and path3 empty this gives 3. Numbers start at 1, as Commit
    // writes them.
    for (int n = 1;; ++n) {
        char path[MAX_PATH] = {};
        dbfGetRoadDefault(kSection, PathKey(n).c_str(), "", path, sizeof path);
        if (path[0] == '\0')
            return n;
    }
}

}  // namespace

// Opens a second CKerbGroup on each of the caller's files under the same base, so that kerbIndex
// can be looked up in the working list unchanged. A null list leaves the working list empty.
CKerbSelectorDlg::CKerbSelectorDlg(UI_LIST* groups, int kerbIndex, CWnd* parent, int mode)
    : CDialog(kTemplate, parent != nullptr ? parent : static_cast<CWnd*>(roadState().frame)),
      m_groups(groups),
      m_preselect(kerbIndex),
      m_mode(mode) {
    if (m_groups == nullptr)
        return;
    for (UI_ELEMENT* e = m_groups->First(); e != nullptr; e = e->Next()) {
        auto* group = static_cast<CKerbGroup*>(e);
        m_working.Add(new CKerbGroup(group->GetGroupFileName().c_str(), group->GetGroupBase()));
    }
}

CKerbSelectorDlg::~CKerbSelectorDlg() = default;

// Needs the dialog's controls to exist, so it cannot serve in the constructor.
CTreeCtrl& CKerbSelectorDlg::Tree() const {
    return *static_cast<CTreeCtrl*>(GetDlgItem(kTree));
}

BOOL CKerbSelectorDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Paths mode greys Apply, which leaves Close to commit the list and Escape to drop it.
    if (m_mode == 1) {
        SetWindowText("Kerb Group Paths");
        GetDlgItem(IDOK)->EnableWindow(FALSE);
    }
    // The tree's buttons and lines at the root are the control's own look.
    FillTree();
    roadEnableDialogTips(*this);
    return TRUE;
}

void CKerbSelectorDlg::UpdateRemoveButton() {
    GetDlgItem(kRemoveGroup)->EnableWindow(m_working.Count() > 0 ? TRUE : FALSE);
}

// A library's entry and its first kerb carry the same number: with base 200 the entry holds 200
// and its kerbs 200, 201, 202. Only the level in the tree tells them apart, which is why
// SelectedLibrary and SelectedKerb look at the parent.
HTREEITEM CKerbSelectorDlg::AddLibraryEntry(CKerbGroup& group, bool markEmpty, HTREEITEM* preselected) {
    CTreeCtrl& tree = Tree();
    const int base = group.GetGroupBase();
    HTREEITEM library = tree.InsertItem(group.GetGroupFileName().c_str());
    tree.SetItemData(library, static_cast<DWORD>(base));
    // Indexes past a library's hundredth kerb belong to the next library's
    // base: such kerbs cannot be named and are not offered.
    const int count = group.GetCount();
    // Counts the kerbs entered. It stays 0 for a library without kerbs and for one whose first
    // name is blank. A blank name also hides the kerbs after it, as in roadFindKerbByName.
    int read = 0;
    for (; read < count && read < kKerbsPerGroup; ++read) {
        const std::string name = group.GetKerbName(base + read);
        if (name.empty())
            break;
        HTREEITEM kerb = tree.InsertItem(name.c_str(), library);
        tree.SetItemData(kerb, static_cast<DWORD>(base + read));
        if (preselected != nullptr && base + read == m_preselect)
            *preselected = kerb;
    }
    if (read == 0 && markEmpty) {
        HTREEITEM none = tree.InsertItem(kNoKerbs, library);
        tree.SetItemData(none, kNoKerbData);
    }
    return library;
}

// Rebuilds the whole tree from the working list, so item handles taken before the call are void
// after it. The selection is lost too, unless a library still holds the kerb of index m_preselect.
void CKerbSelectorDlg::FillTree() {
    CTreeCtrl& tree = Tree();
    tree.DeleteAllItems();
    UpdateRemoveButton();
    HTREEITEM preselected = nullptr;
    for (UI_ELEMENT* e = m_working.First(); e != nullptr; e = e->Next())
        AddLibraryEntry(*static_cast<CKerbGroup*>(e), true, &preselected);
    if (preselected != nullptr) {
        tree.SelectItem(preselected);
        tree.EnsureVisible(preselected);
    }
}

HTREEITEM CKerbSelectorDlg::SelectedLibrary() const {
    CTreeCtrl& tree = Tree();
    HTREEITEM item = tree.GetSelectedItem();
    return item != nullptr && tree.GetParentItem(item) == nullptr ? item : nullptr;
}

HTREEITEM CKerbSelectorDlg::SelectedKerb() const {
    CTreeCtrl& tree = Tree();
    HTREEITEM item = tree.GetSelectedItem();
    // The placeholder child sits at kerb level, so its data must be tested too; otherwise its -1
    // would be taken for a kerb index.
    if (item == nullptr || tree.GetParentItem(item) == nullptr || tree.GetItemData(item) == kNoKerbData)
        return nullptr;
    return item;
}

// Relies on a base occurring once in the working list, which FreeBase ensures for libraries loaded
// here; of two with one base, only the first would be found.
CKerbGroup* CKerbSelectorDlg::GroupOfBase(int base) const {
    for (UI_ELEMENT* e = m_working.First(); e != nullptr; e = e->Next()) {
        auto* group = static_cast<CKerbGroup*>(e);
        if (group->GetGroupBase() == base)
            return group;
    }
    return nullptr;
}

int CKerbSelectorDlg::FreeBase() const {
    // With a library removed, (N + 1) x 100 may still be a later library's
    // base: two libraries of one base would give their kerbs the same indexes.
    int base = (m_working.Count() + 1) * kKerbsPerGroup;
    // Take bases 100, 200 and 300 with 200 removed: the count is 2, so the first try is 300; it is
    // held, and 400 is returned.
    while (GroupOfBase(base) != nullptr)
        base += kKerbsPerGroup;
    return base;
}

void CKerbSelectorDlg::OnLoadGroup() {
    char examples[MAX_PATH] = {};
    coreGetExamplesPath(examples);
    char path[MAX_PATH] = {};
    coreStrncpy(path, winLocalPath(std::string(examples) + "\\Tarnwick Kerbs\\BarrierKerbs.krb").c_str(),
                sizeof path);
    if (!dbfSelectOpenFile(path, sizeof path, kTitle, kFileType, kExtension, 0))
        return;
    // Tested before a group is created, so a library already listed leaves the working list, the
    // tree and the design file as they were.
    for (UI_ELEMENT* e = m_working.First(); e != nullptr; e = e->Next()) {
        if (static_cast<CKerbGroup*>(e)->GetGroupFileName() == path) {
            MessageBox(m_hWnd, "Selected kerb Libtrary already exists in the tree", "Kerb Selector",
                       MB_OK | MB_ICONINFORMATION);
            return;
        }
    }
    auto* group = new CKerbGroup(path, FreeBase());
    m_working.Add(group);
    UpdateRemoveButton();
    // Without markEmpty, a library loaded with no kerbs stands without a child until FillTree next
    // runs.
    HTREEITEM library = AddLibraryEntry(*group, false, nullptr);
    Tree().Expand(library, TVE_EXPAND);
    // Written at once: the design file keeps the library even when the
    // dialog is left with Escape. Under the list's first free number, so
    // that no library the design file lists is overwritten.
    dbfSetRoadDefault(kSection, PathKey(FirstFreePathNumber()).c_str(), path);
}

void CKerbSelectorDlg::OnRemoveGroup() {
    HTREEITEM library = SelectedLibrary();
    if (library == nullptr)
        return;
    if (MessageBox(m_hWnd, "Are you sure you want to delete the selected Kerb Group?", "Removed Kerb Group",
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    CTreeCtrl& tree = Tree();
    // The base is read from the entry before DeleteItem takes it away, and the group leaves the
    // list before it is deleted, so that the list does not link a freed element. The design file
    // is not written here; Commit does that.
    if (CKerbGroup* group = GroupOfBase(static_cast<int>(tree.GetItemData(library)))) {
        m_working.Subtract(group);
        delete group;
    }
    tree.DeleteItem(library);
    UpdateRemoveButton();
}

void CKerbSelectorDlg::OnChangePath() {
    HTREEITEM library = SelectedLibrary();
    if (library == nullptr)
        return;
    CKerbGroup* group = GroupOfBase(static_cast<int>(Tree().GetItemData(library)));
    if (group == nullptr)
        return;
    // Without a folder remembered for kerb libraries, the choice starts in
    // the library's own.
    char path[MAX_PATH] = {};
    coreStrncpy(path, group->GetGroupFileName().c_str(), sizeof path);
    if (!dbfSelectOpenFile(path, sizeof path, kTitle, kFileType, kExtension, 0))
        return;
    // The group object stays in the list and takes another file, so the tree must be filled again.
    // The design file follows at Commit.
    group->ChangeFile(path);
    FillTree();
}

void CKerbSelectorDlg::OnEditKerb() {
    HTREEITEM kerb = SelectedKerb();
    if (kerb == nullptr) {
        MessageBox(m_hWnd, kNoKerbChosen, "Kerb Selector", MB_OK | MB_ICONINFORMATION);
        return;
    }
    // Remembered so that FillTree selects this kerb again after the edit, not the one the dialog
    // opened with.
    m_preselect = static_cast<int>(Tree().GetItemData(kerb));
    // The editor works on the library of the working list; what it saved
    // shows once the tree is filled again.
    if (DisplayKerbEditorDlg(this, m_preselect, &m_working) == IDOK)
        FillTree();
}

// Replaces the caller's list instead of merging into it: groups the caller fetched from its list
// before the dialog must be fetched again afterwards.
void CKerbSelectorDlg::Commit() {
    if (m_groups != nullptr)
        m_groups->Destroy();
    // Cleared first, or a shorter list would leave old numbers behind: going from three libraries
    // to two, path3 would still be there and be read after path2.
    dbfDeleteRoadSection(kSection);
    // Numbered without gaps: the list is read up to its first empty number.
    int n = 0;
    for (UI_ELEMENT* e = m_working.First(); e != nullptr; e = e->Next()) {
        const std::string path = static_cast<CKerbGroup*>(e)->GetGroupFileName();
        // The number rises only for a path that is written, so a library with an empty path leaves
        // no gap; it still goes to the caller's list.
        if (!path.empty())
            dbfSetRoadDefault(kSection, PathKey(++n).c_str(), path.c_str());
    }
    if (m_groups == nullptr) {
        m_working.Destroy();
        return;
    }
    // First is asked again on each pass because Subtract has just taken the former first element
    // out. The loop ends with m_working empty, its groups now in the caller's list.
    while (UI_ELEMENT* e = m_working.First()) {
        m_working.Subtract(e);
        m_groups->Add(e);
    }
}

void CKerbSelectorDlg::OnOK() {
    // Apply is off in paths mode: Enter takes no kerb either.
    if (m_mode == 1)
        return;
    // A library entry or the placeholder counts as no kerb: the message comes, the dialog stays
    // open and nothing is committed.
    HTREEITEM kerb = SelectedKerb();
    if (kerb == nullptr) {
        MessageBox(m_hWnd, kNoKerbChosen, "Kerb Selector", MB_OK | MB_ICONINFORMATION);
        return;
    }
    m_chosenIndex = static_cast<int>(Tree().GetItemData(kerb));
    m_chosenName = Tree().GetItemText(kerb);
    Commit();
    CDialog::OnOK();
}

// Ends with IDOK like Apply, because the list was committed; the caller tells the two apart by the
// index -1. OnOK cannot serve here, as it asks for a selected kerb and does nothing in paths mode.
void CKerbSelectorDlg::OnCloseButton() {
    Commit();
    m_chosenIndex = -1;
    m_chosenName.clear();
    EndDialog(IDOK);
}

void CKerbSelectorDlg::OnCancel() {
    m_working.Destroy();
    CDialog::OnCancel();
}

// Ids without a case here, IDOK among them, go on to CDialog.
BOOL CKerbSelectorDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
            case kLoadGroup:
                OnLoadGroup();
                return TRUE;
            case kRemoveGroup:
                OnRemoveGroup();
                return TRUE;
            case kChangePath:
                OnChangePath();
                return TRUE;
            case kEditKerb:
                OnEditKerb();
                return TRUE;
            case kClose:
                OnCloseButton();
                return TRUE;
            default:
                break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CKerbSelectorDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (dbfAnswerToolTip(*this, lParam, kTips))
        return TRUE;
    return CDialog::OnNotify(wParam, lParam, result);
}

BOOL CKerbSelectorDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Kerb_Selector_Dialog.htm");
    return TRUE;
}
