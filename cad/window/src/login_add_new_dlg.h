#pragma once
// The login dialogs' shared list of user folders, and "Add New Login", which
// makes a new user folder as a copy of an existing one.

#include <string>

#include "cad/base/all_paths.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

// Fills the combo box with the user folders a login may name: every subfolder
// of the users folder without a blank or comma, sorted. None found: the
// message that the server's users folder must be prepared.
void cadFillUserFolders(CComboBox& names, const AllPaths& paths);

class CLoginAddNewDlg : public CDialog {
public:
    static constexpr int IDD = 117;
    static constexpr int kCopyFrom = 118;
    static constexpr int kNewName = 120;

    CLoginAddNewDlg(const AllPaths& paths, CWnd* parent);
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Makes the folder; it stays open with a message when that fails.
    void OnOK() override;
    // The new login name, once OK succeeded.
    const std::string& NewName() const { return m_newName; }

private:
    // Copies the source user's files into the new folder and points its
    // macro folder at the program's; false when the source cannot be listed
    // or a file cannot be copied.
    bool MakeUserFolder(const std::string& name, const std::string& source) const;

    const AllPaths& m_paths;
    std::string m_newName;
};
