// A new project: an empty SQLite database file registered under the data
// source name, with the two standard tables.

#include <string>

#include "map/database/map_messages.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "platform/odbc/odbc_installer.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"

namespace {

// The file chosen for the new database, empty on Cancel.
std::string AskDatabaseFile() {
    CFileDialog dialog(FALSE, "sqlite", nullptr,
                       OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST,
                       "SQLite Files (*.sqlite)|*.sqlite|All files (*.*)|*.*||", mapState().frame);
    dialog.m_ofn.lpstrTitle = "Select name for new empty database file";
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : std::string();
}

bool Asked(const char* text, const char* caption, UINT type) {
    return MessageBox(mapMessageOwner(), text, caption, type) == IDYES;
}

}  // namespace

// Returns 1 only when the file, its data source and both standard tables are made; Cancel in the
// file dialog returns 0 before anything is written.
int CVLDatabase::CreateDatabase(const char* dsn) {
    const std::string path = AskDatabaseFile();
    if (path.empty())
        return 0;
    if (CreateSQLiteFile(path.c_str()) == 0) {
        mapError(("Unable to create empty database file " + path).c_str());
        return 0;
    }
    // Any answer but Yes registers a System DSN.
    const WORD request = Asked("Create local User DSN (else shareable System DSN)", "Select DSN Type", MB_YESNO)
                             ? ODBC_ADD_DSN
                             : ODBC_ADD_SYS_DSN;
    const std::string name = dsn != nullptr ? dsn : "";
    if (ConnectODBCtoSQLite(name.c_str(), "Terravane MAP Project", path.c_str(), request) == 0) {
        mapError(("Unable to connect ODBC DSN " + name + " to file " + path).c_str());
        return 0;
    }
    // Project 0 keeps Open from widening columns through the Themes table and from asking about
    // missing standard tables, neither of which a new database has yet.
    if (Open(name.c_str(), 0) == 0)
        return 0;
    // m_nTables was counted by the Open just above, without the engine's own tables that
    // SystemTable filters out.
    if (m_nTables > 0) {
        // The second button, No, is the default, so a bare Enter deletes nothing.
        if (!Asked("Database already has tables! Delete all the tables in this database?", "Non-empty Database",
                   MB_YESNO | MB_DEFBUTTON2)) {
            Close();
            return 0;
        }
        // Tables dropped before a failure stay dropped; the connection is closed either way.
        if (CleanOutAllTables() == 0) {
            Close();
            return 0;
        }
    }
    // The order matters for GGData: its table must exist before WriteGGData fills it. The first
    // failure skips the rest.
    return CreateStandardThemesTable() != 0 && CreateStandardGGDataTable() != 0 && WriteGGData() != 0 ? 1 : 0;
}
