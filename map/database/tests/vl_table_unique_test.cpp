/*
 * Checks how CVLTable finds a field's distinct values, how it empties a table and which statement
 * drops it. Before each test SetUp builds the Zoning table through Sqlite3 and opens it as
 * m_table. A test then calls FindUniqueFieldStuff and reads the outcome from the CVLField that
 * GetField returns. Expected lists come from queries run through Sqlite3 on the same data, so the
 * tests compare two routes to one answer. Messages() holds what the user was told.
 */
#include <thread>

#include <gtest/gtest.h>

#include "map/database/map_field_names.h"
#include "map/database/odbc_statement.h"
#include "table_fixture.h"

namespace {

class TableUniqueTest : public TableFixture {
protected:
    void SetUp() override {
        // The rows hold the awkward cases: R1 with 9.5 three times, NULL in both text and number
        // fields, C2 and c2 differing in case alone, a quote inside O'Neil, and heights on both
        // sides of zero and of a million.
        Sqlite3(
            "CREATE TABLE `Zoning` ([ID] LONG, Zone CHAR(20), Height DOUBLE, Storeys SHORT);"
            "INSERT INTO Zoning VALUES (1, 'R1', 9.5, 2), (2, NULL, NULL, NULL), (3, 'C2', -3.25, 1),"
            " (4, 'R1', 9.5, 2), (5, 'I3', 1000000, 40), (6, NULL, 0.5, NULL), (7, 'c2', 12, 3), (8, 'R1', "
            "9.5, 2),"
            " (9, 'O''Neil', -1234567.5, 1);");
        m_table = Table("Zoning");
    }

    // One line per value, as sqlite3 prints them.
    static std::string Lines(const std::vector<std::string>& values) {
        std::string text;
        for (const std::string& value : values) {
            // The last value gets its newline too, so an empty list gives an empty text, as a
            // query without rows prints nothing.
            text += value + "\n";
        }
        return text;
    }

    std::unique_ptr<CVLTable> m_table;
};

TEST_F(TableUniqueTest, DistinctTextValuesAreSqlite3sWithoutTheNulls) {
    m_table->FindUniqueFieldStuff("`Zone`", 100);
    const CVLField* zone = m_table->GetField(1);
    const std::string distinct = Sqlite3("SELECT DISTINCT Zone FROM Zoning WHERE Zone IS NOT NULL;");
    // Comparing the joined lines checks the order as well as the values.
    EXPECT_EQ(Lines(zone->m_uniqueValues), distinct);
    // R1, C2, I3, c2 and O'Neil: the two NULL rows do not count, and c2 is not folded into C2.
    EXPECT_EQ(zone->m_uniqueCount, 5);
    EXPECT_EQ(std::to_string(zone->m_uniqueCount) + "\n",
              Sqlite3("SELECT count(*) FROM (SELECT DISTINCT Zone FROM Zoning WHERE Zone IS NOT NULL);"));
    // The field is found whatever the case of its name: `zone` and `ZONE` both mean Zone.
    EXPECT_EQ(m_table->UniqueDataIsOK("`zone`"), 1);
    m_table->SetUniqueDataNOT_OK("`ZONE`");
    EXPECT_EQ(m_table->UniqueDataIsOK("`Zone`"), 0);
    EXPECT_EQ(Messages(), "");
}

TEST_F(TableUniqueTest, DistinctNumbersAreFormattedAndBounded) {
    m_table->FindUniqueFieldStuff("Height", 100);
    const CVLField* height = m_table->GetField(2);
    // Below a million in size a number has up to seven significant digits, from there on no
    // decimals: 9.5 stays 9.5, while -1234567.5 becomes -1234568.
    EXPECT_EQ(
        Lines(height->m_uniqueValues),
        Sqlite3(
            "SELECT CASE WHEN abs(Height) < 1000000 THEN printf('%.7g', Height) ELSE printf('%.0f', Height)"
            " END FROM (SELECT DISTINCT Height FROM Zoning WHERE Height IS NOT NULL);"));
    // Beside each text the number as read, every digit kept.
    std::string numbers;
    for (const double number : height->m_uniqueNumbers)
        numbers += Ieee754(number) + "\n";
    // The text of -1234567.5 has lost its half, so the numbers are compared by their exact binary
    // value, in the same order as the texts.
    EXPECT_EQ(numbers, Sqlite3("SELECT ieee754(Height) FROM (SELECT DISTINCT Height FROM Zoning WHERE Height "
                               "IS NOT NULL);"));
    // NULL heights take no part here: the bounds are -1234567.5 and 1000000, over 6 distinct
    // values.
    EXPECT_EQ(
        Ieee754(height->m_minimum) + "|" + Ieee754(height->m_maximum) + "|" +
            std::to_string(height->m_uniqueCount) + "\n",
        Sqlite3("SELECT ieee754(min(Height)), ieee754(max(Height)), count(DISTINCT Height) FROM Zoning;"));
}

TEST_F(TableUniqueTest, MoreDistinctValuesThanWantedAreCountedNotListed) {
    // i runs from 1 to 50, so i % 25 takes each of 0 to 24 twice: 25 distinct values from 0 * 3 -
    // 40 = -40 to 24 * 3 - 40 = 32.
    Sqlite3(
        "CREATE TABLE Counts (N LONG);"
        "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 50)"
        " INSERT INTO Counts SELECT (i % 25) * 3 - 40 FROM k;");
    auto counts = Table("Counts");
    const struct {
        int wanted;
        std::size_t listed;
    } cases[] = {{10, 0}, {24, 0}, {25, 25}, {100, 25}, {10, 0}};
    // The list is all or nothing: 24 is one too few and lists none, 25 just suffices. One table
    // object serves all cases, so the final 10 also shows that the list left by 100 is emptied.
    for (const auto& c : cases) {
        counts->FindUniqueFieldStuff("`N`", c.wanted);
        const CVLField* n = counts->GetField(0);
        EXPECT_EQ(n->m_uniqueCount, 25) << c.wanted;
        EXPECT_EQ(n->m_uniqueValues.size(), c.listed) << c.wanted;
        EXPECT_EQ(n->m_uniqueNumbers.size(), c.listed) << c.wanted;
        EXPECT_EQ(n->m_minimum, -40);
        EXPECT_EQ(n->m_maximum, 32);
    }
}

TEST_F(TableUniqueTest, TwoConnectionsFindTheSameValuesAtOnceBesideAnotherUsersView) {
    // What an older program left: a view of the name it used for the purpose.
    Sqlite3("CREATE VIEW VL_MAP_VIEW AS SELECT DISTINCT Storeys FROM Zoning;");
    CVLDatabase second;
    second.Connection().OpenEx("DSN=" + m_dsn);
    // Each thread searches through a table object and a connection of its own.
    CVLTable other(*m_table);
    other.SetDB(&second);
    const std::string distinct = Sqlite3("SELECT DISTINCT Zone FROM Zoning WHERE Zone IS NOT NULL;");

    // Each thread writes only its own result string, and the main thread reads it after the join;
    // distinct is shared but only read.
    auto find = [&](CVLTable* table, std::string* found) {
        for (int round = 0; round < 40; ++round) {
            table->FindUniqueFieldStuff("`Zone`", 100);
            const CVLField* zone = table->GetField(1);
            if (Lines(zone->m_uniqueValues) != distinct || zone->m_uniqueCount != 5) {
                *found = Lines(zone->m_uniqueValues);
                return;
            }
        }
        *found = distinct;
    };
    std::string first;
    std::string againstFirst;
    std::thread one(find, m_table.get(), &first);
    std::thread two(find, &other, &againstFirst);
    one.join();
    two.join();
    EXPECT_EQ(first, distinct);
    EXPECT_EQ(againstFirst, distinct);
    // The older view must survive, and no view of the searches may be left beside it.
    EXPECT_EQ(Sqlite3("SELECT name FROM sqlite_master WHERE type = 'view';"), "VL_MAP_VIEW\n");
}

TEST_F(TableUniqueTest, AFailureIsShownAndMarksTheValuesUnusable) {
    // m_table was opened under the old name, so its search now asks for a table that is gone.
    Sqlite3("ALTER TABLE Zoning RENAME TO Elsewhere;");
    m_table->FindUniqueFieldStuff("`Zone`", 100);
    EXPECT_EQ(m_table->GetField(1)->m_uniqueCount, -1);
    EXPECT_TRUE(m_table->GetField(1)->m_uniqueValues.empty());
    EXPECT_EQ(m_table->UniqueDataIsOK("`Zone`"), 0);
    EXPECT_EQ(Messages(), "Error in finding the unique field values!\n");
}

TEST_F(TableUniqueTest, ClearingDeletesEveryRowAndKeepsTheIndexes) {
    Sqlite3("CREATE INDEX ByZone ON Zoning (Zone);");
    // Opened anew because m_table was opened before the index existed.
    auto table = Table("Zoning");
    EXPECT_EQ(table->GetNumberOfRecords(), 9);
    EXPECT_EQ(table->ClearTable(), 0) << Messages();
    EXPECT_EQ(Sqlite3("SELECT count(*) FROM Zoning;"), "0\n");
    EXPECT_EQ(table->GetNumberOfRecords(), 0);
    EXPECT_EQ(table->m_indexNames, std::vector<std::string>{"ByZone"});
    EXPECT_EQ(Messages(), "");
}

TEST_F(TableUniqueTest, ATableAndAViewAreDroppedEachByItsOwnStatement) {
    Sqlite3("CREATE VIEW Tall AS SELECT * FROM Zoning WHERE Height > 9;");
    // The view goes first, as it selects from Zoning.
    for (const auto& [name, type] : {std::pair{"Tall", "VIEW"}, std::pair{"Zoning", "TABLE"}}) {
        auto table = Table(name, type);
        TableStatement statement(m_database.Connection());
        // SQLite refuses DROP TABLE on a view and DROP VIEW on a table, so success shows that the
        // type was heeded.
        EXPECT_TRUE(Succeeded(ExecDirect(statement.Handle(), table->DropSQL()))) << table->DropSQL();
    }
    EXPECT_EQ(Sqlite3("SELECT count(*) FROM sqlite_master;"), "0\n");
}

TEST_F(TableUniqueTest, ANameThatCannotBeBracketedIsStillOneIdentifier) {
    // In [Odd]Name] the first closing bracket would end the identifier after Odd, so this name
    // needs another way of quoting.
    Sqlite3("CREATE TABLE \"Odd]Name\" (Zone CHAR(5)); INSERT INTO \"Odd]Name\" VALUES ('a'), ('b'), ('a');");
    auto table = Table("Odd]Name");
    EXPECT_EQ(table->GetNumberOfRecords(), 3);
    table->FindUniqueFieldStuff("`Zone`", 10);
    EXPECT_EQ(table->GetField(0)->m_uniqueCount, 2);
    EXPECT_EQ(table->ClearTable(), 0);
    EXPECT_EQ(Sqlite3("SELECT count(*) FROM \"Odd]Name\";"), "0\n");
    EXPECT_EQ(Messages(), "");
}

}  // namespace
