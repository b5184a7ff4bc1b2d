// The theme view file read into the loaded themes as a project opens and
// written from them as it closes.
#include <iterator>
#include <string>
#include <vector>

#include "core/string_functions.h"
#include "core/ui_list.h"
#include "map/database/csv_file.h"
#include "map/database/map_messages.h"
#include "map/database/vl_database.h"
#include "map/project/theme_list_walk.h"
#include "map/project/theme_view_file.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"

namespace {

constexpr std::size_t kName = 1;

// The theme a row names: its exact name, or else the name as the file
// writes it (commas made blanks), so a theme whose name holds a comma finds
// its row again.
CTheme* NamedTheme(const std::vector<CTheme*>& themes, const std::string& name) {
    for (CTheme* theme : themes)
        if (theme->Name == name)
            return theme;
    for (CTheme* theme : themes)
        if (coreStripComma(theme->Name) == name)
            return theme;
    return nullptr;
}

}  // namespace

int mapReadThemeView(CCSVFile& file, const UI_LIST& themes) {
    const std::vector<CTheme*> listed = mapThemesOf(themes);
    int order = 0;
    while (file.ReadNextRow() != 0) {
        if (file.m_row.size() <= kName)
            continue;
        CTheme* theme = NamedTheme(listed, file.m_row[kName]);
        if (theme == nullptr)
            continue;
        theme->DrawOrder = order++;
        mapApplyThemeView(*theme, file.m_row);
    }
    return order;
}

void CVLDatabase::UpdateThemesFromPersistant() {
    if (m_ThemeList == nullptr)
        return;
    const std::string dsn = GetDSN();
    int order = 0;
    CCSVFile file;
    if (file.OpenForRead(dsn.c_str(), mapThemeViewName(dsn.c_str()).c_str()) != 0) {
        order = mapReadThemeView(file, *m_ThemeList);
        file.Close();
    }
    for (CTheme* theme : mapThemesOf(*m_ThemeList))
        if (theme->DrawOrder == kUnplacedDrawOrder)
            theme->DrawOrder = order++;
    m_ThemeList->Sort();
}

void CVLDatabase::SaveThemesToPersistant() {
    if (m_ThemeList == nullptr)
        return;
    const std::string dsn = GetDSN();
    CCSVFile file;
    file.m_header.assign(std::begin(kThemeViewColumns), std::end(kThemeViewColumns));
    if (file.Create(dsn.c_str(), mapThemeViewName(dsn.c_str()).c_str()) == 0) {
        mapError("Unable to save theme settings to persistant storage");
        return;
    }
    for (CTheme* theme : mapThemesOf(*m_ThemeList)) {
        if (theme->Legend == nullptr || theme->Legend->GetDefaultColour() == nullptr)
            continue;
        file.m_row = mapThemeViewRow(*theme);
        if (file.WriteNextRow() == 0)
            mapError(("Unable to write data row while saving theme " + theme->Name).c_str());
    }
    if (file.Close() == 0)
        mapError("Unable to save theme settings to persistant storage");
}
