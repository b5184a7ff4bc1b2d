/*
 * Gives the clash check one way to read links from either a built-in network or a pipe database
 * table. The list index chosen in the dialog selects the reader: Open keeps it and opens a table
 * where one is needed, and Next then branches on it for each record. Open must come first, and
 * Close ends the reading of a database table.
 */
#include "clash_sources.h"

#include <filesystem>

#include "core/messages.h"
#include "core/ui_list.h"
#include "database/network/link_records.h"
#include "database/network/pipe_db.h"
#include "database/points/database_app.h"
#include "database/points/pipe_database_list.h"
#include "platform/win/paths.h"

namespace {

constexpr const char* kNetworks[] = {"Road", "Sewer", "Storm", "Water"};

// Why a pipe database's table did not open, for the user.
std::string WhyNotOpen(const CPipeDbTable& table, const std::string& path) {
    // A missing file is told apart first, so the table's own error text is used only for a file
    // that exists.
    if (!std::filesystem::is_regular_file(winLocalPath(path.c_str())))
        return "The file does not exist.";
    return table.LastError().empty() ? std::string("The file cannot be read as a pipe table.")
                                     : table.LastError();
}

}  // namespace

std::vector<std::string> clashServiceTexts() {
    std::vector<std::string> texts(std::begin(kNetworks), std::end(kNetworks));
    for (const PipeDatabaseEntry& entry : dbfPipeDatabaseList())
        texts.push_back(entry.name);
    return texts;
}

CClashSource::CClashSource() : m_cache(std::make_unique<UI_LIST>()) {}

// Defined here because the unique_ptr members need the complete types to delete them.
CClashSource::~CClashSource() = default;

bool CClashSource::Open(int listIndex, HWND owner) {
    m_index = listIndex;
    if (listIndex < kClashFirstDatabase)
        return true;
    const std::vector<PipeDatabaseEntry> databases = dbfPipeDatabaseList();
    // Database lines follow the four networks: list index 6 is entry 2 of the database list.
    const std::size_t line = static_cast<std::size_t>(listIndex - kClashFirstDatabase);
    // The list is read afresh here and may be shorter than the one shown; such an index becomes
    // "no reader" without a message.
    if (line >= databases.size()) {
        m_index = -1;
        return true;
    }
    const PipeDatabaseEntry& entry = databases[line];
    m_path = entry.path;
    m_database = std::make_unique<CPipeDbTable>(entry.path.c_str(), entry.name.c_str(), 1);
    if (m_database->Open(1) == 1)
        return true;
    const std::string text = "Unable to open the pipe database \"" + entry.name + "\"\n" + entry.path + "\n" +
                             WhyNotOpen(*m_database, m_path);
    ErrorMessage(text.c_str(), owner);
    m_database.reset();
    m_index = -1;
    return false;
}

bool CClashSource::Next(LinkRecord& record, bool first) {
    char* cache = reinterpret_cast<char*>(m_cache.get());
    switch (m_index) {
        case 1:
            return dbfSewerGetRecord(nullptr, record, first, cache, nullptr);
        case 2:
            return dbfStormGetRecord(nullptr, record, first, cache, nullptr);
        case 3:
            return dbfFlowmereGetRecord(nullptr, record, first, cache, nullptr);
        default:
            // The road and an index of -1 also arrive here, and end at once because they have no
            // table.
            return m_database != nullptr && m_database->NextLinkRecord(record, first);
    }
}

void CClashSource::Close() {
    if (m_database != nullptr)
        m_database->Close();
    m_database.reset();
}
