#pragma once
// The import wizard's last page: the new theme's name, type and tables,
// named after the file, and whether the file holds map coordinates or
// longitudes and latitudes. Finish asks the project whether the names are
// free.

#include <string>

#include "map/exchange/import_wizard_page.h"

class CGisImportThemePage : public CGisImportPage {
public:
    static constexpr int IDD = 106, kImportFile = 3023, kAttribTable = 3027, kCoordTable = 3028, kThemeName = 3029,
                         kThemeType = 3030, kMetres = 3067, kLatLong = 3068;

    CGisImportThemePage();

    void SetImportType(int type) { m_type = type; }
    void SetImportFile(const std::string& file) { m_importFile = file; }
    const std::string& ThemeName() const { return m_themeName; }
    const std::string& AttribTable() const { return m_attribTable; }
    const std::string& CoordTable() const { return m_coordTable; }
    // The type list's selection at Finish: 0 point, 1 line, 2 region, -1 none.
    int ChosenThemeType() const { return m_themeType; }
    // 1 map coordinates, 0 longitudes and latitudes.
    int Metres() const { return m_metres; }

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // Refused while a SEGMENT import has the point type.
    BOOL OnKillActive() override;
    // Refused while a name is taken, the focus in its box.
    BOOL OnWizardFinish() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void DoDataExchange(bool save);
    void ShowThemeKind();

    int m_type = 0;
    std::string m_importFile;
    std::string m_themeName;
    std::string m_attribTable;
    std::string m_coordTable;
    int m_themeType = -1;
    int m_metres = 1;
};
