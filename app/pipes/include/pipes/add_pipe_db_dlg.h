#pragma once
// The dialog through which a pipe database's entry is added or edited: its
// table file and the name users know it by. The name is checked against the
// bar's other names; the caller stores the entry.

#include <string>

#include "platform/ui/dialog.h"

class CComboBox;

class CAddPipeDbDlg : public CDialog {
public:
    static constexpr int kResourceId = 427;
    static constexpr int kFile = 1494, kName = 1791, kBrowse = 1790;

    // names: the bar's combo box of database names (not owned; null for
    // none). When a name or file is given, the entry of that name (found
    // ignoring case) is the one being edited and is not a duplicate of itself.
    CAddPipeDbDlg(CWnd* parent, const char* title, const char* file, const char* name, CComboBox* names);

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // The accepted entry, after IDOK: the file into a buffer of 260
    // characters, the name into one of 256.
    void GetEntry(char* file, char* name) const;

private:
    void OnBrowse();
    // The message for a refused entry, or null; the name may gain "DB".
    const char* Refusal(const std::string& file, std::string& name) const;
    // The position in the names of the one listed as name would be, other
    // than skipped; -1 when none.
    int ListedAt(const std::string& name, int skipped = -1) const;

    std::string m_title;
    std::string m_file;
    std::string m_name;
    CComboBox* m_names;
    int m_editing = -1;
};
