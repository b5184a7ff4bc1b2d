// Tables made, dropped and cleared out through the project's connection,
// checked against the sqlite3 program's reading of the file.

#include <algorithm>
#include <chrono>

#include <gtest/gtest.h>

#include "core/ui_list.h"
#include "map/database/vl_database.h"
#include "map/database/vl_field.h"
#include "map/database/vl_table.h"
#include "map_database_fixture.h"
#include "platform/odbc/odbc_database.h"

namespace {

// Each test starts from an open project with only the two standard tables, so the counts below
// begin at 2. Changes made through Sqlite go round the open connection, and the list does not show
// them until FillTablesArray is called.
class ProjectTables : public MapDatabaseTest {
protected:
    // The base class must be set up first, because Project writes its file and registers its
    // source there. Clearing the answers last lets the tests count only their own messages.
    void SetUp() override {
        MapDatabaseTest::SetUp();
        const std::string dsn = Project("Tables", ThemesTable() + GGDataTable());
        ASSERT_EQ(m_database.Open(dsn.c_str(), 1), 1);
        uiClearAnswers();
    }

    // name and type of each column, as sqlite3 reads the file.
    std::string Columns(const std::string& table) {
        // The third part is pk, which is 1 for a single-column primary key and 0 for other
        // columns.
        return Sqlite("Tables.sqlite", "SELECT group_concat(name || ' ' || type || ' ' || pk, ', ') FROM pragma_table_info('" +
                                           table + "');");
    }

    // The field is made on the heap and handed over as a bare pointer, to be added to a table's
    // list of fields.
    static CVLField* Field(const char* name, int type, int size = 0) {
        auto* field = new CVLField;
        field->m_name = name;
        field->m_type = type;
        field->m_size = size;
        return field;
    }

    CVLDatabase m_database;
};

TEST_F(ProjectTables, ATableIsMadeWithTheTypeWordsOfItsCodesAndTheDatabaseTakesIt) {
    // The table is on the heap because a successful CreateTable puts this very object in the
    // database's list, as checked below.
    auto* table = new CVLTable;
    table->m_name = "Parcels_Atr";
    table->m_primaryKey = "GG_ID";
    for (CVLField* field : {Field("GG_ID", 4), Field("Title", 12, 40), Field("CODE", 1, 8), Field("AREA", 8),
                            Field("Small", 5), Field("Notes", -1), Field("Price", 2), Field("Ratio", 7),
                            Field("Built", 11), Field("Plain", 0), Field("Clock", 10)})
        table->m_fields->Add(field);
    const std::int16_t rc = m_database.CreateTable(table);
    // The codes 0 and 1 are SQL_SUCCESS and SQL_SUCCESS_WITH_INFO, and either one means the table
    // was made.
    ASSERT_TRUE(rc == 0 || rc == 1) << rc;
    EXPECT_TRUE(Messages().empty());
    // Codes 0 and 10 have no type word, so Plain and Clock are declared without a type and show
    // two blanks before the 0. A size appears only for TEXT and CHAR.
    EXPECT_EQ(Columns("Parcels_Atr"),
              "GG_ID LONG 1, Title TEXT(40) 0, CODE CHAR(8) 0, AREA DOUBLE 0, Small SHORT 0, Notes LONGTEXT 0, "
              "Price CURRENCY 0, Ratio SINGLE 0, Built DATETIME 0, Plain  0, Clock  0\n");
    CVLTable* listed = nullptr;
    // The new table goes to the end of the list, so its position is the count less one, and it is
    // found in any case.
    EXPECT_EQ(m_database.GetTableByName("parcels_atr", &listed), m_database.m_nTables - 1);
    EXPECT_EQ(listed, table);
    EXPECT_EQ(table->m_type, "TABLE");
    EXPECT_EQ(m_database.m_TableNames.back(), "Parcels_Atr");
    // The fields are now the driver's report of the columns.
    EXPECT_EQ(table->m_fieldCount, 11);
    CVLField* title = nullptr;
    ASSERT_GE(table->GetFieldByName("Title", &title), 0);
    EXPECT_EQ(title->m_type, 12);
}

// The 1 in the message is the type code of CHAR and not a size: Done keeps its size of 10 and
// becomes CHAR(10). The type is replaced, the table is still made, and each such field gives one
// message.
TEST_F(ProjectTables, AnUnlistedTypeCodeIsReportedAndMadeACharColumnOfItsSize) {
    auto* table = new CVLTable;
    table->m_name = "Flags";
    table->m_primaryKey = "key";
    for (CVLField* field : {Field("KEY", 4), Field("Done", -7, 10), Field("Wide", 13, 6)})
        table->m_fields->Add(field);
    ASSERT_TRUE(SQL_SUCCEEDED(m_database.CreateTable(table)));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Unknown field type: (-7).\nSetting to CHAR (1).",
                                                    "Unknown field type: (13).\nSetting to CHAR (1)."}));
    // The primary key matches its field in exact case only.
    EXPECT_EQ(Columns("Flags"), "KEY LONG 0, Done CHAR(10) 0, Wide CHAR(6) 0\n");
}

TEST_F(ProjectTables, ATableThatCannotBeMadeStaysTheCallersAndTheDriversErrorIsShown) {
    // A table on the stack will do here, because a failed CreateTable does not put it in the list.
    // Themes already exists, so the statement is bound to fail.
    CVLTable table;
    table.m_name = "Themes";
    table.m_fields->Add(Field("Name", 4));
    EXPECT_FALSE(SQL_SUCCEEDED(m_database.CreateTable(&table)));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("  "), std::string::npos);
    EXPECT_NE(Messages()[0].find("already exists"), std::string::npos) << Messages()[0];
    // The count stays at the two standard tables.
    EXPECT_EQ(m_database.m_nTables, 2);
}

// The names hold characters that mean something in SQL or to the driver: quotes, brackets, commas,
// semicolons, a question mark that could pass for a parameter, and a leading digit. Each must come
// back as one column or table name.
TEST_F(ProjectTables, NamesThatWouldBreakOutOfTheirQuotesStayOneName) {
    auto* table = new CVLTable;
    table->m_name = "odd`name";
    table->m_fields->Add(Field("a] LONG, b", 4));
    table->m_fields->Add(Field("x y", 4));
    table->m_fields->Add(Field("c,d LONG", 4));
    for (const char* name : {"1st", "e;f", "g'h", "i?j", "k=l"})
        table->m_fields->Add(Field(name, 4));
    ASSERT_TRUE(SQL_SUCCEEDED(m_database.CreateTable(table))) << Messages().front();
    // The separator is a bar because one of the names has a comma and a blank in it, which would
    // blur the usual list.
    EXPECT_EQ(Sqlite("Tables.sqlite", "SELECT group_concat(name || ':' || type, '|') FROM pragma_table_info('odd`name');"),
              "a] LONG, b:LONG|x y:LONG|c,d LONG:LONG|1st:LONG|e;f:LONG|g'h:LONG|i?j:LONG|k=l:LONG\n");
    // The drop has to quote the name in the same way as the creation did, or it would not reach
    // this table.
    EXPECT_EQ(m_database.DropTableByName("odd`name"), 1);
    EXPECT_EQ(Sqlite("Tables.sqlite", ".tables"), "GGData  Themes\n");
}

TEST_F(ProjectTables, ACoordinateTableHasTheSixColumnsOfAThemesVertices) {
    ASSERT_EQ(m_database.CreateNewCoordTable("Rivers_Crd"), 1);
    EXPECT_EQ(Columns("Rivers_Crd"),
              "ID LONG 0, SEQUENCE LONG 0, LONGITUDE DOUBLE 0, LATITUDE DOUBLE 0, STARTMASK SHORT 0, ENDMASK SHORT 0\n");
    // A second call for the same name fails with 0 and adds nothing to the list: two standard
    // tables and one coordinate table make 3.
    EXPECT_EQ(m_database.CreateNewCoordTable("Rivers_Crd"), 0);
    EXPECT_EQ(m_database.m_nTables, 3);
}

TEST_F(ProjectTables, DroppingAnUnlistedTableDoesNothingAndADroppedTableIsForgotten) {
    Sqlite("Tables.sqlite", "CREATE TABLE Hidden (A LONG);");
    // Hidden is in the file but was made after the list was read, and DropTableByName goes by the
    // list. It returns 0 and sends no statement that could fail.
    EXPECT_EQ(m_database.DropTableByName("Hidden"), 0);
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(Sqlite("Tables.sqlite", "SELECT count(*) FROM sqlite_master WHERE name='Hidden';"), "1\n");

    // The name is matched without regard to case, and the drop takes the table off both the names
    // and the count.
    ASSERT_EQ(m_database.DropTableByName("ggdata"), 1);
    EXPECT_EQ(m_database.GetTableByName("GGData", nullptr), -1);
    EXPECT_EQ(m_database.m_TableNames, std::vector<std::string>{"Themes"});
    EXPECT_EQ(m_database.m_nTables, 1);
    EXPECT_EQ(Sqlite("Tables.sqlite", ".tables"), "Hidden  Themes\n");
}

// SQLite refuses DROP TABLE on a view, so the statement has to follow the type listed for the
// name. The list must be read again first, since the view was made outside this connection.
TEST_F(ProjectTables, AViewIsDroppedAsAView) {
    Sqlite("Tables.sqlite", "CREATE VIEW Names AS SELECT Name FROM Themes;");
    m_database.FillTablesArray(0);
    ASSERT_EQ(m_database.DropTableByName("Names"), 1);
    EXPECT_EQ(Sqlite("Tables.sqlite", "SELECT count(*) FROM sqlite_master WHERE name='Names';"), "0\n");
}

// Each drop shortens the list that is being worked through. Stepping on by one after every drop
// would pass over some of the five tables, two standard and three added.
TEST_F(ProjectTables, CleaningOutDropsEveryTableOnce) {
    Sqlite("Tables.sqlite", "CREATE TABLE A1 (A LONG); CREATE TABLE B2 (A LONG); CREATE TABLE C3 (A LONG);");
    m_database.FillTablesArray(0);
    ASSERT_EQ(m_database.m_nTables, 5);
    EXPECT_EQ(m_database.CleanOutAllTables(), 1);
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(m_database.m_nTables, 0);
    EXPECT_EQ(Sqlite("Tables.sqlite", "SELECT count(*) FROM sqlite_master;"), "0\n");
}

TEST_F(ProjectTables, CleaningOutLeavesTheEnginesOwnTablesToTheEngine) {
    // AUTOINCREMENT makes SQLite keep a table sqlite_sequence, and ANALYZE adds one for its
    // statistics. SQLite does not allow sqlite_sequence to be dropped, so listing it would make
    // the cleaning out fail.
    Sqlite("Tables.sqlite", "CREATE TABLE Counted (N INTEGER PRIMARY KEY AUTOINCREMENT, A LONG);"
                            "INSERT INTO Counted (A) VALUES (1); ANALYZE;");
    m_database.FillTablesArray(0);
    EXPECT_EQ(m_database.m_TableNames, (std::vector<std::string>{"Themes", "GGData", "Counted"}));
    EXPECT_EQ(m_database.CleanOutAllTables(), 1);
    EXPECT_TRUE(uiModalRecords().empty()) << Messages().front();
    // The engine's own tables remain and are left out of the count. An underscore stands for any
    // character in LIKE, so it is escaped to be matched as itself.
    EXPECT_EQ(Sqlite("Tables.sqlite", "SELECT count(*) FROM sqlite_master WHERE name NOT LIKE 'sqlite~_%' ESCAPE '~';"),
              "0\n");
}

TEST_F(ProjectTables, CleaningOutStopsAtTheFirstDropThatFailsAndSaysWhichItWas) {
    Sqlite("Tables.sqlite", "CREATE TABLE A1 (A LONG); CREATE TABLE B2 (A LONG); CREATE TABLE C3 (A LONG);");
    m_database.FillTablesArray(0);
    // Another connection drops B2 behind the list's back: its drop fails.
    Sqlite("Tables.sqlite", "DROP TABLE B2;");
    // A copy is taken because the cleaning out changes the list. With the tables in the order they
    // were made, B2 is at position 3, so three tables go and two stay, B2 and C3.
    const std::vector<std::string> before = m_database.m_TableNames;
    const std::size_t failing = std::find(before.begin(), before.end(), "B2") - before.begin();
    ASSERT_LT(failing, before.size());

    EXPECT_EQ(m_database.CleanOutAllTables(), 0);
    const std::vector<std::string> told = Messages();
    // There are three messages: the statement, the driver's reason, and one that names the table
    // at which the work stopped.
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[0], "Error in executing SQL statement 'DROP TABLE [B2]'");
    EXPECT_NE(told[1].find("no such table"), std::string::npos) << told[1];
    EXPECT_NE(told[2].find("B2"), std::string::npos);
    // The tables before it are gone, it and those after it are kept.
    EXPECT_EQ(m_database.m_TableNames, std::vector<std::string>(before.begin() + failing, before.end()));
    EXPECT_EQ(m_database.m_nTables, static_cast<int>(before.size() - failing));
}

TEST_F(ProjectTables, AFailingStatementShowsItselfThenTheDriversMessage) {
    // The statement that succeeds adds no message, even though Themes has no rows to delete, so
    // both messages below belong to the second one.
    EXPECT_EQ(m_database.ExecSQL("DELETE FROM Themes"), 1);
    EXPECT_EQ(m_database.ExecSQL("SELEKT 1"), 0);
    const std::vector<std::string> told = Messages();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], "Error in executing SQL statement 'SELEKT 1'");
    EXPECT_NE(told[1].find("syntax error"), std::string::npos) << told[1];
    // ExecSQL shows the driver's text without the state and two blanks that DispErr puts in front.
    EXPECT_EQ(told[1].find("  "), std::string::npos);
}

TEST_F(ProjectTables, AStatementsErrorShowsItsStateTwoBlanksAndItsMessage) {
    SQLHSTMT statement = SQL_NULL_HSTMT;
    ASSERT_TRUE(SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, m_database.Connection().m_hdbc, &statement)));
    ASSERT_FALSE(SQL_SUCCEEDED(SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>("SELECT * FROM Nowhere")), SQL_NTS)));
    // DispErr reads the error from the statement handle, so it must run before the handle is freed
    // and before it is used again.
    m_database.DispErr(statement);
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    ASSERT_EQ(Messages().size(), 1u);
    const std::string shown = Messages()[0];
    // An SQLSTATE has five characters, so the two blanks are at positions 5 and 6.
    EXPECT_EQ(shown.substr(5, 2), "  ") << shown;
    EXPECT_NE(shown.find("no such table"), std::string::npos) << shown;
}

TEST_F(ProjectTables, AddingConstraintsBetweenAThemesTablesAddsNone) {
    EXPECT_EQ(m_database.AddAttribCoordConstraints("Roads", "Roads_Atr", "Roads_Crd"), 0);
}

TEST_F(ProjectTables, ANewTableOpensAtOnceAndOneThatNeverShowsIsGivenUpAfterThirtyRetries) {
    EXPECT_NE(m_database.WaitForCreatedTableToOpen("Themes"), 0);
    EXPECT_TRUE(uiModalRecords().empty());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(m_database.WaitForCreatedTableToOpen("NeverMade"), 0);
    // Thirty retries in at least 3000 milliseconds come to about 100 each. A steady clock is used
    // so that a change of the system time cannot upset the measure.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(3000));
    // The failures along the way are silent: one message is shown for the whole wait, not one for
    // each retry.
    EXPECT_EQ(Messages().size(), 1u);
}

}  // namespace
