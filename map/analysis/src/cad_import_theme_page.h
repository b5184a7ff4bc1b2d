#pragma once
// The drawing import's first page: what to read (all visible layers or one,
// and a layer of texts) and where to put it (a theme of the project, or a
// new one of a name and kind). A new theme's names are asked of the project
// on Next; the theme's kind goes on to the pages after it.

#include <string>

#include "map/exchange/import_wizard_page.h"

class CNewThemeFieldsPage;
class CCadImportTypePage;

class CCadImportThemePage : public CGisImportPage {
public:
    static constexpr int IDD = 100, kVisibleLayers = 3000, kSingleLayer = 3001, kLayerList = 3002,
                         kExistingTheme = 3003, kNewTheme = 3004, kThemeList = 3005, kThemeName = 3006,
                         kThemeType = 3007, kTextLayerList = 3008, kTextLayer = 3018;

    CCadImportThemePage(CNewThemeFieldsPage& fieldsPage, CCadImportTypePage& typePage);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // Refused while an existing theme chosen is no longer loaded.
    BOOL OnKillActive() override;
    // An existing theme goes straight to the type page; a new one only with
    // a name and kind the project does not hold yet.
    LRESULT OnWizardNext() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    bool m_allVisibleLayers = true;
    std::string m_layerName;
    bool m_textLayerUsed = false;
    std::string m_textLayerName;
    bool m_newTheme = false;
    std::string m_themeName;
    int m_themeType = 2;  // 0 point, 1 line, 2 region

private:
    void FillLayers();
    void FillThemes();
    void EnableControls();
    void ReadValues();

    CNewThemeFieldsPage& m_fieldsPage;
    CCadImportTypePage& m_typePage;
};
