/*
 * Checks what a table learns about its columns from the database: type codes, sizes, buffers,
 * names and indexes, and how fields are looked up and copied. Most tests create SQLite tables with
 * Sqlite3, fetch a CVLTable with Table and compare its fields by position. The SQL has to run
 * before Table is called, because the returned table already carries the fields it found. One test
 * goes the other way and lets CreateTable make the table from fields, and another uses a table
 * without a database.
 */
#include <gtest/gtest.h>

#include "map/database/odbc_statement.h"
#include "map/database/vl_field_type.h"
#include "table_fixture.h"

namespace {

class TableFieldsTest : public TableFixture {};

// The columns as CreateTable declares them, and columns that SQLite tables
// made elsewhere declare.
constexpr const char* kParcels =
    "CREATE TABLE `Parcels` ([ID] LONG, [NAME] CHAR(254), Area DOUBLE, Notes LONGTEXT, Grade SHORT, Ratio "
    "SINGLE,"
    " Price CURRENCY, Surveyed DATETIME, Street TEXT(50), Kept LOGICAL, Counter INTEGER, Big BIGINT, Free "
    "TEXT,"
    " Level REAL, Amount DECIMAL(10,2));";

TEST_F(TableFieldsTest, ColumnsReadBackWithTheTypeCodesTheyWereDeclaredFor) {
    Sqlite3(kParcels);
    auto table = Table("Parcels");
    struct Expected {
        const char* name;
        int type;
        int size;
        // Text buffers have one byte more for the terminator: CHAR(254) needs 254 * 4 + 1 = 1017
        // bytes and TEXT(50) needs 201. DECIMAL(10,2) has size 12, room for ten digits, a sign and
        // a point, so its buffer takes 13.
        std::size_t bufferBytes;
    };
    // A character column's buffer holds its characters at four bytes each.
    const Expected expected[] = {
        {"`ID`", 4, 4, 4},        {"`NAME`", 1, 254, 1017}, {"Area", 8, 8, 8},      {"Notes", -1, 1024, 1025},
        {"Grade", 5, 2, 2},       {"Ratio", 7, 4, 4},      {"Price", 2, 255, 256}, {"Surveyed", 11, 16, 16},
        {"Street", 12, 50, 201},   {"Kept", -7, 1, 1},      {"Counter", 4, 4, 4},   {"Big", -5, 8, 8},
        {"Free", -1, 1024, 1025}, {"`Level`", 8, 8, 8},    {"Amount", 3, 12, 13},
    };
    // Both counts are asserted rather than expected, because the loop indexes the expected rows
    // and the names by the same position and would otherwise run past an end.
    ASSERT_EQ(table->m_fieldCount, static_cast<int>(std::size(expected)));
    ASSERT_EQ(table->m_fieldNames.size(), std::size(expected));
    for (int i = 0; i < table->m_fieldCount; ++i) {
        const CVLField* field = table->GetField(i);
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(field->m_name, expected[i].name);
        EXPECT_EQ(table->m_fieldNames[i], expected[i].name);
        EXPECT_EQ(field->m_type, expected[i].type);
        EXPECT_EQ(field->m_size, expected[i].size);
        EXPECT_EQ(field->BufferBytes(), expected[i].bufferBytes);
        // A field just read has -1 here, not 0, so it differs from a count that found no values.
        EXPECT_EQ(field->m_uniqueCount, -1);
        ASSERT_NE(field->m_buffer, nullptr);
        // Counting the zero bytes and comparing with the buffer's length shows that a new buffer
        // is zero throughout, not just at its start.
        EXPECT_EQ(std::count(field->m_buffer.get(), field->m_buffer.get() + field->BufferBytes(), 0),
                  static_cast<long>(field->BufferBytes()));
    }
    EXPECT_EQ(Messages(), "");
}

TEST_F(TableFieldsTest, ATableCreateTableMadeReadsBackTheCodesItWasMadeWith) {
    CVLDatabase project;
    // A database object of its own opens the fixture's data source; Open gives a nonzero value on
    // success.
    ASSERT_NE(project.Open(m_dsn.c_str(), 0), 0) << Messages();
    auto* table = new CVLTable;
    table->m_name = "Made";
    // Where two codes share a type word, the word reads back as the code an
    // Access driver reports for it.
    const struct {
        const char* name;
        int type;
        int size;
        // Three codes come back changed: 6 as 8, 3 as 7 and 9 as 11. The other nine read back as
        // they were given.
        int readBack;
    } columns[] = {{"Whole", 4, 0, 4},   {"Title", 12, 40, 12}, {"Code", 1, 8, 1},  {"Real", 8, 0, 8},
                   {"Small", 5, 0, 5},   {"Memo", -1, 0, -1},   {"Price", 2, 0, 2}, {"Ratio", 7, 0, 7},
                   {"Built", 11, 0, 11}, {"Float", 6, 0, 8},    {"Dec", 3, 0, 7},   {"Day", 9, 0, 11}};
    for (const auto& column : columns) {
        auto* field = new CVLField;
        field->m_name = column.name;
        field->m_type = column.type;
        field->m_size = column.size;
        table->m_fields->Add(field);
    }
    // The table passed in is also the one examined afterwards, so CreateTable has to leave it with
    // the fields as the database reports them: the field added with code 6 now has code 8.
    ASSERT_TRUE(Succeeded(project.CreateTable(table))) << Messages();
    ASSERT_EQ(table->m_fieldCount, static_cast<int>(std::size(columns)));
    for (int i = 0; i < table->m_fieldCount; ++i) {
        EXPECT_EQ(table->GetField(i)->m_type, columns[i].readBack) << columns[i].name;
    }
    // Title and Code are the two columns given a length, and it has to survive the way through the
    // declaration.
    EXPECT_EQ(table->GetField(1)->m_size, 40);
    EXPECT_EQ(table->GetField(2)->m_size, 8);
}

TEST_F(TableFieldsTest, DeclaredWordsGiveTheCodesTheTypeTableWritesThemFor) {
    struct Case {
        const char* declared;
        int reported;
        int expected;
    };
    // The declared word outweighs the reported code: LONG reported as 12 gives 4, and DATETIME
    // gives 11 whether reported as 11 or 93. A length matters too: TEXT(50) gives 12 but bare TEXT
    // gives -1. Letter case and a space before the bracket make no difference.
    const Case cases[] = {
        {"LONG", 12, 4},         {"long", 12, 4},      {"SHORT", 12, 5},         {"DOUBLE", 8, 8},
        {"SINGLE", 12, 7},       {"CHAR(254)", 12, 1}, {"CHAR (8)", 12, 1},      {"TEXT(50)", -1, 12},
        {"TEXT", -1, -1},        {"LONGTEXT", 12, -1}, {"CURRENCY", 12, 2},      {"DATETIME", 11, 11},
        {"DATETIME", 93, 11},    {"LOGICAL", 12, -7},  {"DECIMAL(10,2)", 12, 3}, {"INTEGER", 4, 4},
        {"DATE", 91, 9},         {"TIME", 92, 10},     {"TIMESTAMP", 93, 11},    {"BLOB", -2, -2},
        {"VARCHAR(20)", 12, 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mapTypeCodeFromDeclared(c.declared, c.reported), c.expected)
            << c.declared << " " << c.reported;
    }
}

TEST_F(TableFieldsTest, ReservedNamesAreBackQuotedAndFoundOnlySo) {
    Sqlite3("CREATE TABLE Heights (ID LONG, ELEVATION DOUBLE, Code SHORT, Depth DOUBLE);");
    auto table = Table("Heights");
    CVLField* field = nullptr;
    // ID occurs inside IDENTITY, CODE inside SQLCODE.
    EXPECT_EQ(table->GetFieldByName("`ID`", &field), 0);
    EXPECT_EQ(field, table->GetField(0));
    // The column is stored with its back quotes, so the bare name misses. A miss also has to clear
    // the pointer, which still holds field 0 from the lookup before.
    EXPECT_EQ(table->GetFieldByName("ID", &field), -1);
    EXPECT_EQ(field, nullptr);
    // Letter case is ignored in the lookup, while the field keeps the spelling it was declared
    // with.
    EXPECT_EQ(table->GetFieldByName("elevation", &field), 1);
    EXPECT_EQ(field->m_name, "ELEVATION");
    EXPECT_EQ(table->GetFieldByName("`code`", &field), 2);
    EXPECT_EQ(table->GetFieldByName("Depth", &field), 3);
}

TEST_F(TableFieldsTest, AFieldIsFoundByTheNameUsersSeeWithoutItsBackQuotes) {
    // In square brackets the back quotes become part of the name, so this table has a column
    // `Depth` at position 3 and a plain Depth at 4.
    Sqlite3("CREATE TABLE Heights (ID LONG, [Land Value] DOUBLE, Code SHORT, [`Depth`] DOUBLE, Depth LONG);");
    auto table = Table("Heights");
    // name given, position found (-1 none)
    const std::pair<const char*, int> cases[] = {
        {"ID", 0},    {"id", 0},         {"`ID`", 0},    {"[ID]", 0},     {"Land Value", 1}, {"CODE", 2},
        {"`Depth`", 3}, {"Depth", 4},    {"IDENT", -1},  {"Land", -1},    {"", -1},
    };
    // The exact name has to win over one that matches only after its quotes are dropped: Depth
    // finds position 4, although column 3 comes first. Part of a name, such as Land, and an empty
    // name find nothing.
    for (const auto& [name, position] : cases) {
        CVLField* field = nullptr;
        EXPECT_EQ(table->GetFieldByShownName(name, &field), position) << name;
        // For a miss this compares the pointer with GetField(-1), so both have to stand for no
        // field in the same way.
        EXPECT_EQ(field, table->GetField(position)) << name;
    }
}

TEST_F(TableFieldsTest, OnlyTheTablesOwnColumnsAreListedThoughItsNameHoldsAPatternCharacter) {
    // In ODBC catalog calls an underscore in a table name can stand for any one character. Taken
    // so, Road_Crd would match all four tables and list their columns together.
    Sqlite3(
        "CREATE TABLE Road_Crd (Sequence LONG); CREATE TABLE RoadXCrd (Other LONG, Extra LONG);"
        "CREATE TABLE \"Road%Crd\" (Third LONG); CREATE TABLE \"Road\\Crd\" (Fourth LONG);");
    const std::pair<const char*, const char*> cases[] = {
        {"Road_Crd", "Sequence"}, {"RoadXCrd", "Other"}, {"Road%Crd", "Third"}, {"Road\\Crd", "Fourth"}};
    for (const auto& [name, first] : cases) {
        auto table = Table(name);
        // Access through at() throws when no column was found, instead of reading past the end of
        // an empty list.
        EXPECT_EQ(table->m_fieldNames.at(0), first) << name;
        EXPECT_EQ(table->m_fieldCount, std::string(name) == "RoadXCrd" ? 2 : 1) << name;
    }
}

TEST_F(TableFieldsTest, NumericFieldsAreNumericToDouble) {
    Sqlite3(kParcels);
    auto table = Table("Parcels");
    // The columns that count as numeric have the codes 2, 3, 4, 5, 7 and 8. Big (-5) and Kept (-7)
    // do not, although they hold numbers, and neither does a name the table lacks.
    const std::pair<const char*, int> cases[] = {
        {"`ID`", 1},  {"`NAME`", 0}, {"Area", 1}, {"Notes", 0},  {"Grade", 1},    {"Ratio", 1},
        {"Price", 1}, {"Kept", 0},   {"Big", 0},  {"Amount", 1}, {"Surveyed", 0}, {"Missing", 0},
    };
    for (const auto& [name, numeric] : cases) {
        EXPECT_EQ(table->IsFieldNumeric(name), numeric) << name;
    }
    // The same question by position: 2 is Area and 1 is `NAME`, while positions outside the table
    // give 0 rather than an error.
    EXPECT_EQ(table->IsFieldNumeric(2), 1);
    EXPECT_EQ(table->IsFieldNumeric(1), 0);
    EXPECT_EQ(table->IsFieldNumeric(99), 0);
    EXPECT_EQ(table->IsFieldNumeric(-1), 0);
}

TEST_F(TableFieldsTest, IndexesListOneNameForEachIndexedColumnAndViewsNone) {
    Sqlite3(
        "CREATE TABLE Lots_Crd ([ID] LONG, SEQUENCE LONG, LONGITUDE DOUBLE);"
        "CREATE INDEX ByObject ON Lots_Crd ([ID], SEQUENCE); CREATE UNIQUE INDEX ByLongitude ON Lots_Crd "
        "(LONGITUDE);"
        "CREATE VIEW Firsts AS SELECT * FROM Lots_Crd WHERE SEQUENCE = 0;");
    auto table = Table("Lots_Crd");
    std::vector<std::string> names = table->m_indexNames;
    // The names are sorted first, so the test does not depend on the order in which the driver
    // lists the indexes.
    std::sort(names.begin(), names.end());
    // ByObject covers two columns and is therefore listed twice; ByLongitude covers one.
    EXPECT_EQ(names, (std::vector<std::string>{"ByLongitude", "ByObject", "ByObject"}));
    EXPECT_TRUE(Table("Firsts", "VIEW")->m_indexNames.empty());
    EXPECT_EQ(Table("Firsts", "VIEW")->m_fieldCount, 3);
}

TEST_F(TableFieldsTest, WithoutADatabaseNothingIsAskedOrShown) {
    CVLTable table;
    table.m_name = "Parcels";
    table.FindFields();
    table.FindIndexes();
    // The count stays at -1, which keeps "not read" apart from a count of zero. The calls below
    // fail just as quietly, with -1 or a null cursor and no message.
    EXPECT_EQ(table.m_fieldCount, -1);
    EXPECT_EQ(table.GetNumberOfRecords(), -1);
    EXPECT_EQ(table.ClearTable(), -1);
    EXPECT_EQ(table.InitWriteRow(), nullptr);
    EXPECT_EQ(table.InitReadRow("", "*"), nullptr);
    EXPECT_EQ(table.SQLInitReadRow(), nullptr);
    EXPECT_EQ(Messages(), "");
}

TEST_F(TableFieldsTest, ACopiedTableOwnsCopiesOfItsFields) {
    Sqlite3(kParcels);
    auto table = Table("Parcels");
    table->m_primaryKey = "`ID`";
    table->m_statement = "SELECT * FROM [Parcels]";
    CVLField* area = nullptr;
    table->GetFieldByName("Area", &area);
    *reinterpret_cast<double*>(area->m_buffer.get()) = 12.5;
    // The long text is a plain pointer to characters held elsewhere, unlike the buffer and the
    // unique values.
    area->m_longText = "kept by the original";
    area->m_uniqueValues = {"1", "2"};
    // The first number needs eight decimals, so a copy made through six-decimal text would turn it
    // into 1.
    area->m_uniqueNumbers = {1.00000001, 2};
    area->m_uniqueCount = 2;

    // Copy construction and assignment are separate paths, so both results go through the same
    // checks.
    CVLTable copy(*table);
    CVLTable assigned;
    assigned = *table;
    for (const CVLTable* other : {&copy, &assigned}) {
        EXPECT_EQ(other->m_name, "Parcels");
        EXPECT_EQ(other->m_type, "TABLE");
        EXPECT_EQ(other->m_primaryKey, "`ID`");
        EXPECT_EQ(other->m_statement, "SELECT * FROM [Parcels]");
        EXPECT_EQ(other->m_fieldCount, table->m_fieldCount);
        EXPECT_EQ(other->m_fieldNames, table->m_fieldNames);
        // The database is shared: a copy points to the same object, while its fields and buffers
        // are its own.
        EXPECT_EQ(other->m_database, &m_database);
        ASSERT_EQ(other->m_fields->Count(), table->m_fields->Count());
        const CVLField* copied = other->GetField(2);
        EXPECT_NE(copied, area);
        EXPECT_NE(copied->m_buffer.get(), area->m_buffer.get());
        EXPECT_EQ(*reinterpret_cast<const double*>(copied->m_buffer.get()), 12.5);
        // The pointer to the long text is not carried over, so a copy does not depend on how long
        // the original's text lives.
        EXPECT_EQ(copied->m_longText, nullptr);
        EXPECT_EQ(copied->m_uniqueValues, area->m_uniqueValues);
        EXPECT_EQ(copied->m_uniqueNumbers, area->m_uniqueNumbers);
        EXPECT_EQ(copied->m_uniqueCount, 2);
        EXPECT_EQ(copied->BufferBytes(), area->BufferBytes());
    }
    *reinterpret_cast<double*>(copy.GetField(2)->m_buffer.get()) = -1;
    // The copy's Area was just overwritten with -1; the original still holding 12.5 proves that
    // the two buffers are separate.
    EXPECT_EQ(*reinterpret_cast<double*>(area->m_buffer.get()), 12.5);
}

}  // namespace
