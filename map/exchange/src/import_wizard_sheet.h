#pragma once
// The import wizard: the type, file and theme pages in that order in a
// wizard sheet, and what they collected, as the readers take it.

#include <string>

#include "gis_import_file_page.h"
#include "gis_import_theme_page.h"
#include "gis_import_type_page.h"

struct GisImportChoice {
    int type = 0;
    std::string importFile;
    std::string drawingFile;
    std::string themeName;
    std::string attribTable;
    std::string coordTable;
    int themeType = 2;  // 0 point, 1 line, else (none chosen too) 2 region
    int metres = 1;
};

class CGisImportWizard : public CPropertySheet {
public:
    explicit CGisImportWizard(CWnd* parent);

    // After Finish.
    GisImportChoice Choice() const;

private:
    CGisImportThemePage m_themePage;
    CGisImportFilePage m_filePage;
    CGisImportTypePage m_typePage;
};
