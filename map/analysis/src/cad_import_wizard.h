#pragma once
// The drawing import's wizard: the theme, fields and type pages in that
// order, and what they collected on Finish.

#include <memory>
#include <string>

#include "cad_import_theme_page.h"
#include "cad_import_type_page.h"
#include "core/ui_list.h"
#include "new_theme_fields_page.h"

struct CadImportChoice {
    bool allVisibleLayers = true;
    std::string layerName;      // with a single layer
    std::string textLayerName;  // empty without a text layer
    bool newTheme = false;
    std::string themeName;
    int themeType = 2;
    std::unique_ptr<UI_LIST> fields;  // FieldElements of a new theme
    bool rawData = true;
    bool circles = false;
    bool objectNames = false;
    bool hookPoint = false;
    bool visibleOnly = false;
    double tolerance = 10.0;
    bool unique = true;
};

class CCadImportWizard : public CPropertySheet {
public:
    explicit CCadImportWizard(CWnd* parent);

    // After Finish, once: the fields go with it.
    CadImportChoice Choice();

protected:
    CCadImportThemePage m_themePage;
    CNewThemeFieldsPage m_fieldsPage;
    CCadImportTypePage m_typePage;
};
