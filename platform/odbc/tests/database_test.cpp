/*
 * Tests CDatabase against real SQLite files: connecting, running statements, reporting errors and
 * reading driver information. Most tests register a data source for a file in the test folder,
 * open it, and then check the object or the file itself. Reading the file through Sqlite rather
 * than through the same CDatabase shows that a statement really reached it. Failures are checked
 * by the SQLSTATE and message that CDBException carries.
 */
#include "platform/odbc/odbc_database.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "odbc_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

class DatabaseTest : public OdbcFixture {};

TEST_F(DatabaseTest, OpensABareDataSourceNameAndAFullConnectString) {
    AddSource("Parcels", "parcels.db");
    // A bare name, a DSN string and one with the ODBC; prefix must all end in the same completed
    // connect string.
    for (const std::string connect : {"Parcels", "DSN=Parcels", "ODBC;DSN=Parcels;"}) {
        CDatabase database;
        ASSERT_TRUE(database.OpenEx(connect)) << connect;
        EXPECT_TRUE(database.IsOpen());
        EXPECT_NE(database.m_hdbc, nullptr);
        // What the driver completed: the source and its file.
        EXPECT_EQ(database.GetConnect().rfind("ODBC;DSN=Parcels;", 0), 0u) << database.GetConnect();
        EXPECT_NE(database.GetConnect().find(File("parcels.db")), std::string::npos) << database.GetConnect();
        database.Close();
        EXPECT_FALSE(database.IsOpen());
        // Close also forgets the connect string, so a closed database does not report its old
        // source.
        EXPECT_EQ(database.GetConnect(), "");
    }
}

TEST_F(DatabaseTest, ADriverConnectStringNeedsNoDataSource) {
    CDatabase database;
    ASSERT_TRUE(database.OpenEx("DRIVER={SQLite3};Database=" + File("direct.db")));
    database.ExecuteSQL("CREATE TABLE T (A LONG)");
    // The table shows up in direct.db, so the Database key of the string chose the file without
    // any registered source.
    EXPECT_EQ(Sqlite("direct.db", ".tables"), "T\n");
}

TEST_F(DatabaseTest, OpensThroughTheClassLibrarysOpen) {
    AddSource("Parcels", "parcels.db");
    CDatabase database;
    ASSERT_TRUE(database.Open("Parcels"));
    EXPECT_EQ(database.GetConnect().rfind("ODBC;DSN=Parcels;", 0), 0u);
    EXPECT_EQ(database.GetDatabaseName(), File("parcels.db"));
}

TEST_F(DatabaseTest, AnUnknownDataSourceThrowsTheDriverManagersState) {
    CDatabase database;
    try {
        database.OpenEx("DSN=Nowhere");
        FAIL() << "opened";
    } catch (const CDBException& e) {
        // IM002 is the driver manager's state for a data source name it cannot find, so no driver
        // was reached.
        EXPECT_EQ(e.m_strSqlState, "IM002");
        EXPECT_EQ(e.StateAndMessage(), "IM002  " + e.m_strError);
        EXPECT_NE(e.m_strError.find("not found"), std::string::npos) << e.m_strError;
    }
    EXPECT_FALSE(database.IsOpen());
}

TEST_F(DatabaseTest, AnEmptyDataSourceNameIsRefusedAndMakesNoFile) {
    AddSource("Parcels", "parcels.db");
    // The driver would make the file in the current folder.
    const std::filesystem::path before = std::filesystem::current_path();
    // A file made by mistake would land in the current folder, so that is moved to the test
    // folder, where the check below looks for it.
    std::filesystem::current_path(m_folder.Path());
    for (const std::string connect : {"DSN=", "DSN=;", "ODBC;DSN=;Timeout=100"}) {
        CDatabase database;
        try {
            database.OpenEx(connect);
            // ADD_FAILURE lets the test go on, where FAIL would return at once and leave the
            // process in the test folder.
            ADD_FAILURE() << connect << " opened " << database.GetConnect();
        } catch (const CDBException& e) {
            EXPECT_EQ(e.m_strSqlState, "IM002") << connect;
        }
        EXPECT_FALSE(database.IsOpen());
        EXPECT_FALSE(std::filesystem::exists(File("DSN="))) << connect;
    }
    std::filesystem::current_path(before);
}

TEST_F(DatabaseTest, TheReportIsTheDriversMessageInAnErrorBox) {
    const CDBException error(SQL_ERROR, "S1000", "[SQLite]no such table: Missing (1)");
    // Room for 11 characters and the ending zero: "[SQLite]" takes 8 and "no " the other 3.
    char text[12];
    ASSERT_TRUE(error.GetErrorMessage(text, sizeof text));
    EXPECT_STREQ(text, "[SQLite]no ");
    uiClearAnswers();
    // Queued before ReportError, which shows a modal box that needs an answer.
    uiQueueAnswer(IDOK);
    error.ReportError();
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].kind, "MessageBox");
    EXPECT_EQ(uiModalRecords()[0].caption, "Error");
    EXPECT_EQ(uiModalRecords()[0].text, "[SQLite]no such table: Missing (1)");
    uiClearAnswers();
}

TEST_F(DatabaseTest, ExecutesStatementsTheFileThenHolds) {
    AddSource("Parcels", "parcels.db");
    CDatabase database;
    database.OpenEx("Parcels");
    database.ExecuteSQL("CREATE TABLE `Lots` ([ID] LONG, Owner CHAR(254), Area DOUBLE)");
    database.ExecuteSQL("INSERT INTO [Lots] VALUES (7, 'O''Brien', 12.5)");
    // No row has ID 99. A statement that changes nothing is not an error, so this must not throw,
    // and the row below keeps its 12.5.
    database.ExecuteSQL("UPDATE [Lots] SET Area = 1 WHERE [ID] = 99");
    EXPECT_EQ(Sqlite("parcels.db", "SELECT * FROM Lots;"), "7|O'Brien|12.5\n");
}

TEST_F(DatabaseTest, AFailingStatementThrowsItsStateAndMessage) {
    AddSource("Parcels", "parcels.db");
    CDatabase database;
    database.OpenEx("Parcels");
    try {
        database.ExecuteSQL("DROP TABLE [Missing]");
        FAIL() << "executed";
    } catch (const CDBException& e) {
        // S1000 is the general error state of ODBC 2, so only the message tells what went wrong.
        EXPECT_EQ(e.m_strSqlState, "S1000");
        EXPECT_NE(e.m_strError.find("no such table: Missing"), std::string::npos) << e.m_strError;
    }
    // A database that was never opened throws the same exception type, so one catch covers both
    // cases.
    CDatabase closed;
    EXPECT_THROW(closed.ExecuteSQL("SELECT 1"), CDBException);
}

TEST_F(DatabaseTest, ReadsTheDriversInformation) {
    AddSource("Parcels", "parcels.db");
    CDatabase database;
    std::string text = "kept";
    // On a closed database the call returns FALSE and leaves the caller's string alone.
    EXPECT_FALSE(database.GetInfo(SQL_DBMS_NAME, text));
    EXPECT_EQ(text, "kept");
    database.OpenEx("Parcels");
    ASSERT_TRUE(database.GetInfo(SQL_DBMS_NAME, text));
    EXPECT_EQ(text, "SQLite");
    ASSERT_TRUE(database.GetInfo(SQL_IDENTIFIER_QUOTE_CHAR, text));
    EXPECT_FALSE(text.empty());
    ASSERT_TRUE(database.GetInfo(SQL_KEYWORDS, text));
    EXPECT_NE(text.find("WHERE"), std::string::npos) << text;
    ASSERT_TRUE(database.GetInfo(SQL_SPECIAL_CHARACTERS, text));
    // A short limit cuts the text.
    ASSERT_TRUE(database.GetInfo(SQL_DBMS_NAME, text, 3));
    // The limit counts characters without an ending zero: 3 of "SQLite" leaves "SQL".
    EXPECT_EQ(text, "SQL");
    // An integer argument picks the overload for numeric information.
    SQLUINTEGER value = 0;
    EXPECT_TRUE(database.GetInfo(SQL_MAX_COLUMN_NAME_LEN, value));
    EXPECT_TRUE(database.CanUpdate());
}

}  // namespace
