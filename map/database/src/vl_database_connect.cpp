// The parts of the connect string the project was opened with, each text in
// one buffer of the library that the next call overwrites.

#include <string>

#include "map/database/map_connect_string.h"
#include "map/database/vl_database.h"
#include "platform/odbc/odbc_database.h"

const char* CVLDatabase::GetDSN() {
    static std::string dsn;
    dsn = mapConnectValue(m_database->GetConnect(), "DSN=", 255);
    return dsn.c_str();
}

const char* CVLDatabase::GetDBQ() {
    static std::string dbq;
    dbq = mapConnectDatabaseFile(m_database->GetConnect());
    return dbq.c_str();
}

void CVLDatabase::ParseConnectString(std::string& dsn, std::string& dbq, int* maxBufferSize) {
    mapParseConnectString(m_database->GetConnect(), dsn, dbq, maxBufferSize);
}
