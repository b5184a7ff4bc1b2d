// Themes of the list found and removed, and the names a new theme may take.
#include <strings.h>

#include <string>

#include "core/text_fields.h"
#include "map/database/map_messages.h"
#include "map/database/recordset_theme_list.h"
#include "map/database/vl_database.h"
#include "map/project/theme_list_walk.h"
#include "map/themes/theme.h"

CTheme* CVLDatabase::GetThemeByAttribTableName(const char* table) const {
    if (table == nullptr || m_ThemeList == nullptr)
        return nullptr;
    for (CTheme* theme : mapThemesOf(*m_ThemeList))
        if (strcasecmp(theme->AttribTable.c_str(), table) == 0)
            return theme;
    return nullptr;
}

void CVLDatabase::RemoveThemeByName(const char* name) {
    CTheme* removed = GetThemeByName(name);
    if (removed == nullptr)
        return;
    bool after = false;
    for (CTheme* theme : mapThemesOf(*m_ThemeList)) {
        if (after)
            --theme->DrawOrder;
        after = after || theme == removed;
    }
    // Its labels would stay on the map with no theme to hide them.
    removed->DeleteAnnotation();
    m_ThemeList->Subtract(removed);
    delete removed;
    m_ThemeList->Sort();
    UpdateLegendDisplay();
}

namespace {

// Blanks around either name do not tell two themes apart: the load finds a
// row by its name without trailing blanks and names the theme without any.
bool ThemeRowNamed(CDatabase& connection, const std::string& theme) {
    const std::string wanted(coreTrimmedText(theme));
    CVLTableThemeList set(&connection);
    try {
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            if (strcasecmp(std::string(coreTrimmedText(set.m_Name)).c_str(), wanted.c_str()) == 0)
                return true;
    } catch (const CDBException& e) {
        e.ReportError();
    }
    return false;
}

}  // namespace

int CVLDatabase::CheckIfNewThemeNamesAllowable(const char* theme, const char* coordTable, const char* attribTable,
                                               int showMessages) {
    const std::string themeName = theme != nullptr ? theme : "";
    const std::string coords = coordTable != nullptr ? coordTable : "";
    const std::string attributes = attribTable != nullptr ? attribTable : "";
    CVLTable* table = nullptr;
    int taken = 0;
    std::string message;
    if (ThemeRowNamed(*m_database, themeName)) {
        taken = 1;
        message = "A theme by the name of " + themeName + " already exists in the database.\nChoose a new theme name.";
    } else if (GetTableByName(coords.c_str(), &table) >= 0) {
        taken = 2;
        message = "A table by the name of " + coords +
                  " already exists in the database.\nChoose a new Coord table name.";
    } else if (GetTableByName(attributes.c_str(), &table) >= 0) {
        taken = 3;
        message = "A table by the name of " + attributes +
                  " already exists in the database.\nChoose a new Attribute table name.";
    }
    if (taken != 0 && showMessages != 0)
        mapError(message.c_str());
    return taken;
}
