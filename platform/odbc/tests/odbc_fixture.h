#pragma once
// A test's own ODBC set-up, never the machine's: an odbcinst.ini naming the
// SQLite driver "SQLite3" and an empty system odbc.ini (ODBCSYSINI), and a
// user odbc.ini in the test's temporary folder (ODBCINI); and the sqlite3
// program, to set what it reads beside what ODBC reads. unixODBC reads
// ODBCSYSINI once per process, so the system files stand in one folder of
// the process's, written afresh for each test.
// The test program defines TV_SQLITE_ODBC_DRIVER (the driver's library).

#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/odbc/odbc_installer.h"
#include "command_output.h"
#include "test_folder.h"

class OdbcFixture : public ::testing::Test {
protected:
    OdbcFixture() : m_user("ODBCINI", m_folder.File("user_odbc.ini")) {
        static const TestFolder system;
        ::setenv("ODBCSYSINI", system.Path().c_str(), 1);
        system.Write("odbcinst.ini",
                     "[SQLite3]\nDescription=SQLite3 ODBC Driver\nDriver=" TV_SQLITE_ODBC_DRIVER
                     "\nSetup=" TV_SQLITE_ODBC_DRIVER "\n");
        system.Write("odbc.ini", "");
        m_folder.Write("user_odbc.ini", "");
    }

    std::string File(const std::string& name) const { return m_folder.File(name); }

    // A user data source of the SQLite driver over the database file (made
    // empty when missing); its name. Written through the installer, which
    // forgets the values it read before (it keeps them for 20 seconds by
    // section and key, whichever file they came from).
    std::string AddSource(const std::string& dsn, const std::string& databaseFile) {
        const std::string attributes = "DSN=" + dsn + '\0' + "Database=" + File(databaseFile) + '\0' + '\0';
        EXPECT_TRUE(SQLConfigDataSource(nullptr, ODBC_ADD_DSN, "SQLite3", attributes.data()));
        return dsn;
    }

    // What the sqlite3 program prints for the statements on the database file
    // (values separated by "|", one row a line, NULL as "NULL").
    std::string Sqlite(const std::string& databaseFile, const std::string& sql) const {
        m_folder.Write("sqlite_input.sql", ".nullvalue NULL\n" + sql + "\n");
        return CommandOutput("sqlite3 -batch '" + File(databaseFile) + "' < '" + File("sqlite_input.sql") + "'");
    }

    // The double as the sqlite3 program's ieee754() writes it: an exact
    // "ieee754(mantissa,exponent)".
    static std::string Ieee754(double value) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        const bool negative = (bits >> 63) != 0;
        std::int64_t exponent = static_cast<std::int64_t>((bits >> 52) & 0x7FF);
        std::int64_t mantissa = static_cast<std::int64_t>(bits & ((std::uint64_t(1) << 52) - 1));
        if (exponent == 0)
            mantissa <<= 1;
        else
            mantissa |= std::int64_t(1) << 52;
        while (exponent < 1075 && mantissa > 0 && (mantissa & 1) == 0) {
            mantissa >>= 1;
            ++exponent;
        }
        return "ieee754(" + std::to_string(negative ? -mantissa : mantissa) + "," +
               std::to_string(exponent - 1075) + ")";
    }

    TestFolder m_folder;

private:
    ScopedEnv m_user;
};
