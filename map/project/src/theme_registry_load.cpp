// The themes of the Themes table made theme objects of the project's list:
// all of them as a project opens, or one just registered.
#include <strings.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/text_fields.h"
#include "core/ui_list.h"
#include "map/database/map_messages.h"
#include "map/database/map_pump_messages.h"
#include "map/database/recordset_theme_list.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "map/project/theme_list_walk.h"

namespace {

// How long the driver is given to see tables just made.
constexpr unsigned kNewTablesSettleMs = 500;

std::string Trimmed(const std::string& text) {
    return std::string(coreTrimmedText(text));
}

std::string TrimmedRight(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The theme of the kind, named as the caller passed it so that its legend's
// CAD layer is "Theme_" and that name; null for an unknown kind.
std::unique_ptr<CTheme> MakeTheme(int type, const std::string& name) {
    switch (type) {
    case kPointTheme:
        return std::make_unique<CPointTheme>(name, "", "");
    case kLineTheme:
        return std::make_unique<CLineTheme>(name, "", "");
    case kRegionTheme:
        return std::make_unique<CRegionTheme>(name, "", "");
    default:
        return nullptr;
    }
}

// Listed with its fields read: a view whose table or column is gone stays in
// the catalogue, but the table list has already said it cannot be read, and
// opening it would throw.
bool Listed(CVLDatabase& database, const std::string& table) {
    CVLTable* found = nullptr;
    return database.GetTableByName(table.c_str(), &found) >= 0 && !found->m_fieldNames.empty();
}

void TakeRow(CTheme& theme, const CVLTableThemeList& row) {
    theme.RangeTables = Trimmed(row.m_TableOfRangeTables);
    theme.SQLTableIndex = row.m_SQLTableIndex;
    theme.KeyName = Trimmed(row.m_AttribKeyName);
    theme.Extents = CadRect{row.m_MinLon, row.m_MinLat, row.m_MaxLon, row.m_MaxLat};
    theme.NumAttribRows = row.m_NumAttribRows;
    theme.NumCoordRows = row.m_NumCoordRows;
}

}  // namespace

bool CVLDatabase::UpdateThemeTable(const char* name, int type, const char* coordTable, const char* attribTable,
                                   const char* keyName, int sqlTableIndex) {
    CVLTableThemeList set(m_database.get());
    try {
        set.Open();
        set.AddNew();
        set.m_Name = name != nullptr ? name : "";
        set.m_Type = type;
        set.m_GeographicDataTable = coordTable != nullptr ? coordTable : "";
        set.m_AttributeDataTable = attribTable != nullptr ? attribTable : "";
        // No range tables yet: an empty text rather than NULL.
        set.m_TableOfRangeTables.clear();
        set.SetFieldNull(&set.m_TableOfRangeTables, FALSE);
        set.m_SQLTableIndex = sqlTableIndex;
        set.m_AttribKeyName = keyName != nullptr ? keyName : "";
        set.m_MinLon = kLargestCoordinate;
        set.m_MinLat = kLargestCoordinate;
        set.m_MaxLon = -kLargestCoordinate;
        set.m_MaxLat = -kLargestCoordinate;
        set.m_NumAttribRows = 0;
        set.m_NumCoordRows = 0;
        set.Update();
        set.Close();
    } catch (const CDBException& e) {
        e.ReportError();
        return false;
    }
    return true;
}

void CVLDatabase::LoadThemes() {
    CVLTableThemeList set(m_database.get());
    set.m_strSort = "[Type] DESC, [NAME] ASC";
    try {
        set.Open();
    } catch (const CDBException&) {
        mapError("LoadTheme: Unable to open Themes recordset");
        return;
    }
    for (; !set.IsEOF(); set.MoveNext())
        LoadThemeByName(TrimmedRight(set.m_Name).c_str());
    set.Close();
    UpdateThemesFromPersistant();
    m_viewRead = m_project;
    RegenAnnotation();
    UpdateLegendDisplay();
}

void CVLDatabase::RegenAnnotation() {
    for (UI_ELEMENT* e = m_ThemeList->First(); e != nullptr; e = e->Next())
        static_cast<CTheme*>(e)->RegenAnnotation();
}

int CVLDatabase::LoadThemeByName(const char* name) {
    const std::string wanted = TrimmedRight(name != nullptr ? name : "");
    // The row of exactly the name first: a renamed theme may bear another's
    // name in other case, and each must load its own row.
    for (const bool exact : {true, false}) {
        CVLTableThemeList set(m_database.get());
        try {
            set.Open();
        } catch (const CDBException&) {
            mapError("LoadThemeByName: Unable to open theme recordset");
            return -1;
        }
        for (; !set.IsEOF(); set.MoveNext()) {
            const std::string rowName = TrimmedRight(set.m_Name);
            if (exact ? rowName != wanted : strcasecmp(rowName.c_str(), wanted.c_str()) != 0)
                continue;
            std::unique_ptr<CTheme> theme = MakeTheme(static_cast<int>(set.m_Type), wanted);
            if (theme == nullptr) {
                mapError(("Unknown Theme Type " + std::to_string(set.m_Type) + " for theme '" + wanted + "'")
                             .c_str());
                set.Close();
                return -2;
            }
            theme->Name = Trimmed(set.m_Name);
            theme->CoordTable = Trimmed(set.m_GeographicDataTable);
            theme->AttribTable = Trimmed(set.m_AttributeDataTable);
            // A row whose tables are gone or unreadable is left for the next row of the name.
            if (!Listed(*this, theme->CoordTable) || !Listed(*this, theme->AttribTable))
                continue;
            TakeRow(*theme, set);
            theme->GetReservedFields();
            theme->ReadSelectedFromDisk(1, 0);
            m_ThemeList->Add(theme.release());
            set.Close();
            return 0;
        }
        set.Close();
    }
    return -2;
}

int CVLDatabase::AppendThemeByName(const char* name) {
    mapPumpMessages(kNewTablesSettleMs);
    FillTablesArray(0);
    // The theme just loaded, not one found by the name: the row's name may
    // differ from it in case or blanks, and an older theme may bear it.
    const std::vector<CTheme*> before = mapThemesOf(*m_ThemeList);
    CTheme* theme = nullptr;
    if (LoadThemeByName(name) == 0)
        for (CTheme* listed : mapThemesOf(*m_ThemeList))
            if (std::find(before.begin(), before.end(), listed) == before.end())
                theme = listed;
    if (theme != nullptr) {
        theme->GetReservedFields();
        std::optional<long long> highest;
        for (CTheme* other : before)
            highest = std::max<long long>(highest.value_or(other->DrawOrder), other->DrawOrder);
        // Above a theme the view file has not placed yet there is no room.
        theme->DrawOrder = highest ? static_cast<int>(std::min<long long>(*highest + 1, INT_MAX)) : 0;
        m_ThemeList->Sort();
    }
    UpdateLegendDisplay();
    return 0;
}
