// The objects put into the legend's classes: by ranges of numbers, by the
// histogram's moved bounds and by exact text, each object's class checked
// against the sqlite3 program's own reading of the project file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "legend_classify_fixture.h"
#include "map/database/vl_field.h"
#include "platform/ui/modal_answers.h"

namespace {

// 5000 objects, so the rows come in more than one block: heights from -40 to
// 119.9 with every seventh one null, and kinds of three spellings with
// trailing blanks on some.
const char* const kFilledZones =
    "CREATE TABLE Zones_Atr (GG_ID LONG, Height DOUBLE, Kind CHAR(20));"
    "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 5000)"
    " INSERT INTO Zones_Atr SELECT i, CASE WHEN i % 7 = 0 THEN NULL ELSE ((i * 37) % 1600) / 10.0 - 40 END,"
    " CASE i % 5 WHEN 0 THEN 'Road' WHEN 1 THEN 'road' WHEN 2 THEN 'Road   ' WHEN 3 THEN NULL"
    " ELSE 'Rail' END FROM k;";

using LegendFillTest = LegendClassifyTest;

}  // namespace

TEST_F(LegendFillTest, EveryObjectTakesTheClassOfItsRangeAsSqliteCountsIt) {
    OpenZones(kFilledZones);
    // Ordered bounds, bounds with a repeat, bounds out of order (as a user
    // may edit them), a single class; values below the first and above the
    // last bound and on the bounds themselves.
    const std::vector<std::vector<std::string>> cases = {
        {"-20", "0", "22.5", "41", "80"}, {"0", "10", "10", "50"}, {"50", "-10", "30", "5"}, {"12"}};
    for (const auto& bounds : cases) {
        SetClasses(bounds);
        Legend().ObjectEntries[3] = ItemSelector{1, 1};
        Legend().FillLegendTableIndexArray("Height", static_cast<int>(bounds.size()), 0, 10, nullptr);
        EXPECT_EQ(ClassifiedObjects(), SqliteRangeClasses("Height")) << bounds.front();
        EXPECT_EQ(Legend().LegendType, "NumericRainbow");
        EXPECT_EQ(ClassValues(), bounds) << "no histogram: the bounds stay";
        // A null value (object 7) is never classified; neither does an
        // object keep what it had before this classification.
        EXPECT_EQ(Legend().ObjectEntries.count(7), 0u);
        EXPECT_EQ(Legend().ObjectEntries[3].Selected, 0);
    }
    EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM Zones_Atr WHERE Height IS NOT NULL;"),
              std::to_string(Legend().ObjectEntries.size()) + "\n")
        << "every object with a value has an entry";
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(LegendFillTest, TextsMatchTheirClassExactlyAfterTheTrailingBlanks) {
    OpenZones(kFilledZones);
    SetClasses({"Rail", "Road", "Rail"});
    Legend().FillLegendTableIndexArray("Kind", 3, 0, 10, nullptr);
    EXPECT_EQ(ClassifiedObjects(), SqliteTextClasses("Kind"));
    // "road" takes no class, "Road   " the class "Road", a repeated value its
    // first class.
    EXPECT_EQ(Legend().ObjectEntries.count(1), 0u);
    EXPECT_EQ(Legend().ObjectEntries[2].Index, 2);
    EXPECT_EQ(Legend().ObjectEntries[5].Index, 2);
    EXPECT_EQ(Legend().ObjectEntries[4].Index, 1);
    EXPECT_EQ(Legend().LegendType, "") << "a text classification leaves the type to its caller";
    EXPECT_TRUE(Messages().empty());
}

TEST_F(LegendFillTest, AValueWithCommasTakesTheClassASavedTableWroteWithBlanks) {
    OpenZones(
        "CREATE TABLE Zones_Atr (GG_ID LONG, Kind TEXT);"
        "INSERT INTO Zones_Atr VALUES (1, 'Ash, white'), (2, 'Ash  white'), (3, ',Elm,'), (4, 'Oak'),"
        " (5, 'Ash; white');");
    // As saved: commas made blanks; as loaded from the file: blanks around
    // the value gone too.
    SetClasses({"Ash  white", " Elm ", "Oak"});
    Legend().FillLegendTableIndexArray("Kind", 3, 0, 10, nullptr);
    EXPECT_EQ(ClassifiedObjects(), "1|1\n2|1\n3|2\n4|3\n");
    SetClasses({"Ash  white", "Elm", "Oak"});
    Legend().FillLegendTableIndexArray("Kind", 3, 0, 10, nullptr);
    EXPECT_EQ(ClassifiedObjects(), "1|1\n2|1\n3|2\n4|3\n");
    // A class holding the value as it is keeps its objects.
    SetClasses({"Ash  white", "Ash, white"});
    Legend().FillLegendTableIndexArray("Kind", 2, 0, 10, nullptr);
    EXPECT_EQ(ClassifiedObjects(), "1|2\n2|1\n");
}

TEST_F(LegendFillTest, ASecondClassificationWithFewerClassesLeavesNoIndexBeyondTheEntries) {
    OpenZones(kFilledZones);
    SetClasses({"-40", "-20", "0", "20", "40", "60", "80"});
    Legend().FillLegendTableIndexArray("Height", 7, 0, 10, nullptr);
    ASSERT_EQ(MaxIndex(), 7);
    SetClasses({"0", "50"});
    Legend().FillLegendTableIndexArray("Height", 2, 0, 10, nullptr);
    EXPECT_EQ(MaxIndex(), 2);
    EXPECT_EQ(ClassifiedObjects(), SqliteRangeClasses("Height"));

    SetClasses({"Road"});
    Legend().FillLegendTableIndexArray("Kind", 1, 0, 10, nullptr);
    EXPECT_EQ(MaxIndex(), 1);
    EXPECT_EQ(ClassifiedObjects(), SqliteTextClasses("Kind"))
        << "objects of other kinds fall back to the default";
}

TEST_F(LegendFillTest, CrowdedValuesMoveTheBoundsTowardsEqualCounts) {
    // Nine values below 9 and one far above: the first pass puts bounds at
    // 4, 9, 13, 18 by the spread of the first class, the second at 2, 4, 6,
    // 8, where every class holds two objects.
    OpenZones(
        "CREATE TABLE Zones_Atr (GG_ID LONG, Height DOUBLE);"
        "INSERT INTO Zones_Atr VALUES (1, 0), (2, 1), (3, 2), (4, 3), (5, 4), (6, 5), (7, 6), (8, 7), (9, 8),"
        " (10, 100), (11, NULL);");
    Attributes()->FindUniqueFieldStuff("Height", 5);
    SetClasses({"0", "20", "40", "60", "80"});
    Legend().FillLegendTableIndexArray("Height", 5, 1, 10, nullptr);
    EXPECT_EQ(ClassValues(), (std::vector<std::string>{"0", "2", "4", "6", "8"}));
    EXPECT_EQ(Legend().LegendType, "NumericHistogram");
    EXPECT_EQ(ClassifiedObjects(), SqliteRangeClasses("Height"));
    EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM Zones_Atr WHERE Height >= 8;"), "2\n");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(LegendFillTest, ValuesNoBoundCanSplitEndTheHistogramAfterSevenPassesWithItsMessage) {
    // 95 objects of one value: no bound can part them.
    OpenZones(
        "CREATE TABLE Zones_Atr (GG_ID LONG, Height DOUBLE);"
        "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 100)"
        " INSERT INTO Zones_Atr SELECT i, CASE WHEN i <= 95 THEN 5 ELSE i - 50 END FROM k;");
    Attributes()->FindUniqueFieldStuff("Height", 5);
    SetClasses({"0", "10", "20", "30", "40"});
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "Legend", WS_OVERLAPPEDWINDOW, RECT{0, 0, 100, 100}, nullptr, 0));
    Legend().FillLegendTableIndexArray("Height", 5, 1, 10, &owner);
    EXPECT_EQ(Legend().LegendType, "NumericRainbow");
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "Tried histogram 7 times without generating sufficient unique values"});
    EXPECT_EQ(uiModalRecords().back().owner, owner.GetSafeHwnd());
    EXPECT_EQ(ClassifiedObjects(), SqliteRangeClasses("Height")) << "the objects take the last bounds";
}

TEST_F(LegendFillTest, ABalanceFoundOnlyOnTheSixthPassIsStillReported) {
    // Fourteen objects of 2 among thirty: the bounds creep down to 0, 2, 3,
    // 16, where no class holds more than twice the share of 7.
    OpenZones(
        "CREATE TABLE Zones_Atr (GG_ID LONG, Height DOUBLE);"
        "INSERT INTO Zones_Atr VALUES (1, 11), (2, 67), (3, 69), (4, 2), (5, 60), (6, 74), (7, 5), (8, 2), "
        "(9, 6), (10, 21), (11, 89), (12, 2), (13, 0), (14, 56), (15, 39), (16, 2), (17, 2), (18, 2), (19, "
        "2), (20, 2), (21, 2), (22, 2), (23, 2), (24, 2), (25, 59), (26, 3), (27, 2), (28, 5), (29, 2), (30, "
        "1);");
    Attributes()->FindUniqueFieldStuff("Height", 4);
    SetClasses({"0", "16", "60", "93"});
    Legend().FillLegendTableIndexArray("Height", 4, 1, 10, nullptr);
    EXPECT_EQ(ClassValues(), (std::vector<std::string>{"0", "2", "3", "16"}));
    EXPECT_EQ(Legend().LegendType, "NumericHistogram");
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "Tried histogram 6 times without generating sufficient unique values"});
    EXPECT_EQ(ClassifiedObjects(), SqliteRangeClasses("Height"));
}

TEST_F(LegendFillTest, AnObjectOfTwoRowsIsCountedOnceWithItsLaterValue) {
    // A key stored as text sorts after the numbers: object 1's second row
    // comes last. Counted once with 95, the five objects crowd the second
    // class (more than twice the share of 2) and no pass can move them;
    // counted twice, six values would balance at once.
    OpenZones(
        "CREATE TABLE Zones_Atr (GG_ID, Height DOUBLE);"
        "INSERT INTO Zones_Atr VALUES (1, 10), (2, 60), (3, 70), (4, 80), (5, 90), ('1', 95);");
    Attributes()->FindUniqueFieldStuff("Height", 2);
    SetClasses({"0", "50"});
    Legend().FillLegendTableIndexArray("Height", 2, 1, 10, nullptr);
    EXPECT_EQ(Legend().LegendType, "NumericRainbow");
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "Tried histogram 7 times without generating sufficient unique values"});
    EXPECT_EQ(ClassifiedObjects(), "1|2\n2|2\n3|2\n4|2\n5|2\n");
}

TEST_F(LegendFillTest, FewerObjectsThanClassesLeaveTheHistogramNothingToBalance) {
    // Ten distinct values but three objects (several rows each, two rows
    // without a key) for five classes: no share to balance.
    OpenZones(
        "CREATE TABLE Zones_Atr (GG_ID LONG, Height DOUBLE);"
        "INSERT INTO Zones_Atr VALUES (1, 1), (1, 2), (1, 3), (2, 11), (2, 12), (2, 13), (3, 25), (3, 30),"
        " (NULL, 40), (NULL, 50);");
    Attributes()->FindUniqueFieldStuff("Height", 5);
    SetClasses({"1", "11", "21", "31", "41"});
    Legend().FillLegendTableIndexArray("Height", 5, 1, 10, nullptr);
    EXPECT_EQ(ClassValues(), (std::vector<std::string>{"1", "11", "21", "31", "41"}));
    EXPECT_EQ(Legend().LegendType, "NumericRainbow");
    EXPECT_EQ(ClassifiedObjects(), "1|1\n2|2\n3|3\n") << "each object in the class of its rows";
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(LegendFillTest, FewDistinctValuesOrNoHistogramLeaveTheBoundsWhereTheyAre) {
    OpenZones(
        "CREATE TABLE Zones_Atr (GG_ID LONG, Height DOUBLE);"
        "INSERT INTO Zones_Atr VALUES (1, 1), (2, 1), (3, 1), (4, 1), (5, 2), (6, 3);");
    Attributes()->FindUniqueFieldStuff("Height", 5);
    ASSERT_EQ(Attributes()->GetField(1)->m_uniqueCount, 3);
    // Three distinct values are not more than the three classes; two
    // classes have no shares to balance when asked for none.
    const struct {
        int classes;
        int histogram;
    } cases[] = {{3, 1}, {0, 1}, {2, 0}};
    for (const auto& c : cases) {
        SetClasses({"0", "2", "3"});
        Legend().FillLegendTableIndexArray("Height", c.classes, c.histogram, 10, nullptr);
        EXPECT_EQ(ClassValues(), (std::vector<std::string>{"0", "2", "3"})) << c.classes;
        EXPECT_EQ(Legend().LegendType, "NumericRainbow");
        EXPECT_EQ(ClassifiedObjects(), "1|1\n2|1\n3|1\n4|1\n5|2\n6|3\n");
    }
}

TEST_F(LegendFillTest, ALegendWithoutClassesKeepsEveryObjectOnTheDefaultEntryAndSaysSo) {
    OpenZones(kFilledZones);
    SetClasses({"0", "50"});
    Legend().FillLegendTableIndexArray("Height", 2, 0, 10, nullptr);
    ASSERT_FALSE(Legend().ObjectEntries.empty());
    SetClasses({});
    Legend().FillLegendTableIndexArray("Height", 2, 1, 10, nullptr);
    EXPECT_TRUE(Legend().ObjectEntries.empty());
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"The legend has no classes: every object keeps the default look."});
}

TEST_F(LegendFillTest, AMissingFieldOrAFailedStatementIsReportedAndClassifiesNothing) {
    OpenZones(kFilledZones);
    SetClasses({"0", "50"});
    Legend().FillLegendTableIndexArray("Height", 2, 0, 10, nullptr);
    Legend().FillLegendTableIndexArray("Depth", 2, 0, 10, nullptr);
    EXPECT_TRUE(Legend().ObjectEntries.empty());
    // A key column the table lacks fails the statement.
    m_theme->KeyName = "OBJ_ID";
    Legend().FillLegendTableIndexArray("Height", 2, 0, 10, nullptr);
    EXPECT_TRUE(Legend().ObjectEntries.empty());
    m_theme->AttribTable = "Gone_Atr";
    Legend().FillLegendTableIndexArray("Height", 2, 0, 10, nullptr);
    EXPECT_EQ(Messages(), std::vector<std::string>(3, "Error in filling the Legend index array!"));
}
