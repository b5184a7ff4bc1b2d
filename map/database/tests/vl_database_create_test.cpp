// A new project: an empty SQLite file registered as a data source, with its
// standard tables, then opened, closed and unregistered; checked with the
// sqlite3 program and odbcinst.

#include <filesystem>

#include <gtest/gtest.h>

#include "map/database/vl_database.h"
#include "map_database_fixture.h"
#include "platform/odbc/odbc_database.h"

namespace {

// The driver manager's own listing is the witness for registration, so a source counts as made
// only when odbcinst can see it too.
class NewProject : public MapDatabaseTest {
protected:
    // The data sources odbcinst lists.
    static std::string Listed() { return CommandOutput("odbcinst -q -s"); }
};

TEST_F(NewProject, IsMadeRegisteredOpenedClosedAndUnregistered) {
    const std::string path = File("rivers.sqlite");
    // The answers are queued before the call and taken in the order the dialogs appear: the file
    // first, then the kind of data source.
    uiQueueAnswer(IDOK, path);
    uiQueueAnswer(IDYES);  // a user data source
    CVLDatabase database;
    ASSERT_EQ(database.CreateDatabase("Rivers"), 1);
    // This must be an ASSERT, since the next line indexes the second record.
    ASSERT_EQ(Shown(), (std::vector<std::string>{"FileDialog Select name for new empty database file",
                                                 "MessageBox Select DSN Type"}));
    EXPECT_EQ(uiModalRecords()[1].text, "Create local User DSN (else shareable System DSN)");
    EXPECT_NE(Listed().find("[Rivers]"), std::string::npos) << Listed();
    EXPECT_NE(m_folder.Read("user_odbc.ini").find("Database=" + path), std::string::npos);

    EXPECT_EQ(Sqlite("rivers.sqlite", ".tables"), "GGData  Themes\n");
    EXPECT_EQ(Sqlite("rivers.sqlite", "SELECT group_concat(name || ' ' || type, ', ') FROM pragma_table_info('Themes');"),
              "Name CHAR(254), Type LONG, GeographicDataTable CHAR(254), AttributeDataTable CHAR(254), "
              "TableOfRangeTables CHAR(254), SQLTableIndex LONG, AttribKeyName CHAR(32), MinLon DOUBLE, "
              "MinLat DOUBLE, MaxLon DOUBLE, MaxLat DOUBLE, NumAttribRows LONG, NumCoordRows LONG\n");
    // One row is expected, and its HCoord prints as 0.0 rather than 0 because SQLite keeps numbers
    // in a DOUBLE column as reals.
    EXPECT_EQ(Sqlite("rivers.sqlite", "SELECT count(*), max(HCoord) FROM GGData;"), "1|0.0\n");
    EXPECT_EQ(Sqlite("rivers.sqlite", "SELECT count(*) FROM Themes;"), "0\n");
    database.Close();

    // The records of the two creation dialogs are dropped here, so that the empty check after Open
    // speaks of Open alone.
    uiClearAnswers();
    // The second argument 1 opens the source as a project, which needs both standard tables. No
    // question appears because CreateDatabase has already made them.
    ASSERT_EQ(database.Open("Rivers", 1), 1);
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(database.m_nTables, 2);
    database.Close();

    EXPECT_EQ(CVLDatabase::DisConnectODBC_DSN("Rivers"), 1);
    EXPECT_EQ(Listed().find("[Rivers]"), std::string::npos) << Listed();
}

// The file dialog comes before any other step, so a cancel there returns 0 without asking for the
// kind of source or registering one.
TEST_F(NewProject, CancellingTheFileDialogMakesNothing) {
    CVLDatabase database;
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(database.CreateDatabase("Nothing"), 0);
    EXPECT_EQ(Shown(), std::vector<std::string>{"FileDialog Select name for new empty database file"});
    EXPECT_EQ(Listed().find("[Nothing]"), std::string::npos);
}

TEST_F(NewProject, ASourceThatStillReachesTablesAsksBeforeTheyAreDropped) {
    // A user source of the name wins over the system source made here, and
    // its file holds a table.
    const std::string shared = Project("Shared", "CREATE TABLE Old (A LONG);");
    // IDNO has to come first: it leaves the table Old in the file, and the IDYES round needs that
    // table to be asked the question again.
    for (const int keep : {IDNO, IDYES}) {
        uiClearAnswers();
        // The answer's number goes into the file name, so each round picks a file that does not
        // exist yet.
        uiQueueAnswer(IDOK, File("shared_new" + std::to_string(keep) + ".sqlite"));
        uiQueueAnswer(IDNO);  // a system data source
        uiQueueAnswer(keep);
        CVLDatabase database;
        const int made = database.CreateDatabase(shared.c_str());
        ASSERT_EQ(Shown().size(), 3u);
        EXPECT_EQ(Shown()[2], "MessageBox Non-empty Database");
        EXPECT_EQ(uiModalRecords()[2].text, "Database already has tables! Delete all the tables in this database?");
        // The second button, No, is the default, so pressing Enter at the question drops nothing.
        EXPECT_EQ(uiModalRecords()[2].type, static_cast<UINT>(MB_YESNO | MB_DEFBUTTON2));
        if (keep == IDNO) {
            EXPECT_EQ(made, 0);
            // A refusal also closes the connection that was opened to look for tables.
            EXPECT_FALSE(database.Connection().IsOpen());
            EXPECT_EQ(Sqlite("Shared.sqlite", ".tables"), "Old\n");
        } else {
            EXPECT_EQ(made, 1);
            // The standard tables land in Shared.sqlite and not in the file picked in the dialog,
            // because the name connects to the user source.
            EXPECT_EQ(Sqlite("Shared.sqlite", ".tables"), "GGData  Themes\n");
        }
    }
    // The system source was made all the same.
    EXPECT_NE(CommandOutput("odbcinst -q -s -l").find("[" + shared + "]"), std::string::npos);
}

TEST_F(NewProject, AnEmptyFileIsAnEmptySQLiteDatabase) {
    const std::string path = File("empty.sqlite");
    // SQLite takes a file of no bytes as a valid database without tables, which is why the query
    // below answers 0 instead of failing.
    ASSERT_EQ(CVLDatabase::CreateSQLiteFile(path.c_str()), 1);
    EXPECT_EQ(Sqlite("empty.sqlite", "SELECT count(*) FROM sqlite_master;"), "0\n");
    // The folder named here is not there, so the file cannot be created and the result is 0.
    EXPECT_EQ(CVLDatabase::CreateSQLiteFile(File("missing/empty.sqlite").c_str()), 0);
}

TEST_F(NewProject, ADataSourceIsRegisteredWithItsValuesWholeCommasAndAll) {
    // Both the path and the description hold a comma, so cutting either value at a comma would
    // show in the file read below.
    const std::string path = File("a,b.sqlite");
    ASSERT_EQ(CVLDatabase::ConnectODBCtoSQLite("Comma", "One, two", path.c_str(), 1), 1);
    const std::string ini = m_folder.Read("user_odbc.ini");
    EXPECT_NE(ini.find("Database=" + path), std::string::npos) << ini;
    EXPECT_NE(ini.find("Description=One, two"), std::string::npos) << ini;
}

TEST_F(NewProject, AValueOfMoreThanOneLineIsRefusedRatherThanWrittenAsKeysOfItsOwn) {
    // A line break in a value would start a key of the data source's section.
    const std::string path = File("x.sqlite") + "\nDriver=/tmp/evil.so";
    // The line feed sits in the path here. The next call puts a carriage return in the
    // description, and the third goes through the ACCESS route, so both characters, both values
    // and both routes are covered.
    EXPECT_EQ(CVLDatabase::ConnectODBCtoSQLite("Lines", "d", path.c_str(), ODBC_ADD_DSN), 0);
    EXPECT_EQ(CVLDatabase::ConnectODBCtoSQLite("Lines", "a\rTimeout=1", File("y.sqlite").c_str(), ODBC_ADD_DSN), 0);
    EXPECT_EQ(CVLDatabase::ConnectODBCtoACCESS("Lines", "d", path.c_str(), ODBC_ADD_DSN), 0);
    // The search is for the bare word and not for the section heading, so no trace of the refused
    // source may be left in the file.
    EXPECT_EQ(m_folder.Read("user_odbc.ini").find("Lines"), std::string::npos) << m_folder.Read("user_odbc.ini");
    EXPECT_EQ(Listed().find("[Lines]"), std::string::npos) << Listed();
}

TEST_F(NewProject, ASourceWhoseFileIsGoneFailsToOpenWithoutMakingAnEmptyFileInItsPlace) {
    const std::string path = File("gone.sqlite");
    // Registering succeeds although the file does not exist: only Open finds out.
    ASSERT_EQ(CVLDatabase::ConnectODBCtoSQLite("Gone", "d", path.c_str(), ODBC_ADD_DSN), 1);
    CVLDatabase database;
    EXPECT_EQ(database.Open("Gone", 1), 0);
    EXPECT_FALSE(database.Connection().IsOpen());
    // SQLite by default creates a database file that is not there when it connects, so an Open
    // that left this to the engine would fail here.
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_FALSE(Messages().empty());
}

TEST_F(NewProject, ADBaseSourceIsReportedWhenItsDriverIsMissing) {
    // A result of 0 comes with one message that gives the whole path. The test relies on a machine
    // without a dBase driver.
    EXPECT_EQ(CVLDatabase::ConnectODBCtoDBASE("Shapes", "Shape files", "/data/shapes/roads.dbf"), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Unable to do ODBC connect to DBase file /data/shapes/roads.dbf"});
}

}  // namespace
