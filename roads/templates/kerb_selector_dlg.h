#pragma once
// "Kerb Selector": the road's kerb libraries in a tree, each library's kerbs
// under it. The dialog works on libraries of its own, opened again on the
// caller's files; only Apply and Close hand them to the caller's list and
// write the list to the design file's [KerbFiles]. Mode 0 chooses a kerb,
// mode 1 ("Kerb Group Paths") only edits the list, Apply disabled.

#include <string>

#include "core/ui_list.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

class CKerbGroup;

class CKerbSelectorDlg : public CDialog {
public:
    static constexpr int kResourceId = 318;
    static constexpr int kTree = 1882, kLoadGroup = 1526, kRemoveGroup = 1884, kChangePath = 1959,
                         kEditKerb = 1885, kClose = 1531;
    // The child of a library that shows no kerb.
    static constexpr const char* kNoKerbs = "<File missing, or Empty>";

    // groups: the caller's libraries (not owned; null: none). parent null:
    // the main frame.
    CKerbSelectorDlg(UI_LIST* groups, int kerbIndex, CWnd* parent, int mode);
    ~CKerbSelectorDlg() override;

    BOOL OnInitDialog() override;
    // Apply.
    void OnOK() override;
    // Escape or the close box: the working libraries go, nothing committed.
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnHelpInfo(void* helpInfo) override;

    void OnLoadGroup();
    void OnRemoveGroup();
    void OnChangePath();
    void OnEditKerb();
    void OnCloseButton();

    // After OK: the kerb applied, -1 and "" after Close.
    int GetKerbIndex() const { return m_chosenIndex; }
    const std::string& GetKerbName() const { return m_chosenName; }
    UI_LIST& WorkingList() { return m_working; }
    CTreeCtrl& Tree() const;

private:
    void FillTree();
    // The library's entry and its kerbs; preselected receives the kerb entry
    // of the index to preselect when the library holds it.
    HTREEITEM AddLibraryEntry(CKerbGroup& group, bool markEmpty, HTREEITEM* preselected);
    // The selected entry when it is a library's, else null.
    HTREEITEM SelectedLibrary() const;
    // The selected entry when it is a kerb's, else null.
    HTREEITEM SelectedKerb() const;
    CKerbGroup* GroupOfBase(int base) const;
    // The base a library loaded now takes: (N + 1) x 100, or the next one up
    // while a library of the list holds it.
    int FreeBase() const;
    void UpdateRemoveButton();
    void Commit();

    UI_LIST* m_groups;
    UI_LIST m_working;
    int m_preselect;
    int m_mode;
    int m_chosenIndex = -1;
    std::string m_chosenName;
};
