// Classes made from a field's values (equal ranges, or one per distinct
// value) and the classification switched off, over a real project database;
// each object's class checked against the sqlite3 program's reading of the
// project file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "legend_classify_fixture.h"
#include "map/database/vl_field.h"
#include "platform/ui/modal_answers.h"

namespace {

// Heights from 3.2 to 96.7, some just below and on the bounds the ranges
// make; kinds in two spellings of one word and a third.
const char* const kAnalysedZones =
    "CREATE TABLE Zones_Atr (GG_ID LONG, Height DOUBLE, Kind CHAR(20), Storeys LONG);"
    "INSERT INTO Zones_Atr VALUES (1, 3.2, 'Road', 2), (2, 21.7, 'road', 1), (3, 22, 'Rail', 3),"
    " (4, 40.9, 'Road', 2), (5, NULL, NULL, NULL), (6, 41, 'Rail', 1), (7, 58.9, 'road', 3),"
    " (8, 59, 'Road', 2), (9, 77.9, NULL, 1), (10, 78, 'Rail', 2), (11, 96.7, 'Road', 3), (12, 10, 'road', "
    "1);";

using LegendAnalyseTest = LegendClassifyTest;

// Splits sqlite3's output at the line breaks, in the order the rows were printed. The break after
// the last row adds no empty element: "Rail\nRoad\n" gives two lines, and an empty text gives
// none. Leading and trailing blanks of a row stay.
std::vector<std::string> SqliteLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace

TEST_F(LegendAnalyseTest, ANumericFieldOfManyValuesGetsEqualRangesRoundedToThePrecision) {
    OpenZones(kAnalysedZones);
    // From floor(3.2) to ceil(96.7) in steps of 18.8: 3, 21.8, 40.6, 59.4,
    // 78.2 before rounding.
    const struct {
        // With 10 the inner bounds round to whole numbers (21.8 to 22), with 100 to tens (21.8 to
        // 20, 59.4 to 60), and 0 gives the same bounds as 10. The first bound stays 3 even at 100:
        // rounded to tens it would be 0.
        int precision;
        std::vector<std::string> bounds;
    } cases[] = {{10, {"3", "22", "41", "59", "78"}},
                 {100, {"3", "20", "40", "60", "80"}},
                 {0, {"3", "22", "41", "59", "78"}}};
    for (const auto& c : cases) {
        // Set anew in each round, as the round before has left it at 0 and the check below would
        // then prove nothing.
        Legend().ValuesEdited = 1;
        EXPECT_EQ(Legend().AnalyseRangeStuff("Height", 5, 0, c.precision), 1);
        EXPECT_EQ(ClassValues(), c.bounds) << c.precision;
        EXPECT_EQ(Labels(), std::vector<std::string>(5)) << "ranges have no labels";
        EXPECT_EQ(Legend().ValuesEdited, 0);
        EXPECT_EQ(Legend().LegendType, "NumericRainbow");
        // SqliteRangeClasses builds its CASE from the bounds now in the legend, so this compares
        // only how objects are assigned. Wrong bounds would pass here, which is why they are
        // checked against fixed texts above.
        EXPECT_EQ(ClassifiedObjects(), SqliteRangeClasses("Height")) << c.precision;
    }
    // The smallest value opens the first class, the largest is in the last,
    // the null one in none.
    EXPECT_EQ(Legend().ObjectEntries[1].Index, 1);
    EXPECT_EQ(Legend().ObjectEntries[11].Index, 5);
    EXPECT_EQ(Legend().ObjectEntries[2].Index, 1) << "21.7 lies below the bound 22";
    // Height 22 equals the second bound: a lower bound belongs to the class it opens.
    EXPECT_EQ(Legend().ObjectEntries[3].Index, 2);
    // Looked up with count, because the index operator would itself insert an entry for object 5.
    EXPECT_EQ(Legend().ObjectEntries.count(5), 0u);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(LegendAnalyseTest, FewTextValuesGetAClassEachAndTooManyAreRefused) {
    OpenZones(kAnalysedZones);
    // Three distinct kinds fit the limit of five. The null kind of objects 5 and 9 is no value and
    // gets no class.
    EXPECT_EQ(Legend().AnalyseRangeStuff("Kind", 5, 0, 10), 1);
    // One class per distinct value in the database's order, labelled with
    // it; "Road" and "road" are two.
    const std::vector<std::string> distinct =
        SqliteLines(ProjectSqlite("SELECT DISTINCT rtrim(Kind, ' ') FROM Zones_Atr WHERE Kind IS NOT NULL;"));
    ASSERT_EQ(distinct.size(), 3u);
    EXPECT_EQ(ClassValues(), distinct);
    EXPECT_EQ(Labels(), distinct);
    EXPECT_EQ(Legend().LegendType, "NonNumericUnique");
    EXPECT_EQ(ClassifiedObjects(), SqliteTextClasses("Kind"));
    EXPECT_NE(Legend().ObjectEntries[1].Index, Legend().ObjectEntries[2].Index) << "matching minds the case";
    EXPECT_TRUE(Messages().empty());

    // The same three kinds against a limit of two. Texts cannot be grouped into ranges as numbers
    // can, so the call returns 0, and the five-class result made above is not kept: only the
    // default entry remains, which the size of 1 counts.
    EXPECT_EQ(Legend().AnalyseRangeStuff("Kind", 2, 0, 10), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Too many unique Non-Numeric values to classify on this "
                                                   "field!\nA minimum of 3 is required"});
    EXPECT_EQ(Legend().LegendType, "NotValid");
    EXPECT_EQ(Legend().GetColourArraySize(), 1);
    EXPECT_EQ(Attributes()->UniqueDataIsOK("Kind"), 0);
}

TEST_F(LegendAnalyseTest, FewNumbersGetAClassEachInAscendingOrderThatTheirObjectsTake) {
    OpenZones(kAnalysedZones);
    // Three distinct values just meet the limit of three, so each gets its own class; one class
    // fewer would turn them into ranges.
    EXPECT_EQ(Legend().AnalyseRangeStuff("Storeys", 3, 0, 10), 1);
    // The database gives them in the order they come (2, 1, 3); as lower
    // bounds of ranges they must ascend, or 1 would take the class of 2.
    const std::vector<std::string> ascending = SqliteLines(
        ProjectSqlite("SELECT DISTINCT Storeys FROM Zones_Atr WHERE Storeys IS NOT NULL ORDER BY 1;"));
    EXPECT_EQ(ClassValues(), ascending);
    EXPECT_EQ(Labels(), ascending);
    // The values are 1, 2 and 3, so in ascending order a value is also the number of its class,
    // and the column itself can serve as the expected index.
    EXPECT_EQ(ClassifiedObjects(),
              ProjectSqlite("SELECT GG_ID, Storeys FROM Zones_Atr WHERE Storeys IS NOT NULL ORDER BY GG_ID;"))
        << "each object in the class of its own value";
}

TEST_F(LegendAnalyseTest, TextsDifferingInTrailingBlanksOnlyMakeOneClass) {
    OpenZones(
        "CREATE TABLE Zones_Atr (GG_ID LONG, Kind CHAR(20));"
        "INSERT INTO Zones_Atr VALUES (1, 'Road'), (2, 'Road  '), (3, ' Road'), (4, 'Rail'), (5, 'Road ');");
    EXPECT_EQ(Legend().AnalyseRangeStuff("Kind", 5, 0, 10), 1);
    // Only trailing blanks are dropped. Objects 1, 2 and 5 share "Road", while " Road" with its
    // leading blank remains a class of its own, which makes three classes with "Rail".
    EXPECT_EQ(ClassValues(), SqliteLines(ProjectSqlite("SELECT DISTINCT rtrim(Kind, ' ') FROM Zones_Atr;")));
    EXPECT_EQ(ClassifiedObjects(), SqliteTextClasses("Kind"));
    EXPECT_EQ(Legend().ObjectEntries[2].Index, Legend().ObjectEntries[1].Index);
}

TEST_F(LegendAnalyseTest, NumbersOfMoreThanSevenDigitsTakeTheirOwnClass) {
    // Shown with seven digits, 3.14159265 reads 3.141593, above itself, and
    // 1.00000001 and 1.00000002 both read 1.
    OpenZones(
        "CREATE TABLE Zones_Atr (GG_ID LONG, Height DOUBLE);"
        "INSERT INTO Zones_Atr VALUES (1, 2.5), (2, 3.14159265), (3, 7), (4, 1234567.6), (5, 1234567.2),"
        " (6, 1.00000002), (7, 1.00000001), (8, -0.123456789), (9, 3.14159265), (10, NULL);");
    EXPECT_EQ(Legend().AnalyseRangeStuff("Height", 10, 0, 10), 1);
    // Eight distinct heights lie within the limit of ten. dense_rank gives equal heights one
    // number and leaves no gaps, so it equals the class index: -0.123456789 is 1, 1.00000001 is 2,
    // 1.00000002 is 3, 2.5 is 4, and 3.14159265 is 5 for both objects 2 and 9. Were the class
    // value the shortened 3.141593, those two would fall below their own bound and into the class
    // of 2.5.
    EXPECT_EQ(ClassifiedObjects(), ProjectSqlite("SELECT GG_ID, dense_rank() OVER (ORDER BY Height) FROM "
                                                 "Zones_Atr WHERE Height IS NOT NULL ORDER BY GG_ID;"));
    // DISTINCT works on the heights and not on the printed labels, so the two heights that both
    // read "1" still give two lines, one for each class.
    EXPECT_EQ(Labels(), SqliteLines(ProjectSqlite(
                            "SELECT CASE WHEN abs(Height) < 1000000 THEN printf('%.7g', Height) ELSE "
                            "printf('%.0f', Height) END FROM (SELECT DISTINCT Height FROM Zones_Atr WHERE "
                            "Height IS NOT NULL) ORDER BY Height;")))
        << "labelled with seven digits";
    // The index counts from zero without the default entry, so this is the fourth class.
    EXPECT_EQ(ClassValues()[3], "2.5") << "a value its label holds exactly keeps the label";
    EXPECT_EQ(ClassValues()[5], "7");
}

TEST_F(LegendAnalyseTest, CrowdedValuesAreRebalancedByTheHistogram) {
    OpenZones(
        "CREATE TABLE Zones_Atr (GG_ID LONG, Height DOUBLE);"
        "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 200)"
        " INSERT INTO Zones_Atr SELECT i, CASE WHEN i <= 180 THEN i / 10.0 ELSE i * 5 END FROM k;");
    // Equal ranges from 0 to 1000 would put the bounds at 0, 250, 500 and 750, with 180 of the 200
    // objects in the first class and the other 20 in the last.
    EXPECT_EQ(Legend().AnalyseRangeStuff("Height", 4, 1, 10), 1);
    EXPECT_EQ(Legend().LegendType, "NumericHistogram");
    EXPECT_EQ(ClassValues().front(), "0") << "the first bound never moves";
    EXPECT_EQ(ClassifiedObjects(), SqliteRangeClasses("Height"));
    // No class holds more than twice its share of 50.
    std::map<int, int> perClass;
    // Each of the 200 objects has a height, so the counts cover them all. A class that holds no
    // object does not appear here, and the check below is for overfull classes only.
    for (const auto& [id, item] : Legend().ObjectEntries)
        ++perClass[item.Index];
    for (const auto& [entry, count] : perClass)
        EXPECT_LE(count, 100) << entry;
    EXPECT_TRUE(Messages().empty());
}

TEST_F(LegendAnalyseTest, ValuesNoBoundCanPartKeepTheRainbowAndSayHowOftenTheyWereTried) {
    OpenZones(
        "CREATE TABLE Zones_Atr (GG_ID LONG, Height DOUBLE);"
        "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 100)"
        " INSERT INTO Zones_Atr SELECT i, CASE WHEN i <= 95 THEN 5 ELSE i - 50 END FROM k;");
    // Five and 46 to 50 are six distinct values, one more than the classes, so ranges are made and
    // the histogram gets its turn. The share is 20 objects, and whichever class holds the value 5
    // has at least 95.
    EXPECT_EQ(Legend().AnalyseRangeStuff("Height", 5, 1, 10), 1);
    EXPECT_EQ(Legend().LegendType, "NumericRainbow");
    // Needed before the loop, which would pass without checking anything if no message had come.
    ASSERT_FALSE(Messages().empty());
    for (const std::string& message : Messages())
        EXPECT_EQ(message, "Tried histogram 7 times without generating sufficient unique values");
    EXPECT_EQ(ClassifiedObjects(), SqliteRangeClasses("Height"));
}

TEST_F(LegendAnalyseTest, ClassesPastTheLastEntryAnObjectCanTakeAreLeftOutAndCounted) {
    // 400 heights in 300 ranges, and 300 kinds one class each: the object
    // map's index ends at entry 255.
    OpenZones(
        "CREATE TABLE Zones_Atr (GG_ID LONG, Height DOUBLE, Kind CHAR(8));"
        "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 400)"
        " INSERT INTO Zones_Atr SELECT i, i, CASE WHEN i <= 300 THEN 'k' || i END FROM k;");
    // The 400 heights exceed the 300 classes asked for and become ranges; the 300 kinds just fit
    // and get one class each. Both ways must stop at the same last entry.
    const struct {
        const char* field;
        std::string message;
    } cases[] = {
        {"Height", "Classifying on Height makes 300 classes: the first 255 were made and 45 left out"},
        {"Kind", "Classifying on Kind makes 300 classes: the first 255 were made and 45 left out"},
    };
    for (const auto& c : cases) {
        uiClearAnswers();
        EXPECT_EQ(Legend().AnalyseRangeStuff(c.field, 300, 0, 0), 1);
        // The default entry at index 0 and 255 classes.
        EXPECT_EQ(Legend().GetColourArraySize(), 256) << c.field;
        EXPECT_EQ(MaxIndex(), 255) << c.field;
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    }
    EXPECT_EQ(ClassifiedObjects(), SqliteTextClasses("Kind")) << "kinds past the classes keep the default";
    // The loop ended on Kind, so the heights have to be classified again before they can be
    // compared.
    Legend().AnalyseRangeStuff("Height", 300, 0, 0);
    EXPECT_EQ(ClassifiedObjects(), SqliteRangeClasses("Height"))
        << "heights above the last range made are in it";
    // The last range made starts near 339 (254 steps of 1.33 above 1) and has no upper end, so
    // height 400 still falls in it. A text past the last class has no such place to go and keeps
    // the default.
    EXPECT_EQ(Legend().ObjectEntries[400].Index, 255);
}

TEST_F(LegendAnalyseTest, AFieldNamedInAnotherCaseIsSearchedAgain) {
    OpenZones(kAnalysedZones);
    // Never searched, then searched for too few classes to list its values:
    // the name in the table's own case must not be needed to find them.
    EXPECT_EQ(Legend().AnalyseRangeStuff("storeys", 5, 0, 10), 1);
    EXPECT_EQ(ClassValues(), (std::vector<std::string>{"1", "2", "3"}));
    // Three values are too many for two classes, so this makes ranges. The call after it has to
    // find the three values afresh, under a third spelling of the name.
    ASSERT_EQ(Legend().AnalyseRangeStuff("Storeys", 2, 0, 10), 1);
    EXPECT_EQ(Legend().AnalyseRangeStuff("STOREYS", 5, 0, 10), 1);
    EXPECT_EQ(ClassValues(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Legend().LegendType, "NumericRainbow");
    EXPECT_EQ(ClassifiedObjects(),
              ProjectSqlite("SELECT GG_ID, Storeys FROM Zones_Atr WHERE Storeys IS NOT NULL ORDER BY GG_ID;"));
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(LegendAnalyseTest, AFieldWithoutDistinctValuesChangesNothing) {
    OpenZones(kAnalysedZones);
    ASSERT_EQ(Legend().AnalyseRangeStuff("Height", 5, 0, 10), 1);
    const std::vector<std::string> before = ClassValues();
    // The result is 1 for a missing field too, so the message is what tells a caller that nothing
    // was classified.
    EXPECT_EQ(Legend().AnalyseRangeStuff("Depth", 3, 0, 10), 1);
    EXPECT_EQ(ClassValues(), before);
    EXPECT_EQ(Legend().LegendType, "NumericRainbow");
    EXPECT_EQ(Messages(), std::vector<std::string>{"The table Zones_Atr has no field Depth to classify by."});
}

TEST_F(LegendAnalyseTest, AFieldOfNoValuesMakesNoClassAndSaysSoOnce) {
    OpenZones(
        "CREATE TABLE Zones_Atr (GG_ID LONG, Height DOUBLE, Empty DOUBLE);"
        "INSERT INTO Zones_Atr VALUES (1, 5, NULL), (2, 15, NULL), (3, 25, NULL);");
    // Gives the legend classes and classified objects first, so that the checks below show them
    // being removed. A field that exists but holds only nulls clears the old classes, whereas a
    // field the table lacks leaves them.
    ASSERT_EQ(Legend().AnalyseRangeStuff("Height", 2, 0, 10), 1);
    ASSERT_FALSE(ClassifiedObjects().empty());
    // Cleared so that the 1 expected below can only come from the classification by Empty.
    Legend().Modified = 0;
    EXPECT_EQ(Legend().AnalyseRangeStuff("Empty", 5, 1, 10), 1);
    EXPECT_EQ(Legend().GetColourArraySize(), 1);
    EXPECT_EQ(ClassifiedObjects(), "");
    EXPECT_EQ(Legend().Modified, 1);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"The legend has no classes: every object keeps the default look."});
}

TEST_F(LegendAnalyseTest, ASecondClassificationWithFewerClassesLeavesNoIndexBeyondTheEntries) {
    OpenZones(kAnalysedZones);
    // Eleven distinct heights in seven ranges; 96.7 lies in the last one, so index 7 is really in
    // use before the classes shrink to two.
    ASSERT_EQ(Legend().AnalyseRangeStuff("Height", 7, 0, 10), 1);
    ASSERT_EQ(MaxIndex(), 7);
    ASSERT_EQ(Legend().AnalyseRangeStuff("Height", 2, 0, 10), 1);
    EXPECT_EQ(Legend().GetColourArraySize(), 3);
    // An object left with an index from 3 to 7 would point past the three entries that remain.
    EXPECT_EQ(MaxIndex(), 2);
    EXPECT_EQ(ClassifiedObjects(), SqliteRangeClasses("Height"));
}

TEST_F(LegendAnalyseTest, TurningTheClassesOffAsksToSaveOnlyAModifiedLegend) {
    OpenZones(kAnalysedZones);
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "Legend", WS_OVERLAPPEDWINDOW, RECT{0, 0, 100, 100}, nullptr, 0));
    const struct {
        int modified;
        int answer;
        bool asked;
    } cases[] = {{0, 0, false}, {1, IDNO, true}};
    for (const auto& c : cases) {
        ASSERT_EQ(Legend().AnalyseRangeStuff("Height", 5, 0, 10), 1);
        uiClearAnswers();
        // Set after the classification, so that the case and not the call above decides whether
        // the legend counts as modified.
        Legend().Modified = c.modified;
        if (c.answer != 0)
            uiQueueAnswer(c.answer);
        Legend().TurnRangeOff(&owner);
        EXPECT_EQ(Legend().GetColourArraySize(), 1) << c.modified;
        // Stops the test here if no box was recorded, since front() below needs one.
        ASSERT_EQ(uiModalRecords().size(), c.asked ? 1u : 0u) << c.modified;
        if (c.asked) {
            const ModalRecord& asked = uiModalRecords().front();
            EXPECT_EQ(asked.text, "Save the Range Table?");
            EXPECT_EQ(asked.caption, "Data Changed");
            EXPECT_EQ(asked.type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
            EXPECT_EQ(asked.owner, owner.GetSafeHwnd());
            // Answering No removes the classes all the same but leaves the legend marked as
            // modified.
            EXPECT_EQ(Legend().Modified, 1) << "not saved";
        }
    }
}

TEST_F(LegendAnalyseTest, YesSavesTheClassesTheLegendPageHasJustSwitchedOff) {
    OpenZones(kAnalysedZones);
    ASSERT_EQ(Legend().AnalyseRangeStuff("Height", 5, 0, 10), 1);
    CLegend& legend = Legend();
    legend.RangeDescription = "Heights";
    legend.RangeTableName = "Heights";
    legend.FieldName = "Height";
    legend.Modified = 1;
    // Switched off before TurnRangeOff runs, as the page does it. The save must still write the
    // five classes, and must leave this at 0 afterwards.
    legend.AttributeActive = 0;
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    legend.TurnRangeOff(nullptr);
    EXPECT_EQ(legend.Modified, 0);
    EXPECT_EQ(legend.Saved, 1);
    EXPECT_EQ(legend.AttributeActive, 0);
    EXPECT_EQ(legend.GetColourArraySize(), 1);
    // The saved table loads the five classes back.
    ASSERT_EQ(legend.LoadLegend("Heights"), 1);
    // TurnRangeOff has emptied the legend, so these bounds can only have come from the saved
    // table.
    EXPECT_EQ(ClassValues(), (std::vector<std::string>{"3", "22", "41", "59", "78"}));
}
