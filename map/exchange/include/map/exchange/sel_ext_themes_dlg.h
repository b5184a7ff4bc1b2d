#pragma once
// "Select Themes to Import": the themes of another project database that
// its themes record set lists, several chosen at once.

#include <string>
#include <vector>

#include "map/database/map_dialog.h"

class CVLTableThemeList;

class CSelExtThemesDlg : public CMapDialog {
public:
    static constexpr int kResourceId = 162, kThemes = 3031;

    // themes: open, the caller's; its rows are listed in record order.
    CSelExtThemesDlg(CVLTableThemeList* themes, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // No help page of its own.
    BOOL OnHelpInfo(void* helpInfo) override;

    std::vector<std::string> m_names;  // chosen on OK, in list order

private:
    CVLTableThemeList* m_themes;
};
