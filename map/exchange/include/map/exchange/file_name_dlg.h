#pragma once
// "File Name": a new name for an export file that exists already, and the
// question that leads to it.

#include <string>

#include "map/database/map_dialog.h"

class CFileNameDlg : public CMapDialog {
public:
    static constexpr int kResourceId = 161, kName = 3167, kLimitLabel = 3168;

    // eightCharacters: a shapefile's name, at most 8 characters, upper case.
    CFileNameDlg(std::string name, bool eightCharacters, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // No page of its own: the plain dialog's help.
    BOOL OnHelpInfo(void* helpInfo) override { return CDialog::OnHelpInfo(helpInfo); }

    const std::string& Name() const { return m_name; }

private:
    std::string m_name;
    bool m_eightCharacters;
};

// The path of the export file name.extension in folder (which ends with its
// separator). While that file exists the user is asked whether to rename
// it: No keeps the name (the file is overwritten), Yes offers CFileNameDlg.
// A name is a file's name only: its separators become "_", so that no name
// leads out of the folder.
std::string mapExportFilePath(const std::string& folder, std::string name, const char* extension,
                              bool eightCharacters);
