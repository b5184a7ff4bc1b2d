#pragma once
// "Create New Theme": the name, kind and attribute fields of an empty theme.
// Nothing is made here: OK checks what was entered and hands it back.

#include <memory>
#include <string>

#include "core/ui_list.h"
#include "map/shell/theme_fields_dlg.h"

class CCreateThemeDlg : public CThemeFieldsDlg {
public:
    static constexpr int kResourceId = 127, kThemeName = 3057, kThemeType = 3007;
    static constexpr int kMaxNameLength = 80;

    explicit CCreateThemeDlg(CWnd* parent);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    const std::string& ThemeName() const { return m_name; }
    int ThemeType() const { return m_type; }
    // The fields of the last successful OK, in grid order (the row for the
    // next field left out).
    const UI_LIST& Fields() const { return *m_fields; }

protected:
    int FieldsThemeType() const override;

private:
    std::string m_name;
    int m_type = 0;
    std::unique_ptr<UI_LIST> m_fields = std::make_unique<UI_LIST>();
};
