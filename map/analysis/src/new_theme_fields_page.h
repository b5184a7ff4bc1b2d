#pragma once
// The drawing import's page of a new theme's fields: the field grid with
// the buttons that add the predefined fields of the theme's kind. Next asks
// for one whole field; leaving reads the fields anew.

#include <memory>
#include <utility>

#include "core/ui_list.h"
#include "map/exchange/import_wizard_page.h"
#include "map/shell/new_theme_fields_grid.h"

class CNewThemeFieldsPage : public CGisImportPage {
public:
    static constexpr int IDD = 101, kGrid = 3008, kAddCalculated = 3009, kAddText = 3010,
                         kAddMultimedia = 3011;

    CNewThemeFieldsPage();

    void SetThemeType(int type) { m_themeType = type; }
    // FieldElements, as the page was last left.
    const UI_LIST& Fields() const { return *m_fields; }
    std::unique_ptr<UI_LIST> TakeFields() { return std::exchange(m_fields, std::make_unique<UI_LIST>()); }
    CNewThemeFieldsGrid& Grid() { return m_grid; }

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    // Refused without a whole first field.
    LRESULT OnWizardNext() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    int m_themeType = 2;
    CNewThemeFieldsGrid m_grid;
    std::unique_ptr<UI_LIST> m_fields = std::make_unique<UI_LIST>();
};
