#pragma once
// "Rename Theme": a theme's new displayed name. OK with the same name is a
// cancel; an empty one is refused.

#include <string>

#include "map/database/map_dialog.h"

class CThemeRenameDlg : public CMapDialog {
public:
    static constexpr int kResourceId = 160, kCurrentName = 3165, kNewName = 3166;

    CThemeRenameDlg(CWnd* parent, std::string currentName);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // No page of its own: the plain dialog's help.
    BOOL OnHelpInfo(void* helpInfo) override { return CDialog::OnHelpInfo(helpInfo); }

    const std::string& NewName() const { return m_newName; }

private:
    std::string m_currentName;
    std::string m_newName;
};
