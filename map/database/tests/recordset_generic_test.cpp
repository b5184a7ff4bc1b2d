// The generic record set over a real project database: its fields from the
// catalogue and from a result, its rows, queries by example and counts,
// each against what sqlite3 reads from the same file.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <stdexcept>

#include "map/database/recordset_generic.h"
#include "recordset_fixture.h"

namespace {

// Every column is NULL or blank somewhere, and the texts differ in case.
const char* const kParcels =
    "CREATE TABLE Parcels (ID LONG, STREET TEXT(50), OWNER CHAR(254), AREA DOUBLE, NOTES LONGTEXT, ZONE "
    "SHORT);"
    "INSERT INTO Parcels VALUES (1, 'Main Street', 'O''Brien', 12.5, NULL, 3);"
    "INSERT INTO Parcels VALUES (2, 'main street', '', 7.25, 'corner lot', NULL);"
    "INSERT INTO Parcels VALUES (3, NULL, 'Smith  ', NULL, '', 1);"
    "INSERT INTO Parcels VALUES (4, 'High Street 12', 'MAIN Holdings', -3.5, 'x', 2);"
    "INSERT INTO Parcels VALUES (NULL, 'Mill Lane', 'Brien', 0, 'y', 2);";

// Columns of Parcels as sqlite3 prints them, NULL as "NULL".
const char* const kParcelColumns = "SELECT ID, STREET, OWNER, AREA, NOTES, ZONE FROM Parcels;";

// Both parameters are copies, so they are lower-cased in place and the caller's strings stay as
// they are. For "Main Street" and "STREET" the search is for "street" in "main street", found at
// position 5. An empty part is found in every text.
bool Contains(std::string text, std::string part) {
    for (std::string* s : {&text, &part}) {
        for (char& c : *s) {
            // std::tolower takes the value of an unsigned char or EOF. A plain char may be
            // negative for a byte above 127, so it is cast first.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return text.find(part) != std::string::npos;
}

class GenericRecordsetTest : public RecordsetFixture {
protected:
    // GoogleTest builds a new fixture object for each test, so the five rows are written here
    // before the test body starts. Tests that need other tables add them with Sqlite3 themselves.
    GenericRecordsetTest() { Sqlite3(kParcels); }

    // Every row of an open set, its values as text; NULL as "NULL".
    static std::vector<std::vector<std::string>> Rows(CVLTableGeneric& set) {
        std::vector<std::vector<std::string>> rows;
        // Both flags together mean a set with no rows. It gives an empty list without a move,
        // which a query that matches nothing relies on.
        if (set.IsBOF() && set.IsEOF()) {
            return rows;
        }
        // The walk ends past the last row, so a caller that goes on to read the current row must
        // call MoveFirst again.
        for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
            std::vector<std::string> row;
            for (int i = 0; i < set.GetFieldCount(); ++i) {
                // IsFieldNull knows a field by the address of its bound string, so the element of
                // m_FieldValues itself is passed, not a copy of its text. Without this question a
                // NULL and a blank text could not be told apart.
                row.push_back(set.IsFieldNull(&set.m_FieldValues[i]) ? "NULL" : set.GetFieldValue(i));
            }
            rows.push_back(row);
        }
        return rows;
    }

    // Rows alike when every text is equal and every number equal as a number.
    static void ExpectSameRows(const std::vector<std::vector<std::string>>& read,
                               const std::vector<std::vector<std::string>>& expected) {
        // Rows and columns are read by index below, so the sizes must agree first. A failed ASSERT
        // leaves only this helper; the calling test goes on.
        ASSERT_EQ(read.size(), expected.size());
        for (std::size_t r = 0; r < read.size(); ++r) {
            ASSERT_EQ(read[r].size(), expected[r].size()) << "row " << r;
            for (std::size_t c = 0; c < read[r].size(); ++c) {
                char* end = nullptr;
                const double number = std::strtod(expected[r][c].c_str(), &end);
                // The expected text is a number when strtod used all of it. "12.5" is compared as
                // a double, so another spelling of the same number passes, while "High Street 12"
                // stops strtod at its first letter and is compared as text. An empty text also
                // leaves end at the terminator, hence the separate check.
                if (!expected[r][c].empty() && *end == '\0') {
                    EXPECT_DOUBLE_EQ(std::strtod(read[r][c].c_str(), nullptr), number)
                        << "row " << r << " column " << c;
                } else {
                    EXPECT_EQ(read[r][c], expected[r][c]) << "row " << r << " column " << c;
                }
            }
        }
    }
};

TEST_F(GenericRecordsetTest, BindingToATableNamesItsColumnsAsSqlWantsThemWithWidthsFromTheirTypes) {
    Sqlite3(
        "CREATE TABLE Kinds (NAME TEXT(50), MEMO TEXT, [Land Use] TEXT(20), PRICE CURRENCY, BUILT "
        "DATETIME);");
    // One set is bound by calling BindToTable and the other by the constructor that takes a table
    // name. Neither is opened: names and widths are there after the binding alone.
    CVLTableGeneric parcels(Connection());
    EXPECT_EQ(parcels.BindToTable("Parcels"), 1);
    CVLTableGeneric kinds("Kinds", Connection(), CRecordset::snapshot);

    // A declared length becomes the width, so TEXT(50) gives 50 and CHAR(254) gives 254. A type
    // without a length has a width of its own, such as 11 for LONG and 1024 for LONGTEXT. ID and
    // ZONE come back in back quotes, so code that looks a field up by name must use the quoted
    // form.
    const std::vector<std::pair<std::string, int>> expected = {{"`ID`", 11}, {"STREET", 50},  {"OWNER", 254},
                                                               {"AREA", 24}, {"NOTES", 1024}, {"`ZONE`", 6}};
    ASSERT_EQ(parcels.GetFieldCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(parcels.GetFieldName(i), expected[i].first);
        EXPECT_EQ(parcels.m_FieldWidths[i], expected[i].second) << expected[i].first;
        // No count has run yet, and -1 marks that for each field.
        EXPECT_EQ(parcels.m_FieldCounts[i], -1);
    }
    // A name with a blank comes back in square brackets, a form that can go into an SQL statement
    // as it is.
    const std::vector<std::pair<std::string, int>> kindsExpected = {
        {"`NAME`", 50}, {"MEMO", 1024}, {"[Land Use]", 20}, {"PRICE", 257}, {"BUILT", 19}};
    ASSERT_EQ(kinds.GetFieldCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(kinds.GetFieldName(i), kindsExpected[i].first);
        EXPECT_EQ(kinds.m_FieldWidths[i], kindsExpected[i].second) << kindsExpected[i].first;
    }
    // The type passed to the constructor becomes the default type; the constructor without one
    // takes dynaset.
    EXPECT_EQ(kinds.m_nDefaultType, static_cast<UINT>(CRecordset::snapshot));
    EXPECT_EQ(CVLTableGeneric(Connection()).m_nDefaultType, static_cast<UINT>(CRecordset::dynaset));
}

TEST_F(GenericRecordsetTest, ATextAsLongAsItsColumnInCharactersReadsWhole) {
    // A column's width counts characters: ten letters of two bytes each fit
    // TEXT(10), and a byte count would show five of them.
    const std::string letters = "\u00c4\u00d6\u00dc\u00e4\u00f6\u00fc\u00df\u00c9\u00e9\u00c5";
    Sqlite3("CREATE TABLE Streets (ID LONG, NAME TEXT(10), CODE CHAR(3));"
            "INSERT INTO Streets VALUES (1, '" + letters + "', '\u20ac\u20ac\u20ac');"
            "INSERT INTO Streets VALUES (2, 'Main', 'ab');");
    CVLTableGeneric set("Streets", Connection(), CRecordset::dynaset);
    ASSERT_TRUE(set.Open());
    EXPECT_EQ(set.m_FieldWidths[1], 10);
    // The rows are compared as exact text here, so one character missing at the end of a value
    // fails the test. CHAR(3) holds three euro signs, which are nine bytes in UTF-8.
    const std::vector<std::vector<std::string>> expected = {{"1", letters, "\u20ac\u20ac\u20ac"},
                                                            {"2", "Main", "ab"}};
    EXPECT_EQ(Rows(set), expected);
}

TEST_F(GenericRecordsetTest, ATableThatDoesNotExistGivesOneFieldNoneFound) {
    // Binding to a missing table does not throw. The set holds one placeholder field instead, so
    // code that loops over the fields still finds one, and m_nFields agrees with it.
    CVLTableGeneric set("Nowhere", Connection(), CRecordset::dynaset);
    ASSERT_EQ(set.GetFieldCount(), 1);
    EXPECT_EQ(set.GetFieldName(0), "[None Found]");
    EXPECT_EQ(set.m_FieldWidths[0], 10);
    EXPECT_EQ(set.m_nFields, 1u);
}

TEST_F(GenericRecordsetTest, RowsReadAsTextAreThoseSqliteReads) {
    CVLTableGeneric set("Parcels", Connection(), CRecordset::dynaset);
    ASSERT_TRUE(set.Open());
    // Open leaves the set on its first row, and rows are numbered from 1.
    EXPECT_EQ(set.GetCurrentRecord(), 1);
    ExpectSameRows(Rows(set), SqlRows(kParcelColumns));

    // Rows has left the set past its end, so it returns to the first row before stepping to the
    // second.
    set.MoveFirst();
    set.MoveNext();
    EXPECT_EQ(set.GetCurrentRecord(), 2);
    // The string starts with a text of its own. A lookup that finds no field returns 0 and leaves
    // it alone, so "main street" from the first call is still there after the two failed ones.
    std::string value = "kept";
    EXPECT_EQ(set.GetFieldValueByName("STREET", value), 1);
    EXPECT_EQ(value, "main street");
    // Field names are matched with their case, so "street" is not STREET.
    EXPECT_EQ(set.GetFieldValueByName("street", value), 0);
    EXPECT_EQ(set.GetFieldValueByName("ID", value), 0);  // the field is `ID`
    EXPECT_EQ(value, "main street");
    // Six fields have the positions 0 to 5, so 6 is the first one past the end. An index outside
    // the range throws and does not return an empty text.
    EXPECT_THROW(set.GetFieldValue(6), std::out_of_range);
    EXPECT_THROW(set.GetFieldName(-1), std::out_of_range);
}

TEST_F(GenericRecordsetTest, QueryByExampleKeepsTheRowsHoldingEveryGivenTextInAnyCase) {
    // Several pairs in one case must all hold for the same row. With "STREET" in field 1 and
    // "main" in field 2, rows 1, 2 and 4 have the street but only row 4 has the owner, so one row
    // is left.
    struct Case {
        std::vector<std::pair<int, std::string>> values;  // field position, text searched for
    };
    const Case cases[] = {
        {{{1, "main"}}},                 // both cases of "Main Street"; not the NULL street
        {{{2, "'Brien"}}},               // a quote searched for as a quote
        {{{2, "brien"}}},                // O'Brien and Brien
        {{{1, "STREET"}, {2, "main"}}},  // both texts in one row
        {{{2, " "}}},                    // blanks inside and at the end
        {{{1, "12"}}},
        {{{1, "nowhere"}}},
    };
    // The expected rows are picked in C++ from everything sqlite3 reads, without a LIKE, so a
    // mistake in the filter's SQL cannot hide in the expectation as well.
    const auto all = SqlRows(kParcelColumns);
    for (const Case& c : cases) {
        // Each case takes a new set, so no filter or example value is carried over from the case
        // before.
        CVLTableGeneric set("Parcels", Connection(), CRecordset::dynaset);
        ASSERT_TRUE(set.Open());
        std::vector<std::vector<std::string>> expected;
        for (const auto& row : all) {
            bool keep = true;
            for (const auto& [field, text] : c.values) {
                // A NULL never matches, even if the text looked for were part of the word "NULL"
                // that stands for it.
                keep = keep && row[field] != "NULL" && Contains(row[field], text);
            }
            if (keep) {
                expected.push_back(row);
            }
        }
        for (const auto& [field, text] : c.values) {
            set.m_QBEValues[field] = text;
        }
        // DoQBE succeeds even when no row matches, as in the "nowhere" case. Its result tells
        // whether the query ran, not whether it found something.
        EXPECT_TRUE(set.DoQBE()) << set.m_strFilter;
        ExpectSameRows(Rows(set), expected);
        EXPECT_EQ(set.GetRecordCountUsingCount(), static_cast<LONG>(expected.size())) << set.m_strFilter;
    }
}

TEST_F(GenericRecordsetTest, QueryByExampleFilterReadsAsOneConditionPerGivenValue) {
    // The fields are added by hand and the set is never opened, so the filter text can be checked
    // without any table behind it.
    CVLTableGeneric set(Connection());
    set.AddTextField("STREET", 50);
    set.AddTextField("PLACE", 50);
    set.AddTextField("Land Use", 50);
    // With no example value given, DoQBE returns 0 and does not touch a filter that the caller has
    // set.
    set.m_strFilter = "kept";
    EXPECT_EQ(set.DoQBE(), 0);
    EXPECT_EQ(set.m_strFilter, "kept");

    // An empty value adds no condition, so three fields with two values give two conditions joined
    // by AND.
    set.m_QBEValues = {"Main", "12", ""};
    EXPECT_EQ(set.DoQBE(), 0);  // not open: nothing to requery
    EXPECT_EQ(set.m_strFilter, "((STREET LIKE '%Main%') AND (PLACE LIKE '%12%'))");
    // The second call replaces the filter, so the conditions on STREET and PLACE are gone. The
    // quote in the value is doubled to stay inside the SQL text, and the field name with a blank
    // is put in brackets.
    set.m_QBEValues = {"", "", "it's"};
    set.DoQBE();
    EXPECT_EQ(set.m_strFilter, "(([Land Use] LIKE '%it''s%'))");
}

TEST_F(GenericRecordsetTest, CountingByFieldsCountsRowsOfTheMostFilledColumnAndCountStarCountsRows) {
    Sqlite3(
        "CREATE TABLE Sparse (A TEXT(5), B TEXT(5));"
        "INSERT INTO Sparse VALUES ('x', NULL); INSERT INTO Sparse VALUES (NULL, 'y');"
        "INSERT INTO Sparse VALUES (NULL, NULL); INSERT INTO Sparse VALUES ('', NULL);");
    // In Sparse, A holds 'x' and a blank, B holds 'y', and one row has neither. The counts are 2
    // and 1, so counting by fields gives 2 while count(*) gives 4. In Parcels, OWNER is filled in
    // all five rows, so both ways give 5.
    for (const std::string table : {"Parcels", "Sparse"}) {
        CVLTableGeneric set(table, Connection(), CRecordset::dynaset);
        ASSERT_TRUE(set.Open());
        const std::string columns = table == "Parcels"
                                        ? "count(ID), count(STREET), count(OWNER), count(AREA), "
                                          "count(NOTES), count(ZONE)"
                                        : "count(A), count(B)";
        // With several arguments, SQLite's max is a plain function that returns the largest of
        // them, here the largest of the column counts.
        const LONG byFields = std::atol(Sqlite3("SELECT max(" + columns + ") FROM " + table + ";").c_str());
        const LONG rows = std::atol(Sqlite3("SELECT count(*) FROM " + table + ";").c_str());
        EXPECT_EQ(set.DetermineFieldUniqueValuesCount(), byFields) << table;
        EXPECT_EQ(set.GetRecordCountUsingCount(), rows) << table;
        EXPECT_EQ(set.m_nRecordCount, rows);
        // Back on its rows as text after counting.
        ASSERT_FALSE(set.IsEOF());
        EXPECT_EQ(set.m_nCountMode, 0);
    }
    CVLTableGeneric sparse("Sparse", Connection(), CRecordset::dynaset);
    ASSERT_TRUE(sparse.Open());
    EXPECT_EQ(sparse.GetRecordCount(), 2);  // A has two values, B one: the four rows are not all counted
}

TEST_F(GenericRecordsetTest, TheRecordCountIsCountedOnceUntilTheFieldsAreCleared) {
    CVLTableGeneric set("Parcels", Connection(), CRecordset::dynaset);
    ASSERT_TRUE(set.Open());
    EXPECT_EQ(set.GetRecordCount(), 5);
    // The row is written past the open set. GetRecordCount still answers 5 from its stored count,
    // while DetermineFieldUniqueValuesCount counts anew and finds 6 owners.
    Sqlite3("INSERT INTO Parcels VALUES (6, 'New Road', 'Jones', 1, 'z', 1);");
    EXPECT_EQ(set.GetRecordCount(), 5);
    EXPECT_EQ(set.DetermineFieldUniqueValuesCount(), 6);
    // Counting must leave the set on its first row with its texts read, or the caller would see
    // the counts in place of the values.
    EXPECT_EQ(set.GetFieldValue(1), "Main Street");

    // ClearAll drops the fields and the stored count but leaves the set open: after a new
    // BindToTable, DoQBE can requery without another Open.
    set.ClearAll();
    EXPECT_EQ(set.GetFieldCount(), 0);
    EXPECT_EQ(set.m_nFields, 0u);
    EXPECT_EQ(set.m_bRecordCountKnown, 0);
    set.BindToTable("Parcels");
    set.m_QBEValues[2] = "brien";
    ASSERT_TRUE(set.DoQBE());
    EXPECT_EQ(set.GetRecordCount(), 2);  // the filter counts
}

TEST_F(GenericRecordsetTest, AnSqlQueryMakesTheFieldsOfItsResult) {
    CVLTableGeneric set("Parcels", Connection(), CRecordset::dynaset);
    ASSERT_TRUE(set.Open());
    const std::string query = "SELECT STREET, OWNER AS Holder, AREA * 2 FROM Parcels WHERE ZONE = 2";
    ASSERT_EQ(set.DoSQLQuery(query), 1);
    ASSERT_EQ(set.GetFieldCount(), 3);
    EXPECT_EQ(set.m_nFields, 3u);
    EXPECT_EQ(set.GetFieldName(0), "STREET");
    EXPECT_EQ(set.GetFieldName(1), "Holder");
    // A result column without an alias is named by the text of its expression.
    EXPECT_EQ(set.GetFieldName(2), "AREA * 2");
    EXPECT_EQ(set.GetDefaultSQL(), query);
    // Rows 4 and 5 have ZONE 2, so AREA * 2 gives -7 and 0.
    ExpectSameRows(Rows(set), SqlRows(query + ";"));
    // The counting query names the result's columns, which an alias or an
    // expression is not: it fails, and the set is back on its rows.
    EXPECT_EQ(set.DetermineFieldUniqueValuesCount(), -1);
    EXPECT_EQ(set.GetDefaultSQL(), query);
    ExpectSameRows(Rows(set), SqlRows(query + ";"));
}

// A decimal of every digit its column declares, with a sign, reads whole as
// sqlite3 prints it, through the table's catalogue and through a query.
TEST_F(GenericRecordsetTest, DecimalsOfEveryDigitReadWhole) {
    // A sign and a decimal point come on top of the declared digits: -99999999.99 has ten digits
    // but needs twelve characters. A width of 10 would cut it.
    Sqlite3(
        "CREATE TABLE Sums (Amount DECIMAL(10,2), Small DECIMAL(3,1));"
        "INSERT INTO Sums VALUES (12345678.99, 99.9), (-1234567.89, -99.9), (-99999999.99, 0.5);");
    const auto expected = SqlRows("SELECT Amount, Small FROM Sums;");
    CVLTableGeneric table("Sums", Connection(), CRecordset::dynaset);
    ASSERT_TRUE(table.Open());
    EXPECT_EQ(Rows(table), expected);
    // The same values are read a second time through DoSQLQuery, where the fields are made from
    // the query's result and not from the table's catalogue. Both ways must leave room for the
    // sign and the point.
    CVLTableGeneric query("Sums", Connection(), CRecordset::dynaset);
    ASSERT_TRUE(query.Open());
    ASSERT_EQ(query.DoSQLQuery("SELECT Amount, Small FROM Sums"), 1);
    EXPECT_EQ(Rows(query), expected);
}

TEST_F(GenericRecordsetTest, AnSqlQueryOfColumnsIsCountedByItsColumnsAndFilteredByExample) {
    CVLTableGeneric set("Parcels", Connection(), CRecordset::dynaset);
    ASSERT_TRUE(set.Open());
    const std::string query = "SELECT STREET, NOTES FROM Parcels";
    ASSERT_EQ(set.DoSQLQuery(query), 1);
    EXPECT_EQ(set.DetermineFieldUniqueValuesCount(),
              std::atol(Sqlite3("SELECT max(count(STREET), count(NOTES)) FROM Parcels;").c_str()));
    ExpectSameRows(Rows(set), SqlRows(query + ";"));

    // The example value narrows the rows of the query, not of the whole table. Rows 1, 2 and 4
    // have "street" in STREET, and among them NOTES is filled twice, so the largest count is 3.
    set.m_QBEValues[0] = "street";
    ASSERT_TRUE(set.DoQBE());
    ExpectSameRows(Rows(set), SqlRows(query + " WHERE instr(lower(STREET), 'street') > 0;"));
    EXPECT_EQ(set.DetermineFieldUniqueValuesCount(), 3);  // the filter counts too
}

// Columns named with quotes and a question mark, which their names carry
// between double quotes into the counting query.
TEST_F(GenericRecordsetTest, AnSqlQueryOfColumnsNamedWithQuotesIsCountedByThem) {
    Sqlite3("CREATE TABLE Odd ([it's] TEXT(5), [Dia\"] TEXT(5), [a?b] TEXT(5));"
            "INSERT INTO Odd VALUES ('x', NULL, NULL), ('y', 'z', NULL), (NULL, 'w', 'v'), (NULL, NULL, 'u');");
    CVLTableGeneric set("Odd", Connection(), CRecordset::dynaset);
    ASSERT_TRUE(set.Open());
    const std::string query = "SELECT [it's], [Dia\"], [a?b] FROM Odd";
    ASSERT_EQ(set.DoSQLQuery(query), 1);
    // Each of the three columns is filled in two of the four rows, so the result is 2. A count
    // over a constant text instead of the column would give 4.
    EXPECT_EQ(set.DetermineFieldUniqueValuesCount(),
              std::atol(Sqlite3("SELECT max(count([it's]), count([Dia\"]), count([a?b])) FROM Odd;").c_str()));
    ExpectSameRows(Rows(set), SqlRows(query + ";"));
}

TEST_F(GenericRecordsetTest, ACountThatCannotRunSaysSoAndGivesMinusOne) {
    CVLTableGeneric set(Connection());
    // Only the table name is set and nothing is opened, so the failure comes from the counting
    // statement itself.
    set.m_strTableName = "Nowhere";
    EXPECT_EQ(set.GetRecordCountUsingCount(), -1);
    // The statement's state, two blanks and the driver's message, then the count's own.
    const std::string messages = Messages();
    EXPECT_THAT(messages, ::testing::StartsWith("S1000  "));
    EXPECT_THAT(messages, ::testing::HasSubstr("no such table: Nowhere"));
    EXPECT_THAT(messages, ::testing::EndsWith(
                              "\nError in CVLTableGeneric::GetRecordCountUsingCount() with table Nowhere\n"));
}

TEST_F(GenericRecordsetTest, RowsAddedAndEditedAsTextAreThoseSqliteReads) {
    CVLTableGeneric set("Parcels", Connection(), CRecordset::dynaset);
    ASSERT_TRUE(set.Open());
    set.AddNew();
    // The texts stand in the order of the columns, and numbers are given as text too. AddNew has
    // to come before them and Update after them for the row to be written.
    set.m_FieldValues = {"7", "Quay's End", "Ng", "2.125", "a long note", "4"};
    ASSERT_TRUE(set.Update());
    EXPECT_EQ(Sqlite3("SELECT ID, STREET, OWNER, AREA, NOTES, ZONE FROM Parcels WHERE ID = 7;"),
              "7|Quay's End|Ng|2.125|a long note|4\n");

    set.m_QBEValues[1] = "Mill";
    ASSERT_TRUE(set.DoQBE());
    // Edit comes before the change and Update after it; the row edited is the one DoQBE has moved
    // to.
    set.Edit();
    set.m_FieldValues[2] = "Brien & Sons";
    ASSERT_TRUE(set.Update());
    // The row's ID is NULL, so it is looked up by its street.
    EXPECT_EQ(Sqlite3("SELECT OWNER FROM Parcels WHERE STREET = 'Mill Lane';"), "Brien & Sons\n");
}

}  // namespace
