/*
 * Writes and reads rows of SQLite tables through a table's cursors and compares them with what
 * sqlite3 stores and prints. A write runs from InitWriteRow through filled buffers and one
 * WriteRow per row to CloseWriteRow; a read runs from InitReadRow or SQLInitReadRow through
 * ReadRow to CloseRead. Both directions share the field buffers, so each row read replaces the
 * values before it. Long texts take a path of their own: m_longText points to the text to write,
 * and m_longValue holds the whole text read, of which the buffer has only the start.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "platform/odbc/odbc_api.h"
#include "table_fixture.h"

namespace {

// The tests address these columns by position, from ID at 0 to Surveyed at 5, so a change of order
// here has to be followed in Set, Get and the row comparisons.
constexpr const char* kLots =
    "CREATE TABLE `Lots` ([ID] LONG, Owner CHAR(254), Area DOUBLE, Notes LONGTEXT, Grade SHORT, Surveyed "
    "DATETIME);";

// A long text of every printable character, quotes among them, over 64 KB.
std::string LongText(std::size_t length, int seed) {
    std::string text(length, ' ');
    for (std::size_t i = 0; i < length; ++i) {
        // The codes run from 32 to 126. Because 7 and 95 share no factor, any 95 characters in a
        // row contain each printable one once. The seed shifts the start: seed 3 begins with code
        // 35, then 42.
        text[i] = static_cast<char>(' ' + (i * 7 + seed) % 95);
    }
    return text;
}

struct Row {
    int id;
    std::string owner;
    double area;
    std::string notes;
    short grade;
    SQL_TIMESTAMP_STRUCT surveyed;
};

// The rows hold values that are easily damaged: quotes in the owner, empty texts, 1e-7 which six
// decimals would lose, the limits of a short, a midnight and a leap day. The 1025 characters are
// one more than the long text's buffer keeps.
const Row kRows[] = {
    {1, "O'Brien", -12.5, LongText(70000, 3), -3, {2026, 3, 4, 5, 6, 7, 0}},
    {-2147483647, "", 1e-7, "", 32767, {1999, 12, 31, 0, 0, 0, 0}},
    {2147483647,
     "Main Street \"lot\" 7",
     6378137.25,
     LongText(1025, 11),
     -32768,
     {2000, 2, 29, 23, 59, 59, 0}},
};

class TableRowsTest : public TableFixture {
protected:
    void SetUp() override {
        Sqlite3(kLots);
        m_table = Table("Lots");
        // Later code uses positions 0 to 5 without checking them, so a table with other columns
        // stops the test here.
        ASSERT_EQ(m_table->m_fieldCount, 6);
    }

    template <typename Value>
    void Set(int position, Value value) {
        // The argument's type decides how many bytes are copied, so it has to match the column: an
        // int for ID, a short for Grade. A narrower type would leave old bytes in the rest of the
        // value.
        std::memcpy(m_table->GetField(position)->m_buffer.get(), &value, sizeof value);
    }
    void SetText(int position, const std::string& text) {
        CVLField* field = m_table->GetField(position);
        // Strictly less keeps at least one byte for the terminator.
        ASSERT_LT(text.size(), field->BufferBytes());
        // Clearing first removes the tail of a longer text from the row before; the empty owner
        // after O'Brien depends on it.
        std::memset(field->m_buffer.get(), 0, field->BufferBytes());
        std::memcpy(field->m_buffer.get(), text.data(), text.size());
    }
    template <typename Value>
    Value Get(int position) const {
        Value value{};
        std::memcpy(&value, m_table->GetField(position)->m_buffer.get(), sizeof value);
        return value;
    }

    // Every row of kRows through one write cursor. The buffers are cleared
    // after the cursor bound them, as callers do between rows; the long
    // text still goes to its own column.
    void WriteRows() {
        void* cursor = m_table->InitWriteRow();
        ASSERT_NE(cursor, nullptr) << Messages();
        // ClearFieldBuffers has to empty the buffers where they are, because the cursor is already
        // bound to them.
        m_table->ClearFieldBuffers();
        for (const Row& row : kRows) {
            Set(0, row.id);
            SetText(1, row.owner);
            Set(2, row.area);
            // Only the pointer is stored, so the text has to stay alive until WriteRow has
            // returned; kRows lasts for the whole run.
            m_table->GetField(3)->m_longText = row.notes.c_str();
            Set(4, row.grade);
            Set(5, row.surveyed);
            ASSERT_EQ(m_table->WriteRow(cursor), 0) << Messages();
        }
        EXPECT_EQ(m_table->CloseWriteRow(cursor), 0);
    }

    std::unique_ptr<CVLTable> m_table;
};

TEST_F(TableRowsTest, RowsWrittenAreWhatSqlite3Reads) {
    WriteRows();

    std::string expected;
    for (const Row& row : kRows) {
        char surveyed[64];
        // The format matches the strftime pattern in the query below, zeros included: 2026/03/04
        // 05:06:07.
        std::snprintf(surveyed, sizeof surveyed, "%04d/%02d/%02d %02d:%02d:%02d", row.surveyed.year,
                      row.surveyed.month, row.surveyed.day, row.surveyed.hour, row.surveyed.minute,
                      row.surveyed.second);
        // Area is compared through ieee754, which shows the double's mantissa and exponent, so
        // rounding in printed decimals cannot hide a changed bit.
        expected += std::to_string(row.id) + "|" + row.owner + "|" + Ieee754(row.area) + "|" + row.notes +
                    "|" + std::to_string(row.grade) + "|" + surveyed + "\n";
    }
    // Ordering by rowid gives the order of insertion, which is that of kRows; ordering by ID would
    // not.
    EXPECT_EQ(Sqlite3("SELECT ID, Owner, ieee754(Area), Notes, Grade, strftime('%Y/%m/%d %H:%M:%S', Surveyed)"
                      " FROM Lots ORDER BY rowid;"),
              expected);
    EXPECT_EQ(m_table->GetNumberOfRecords(), 3);
    EXPECT_EQ(Messages(), "");
}

TEST_F(TableRowsTest, RowsWrittenReadBackFieldByField) {
    WriteRows();
    void* cursor = m_table->InitReadRow("ORDER BY [ID] DESC", "*");
    ASSERT_NE(cursor, nullptr) << Messages();
    // Descending by ID the rows come as 2147483647, 1 and -2147483647, which are the indexes 2, 0
    // and 1 of kRows.
    for (const int index : {2, 0, 1}) {
        const Row& row = kRows[index];
        ASSERT_EQ(m_table->ReadRow(cursor), 0);
        EXPECT_EQ(Get<int>(0), row.id);
        EXPECT_EQ(m_table->GetFieldAsString(1), row.owner);
        EXPECT_EQ(Get<double>(2), row.area);
        EXPECT_EQ(m_table->GetField(3)->m_longValue, row.notes);
        EXPECT_EQ(m_table->GetFieldAsString(3), row.notes);
        // The buffer holds the long text's first 1024 bytes.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(m_table->GetField(3)->m_buffer.get())),
                  row.notes.substr(0, 1024));
        EXPECT_EQ(Get<short>(4), row.grade);
        const auto surveyed = Get<SQL_TIMESTAMP_STRUCT>(5);
        EXPECT_EQ(std::vector<int>({surveyed.year, surveyed.month, surveyed.day, surveyed.hour,
                                    surveyed.minute, surveyed.second}),
                  std::vector<int>({row.surveyed.year, row.surveyed.month, row.surveyed.day,
                                    row.surveyed.hour, row.surveyed.minute, row.surveyed.second}));
    }
    // The end of the rows has a code of its own, distinct from 0 for a row and from a failure.
    EXPECT_EQ(m_table->ReadRow(cursor), SQL_NO_DATA);
    EXPECT_EQ(m_table->CloseRead(cursor), 0);
    EXPECT_EQ(Messages(), "");
}

TEST_F(TableRowsTest, RowsSqlite3InsertedReadAsSqlite3ReadsThem) {
    // The long text is built in SQL: 40000 zero bytes give 40000 pairs "00" in hex, and each pair
    // becomes a'b, so the text has 120000 characters with a quote in every third.
    Sqlite3(
        "INSERT INTO Lots VALUES (7, 'Hill  ', -0.000001, replace(hex(zeroblob(40000)), '00', 'a''b'), -5,"
        " '2024-01-02 03:04:05');"
        "INSERT INTO Lots VALUES (8, NULL, NULL, NULL, NULL, NULL);"
        "INSERT INTO Lots VALUES (-9, 'Vale', 12, 'short', 3, '2024-06-30 00:00:00');");
    // The query imitates the table's own text form: trailing blanks cut, midnight left out, a NULL
    // number as 0 and a NULL date as 0000/00/00, which is what a zeroed timestamp gives.
    const std::string expected = Sqlite3(
        "SELECT ID, coalesce(rtrim(Owner), ''), coalesce(Notes, ''), coalesce(Grade, 0),"
        " coalesce(strftime('%Y/%m/%d', Surveyed) || CASE WHEN time(Surveyed) = '00:00:00' THEN '' ELSE"
        " strftime(' %H:%M:%S', Surveyed) END, '0000/00/00') FROM Lots ORDER BY rowid;");
    const std::string areas =
        Sqlite3("SELECT CASE WHEN Area IS NULL THEN 'NULL' ELSE ieee754(Area) END FROM Lots ORDER BY rowid;");

    void* cursor = m_table->InitReadRow("", "*");
    ASSERT_NE(cursor, nullptr) << Messages();
    std::string read;
    std::string readAreas;
    // The second row's NULLs read as empty values, not as the first row's.
    while (m_table->ReadRow(cursor) == 0) {
        // Position 2 is left out, because Area is compared bit by bit further down instead of as
        // text.
        for (const int position : {0, 1, 3, 4, 5}) {
            read += m_table->GetFieldAsString(position) + (position == 5 ? "\n" : "|");
        }
        // A NULL long text says so as a bound column does.
        EXPECT_EQ(m_table->GetField(3)->m_indicator == SQL_NULL_DATA, m_table->GetFieldAsString(0) == "8");
        // The text of a NULL double is the same 0.0 as that of a stored zero, so only the
        // indicator tells the two apart.
        const bool null = m_table->GetField(2)->m_indicator == SQL_NULL_DATA;
        readAreas += (null ? std::string("NULL") : Ieee754(Get<double>(2))) + "\n";
        if (null) {
            EXPECT_EQ(m_table->GetFieldAsString(2), "0.0");
        }
    }
    m_table->CloseRead(cursor);
    EXPECT_EQ(read, expected);
    EXPECT_EQ(readAreas, areas);
}

// Long texts at the edges of the buffer and of the parts they are read in,
// and of a megabyte, read back whole beside sqlite3's lengths.
TEST_F(TableRowsTest, LongTextsAtEveryEdgeReadBackWhole) {
    // 1024 is the last length that fits the buffer and 1025 the first that does not. 8191 to 8193
    // and 16384 lie around one and two parts of 8192 bytes, and 1 << 20 is 1048576.
    const std::size_t lengths[] = {0, 1, 1024, 1025, 8191, 8192, 8193, 16384, 1 << 20};
    std::vector<std::string> texts;
    void* cursor = m_table->InitWriteRow();
    ASSERT_NE(cursor, nullptr) << Messages();
    for (const std::size_t length : lengths) {
        texts.push_back(LongText(length, static_cast<int>(texts.size())));
        // The list has already grown by this text, so the IDs run from 1 and ordering by ID gives
        // the order of the lengths.
        Set(0, static_cast<int>(texts.size()));
        // The pointer is taken anew after each push_back and used before the next. When the vector
        // grows, its strings move, and a pointer to a short one would no longer be valid.
        m_table->GetField(3)->m_longText = texts.back().c_str();
        ASSERT_EQ(m_table->WriteRow(cursor), 0) << Messages();
    }
    m_table->CloseWriteRow(cursor);
    std::string expected;
    for (const std::size_t length : lengths) {
        expected += std::to_string(length) + "\n";
    }
    EXPECT_EQ(Sqlite3("SELECT length(Notes) FROM Lots ORDER BY ID;"), expected);

    cursor = m_table->InitReadRow("ORDER BY [ID]", "*");
    ASSERT_NE(cursor, nullptr) << Messages();
    for (const std::string& text : texts) {
        ASSERT_EQ(m_table->ReadRow(cursor), 0);
        // Comparing inside EXPECT_TRUE makes a failure print the length instead of two texts of up
        // to a megabyte.
        EXPECT_TRUE(m_table->GetField(3)->m_longValue == text) << text.size();
        // The indicator gives the length of the whole text, not of the part in the buffer; for an
        // empty text it is 0, not SQL_NULL_DATA.
        EXPECT_EQ(m_table->GetField(3)->m_indicator, static_cast<long>(text.size()));
    }
    EXPECT_EQ(m_table->ReadRow(cursor), SQL_NO_DATA);
    m_table->CloseRead(cursor);
}

// A decimal of every digit its column declares, with a sign, reads whole as
// sqlite3 prints it.
TEST_F(TableRowsTest, DecimalsOfFullPrecisionReadWhole) {
    // The longest value, -99999999.99, takes 12 characters: ten digits, a sign and a point. Room
    // for the digits alone would cut it.
    Sqlite3(
        "CREATE TABLE Sums (Amount DECIMAL(10,2), Small DECIMAL(3,1));"
        "INSERT INTO Sums VALUES (12345678.99, 99.9), (-1234567.89, -99.9), (-99999999.99, 0.5);");
    auto sums = Table("Sums");
    void* cursor = sums->InitReadRow("ORDER BY rowid", "*");
    ASSERT_NE(cursor, nullptr) << Messages();
    std::string read;
    // Success with info also continues the loop. ODBC reports a truncated value that way, so a cut
    // decimal would be collected and show up in the comparison rather than end the reading early.
    for (std::int16_t row; (row = sums->ReadRow(cursor)) == SQL_SUCCESS || row == SQL_SUCCESS_WITH_INFO;) {
        read += sums->GetFieldAsString(0) + "|" + sums->GetFieldAsString(1) + "\n";
    }
    sums->CloseRead(cursor);
    EXPECT_EQ(read, Sqlite3("SELECT Amount, Small FROM Sums ORDER BY rowid;"));
}

TEST_F(TableRowsTest, TheTablesStatementReadsIntoTheSameFields) {
    Sqlite3(
        "INSERT INTO Lots VALUES (1, 'A', 1.5, 'x', 1, NULL); INSERT INTO Lots VALUES (2, 'B', 2.5, 'y', 2, "
        "NULL);");
    // The star keeps the columns in the table's order, which lets the rows land in the same
    // fields. Only the second row has an Area above 2.
    m_table->m_statement = "SELECT * FROM [Lots] WHERE Area > 2";
    void* cursor = m_table->SQLInitReadRow();
    ASSERT_NE(cursor, nullptr);
    ASSERT_EQ(m_table->ReadRow(cursor), 0);
    EXPECT_EQ(m_table->GetFieldAsString(0), "2");
    EXPECT_EQ(m_table->GetFieldAsString(1), "B");
    EXPECT_EQ(m_table->GetFieldAsString(3), "y");
    EXPECT_EQ(m_table->ReadRow(cursor), SQL_NO_DATA);
    m_table->CloseRead(cursor);
}

TEST_F(TableRowsTest, ABoundTextFindsItsRowAndIsNeverReadAsSQL) {
    Sqlite3(
        "INSERT INTO Lots VALUES (1, 'A', 1.5, 'x', 1, NULL); INSERT INTO Lots VALUES (2, 'O''Hara', 2.5, 'y', 2, "
        "NULL);");
    // The key is bound to the question mark, so its quotes and brackets are plain characters.
    // Pasted into the statement, the last two keys would make the condition true for both rows;
    // bound, they match no row.
    const struct {
        const char* statement;
        const char* key;
        const char* found;  // column 0 of the rows read
    } cases[] = {
        {"SELECT * FROM [Lots] WHERE ([ID]=?)", "2", "2 "},  // a number column takes the text as its number
        {"SELECT * FROM [Lots] WHERE ([Owner]=?)", "O'Hara", "2 "},
        {"SELECT * FROM [Lots] WHERE ([Owner]=?)", "A' OR 'x'='x", ""},
        {"SELECT * FROM [Lots] WHERE ([ID]=?)", "1) OR (1=1", ""},
    };
    for (const auto& c : cases) {
        m_table->m_statement = c.statement;
        void* cursor = m_table->SQLInitReadRow(std::string(c.key));
        ASSERT_NE(cursor, nullptr) << c.key << Messages();
        std::string found;
        // A null result would also leave the text empty, but the assertion above has already ruled
        // out a cursor that failed to open.
        while (m_table->ReadRow(cursor) == 0)
            found += m_table->GetFieldAsString(0) + " ";
        m_table->CloseRead(cursor);
        EXPECT_EQ(found, c.found) << c.key;
    }
}

TEST_F(TableRowsTest, AFailedRowIsReportedAndTheCursorWritesTheNext) {
    // The unique index makes the second row with ID 1 fail inside WriteRow, after the cursor was
    // opened without trouble.
    Sqlite3("CREATE UNIQUE INDEX OneEach ON Lots ([ID]);");
    void* cursor = m_table->InitWriteRow();
    ASSERT_NE(cursor, nullptr);
    const std::string notes = LongText(100000, 5);
    // The pointer is set once and serves all three rows, so WriteRow must leave it in place.
    m_table->GetField(3)->m_longText = notes.c_str();
    // Each pair is an ID and the result WriteRow has to give for it: the repeated 1 gives -1, and
    // the 2 after it succeeds on the same cursor.
    const std::pair<int, std::int16_t> rows[] = {{1, 0}, {1, -1}, {2, 0}};
    for (const auto& [id, written] : rows) {
        Set(0, id);
        EXPECT_EQ(m_table->WriteRow(cursor), written) << id;
    }
    m_table->CloseWriteRow(cursor);
    // The length of row 2 shows that nothing of the failed row's long text was carried into the
    // next one.
    EXPECT_EQ(Sqlite3("SELECT ID, length(Notes) FROM Lots ORDER BY ID;"), "1|100000\n2|100000\n");
    EXPECT_NE(Messages().find("UNIQUE"), std::string::npos) << Messages();
}

TEST_F(TableRowsTest, ALongTextWithoutItsPointerIsTheBuffersText) {
    void* cursor = m_table->InitWriteRow();
    Set(0, 4);
    // No m_longText is set in this test, so WriteRow has to take the text from the buffer up to
    // its terminator.
    SetText(3, "from the buffer");
    ASSERT_EQ(m_table->WriteRow(cursor), 0);
    m_table->CloseWriteRow(cursor);
    EXPECT_EQ(Sqlite3("SELECT Notes FROM Lots;"), "from the buffer\n");
}

TEST_F(TableRowsTest, FailuresToOpenACursorAreShownAndGiveNone) {
    EXPECT_EQ(m_table->InitReadRow("WHERE NoSuchColumn = 1", "*"), nullptr);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // messages begin with that line.
    EXPECT_EQ(Messages().rfind("Error while binding column in CVLTable::InitReadRow\n", 0), 0u) << Messages();
    EXPECT_NE(Messages().find("no such column"), std::string::npos) << Messages();

    // Without clearing, the messages of the first failure would still stand in front, and the
    // check for the start of the second would not hold.
    uiClearAnswers();
    m_table->m_statement = "SELECT FROM";
    EXPECT_EQ(m_table->SQLInitReadRow(), nullptr);
    EXPECT_EQ(Messages().rfind("Error while binding columns in CVLTable::SQLInitReadRow\n", 0), 0u)
        << Messages();
}

TEST_F(TableRowsTest, ARowForColumnsTheTableNoLongerHasIsRefused) {
    // The table object keeps the six fields it read in SetUp, while the database now has a single
    // other column.
    Sqlite3("DROP TABLE Lots; CREATE TABLE Lots (Other LONG);");
    void* cursor = m_table->InitWriteRow();
    ASSERT_NE(cursor, nullptr);
    // The mismatch shows only here: the cursor opens, and the row is refused when it is written.
    EXPECT_EQ(m_table->WriteRow(cursor), -1);
    EXPECT_NE(Messages().find("has no column named ID"), std::string::npos) << Messages();
    // The cursor is closed after a failed row just as after a good one.
    m_table->CloseWriteRow(cursor);
    EXPECT_EQ(Sqlite3("SELECT count(*) FROM Lots;"), "0\n");
}

}  // namespace

namespace {

// A text column's size counts characters: ten letters of two bytes fill
// CHAR(10), written and read whole.
class TableUtf8Test : public TableFixture {};

TEST_F(TableUtf8Test, ATextOfItsColumnsCharactersIsWrittenAndReadWhole) {
    // Ten letters make 20 bytes. The buffer for CHAR(10) has 10 * 4 + 1 = 41, so they fit with
    // room to spare.
    const std::string letters = "\u00c4\u00d6\u00dc\u00e4\u00f6\u00fc\u00df\u00c9\u00e9\u00c5";
    Sqlite3("CREATE TABLE `Streets` ([ID] LONG, Name CHAR(10));"
            "INSERT INTO Streets VALUES (1, '" + letters + "');");
    std::unique_ptr<CVLTable> table = Table("Streets");
    ASSERT_TRUE(table);
    void* cursor = table->InitReadRow("", "*");
    ASSERT_NE(cursor, nullptr) << Messages();
    ASSERT_EQ(table->ReadRow(cursor), 0);
    EXPECT_EQ(table->GetFieldAsString(1), letters);
    EXPECT_EQ(table->ReadRow(cursor), SQL_NO_DATA);
    table->CloseRead(cursor);

    // Set as text: the ten letters go in whole, an eleventh is cut off.
    cursor = table->InitWriteRow();
    ASSERT_NE(cursor, nullptr) << Messages();
    const int two = 2;
    // ID is filled as raw bytes of an int, the form its column is bound in, while the name goes
    // through SetText.
    std::memcpy(table->GetField(0)->m_buffer.get(), &two, sizeof two);
    // Eleven letters are 22 bytes and would still fit in the buffer, so the cut has to come from
    // counting characters, not from running out of room.
    table->GetField(1)->SetText(letters + "\u00e9");
    ASSERT_EQ(table->WriteRow(cursor), 0) << Messages();
    table->CloseWriteRow(cursor);
    EXPECT_EQ(Sqlite3("SELECT Name FROM Streets WHERE ID = 2;"), letters + "\n");
    EXPECT_EQ(Messages(), "");
}

}  // namespace
