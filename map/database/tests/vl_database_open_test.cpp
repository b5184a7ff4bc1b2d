// Opening and closing a project database through unixODBC and the SQLite
// driver, checked against what the sqlite3 program reads from the file.

#include <gtest/gtest.h>

#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map_database_fixture.h"
#include "platform/odbc/odbc_database.h"
#include "platform/ui/modal_answers.h"

namespace {

using ProjectOpen = MapDatabaseTest;

// The project has the two standard tables and one more, so the list can be compared with the file
// name by name and a table can be looked up in it.
TEST_F(ProjectOpen, AProjectWithBothStandardTablesOpensAndListsItsTablesAsTheFileHoldsThem) {
    const std::string dsn =
        Project("Parcels", GGDataTable() + ThemesTable() + "CREATE TABLE Roads_Crd (ID LONG, SEQUENCE LONG);");
    CVLDatabase database;
    ASSERT_EQ(database.Open(dsn.c_str(), 1), 1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(database.GetDSN(), dsn);
    EXPECT_EQ(database.GetDBQ(), File("Parcels.sqlite"));
    EXPECT_EQ(database.m_strDBMSName, "SQLite");
    // The catalogue's names are the file's, in the order they were made.
    const std::string names = Sqlite("Parcels.sqlite", "SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid;");
    std::string listed;
    // The names are joined one a line because that is how sqlite3 prints the rows it is compared
    // with, so order counts as well as content.
    for (const std::string& name : database.m_TableNames)
        listed += name + "\n";
    EXPECT_EQ(listed, names);
    EXPECT_EQ(database.m_nTables, 3);
    CVLTable* table = nullptr;
    // The lookup ignores case and returns the table's position in the list. The second argument is
    // optional: null asks for the position alone.
    EXPECT_EQ(database.GetTableByName("ggdata", &table), database.GetTableByName("GGData", nullptr));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->m_name, "GGData");
    EXPECT_EQ(table->m_type, "TABLE");
    // The fields are already read when Open returns; 17 is the number of columns GGData has.
    EXPECT_EQ(table->m_fieldCount, 17);
    EXPECT_EQ(database.m_TypeList->Count(), 15);

    // Close empties the names, the tables and the type list together with the connection, so
    // pointers got from GetTableByName must not be used after it.
    database.Close();
    EXPECT_FALSE(database.Connection().IsOpen());
    EXPECT_EQ(database.m_nTables, 0);
    EXPECT_TRUE(database.m_TableNames.empty());
    EXPECT_EQ(database.m_TableList->Count(), 0);
    EXPECT_EQ(database.m_TypeList->Count(), 0);
    // The variable still holds the pointer from before Close. A failed lookup returns -1 and sets
    // it to null, so a caller cannot go on with the old table.
    EXPECT_EQ(database.GetTableByName("GGData", &table), -1);
    EXPECT_EQ(table, nullptr);
}

TEST_F(ProjectOpen, ABareNameConnectsAsItsDataSourceAndAConnectStringIsTakenAsItStands) {
    const std::string dsn = Project("Bare", GGDataTable() + ThemesTable());
    CVLDatabase database;
    // With no DSN= in front, the text is taken as the name of a data source.
    ASSERT_EQ(database.Open(dsn.c_str(), 0), 1);
    EXPECT_EQ(database.GetDSN(), dsn);
    // The database is still open here, and Open replaces the connection without a Close from the
    // caller. The Timeout key shows that the string reached the driver manager with its extra
    // keys.
    ASSERT_EQ(database.Open(("DSN=" + dsn + ";Database=" + File("Bare.sqlite") + ";Timeout=2000").c_str(), 0), 1);
    EXPECT_EQ(database.GetDBQ(), File("Bare.sqlite"));
    EXPECT_NE(database.Connection().GetConnect().find("Timeout=2000"), std::string::npos);
}

TEST_F(ProjectOpen, AnUnknownDataSourceIsReportedByTheDriverManagerAndNothingIsOpen) {
    CVLDatabase database;
    EXPECT_EQ(database.Open("NoSuchSource", 1), 0);
    EXPECT_FALSE(database.Connection().IsOpen());
    // The count is asserted first because the next line reads the first message.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("Data source name not found"), std::string::npos) << Messages()[0];
}

// No answer is queued, since no question is expected: a project without Themes is refused at once,
// while one without GGData is offered the table.
TEST_F(ProjectOpen, AProjectWithoutThemesIsRefusedBeforeAnyQuestionWithTheDatabaseError) {
    const std::string dsn = Project("NoThemes", GGDataTable());
    CVLDatabase database;
    EXPECT_EQ(database.Open(dsn.c_str(), 1), 0);
    EXPECT_FALSE(database.Connection().IsOpen());
    const std::vector<std::string> told = Messages();
    ASSERT_EQ(told.size(), 2u);
    // The first message is the database's error and names the table; the second is the general one
    // that ends every refused project here.
    EXPECT_NE(told[0].find("Themes"), std::string::npos) << told[0];
    EXPECT_EQ(told[1], "Error opening the database.");
    // Nothing was made in the file.
    EXPECT_EQ(Sqlite("NoThemes.sqlite", ".tables"), "GGData\n");
}

// The second argument 0 skips the check for standard tables, so a file with neither Themes nor
// GGData opens without a message.
TEST_F(ProjectOpen, ASecondaryConnectionNeedsNoStandardTables) {
    const std::string dsn = Project("Plain", "CREATE TABLE Other (A LONG);");
    CVLDatabase database;
    EXPECT_EQ(database.Open(dsn.c_str(), 0), 1);
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(database.m_TableNames, std::vector<std::string>{"Other"});
}

TEST_F(ProjectOpen, AMissingGGDataRefusedLeavesTheProjectClosedAndUnchanged) {
    const std::string dsn = Project("NoParameters", ThemesTable());
    // The answer must wait in the queue before Open runs, because the question is asked in the
    // middle of it.
    uiQueueAnswer(IDNO);
    CVLDatabase database;
    EXPECT_EQ(database.Open(dsn.c_str(), 1), 0);
    EXPECT_FALSE(database.Connection().IsOpen());
    ASSERT_EQ(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Missing Tables");
    EXPECT_EQ(uiModalRecords()[0].text, "One or more standard tables missing.\nCreate ?");
    // Unlike the question about dropping tables, this one has no MB_DEFBUTTON2, so Yes is its
    // default button.
    EXPECT_EQ(uiModalRecords()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(uiModalRecords()[1].text, "Error opening the database.");
    // The refusal must leave the file as it was, with Themes alone.
    EXPECT_EQ(Sqlite("NoParameters.sqlite", ".tables"), "Themes\n");
}

TEST_F(ProjectOpen, AMissingGGDataAcceptedIsMadeWithItsOneRow) {
    const std::string dsn = Project("NewParameters", ThemesTable());
    uiQueueAnswer(IDYES);
    CVLDatabase database;
    ASSERT_EQ(database.Open(dsn.c_str(), 1), 1);
    // The question is the only box shown: making the table succeeds quietly and Open carries on
    // with the same connection.
    EXPECT_EQ(Shown(), std::vector<std::string>{"MessageBox Missing Tables"});
    // The new table must also be in the list and not just in the file, so the list has to take it
    // in after the tables were first read.
    EXPECT_GE(database.GetTableByName("GGData", nullptr), 0);
    EXPECT_EQ(Sqlite("NewParameters.sqlite", "SELECT count(*) FROM GGData;"), "1\n");
    EXPECT_EQ(Sqlite("NewParameters.sqlite", "SELECT group_concat(name || ' ' || type, ', ') FROM pragma_table_info('GGData');"),
              "Description CHAR(254), DBVersion DOUBLE, HCoord DOUBLE, VCoord DOUBLE, Drawing CHAR(254), "
              "Datum LONG, Projection LONG, SouthHemi LONG, LO LONG, LatOrigin LONG, ScaleFactor DOUBLE, "
              "FalseEasting DOUBLE, FalseNorthing DOUBLE, MinLon DOUBLE, MinLat DOUBLE, MaxLon DOUBLE, "
              "MaxLat DOUBLE\n");
}

TEST_F(ProjectOpen, TheAccessEnginesOwnTablesAreLeftOutByTheirExactNames) {
    const std::string dsn = Project("System", ThemesTable() + GGDataTable() +
                                                  "CREATE TABLE sysconstraints (A LONG); CREATE TABLE syssegments (A LONG);"
                                                  "CREATE TABLE DTPROPERTIES (A LONG);");
    CVLDatabase database;
    ASSERT_EQ(database.Open(dsn.c_str(), 1), 1);
    EXPECT_EQ(database.GetTableByName("sysconstraints", nullptr), -1);
    EXPECT_EQ(database.GetTableByName("syssegments", nullptr), -1);
    EXPECT_GE(database.GetTableByName("DTPROPERTIES", nullptr), 0);
    // The file holds five tables and two are left out, which leaves Themes, GGData and
    // DTPROPERTIES.
    EXPECT_EQ(database.m_nTables, 3);
}

TEST_F(ProjectOpen, AViewIsListedWithItsType) {
    const std::string dsn =
        Project("Views", ThemesTable() + GGDataTable() + "CREATE VIEW Named AS SELECT Name FROM Themes;");
    CVLDatabase database;
    ASSERT_EQ(database.Open(dsn.c_str(), 1), 1);
    CVLTable* view = nullptr;
    // The ASSERT guards the pointer: view stays null if the name is not listed.
    ASSERT_GE(database.GetTableByName("Named", &view), 0);
    EXPECT_EQ(view->m_type, "VIEW");
}

TEST_F(ProjectOpen, ReopeningAnOpenDatabaseReadsTheNewSourcesTables) {
    const std::string first = Project("First", ThemesTable() + GGDataTable());
    const std::string second = Project("Second", ThemesTable() + GGDataTable() + "CREATE TABLE Extra (A LONG);");
    CVLDatabase database;
    ASSERT_EQ(database.Open(first.c_str(), 1), 1);
    // There is no Close between the two calls. Open has to drop the first source's list itself, or
    // Extra would not be found.
    ASSERT_EQ(database.Open(second.c_str(), 1), 1);
    EXPECT_EQ(database.GetDSN(), second);
    EXPECT_GE(database.GetTableByName("Extra", nullptr), 0);
}

}  // namespace

namespace {

// The value 70000 is beyond the 32767 of a 16-bit integer, yet SQLite stores it whole, since a
// column's declared type does not limit the size of its integers. Open therefore has no reason to
// alter the column. The Themes rows add two more cases that must pass without a message: a table
// name with trailing blanks, and a name whose table does not exist.
TEST_F(ProjectOpen, AShortSequenceColumnIsKeptInSQLiteWhichHoldsAnyIntegerInIt) {
    const std::string dsn = Project(
        "Short", ThemesTable() + GGDataTable() +
                     "CREATE TABLE Roads_Crd (ID LONG, SEQUENCE SHORT, LONGITUDE DOUBLE, LATITUDE DOUBLE, "
                     "STARTMASK SHORT, ENDMASK SHORT);"
                     "INSERT INTO Themes (Name, Type, GeographicDataTable, SQLTableIndex) VALUES "
                     "('Roads', 1, 'Roads_Crd  ', 0), ('Gone', 1, 'Missing_Crd', 0);"
                     "INSERT INTO Roads_Crd VALUES (1, 70000, 18.5, -33.9, 0, 0);");
    CVLDatabase database;
    ASSERT_EQ(database.Open(dsn.c_str(), 1), 1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Sqlite("Short.sqlite", "SELECT SEQUENCE FROM Roads_Crd;"), "70000\n");
}

}  // namespace
