// Choosing, making and registering data sources; none needs an open project.

#include <fstream>
#include <string>

#include "map/database/map_attribute_list.h"
#include "map/database/map_messages.h"
#include "map/database/map_state.h"
#include "map/database/sel_source_dlg.h"
#include "map/database/vl_database.h"
#include "platform/odbc/odbc_installer.h"
#include "platform/ui/mdi_frame_wnd.h"

namespace {

// The SQLite ODBC driver as odbcinst.ini names it.
constexpr const char* kSQLiteDriver = "SQLite3";

// The installer writes each value as a line of the data source's section: a
// value holding a line break would add keys of its own (another Driver, say),
// so it is refused as the installer refuses a name it cannot hold.
int Register(std::uint16_t request, const char* driver, std::initializer_list<std::string> pairs) {
    for (const std::string& pair : pairs)
        if (pair.find_first_of("\r\n") != std::string::npos)
            return 0;
    const std::string attributes = mapMakeAttributeList(pairs);
    return SQLConfigDataSource(nullptr, request, driver, attributes.c_str());
}

std::string Text(const char* text) {
    return text != nullptr ? text : "";
}

// The drive and folder of a path, without a final separator; empty for a
// bare file name.
std::string FolderOf(const std::string& path) {
    const std::size_t last = path.find_last_of("/\\");
    return last == std::string::npos ? std::string() : path.substr(0, last);
}

}  // namespace

int CVLDatabase::SelectSource(const char* initial, std::string& chosen, int& newSource) {
    chosen.clear();
    newSource = 0;
    CSelSourceDlg dialog(mapState().frame);
    if (initial != nullptr)
        dialog.m_caption = initial;
    if (dialog.DoModal() != IDOK)
        return 0;
    chosen = dialog.m_source;
    newSource = dialog.m_newSource;
    return 1;
}

// An empty file is an empty SQLite database: the driver writes its header
// with the first table.
int CVLDatabase::CreateSQLiteFile(const char* path) {
    if (path == nullptr || *path == '\0')
        return 0;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    return file.good() ? 1 : 0;
}

// NoCreat: the driver would otherwise make an empty database where a
// project's file has gone, and the open fail later over its missing tables.
int CVLDatabase::ConnectODBCtoSQLite(const char* dsn, const char* description, const char* path,
                                     std::uint16_t request) {
    return Register(request, kSQLiteDriver,
                    {"DSN=" + Text(dsn), "Description=" + Text(description), "Database=" + Text(path), "NoCreat=1"});
}

int CVLDatabase::ConnectODBCtoACCESS(const char* dsn, const char* description, const char* dbq,
                                     std::uint16_t request) {
    return Register(request, "Microsoft Access Driver (*.mdb)",
                    {"DSN=" + Text(dsn), "Description=" + Text(description), "DBQ=" + Text(dbq)});
}

int CVLDatabase::ConnectODBCtoDBASE(const char* dsn, const char* description, const char* path) {
    const int result = Register(ODBC_ADD_DSN, "Microsoft dBase Driver (*.dbf)",
                                {"DSN=" + Text(dsn), "Description=" + Text(description),
                                 "DefaultDir=" + FolderOf(Text(path))});
    if (result != 1)
        mapError(("Unable to do ODBC connect to DBase file " + Text(path)).c_str());
    return result;
}

int CVLDatabase::DisConnectODBC_DSN(const char* dsn) {
    return SQLRemoveDSNFromIni(dsn);
}
