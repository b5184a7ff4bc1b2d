/*
 * Lists the string families as a tree and lets the user delete an entry or, in selection mode,
 * choose one. OnInitDialog builds the tree from the job's name slots and the family files, and
 * Controls::Of later turns a tree item back into a name and a file path. Each action opens the
 * family file anew and closes it again, so no file stays open while the dialog waits. OnDelete
 * changes slots, plot settings, file and tree together, but leaves gaps in the slots that OnCancel
 * closes up when the dialog ends.
 */
#include "string_delete_dlg.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/tree_controls.h"
#include "core/ui_list.h"
#include "database/points/dialog_help.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/string_records.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "dialog_tool_tips.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "strings_chain.h"
#include "strings_family_file.h"
#include "terrain_state.h"

namespace {

using D = CDeleteStringDlg;

constexpr const char* kSection = "TerrainStrings";

const DlgTemplate kTemplate{
    D::kResourceId,
    "Delete String",
    {
        {D::kTree, DlgKind::TreeView, "", nullptr, 7, 7, 160, 150},
        {D::kDelete, DlgKind::PushButton, "Delete", nullptr, 174, 7, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Close", nullptr, 174, 25, 50, 14},
    },
    231,
    164,
};

const char* ToolTip(int id, bool /*enabled*/) {
    switch (id) {
    case D::kTree:
        return "Names of all the strings and their children";
    case D::kDelete:
        return "Delete the highlighted string and all it's children";
    default:
        return "";
    }
}

// Slot 3 is stored under the key "StrName3".
std::string SlotKey(int slot) {
    return "StrName" + std::to_string(slot);
}


// The view is marked dirty only after a deletion; a change of highlight needs no more than the
// refresh.
void RefreshCad(bool changed) {
    if (CCadWindow* cad = terrainState().cad) {
        if (changed)
            cad->gsSetViewDirty(true);
        cad->gsRefresh();
    }
}

// A chainage string's master loses the vertex that closed it.
void OpenClosedMaster(std::uint32_t masterPosition, FILE* file) {
    UI_LIST vertices(dbfStringCompareFunc);
    if (!dbfGetStringData(masterPosition, &vertices, 0, 0, file))
        return;
    // The last vertex is switched off through m_active and the whole list is stored again. An
    // empty list has no last vertex and is not written.
    if (auto* last = static_cast<CVertexEle*>(vertices.Last())) {
        last->m_active = 0;
        dbfAddStringData(masterPosition, &vertices, 0, file);
    }
}

// Fills the empty slots from the highest filled ones, so that the families
// stay listed from slot 1 on.
void CompactSlots() {
    // The order of the families is not kept: with A, empty, B, C in slots 1 to 4, C moves to slot
    // 2 and slot 4 is removed, giving A, C, B.
    for (int slot = 1; slot <= kStringFamilySlots; ++slot) {
        if (!stringsFamilyName(slot).empty())
            continue;
        int highest = kStringFamilySlots;
        while (highest > 0 && stringsFamilyName(highest).empty())
            --highest;
        // No filled slot lies above this gap, so the rest is empty as well. With no families at
        // all highest reaches 0 and the loop ends at slot 1.
        if (highest < slot)
            return;
        coreSetJobDefault(kSection, SlotKey(slot).c_str(), stringsFamilyName(highest).c_str());
        coreDeleteJobItem(kSection, SlotKey(highest).c_str());
    }
}

}  // namespace

struct CDeleteStringDlg::Controls {
    CEmptyTreeCtrl tree;
    // The tree item of the string that was selected when the dialog was created, or null when it
    // is not in the tree.
    HTREEITEM remembered = nullptr;

    // The entry's name, whether it is a family's master and its family file.
    struct Entry {
        std::string name, family, path;
        bool root = false;
    };
    // Rebuilds an entry from the tree alone. Item data 1 marks a master; for other items the climb
    // to the topmost parent finds the family. The path is formed from the master's name, since a
    // family's strings share one file. For a master, family stays empty, so callers must use name
    // instead.
    Entry Of(HTREEITEM item) const {
        Entry entry;
        entry.name = tree.GetItemText(item);
        entry.root = tree.GetItemData(item) == 1;
        HTREEITEM top = item;
        while (tree.GetParentItem(top) != nullptr)
            top = tree.GetParentItem(top);
        entry.family = entry.root ? std::string() : tree.GetItemText(top);
        entry.path = stringsFamilyPathOf(entry.root ? entry.name : entry.family);
        return entry;
    }
};

CDeleteStringDlg::CDeleteStringDlg(CWnd* parent, int selectionMode)
    : CDialog(kTemplate, parent), m_controls(std::make_unique<Controls>()), m_selectionMode(selectionMode != 0) {
    // Read before the tree is built, because OnInitDialog compares each inserted name with it.
    dbfGetSelectedString(m_selected);
}

CDeleteStringDlg::~CDeleteStringDlg() = default;

BOOL CDeleteStringDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    c.tree.SubclassDlgItem(kTree, this);
    if (m_selectionMode) {
        GetDlgItem(kDelete)->ShowWindow(SW_HIDE);
        SetWindowText("Select a String");
    }
    // If the name occurs in more than one family, the last match is the one remembered.
    const auto remember = [&](HTREEITEM item, const std::string& name) {
        if (m_selected[0] != '\0' && name == m_selected)
            c.remembered = item;
    };
    for (int slot = 1; slot <= kStringFamilySlots; ++slot) {
        const std::string master = stringsFamilyName(slot);
        if (master.empty())
            continue;
        const std::string path = stringsFamilyPathOf(master);
        // A family whose file is missing is left out of the tree, but its slot is kept.
        if (!coreFileExist(path.c_str()))
            continue;
        HTREEITEM parent = c.tree.InsertItem(master.c_str());
        c.tree.SetItemData(parent, 1);
        remember(parent, master);
        // If the file cannot be opened, the master is still listed, without children.
        FILE* file = std::fopen(path.c_str(), "r+b");
        if (file == nullptr)
            continue;
        // parent moves down with each string found, so the chain M, A, B becomes A under M and B
        // under A. The walk starts at the master, which is already in the tree and is therefore
        // skipped.
        stringsWalkChain(file, master.c_str(), StringLink::FirstChild, [&](const STR_HEADER& header, std::uint32_t) {
            if (header.name != master) {
                parent = c.tree.InsertItem(header.name, parent);
                c.tree.SetItemData(parent, 0);
                remember(parent, header.name);
            }
            return true;
        });
        std::fclose(file);
    }
    // Starts with no selection, so that Delete cannot act on an entry the user did not choose; a
    // remembered string is then selected again.
    c.tree.SelectItem(nullptr);
    if (c.tree.GetCount() == 0)
        GetDlgItem(kDelete)->EnableWindow(FALSE);
    else if (c.remembered != nullptr)
        c.tree.SelectItem(c.remembered);
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

void CDeleteStringDlg::OnSelChangedTree() {
    Controls& c = *m_controls;
    HTREEITEM item = c.tree.GetSelectedItem();
    // Clearing the selection, as OnDelete does after a deletion, leaves nothing to highlight.
    if (item == nullptr)
        return;
    const Controls::Entry entry = c.Of(item);
    // The refresh comes first so that the new highlight is drawn last.
    RefreshCad(false);
    if (!coreFileExist(entry.path.c_str()))
        return;
    if (FILE* file = std::fopen(entry.path.c_str(), "r+b")) {
        dbfHighlightString(file, entry.name.c_str(), 0, 0, 1, 0);
        std::fclose(file);
    }
}

// Removes the job's entries first, then the strings in the family file, then the tree item, and
// for a master the file itself. Several deletions can follow one another before the dialog is
// closed.
void CDeleteStringDlg::OnDelete() {
    Controls& c = *m_controls;
    HTREEITEM item = c.tree.GetSelectedItem();
    if (item == nullptr) {
        MessageBox(m_hWnd, "Select a string name before pressing Delete.", "Nothing selected",
                   MB_OK | MB_ICONWARNING);
        return;
    }
    const Controls::Entry entry = c.Of(item);
    char question[160];
    std::snprintf(question, sizeof question,
                  "String %s and any child strings are about to be permanently deleted.\nContinue?",
                  entry.name.c_str());
    if (!entry.name.empty() && MessageBox(m_hWnd, question, "Deletion", MB_YESNO | MB_ICONQUESTION) == IDYES) {
        bool deleted = false;
        // Only a master is listed in a slot and has plot settings of its own: a
        // child named like another family's master leaves that family listed.
        if (entry.root) {
            for (int slot = 1; slot <= kStringFamilySlots; ++slot)
                if (stringsFamilyName(slot) == entry.name) {
                    coreDeleteJobItem(kSection, SlotKey(slot).c_str());
                    break;
                }
            // A master's plot settings are a section of their own, "StrLines_" plus its name; a
            // child's are one item within its master's section.
            coreDeleteJobSection(("StrLines_" + entry.name).c_str());
        } else {
            coreDeleteJobItem(("StrLines_" + entry.family).c_str(), entry.name.c_str());
        }
        FILE* file = coreFileExist(entry.path.c_str()) ? std::fopen(entry.path.c_str(), "r+b") : nullptr;
        if (file != nullptr) {
            // True only when the name begins with "CHG_"; the prefix elsewhere in the name does
            // not count.
            const bool chainage = entry.name.rfind("CHG_", 0) == 0;
            STR_HEADER master{};
            // The parent has to be looked up before the deletion, while the chainage string's own
            // record can still lead to it.
            const std::uint32_t masterPosition =
                chainage ? dbfGetParentHeader(entry.name.c_str(), &master, file) : 0;
            STR_HEADER header{};
            if (dbfGetStringHeader(entry.name.c_str(), &header, file) != 0) {
                // The children go first, found through the header just read, and then the string
                // itself.
                dbfDeleteChildren(&header, file, entry.path.c_str());
                dbfDeleteString(entry.name.c_str(), file, entry.path.c_str());
                deleted = true;
            }
            if (deleted && masterPosition != 0 && dbfIsStringClosed(file))
                OpenClosedMaster(masterPosition, file);
            char selectedFile[PATH_MAX] = "", stillSelected[32] = "";
            coreGetJobDefault(kSection, "Selected", "", selectedFile, sizeof selectedFile);
            // Acts only if the job's selected string belonged to this file and can no longer be
            // found. The selection is cleared and passes to the family's leaf string; if no leaf
            // is found, it stays cleared.
            if (entry.path == selectedFile && dbfGetSelectedString(stillSelected) == 0) {
                dbfStringClearSelection();
                STR_HEADER leaf{};
                const std::string family = entry.root ? entry.name : entry.family;
                if (dbfGetLeafHeader(1, family.c_str(), &leaf, file) != 0)
                    dbfStringMakeSelection(entry.path.c_str(), leaf.name);
            }
            std::fclose(file);
        }
        if (deleted) {
            m_deleted = true;
            // Deleting a tree item also removes the items nested under it, which matches the
            // children deleted from the file.
            c.tree.DeleteItem(item);
            c.tree.SelectItem(nullptr);
            RefreshCad(true);
        }
        // A family's file goes with its master. This must come after the fclose above, as Windows
        // does not normally delete a file that is still open through fopen.
        if (entry.root && coreFileExist(entry.path.c_str()))
            coreFileDelete(entry.path.c_str());
    }
    if (c.tree.GetCount() == 0)
        GetDlgItem(kDelete)->EnableWindow(FALSE);
    coreFlushJobDefault();
}

void CDeleteStringDlg::OnCancel() {
    Controls& c = *m_controls;
    // Selection mode hides Delete and has no OK button, so Close is what confirms the choice. With
    // nothing highlighted the project's selection stays as it was.
    if (m_selectionMode) {
        if (HTREEITEM item = c.tree.GetSelectedItem()) {
            const Controls::Entry entry = c.Of(item);
            RefreshCad(false);
            if (coreFileExist(entry.path.c_str()))
                dbfStringMakeSelection(entry.path.c_str(), entry.name.c_str());
        }
    } else if (m_deleted) {
        // Put off until the dialog closes. Until then gaps do no harm, since OnDelete finds a
        // master's slot by name.
        CompactSlots();
        coreFlushJobDefault();
    }
    CDialog::OnCancel();
}

BOOL CDeleteStringDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kDelete && HIWORD(wParam) == BN_CLICKED) {
        OnDelete();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CDeleteStringDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Selection changes of the tree are handled here; everything else is tried as a tool tip
    // request before it goes to the base class.
    if (header != nullptr && header->idFrom == kTree && header->code == TVN_SELCHANGED) {
        OnSelChangedTree();
        return TRUE;
    }
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

BOOL CDeleteStringDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, m_selectionMode ? "Terrain/Dialogs/Select_String_by_Name_Dialog.htm"
                                              : "Terrain/Dialogs/Delete_String_Dialog.htm");
    return TRUE;
}

int terrainDeleteStringDialog() {
    CDeleteStringDlg dialog(terrainState().frame, 0);
    dialog.DoModal();
    // The flag is read after DoModal returns and covers all deletions made while the dialog was
    // open.
    return dialog.Deleted() ? 1 : 0;
}

void terrainSelectStringDialog() {
    CDeleteStringDlg dialog(terrainState().frame, 1);
    dialog.DoModal();
}
