// The listing of the selected records: columns as wide as their declared
// types, values cut or filled to them, in the browser's sort order.

#include <gtest/gtest.h>

#include "selection_fixture.h"
#include "map/records/selection_reports.h"

namespace {

using SelectionListing = SelectionTest;

const char* const kParcels =
    "GG_ID INTEGER, NAME VARCHAR(12), ROOMS SMALLINT, FLOORNUMBER SMALLINT, AREA DOUBLE, FLAG BIT, NOTE CHAR(4), "
    "HIDDEN INTEGER";
const char* const kParcelRows =
    "INSERT INTO Parcels_Atr VALUES (1, 'Elm Court', 3, 2, 125.5, 1, 'abcdefg', 9);"
    "INSERT INTO Parcels_Atr VALUES (2, 'Birch', 12, 10, -80.25, 0, 'x', 9);"
    "INSERT INTO Parcels_Atr VALUES (3, 'Ash Lane Corner Plot', 1, 1, 300.0, 1, '', 9);"
    "INSERT INTO Parcels_Atr VALUES (4, 'Oak', 5, 5, 50.0, 0, 'yy', 9);";

TEST_F(SelectionListing, ShownFieldsInTypedColumnsInSortOrder) {
    OpenParcels(kParcels, kParcelRows);
    Parcels().Wanted = {1, 1, 1, 1, 1, 1, 1, 0};
    Select({1, 2, 3});
    mapListSelectedRecords(Parcels(), *m_records, "NAME", *m_output);
    // Integer 11, text its size, smallint 6 (the 11-character name cut),
    // double 24, bit 1; numbers right, texts left, each column and a blank.
    const std::vector<std::string> expected = {
        "  Table data for theme Parcels",
        "  ============================",
        "",
        "  GG_ID       NAME         ROOMS  FLOORN AREA                     F NOTE ",
        "  ----------- ------------ ------ ------ ------------------------ - ---- ",
        "            3 Ash Lane Cor      1      1                    300.0 1      ",
        "            2 Birch            12     10                   -80.25 0 x    ",
        "            1 Elm Court         3      2                    125.5 1 abcd ",
        "",
    };
    EXPECT_EQ(ReportLines(), expected);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(SelectionListing, FollowsTheSortFieldAndPutsThePositionBack) {
    OpenParcels(kParcels, kParcelRows);
    Select({4, 2});
    for (const auto& [sort, first, second] : {std::tuple{"GG_ID DESC", "4", "2"}, std::tuple{"ROOMS", "4", "2"},
                                              std::tuple{"NAME", "2", "4"}}) {
        m_output->Clear();
        mapListSelectedRecords(Parcels(), *m_records, sort, *m_output);
        const std::vector<std::string> lines = ReportLines();
        ASSERT_EQ(lines.size(), 8u) << sort;
        EXPECT_EQ(lines[5].substr(0, 13), std::string(12, ' ') + first) << sort;
        EXPECT_EQ(lines[6].substr(0, 13), std::string(12, ' ') + second) << sort;
        EXPECT_EQ(m_records->GetCurrentRecord(), 1) << "the first record of the sorted set, as before";
        EXPECT_EQ(m_records->m_strFilter, "");
    }
}

// The set as it stands: its filter and order kept, no selection needed,
// and the record it stood on current again.
TEST_F(SelectionListing, EveryRecordOfASetInItsOwnOrderWithoutASelection) {
    OpenParcels(kParcels, kParcelRows);
    m_records->m_strFilter = "(ROOMS > 2)";
    m_records->m_strSort = "AREA DESC";
    ASSERT_TRUE(m_records->Requery());
    m_records->MoveNext();
    mapListRecords(Parcels(), *m_records, *m_output);
    const std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "  Table data for theme Parcels");
    for (const auto& [line, id] : {std::pair{5, "1"}, std::pair{6, "4"}, std::pair{7, "2"}})
        EXPECT_EQ(lines[static_cast<std::size_t>(line)].substr(0, 13), std::string(12, ' ') + id) << line;
    EXPECT_EQ(m_records->GetCurrentRecord(), 2);
    EXPECT_EQ(m_records->GetFieldValue(0), "4");
    EXPECT_EQ(m_records->m_strFilter, "(ROOMS > 2)");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

// Every line stops 1023 characters after its two blanks, however many wide
// columns the theme shows.
TEST_F(SelectionListing, LongLinesAreCut) {
    std::string columns = "GG_ID INTEGER", values = "1";
    for (int i = 0; i < 12; ++i) {
        columns += ", T" + std::to_string(i) + " VARCHAR(100)";
        values += ", '" + std::string(100, static_cast<char>('a' + i)) + "'";
    }
    OpenParcels(columns, "INSERT INTO Parcels_Atr VALUES (" + values + ");");
    Select({1});
    mapListSelectedRecords(Parcels(), *m_records, "GG_ID", *m_output);
    const std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 7u);
    for (const std::size_t i : {3u, 4u, 5u}) {
        EXPECT_EQ(lines[i].size(), 2u + 1023u) << i;
        EXPECT_EQ(lines[i].substr(0, 2), "  ");
    }
    EXPECT_EQ(lines[5].substr(lines[5].size() - 3), "j k") << "12 + 10 x 101 characters, then 1 of the 11th text";
}

// Filled up and cut by characters: the record set reads a text of its
// column's characters whole, however many bytes they take, and the listing
// gives it the column's characters ("Göte" of "Göteborg").
TEST_F(SelectionListing, TextIsMeasuredInCharacters) {
    OpenParcels("GG_ID INTEGER, NAME VARCHAR(4)",
                "INSERT INTO Parcels_Atr VALUES (1, 'Zoë'); INSERT INTO Parcels_Atr VALUES (2, 'Göteborg');");
    Select({1, 2});
    mapListSelectedRecords(Parcels(), *m_records, "GG_ID", *m_output);
    const std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[5], "            1 Zoë  ");
    EXPECT_EQ(lines[6], "            2 Göte ");
}

// The type the driver reports for each declared column sets its width: the
// rule under the heading shows it. The SQLite driver reports NUMERIC and
// REAL as DOUBLE, DECIMAL(5,1) as a text of 5 (a decimal all the same: its
// digits, a sign and a point), and dates and times in the ODBC 2 codes.
TEST_F(SelectionListing, WidthsFollowTheDeclaredTypes) {
    OpenParcels("GG_ID INTEGER, N NUMERIC(8,2), D DECIMAL(5,1), R REAL, F FLOAT, T TINYINT, B BIGINT, DT DATE, "
                "TM TIME, TS TIMESTAMP, C CHAR(3), V VARCHAR(7)",
                "INSERT INTO Parcels_Atr VALUES (1, 12.5, 3.5, 1.25, 2.5, 7, 12345678901, '2024-02-29', '13:45:00', "
                "'2024-02-29 13:45:00', 'abc', 'defg');");
    Select({1});
    mapListSelectedRecords(Parcels(), *m_records, "GG_ID", *m_output);
    const std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 7u);
    std::vector<int> widths;
    for (std::size_t at = 2; at < lines[4].size();) {
        const std::size_t end = lines[4].find(' ', at);
        widths.push_back(static_cast<int>(end - at));
        at = end + 1;
    }
    EXPECT_EQ(widths, (std::vector<int>{11, 24, 7, 24, 24, 4, 20, 10, 8, 19, 3, 7}));
    EXPECT_EQ(lines[5], "            1                     12.5     3.5                     1.25                      2.5"
                        "    7          12345678901 2024-02-29 13:45:00 2024-02-29 13:45:00 abc defg    ");
}

TEST_F(SelectionListing, SelectedObjectsMissingFromTheTableGiveTheHeadingOnly) {
    OpenParcels(kParcels, kParcelRows);
    Select({40, 41});
    mapListSelectedRecords(Parcels(), *m_records, "NAME", *m_output);
    EXPECT_EQ(ReportLines().size(), 6u);
    EXPECT_EQ(ReportLines().back(), "");
}

}  // namespace
