#pragma once
// "Delete String" / "Select a String": every family of the project as a tree
// (its master with the chain of first children below it); the entry chosen is
// highlighted in the CAD window, and either deleted with all that derives
// from it or made the project's selected string.

#include <memory>

#include "platform/ui/dialog.h"

class CDeleteStringDlg : public CDialog {
public:
    static constexpr int kResourceId = 10063;
    static constexpr int kTree = 10323, kDelete = 10324;

    CDeleteStringDlg(CWnd* parent, int selectionMode);
    ~CDeleteStringDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnCancel() override;
    BOOL OnHelpInfo(void* helpInfo) override;

    void OnSelChangedTree();
    void OnDelete();
    // Whether any string was deleted in this run.
    bool Deleted() const { return m_deleted; }

private:
    struct Controls;
    std::unique_ptr<Controls> m_controls;
    bool m_deleted = false;
    bool m_selectionMode;
    char m_selected[32] = "";
};

// "Delete String"; 1 when any string was deleted.
int terrainDeleteStringDialog();
// "Select a String".
void terrainSelectStringDialog();
