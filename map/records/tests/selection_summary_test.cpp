// The summary of the selected records' numeric fields, against sqlite3's
// aggregates and Python's sample standard deviation on the same values.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "command_output.h"
#include "selection_fixture.h"
#include "map/records/selection_reports.h"

namespace {

using SelectionSummary = SelectionTest;

// Runs the field summary over a theme's selected records and checks the lines it writes to the
// report window, first against fixed text, then against figures worked out by other programs. A
// test opens its table, sets the shown columns where it needs to, selects IDs and calls the
// report; ReportLines then gives back what was written. The window gathers lines from call to
// call, so it is cleared before a second report in the same test. Some tests also run the listing
// on the same selection, to check that both reports treat the records alike.
const char* const kHead = "  Field Name              Sum               Average        Standard Deviation       "
                          "Minimum             Maximum";
// The dashes give the column widths: 15 for the name and 19 for each number. A longer name is cut,
// so VALUE_OF_THE_LAND is reported as VALUE_OF_THE_LA.
const char* const kRule = "  --------------- ------------------- ------------------- ------------------- "
                          "------------------- -------------------";

TEST_F(SelectionSummary, GoldenLinesByNumberOfRecords) {
    // The key, the text, the bit and the hidden field are not summarised;
    // the empty value counts as 0.
    OpenParcels("GG_ID INTEGER, LABEL VARCHAR(10), VALUE_OF_THE_LAND DOUBLE, ROOMS SMALLINT, FLAG BIT, "
                "HIDDEN INTEGER",
                "INSERT INTO Parcels_Atr VALUES (1, 'a', 2, 7, 1, 5);"
                "INSERT INTO Parcels_Atr VALUES (2, 'b', 4, -3, 0, 5);"
                "INSERT INTO Parcels_Atr VALUES (3, 'c', '', 1, 1, 5);");
    // One flag for each column, in table order. HIDDEN is numeric and stays out of the summary
    // only because its flag is 0.
    Parcels().Wanted = {1, 1, 1, 1, 1, 0};
    struct Case {
        std::vector<int> selected;
        std::vector<std::string> fields;
    };
    // The deviation divides by the number of records less one, so a single record gives Unknown.
    // ROOMS of 7 and -3 has the mean 2 and deviations of 5 and -5: the root of 50 / 1 is 7.071.
    // With the third record the empty value joins as a 0, which makes the values 2, 4 and 0: mean
    // 2, minimum 0, and the root of 8 / 2 is 2. ID 9 is selected but has no record in the table.
    const Case cases[] = {
        {{1},
         {"  VALUE_OF_THE_LA               2.000               2.000             Unknown               2.000"
          "               2.000",
          "  ROOMS                         7.000               7.000             Unknown               7.000"
          "               7.000"}},
        {{1, 2},
         {"  VALUE_OF_THE_LA               6.000               3.000               1.414               2.000"
          "               4.000",
          "  ROOMS                         4.000               2.000               7.071              -3.000"
          "               7.000"}},
        {{1, 2, 3},
         {"  VALUE_OF_THE_LA               6.000               2.000               2.000               0.000"
          "               4.000",
          "  ROOMS                         5.000               1.667               5.033              -3.000"
          "               7.000"}},
        {{9},
         {"  VALUE_OF_THE_LA No records found", "  ROOMS           No records found"}},
    };
    for (const Case& c : cases) {
        m_output->Clear();
        // Select only sets flags, so those of the case before must be cleared or its records would
        // be summed again.
        for (auto& [id, entry] : Parcels().Legend->ObjectEntries)
            entry.Selected = 0;
        Select(c.selected);
        mapSummariseSelectedRecords(Parcels(), *m_records, *m_output);
        std::vector<std::string> expected = {"  Field Summary data for theme Parcels",
                                             "  ====================================", "", kHead, kRule};
        expected.insert(expected.end(), c.fields.begin(), c.fields.end());
        expected.push_back("");
        EXPECT_EQ(ReportLines(), expected) << ::testing::PrintToString(c.selected);
    }
}

TEST_F(SelectionSummary, NoShownNumericFieldIsSaid) {
    OpenParcels("GG_ID INTEGER, LABEL VARCHAR(10), FLAG BIT, AREA DOUBLE",
                "INSERT INTO Parcels_Atr VALUES (1, 'a', 1, 3.5);");
    // AREA is the one column that could be summarised, and it is hidden; the key, the text and the
    // bit do not count.
    Parcels().Wanted = {1, 1, 1, 0};
    Select({1});
    mapSummariseSelectedRecords(Parcels(), *m_records, *m_output);
    // The heading and the rule are left out as well when there is no field to put under them.
    EXPECT_EQ(ReportLines(), (std::vector<std::string>{"  Field Summary data for theme Parcels",
                                                       "  ====================================", "",
                                                       "  No fields found to summarise", ""}));
}

// sqlite3 evaluates count, sum, average, minimum and maximum over the same
// records and Python the sample standard deviation: values of both signs,
// a small spread about a large value and values beyond 32 bits.
TEST_F(SelectionSummary, EqualsSqliteAndPythonOnTheSameRecords) {
    std::string rows;
    for (int i = 1; i <= 300; ++i) {
        const double signedValue = (i % 7 - 3) * 12.375 + i * 0.01;
        // Values near 1e9 have squares near 1e18, where doubles lie 128 apart. A deviation taken
        // as the difference of two sums of squares would lose this spread of at most 3.7.
        const double offset = 1.0e9 + (i % 11) * 0.37;
        const double big = 5.0e9 + i * 1000.5;
        std::ostringstream row;
        // Seventeen digits bring a double back exactly. The stream's usual six would write the
        // values of OFFSET as one and the same number.
        row.precision(17);
        row << "INSERT INTO Parcels_Atr VALUES (" << i << ", " << signedValue << ", " << offset << ", " << big
            << ", " << (i % 13 - 6) << ");";
        rows += row.str();
    }
    OpenParcels("GG_ID INTEGER, SIGNED DOUBLE, OFFSET DOUBLE, BIG DOUBLE, SMALL INTEGER", rows);
    std::vector<int> selected;
    std::string ids;
    // Every third record is taken, 2 to 299, which makes 100 of the 300. The others must not enter
    // the sums, and the same IDs go into the sqlite3 queries.
    for (int i = 2; i <= 300; i += 3) {
        selected.push_back(i);
        ids += (ids.empty() ? "" : ",") + std::to_string(i);
    }
    Select(selected);
    mapSummariseSelectedRecords(Parcels(), *m_records, *m_output);
    std::map<std::string, std::vector<double>> reported;
    for (const std::string& line : ReportLines()) {
        std::istringstream in(line);
        std::string name;
        std::vector<double> numbers(5);
        // Only a line of one word and five numbers gets through: the title, the heading and the
        // rule fail at the first number, and so would a field whose deviation is Unknown.
        if (in >> name >> numbers[0] >> numbers[1] >> numbers[2] >> numbers[3] >> numbers[4])
            reported[name] = numbers;
    }
    ASSERT_EQ(reported.size(), 4u) << ::testing::PrintToString(ReportLines());

    m_output->Clear();
    mapListSelectedRecords(Parcels(), *m_records, "GG_ID", *m_output);
    // The six other lines are the title, its underline, a blank, the heading, the rule and the
    // closing blank.
    EXPECT_EQ(ReportLines().size(), 6u + selected.size()) << "one listed line per selected record";

    for (const char* field : {"SIGNED", "OFFSET", "BIG", "SMALL"}) {
        const std::string f = field;
        std::istringstream sqlite(ProjectSqlite("SELECT count(" + f + "), sum(" + f + "), avg(" + f + "), min(" + f +
                                                "), max(" + f + ") FROM Parcels_Atr WHERE GG_ID IN (" + ids + ");"));
        std::string count, sum, mean, minimum, maximum;
        std::getline(sqlite, count, '|');
        std::getline(sqlite, sum, '|');
        std::getline(sqlite, mean, '|');
        std::getline(sqlite, minimum, '|');
        std::getline(sqlite, maximum);
        ASSERT_EQ(std::stoul(count), selected.size()) << f;
        const std::vector<double>& r = reported[f];
        // The report rounds to three decimals, so it may be off by 0.0005. The second term allows
        // for the rounding of large doubles: the sum of BIG is about 5e11, which adds another
        // 0.0005.
        EXPECT_NEAR(r[0], std::stod(sum), 0.0005 + std::fabs(std::stod(sum)) * 1e-15) << f;
        EXPECT_NEAR(r[1], std::stod(mean), 0.0005 + std::fabs(std::stod(mean)) * 1e-15) << f;
        EXPECT_NEAR(r[3], std::stod(minimum), 0.0005) << f;
        EXPECT_NEAR(r[4], std::stod(maximum), 0.0005) << f;
        // The ! flag lifts sqlite3's limit of 16 significant digits, so Python works on the values
        // as stored.
        const std::string values = ProjectSqlite("SELECT group_concat(printf('%!.17g', " + f +
                                                 "), ',') FROM Parcels_Atr WHERE GG_ID IN (" + ids + ");");
        // The last character dropped is the line end of sqlite3's output. Python's stdev also
        // divides by the count less one.
        const std::string stdev = CommandOutput("/usr/bin/python3 -c \"import statistics; print(repr("
                                                "statistics.stdev([" + values.substr(0, values.size() - 1) + "])))\"");
        EXPECT_NEAR(r[2], std::stod(stdev), 0.0005) << f << " " << stdev;
    }
}

// Texts, blanks and NULLs in numeric columns count as the number they start
// with, 0 when none, as sqlite3 casts them; a word is no number however it
// begins ("Nancy", "Info" start as strtod's nan and inf), nor is a hex text.
TEST_F(SelectionSummary, TextsInNumericColumnsCountAsSqliteCastsThem) {
    // Counted by hand, the nine values are -2.5, 0, 0, 0, 0, 12, -30, 0 and 7: sum -13.5, mean
    // -1.5, minimum -30 and maximum 12.
    OpenParcels("GG_ID INTEGER, AMOUNT DOUBLE",
                "INSERT INTO Parcels_Atr VALUES (1, -2.5);"
                "INSERT INTO Parcels_Atr VALUES (2, 'Nancy');"
                "INSERT INTO Parcels_Atr VALUES (3, 'Info');"
                "INSERT INTO Parcels_Atr VALUES (4, '0x10');"
                "INSERT INTO Parcels_Atr VALUES (5, NULL);"
                "INSERT INTO Parcels_Atr VALUES (6, '12abc');"
                "INSERT INTO Parcels_Atr VALUES (7, '  -3e1 ');"
                "INSERT INTO Parcels_Atr VALUES (8, 'infinity');"
                "INSERT INTO Parcels_Atr VALUES (9, 7);");
    Select({1, 2, 3, 4, 5, 6, 7, 8, 9});
    mapSummariseSelectedRecords(Parcels(), *m_records, *m_output);
    std::string line;
    for (const std::string& reported : ReportLines())
        if (reported.rfind("  AMOUNT ", 0) == 0)
            line = reported;
    std::istringstream in(line);
    std::string name;
    double sum = 0, mean = 0, deviation = 0, minimum = 0, maximum = 0;
    // This also stops the test when the report has no AMOUNT line, since line is then empty.
    ASSERT_TRUE(in >> name >> sum >> mean >> deviation >> minimum >> maximum) << line;
    // avg() skips NULL and would divide by 8; coalesce makes it a 0, so that all nine records
    // count as they do in the report.
    std::istringstream sqlite(ProjectSqlite(
        "SELECT sum(x), avg(x), min(x), max(x) FROM (SELECT CAST(coalesce(AMOUNT, 0) AS REAL) AS x FROM Parcels_Atr);"));
    std::string field;
    std::vector<double> expected;
    while (std::getline(sqlite, field, '|'))
        expected.push_back(std::stod(field));
    ASSERT_EQ(expected.size(), 4u);
    EXPECT_NEAR(sum, expected[0], 0.0005) << line;
    EXPECT_NEAR(mean, expected[1], 0.0005) << line;
    EXPECT_NEAR(minimum, expected[2], 0.0005) << line;
    EXPECT_NEAR(maximum, expected[3], 0.0005) << line;
}

// Integer fields are declared LONG, which the SQLite driver reports as text:
// they are summed, and listed 11 wide and right-aligned, as integers.
TEST_F(SelectionSummary, FieldsDeclaredLongAreIntegers) {
    OpenParcels("GG_ID LONG, ROOMS LONG, AREA DOUBLE, NAME CHAR(6)",
                "INSERT INTO Parcels_Atr VALUES (1, 3, 2.5, 'Elm');"
                "INSERT INTO Parcels_Atr VALUES (2, 5, 4.5, 'Oak');");
    Select({1, 2});
    // GG_ID is declared LONG like ROOMS and still has no line: the key is left out whatever its
    // type.
    mapSummariseSelectedRecords(Parcels(), *m_records, *m_output);
    EXPECT_EQ(ReportLines(),
              (std::vector<std::string>{
                  "  Field Summary data for theme Parcels", "  ====================================", "", kHead, kRule,
                  "  ROOMS                         8.000               4.000               1.414               3.000"
                  "               5.000",
                  "  AREA                          7.000               3.500               1.414               2.500"
                  "               4.500",
                  ""}));

    m_output->Clear();
    mapListSelectedRecords(Parcels(), *m_records, "GG_ID", *m_output);
    const std::vector<std::string> lines = ReportLines();
    // Six fixed lines and two records. The heading is at 3 and the rule at 4, so the records start
    // at 5.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[3], "  GG_ID       ROOMS       AREA                     NAME   ");
    EXPECT_EQ(lines[5], "            1           3                      2.5 Elm    ");
    EXPECT_EQ(lines[6], "            2           5                      4.5 Oak    ");
}

}  // namespace
