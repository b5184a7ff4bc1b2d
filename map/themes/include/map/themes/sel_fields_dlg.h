#pragma once
// "Field Selection": which fields of a theme's attribute table the browsers
// show; the choice is kept in the theme's marked-fields file.

#include <string>

#include "map/database/map_dialog.h"

class CTheme;

class CSelFieldsDlg : public CMapDialog {
public:
    static constexpr int kResourceId = 142, kFields = 3116;

    explicit CSelFieldsDlg(CWnd* parent, const std::string& themeName = "");

    // Ends as cancelled when the theme or its attribute table is not there.
    BOOL OnInitDialog() override;
    // Refuses to close with no field selected.
    void OnOK() override;

private:
    std::string m_themeName;
    CTheme* m_theme = nullptr;
};
