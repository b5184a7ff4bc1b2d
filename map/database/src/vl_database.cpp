#include "map/database/vl_database.h"

#include <strings.h>

#include "core/ui_list.h"
#include "map/database/map_legend_window.h"
#include "map/database/map_messages.h"
#include "map/database/map_theme_hooks.h"
#include "map/database/vl_field_type.h"
#include "map/database/vl_table.h"
#include "platform/odbc/odbc_database.h"
#include "platform/proj/projection.h"
#include "platform/ui/message_box.h"
#include "platform/ui/wait_cursor.h"

namespace {

CGIndex* MakeIndex(CVLDatabase* database) {
    const MapIndexHooks& hooks = mapIndexHooks();
    return hooks.makeIndex != nullptr ? hooks.makeIndex(database) : nullptr;
}

void DeleteIndex(CGIndex*& index) {
    const MapIndexHooks& hooks = mapIndexHooks();
    if (index != nullptr && hooks.deleteIndex != nullptr)
        hooks.deleteIndex(index);
    index = nullptr;
}

std::unique_ptr<UI_LIST> MakeThemeList() {
    return std::make_unique<UI_LIST>(mapThemeHooks().compareDrawOrder);
}

// The column type word CreateTable writes for each ODBC SQL type code.
std::unique_ptr<UI_LIST> MakeTypeList() {
    static constexpr struct {
        int code;
        const char* word;
    } kTypes[] = {
        {-7, "LOGICAL"}, {-1, "LONGTEXT"}, {0, " "},        {1, "CHAR"},      {2, "CURRENCY"},
        {3, "SINGLE"},   {4, "LONG"},      {5, "SHORT"},    {6, "DOUBLE"},    {7, "SINGLE"},
        {8, "DOUBLE"},   {9, "DATETIME"},  {10, " "},       {11, "DATETIME"}, {12, "TEXT"},
    };
    auto list = std::make_unique<UI_LIST>();
    for (const auto& type : kTypes)
        list->Add(new CVLFieldType(type.code, type.word));
    return list;
}

// The DBMS names a project may live in: an Access file, as the projects of
// the Windows program were, and the SQLite file a project is made as here.
bool SupportedDbms(const std::string& name) {
    return strcasecmp(name.c_str(), "ACCESS") == 0 || strcasecmp(name.c_str(), "SQLite") == 0;
}

// A text item of the connection into text, left as it was when the driver
// does not answer.
void ReadInfo(const CDatabase& database, SQLUSMALLINT item, std::string& text) {
    std::string value;
    if (database.GetInfo(item, value))
        text = value;
}

}  // namespace

CVLDatabase::CVLDatabase()
    : m_database(std::make_unique<CDatabase>()),
      m_TableList(std::make_unique<UI_LIST>()),
      m_TypeList(std::make_unique<UI_LIST>()),
      m_ThemeList(MakeThemeList()) {
    m_pIndex = MakeIndex(this);
}

CVLDatabase::~CVLDatabase() {
    if (m_database->IsOpen())
        m_database->Close();
    DeleteIndex(m_pIndex);
}

int CVLDatabase::Open(const char* source, int project) {
    CWaitCursor wait;
    if (m_database->IsOpen())
        m_database->Close();
    projInitGlobalConstants();
    const std::string connect = source != nullptr ? source : "";
    try {
        // A project is named by its data source alone (a project file's
        // text never reaches the connect string as keys).
        if (project != 0 || connect.find("DSN=") == std::string::npos)
            m_database->Open(connect);
        else
            m_database->OpenEx(connect, 0);
    } catch (const CDBException& e) {
        e.ReportError();
        return 0;
    }
    if (!ReadConnection(project)) {
        m_database->Close();
        mapError("Error opening the database.");
        return 0;
    }
    if (project != 0)
        mapMakeLegendWindow();
    m_project = project != 0 ? 1 : 0;
    return m_database->IsOpen() ? 1 : 0;
}

bool CVLDatabase::ReadConnection(int project) {
    if (!m_database->GetInfo(SQL_DBMS_NAME, m_strDBMSName, 500))
        return false;
    if (!SupportedDbms(m_strDBMSName)) {
        mapError(("Database type \"" + m_strDBMSName + "\" is not supported").c_str());
        return false;
    }
    m_TypeList = MakeTypeList();
    ReadInfo(*m_database, SQL_KEYWORDS, m_strKeywords);
    ReadInfo(*m_database, SQL_SPECIAL_CHARACTERS, m_strSpecialChars);
    ReadInfo(*m_database, SQL_IDENTIFIER_QUOTE_CHAR, m_strQuoteChar);
    if (!FillTablesArray(project))
        return false;
    return project == 0 || StandardTablesReady();
}

bool CVLDatabase::StandardTablesReady() {
    CVLTable* table = nullptr;
    const bool ggData = GetTableByName("GGData", &table) >= 0;
    const bool themes = GetTableByName("Themes", &table) >= 0;
    if (ggData && themes)
        return true;
    if (MessageBox(mapMessageOwner(), "One or more standard tables missing.\nCreate ?", "Missing Tables",
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    if (!ggData && (CreateStandardGGDataTable() == 0 || WriteGGData() == 0))
        return false;
    return themes || CreateStandardThemesTable() != 0;
}

void CVLDatabase::Close() {
    // Only a view that was read is written back: a secondary connection, or
    // a project closed before its themes were loaded, would empty the user's.
    const MapRegistryHooks& registry = mapRegistryHooks();
    if (m_viewRead != 0 && m_database->IsOpen() && registry.saveThemeView != nullptr)
        registry.saveThemeView(this);
    m_project = m_viewRead = 0;
    if (m_database->IsOpen())
        m_database->Close();
    DeleteIndex(m_pIndex);
    m_pIndex = MakeIndex(this);
    m_TableList = std::make_unique<UI_LIST>();
    m_TypeList = std::make_unique<UI_LIST>();
    mapRemoveLegendWindow();
    m_ThemeList = MakeThemeList();
    m_nTables = 0;
    m_TableNames.clear();
    m_strDBMSName.clear();
}

CTheme* CVLDatabase::GetThemeByName(const char* name) const {
    const MapThemeHooks& hooks = mapThemeHooks();
    if (name == nullptr || m_ThemeList == nullptr || hooks.themeOf == nullptr || hooks.themeName == nullptr)
        return nullptr;
    for (UI_ELEMENT* e = m_ThemeList->First(); e != nullptr; e = e->Next()) {
        CTheme* theme = hooks.themeOf(e);
        if (std::string(hooks.themeName(theme)) == name)
            return theme;
    }
    return nullptr;
}

void CVLDatabase::UpdateLegendDisplay() {
    mapRebuildLegendWindow();
}
