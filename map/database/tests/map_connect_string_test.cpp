// The parts of an ODBC connect string.

#include <gtest/gtest.h>

#include "map/database/map_connect_string.h"

namespace {

TEST(MapConnectString, ValuesAreReadAfterTheirKeysUpToTheNextSemicolon) {
    EXPECT_EQ(mapConnectValue("ODBC;DSN=Parcels;DBQ=C:\\x.mdb", "DSN=", 255), "Parcels");
    EXPECT_EQ(mapConnectValue("ODBC;DBQ=C:\\x.mdb", "DSN=", 255), "");
    // The third argument caps the length, so 300 characters come back as the first 255. The file
    // lookup below cuts at 259 instead.
    EXPECT_EQ(mapConnectValue("DSN=" + std::string(300, 'a'), "DSN=", 255), std::string(255, 'a'));
    EXPECT_EQ(mapConnectDatabaseFile("ODBC;DSN=Parcels;DBQ=C:\\x.mdb"), "C:\\x.mdb");
    EXPECT_EQ(mapConnectDatabaseFile("ODBC;DSN=Rivers;Database=/data/rivers.sqlite;Timeout=100"),
              "/data/rivers.sqlite");
    EXPECT_EQ(mapConnectDatabaseFile("DSN=x;Database=" + std::string(300, 'f')), std::string(259, 'f'));
    // A key's text inside another piece is no key.
    EXPECT_EQ(mapConnectValue("ODBC;Database=/p/ODSN=1.sqlite;DSN=Real;", "DSN=", 255), "Real");
    EXPECT_EQ(mapConnectValue("ODBC;FILEDSN=/p/f.dsn", "DSN=", 255), "");
    EXPECT_EQ(mapConnectDatabaseFile("ODBC;DSN=a;Database=/data/DBQ=old/x.sqlite;Timeout=1"), "/data/DBQ=old/x.sqlite");
}

TEST(MapConnectString, OnlyPiecesEndedBySemicolonsSetTheirOutputs) {
    // The starting values show which outputs a call left untouched.
    std::string dsn = "old", dbq = "old";
    int size = 7;
    // MaxBufferSize has no semicolon after it, so size keeps its 7.
    mapParseConnectString("DSN=a;DBQ=b;MaxBufferSize=2048", dsn, dbq, &size);
    EXPECT_EQ(dsn, "a");
    EXPECT_EQ(dbq, "b");
    EXPECT_EQ(size, 7);
    // Keys match in lower case too, and dbq keeps "b" because no piece names it.
    mapParseConnectString("ODBC;dsn=c;maxbuffersize=4096;", dsn, dbq, &size);
    EXPECT_EQ(dsn, "c");
    EXPECT_EQ(dbq, "b");
    EXPECT_EQ(size, 4096);
    // A null size pointer is allowed.
    mapParseConnectString("DSN=r;Database=/p/r.sqlite;", dsn, dbq, nullptr);
    EXPECT_EQ(dbq, "/p/r.sqlite");
}

}  // namespace
