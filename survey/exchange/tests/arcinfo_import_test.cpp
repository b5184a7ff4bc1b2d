// The ArcInfo generate import as the menu runs it, headless: both file
// dialogs, the destination surface, the scan and rescale and the import
// pass, on line and attribute files written here; the features, their
// vertices and the break lines between them counted by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/messages.h"
#include "database/points/surfaces.h"
#include "platform/ui/modal_answers.h"
#include "string_import_fixture.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/exchange/arcinfo_import.h"
#include "survey/exchange/import_state.h"
#include "unopenable_file.h"

namespace {

class ArcInfoImport : public StringImportTest {
protected:
    void Import(const std::string& lines, const std::string& attributes) {
        uiQueueAnswer(IDOK, WriteFile("contours.lin", lines));
        uiQueueAnswer(IDOK, WriteFile("contours.atr", attributes));
        uiQueueAnswer(IDOK, "select 1005 " + std::string(dbfSurfaceName(2)));
        surveyImportArcInfo();
    }
    // Whether the database's grid holds the position.
    static bool OnGrid(const Position& p) {
        const Grid grid = DatabaseGrid();
        return std::abs(p.first - grid.centreY) <= grid.side / 2 &&
               std::abs(p.second - grid.centreX) <= grid.side / 2;
    }
};

TEST_F(ArcInfoImport, EachFeatureIsAChainOfBreakLinesNamedAndRaisedByItsAttribute) {
    // The grid is widened for the features' site limits first.
    EXPECT_FALSE(OnGrid({4130.5, -2300.25}));
    EXPECT_FALSE(OnGrid({-175.25, 3210.5}));
    Import(
        "7\n"
        "  4100.5,-2300.25\n"
        "4110.75,-2290.5 \n"
        "\n"
        "4125,-2285.125\n"
        "4130.5,-2270\n"
        "END\n"
        "  12 , label\n"
        "-150.5,3200\n"
        "-160,3210.5\n"
        "-175.25,3190\n"
        "END\n"
        "30\n"
        "500.5\n"
        "510,20.5\n"
        "END\n"
        "END\n",
        // ID 70 is not 7; feature 7's first line counts; 30 has none.
        "70,999\n"
        "\n"
        " 12 ,  Ridge top  \n"
        "7,1250.5\n"
        "7,2000\n");
    const std::vector<Position> seven{
        {4100.5, -2300.25}, {4110.75, -2290.5}, {4125, -2285.125}, {4130.5, -2270}};
    const std::vector<Position> twelve{{-150.5, 3200}, {-160, 3210.5}, {-175.25, 3190}};
    // A missing x reads as 0.
    const std::vector<Position> thirty{{500.5, 0}, {510, 20.5}};
    std::map<Position, Point> expected;
    for (const Position& p : seven)
        expected[p] = {"1250.5", 1250.5, 2};
    for (const Position& p : twelve)
        expected[p] = {"Ridge top", 0, 2};
    for (const Position& p : thirty)
        expected[p] = {"", 0, 2};
    EXPECT_EQ(Points(), expected);
    for (const auto& [position, point] : expected)
        EXPECT_TRUE(OnGrid(position));
    // 3 + 2 + 1 lines: no feature joined to the one before it.
    std::set<Line> lines = Chain(seven);
    lines.merge(Chain(twelve));
    lines.merge(Chain(thirty));
    EXPECT_EQ(Lines().size(), 6u);
    EXPECT_EQ(Lines(), lines);
    EXPECT_TRUE(Messages().empty());
    const std::vector<std::string> captions = Captions();
    for (const char* caption :
         {"Select ARCINFO File to Import...", "Select Attribute File to Import...", "Destination Surface"})
        EXPECT_NE(std::find(captions.begin(), captions.end(), caption), captions.end()) << caption;
}

TEST_F(ArcInfoImport, ACoordinateLineWhereAnIdStandsOpensTheFeatureOfItsFirstField) {
    Import("100.75,200\n300,400\n310,405\nEND\n", "100,55.5\n");
    const std::map<Position, Point> expected{{{300, 400}, {"55.5", 55.5, 2}},
                                             {{310, 405}, {"55.5", 55.5, 2}}};
    EXPECT_EQ(Points(), expected);
    EXPECT_EQ(Lines(), Chain({{300, 400}, {310, 405}}));
}

TEST_F(ArcInfoImport, FeatureIdsBeyondTheIntegersOfTheMachineFindTheirOwnAttributeLines) {
    // Each ID its own attribute line, however many digits it has: the
    // heading line (no number) and 0 are no feature's, 7 is not 4294967303
    // (7 past 2^32), and leading zeros and a plus sign change no ID.
    Import("12345678901234567\n1,2\n3,4\nEND\n"
           "98765432109876543\n5,6\nEND\n"
           "4294967303\n7,8\nEND\n"
           "-2147483649\n9,10\nEND\n",
           "ID,TEXT\n0,zero\n7,seven\n"
           "98765432109876543,Second\n"
           "+0012345678901234567,First\n"
           "4294967303,Wrapped\n"
           "-2147483649,-12.5\n");
    const std::map<Position, Point> expected{
        {{1, 2}, {"First", 0, 2}},   {{3, 4}, {"First", 0, 2}},      {{5, 6}, {"Second", 0, 2}},
        {{7, 8}, {"Wrapped", 0, 2}}, {{9, 10}, {"-12.5", -12.5, 2}},
    };
    EXPECT_EQ(Points(), expected);
    EXPECT_EQ(Lines(), Chain({{1, 2}, {3, 4}}));
}

TEST_F(ArcInfoImport, ALongUtf8AttributeNamesThePointsBetweenTwoCharacters) {
    // Fifteen letters and a two-byte one: the name keeps the fifteen.
    Import("1\n10,20\n30,40\nEND\n", "1,ABCDEFGHIJKLMNO\u00c4\n");
    const std::map<Position, Point> expected{{{10, 20}, {"ABCDEFGHIJKLMNO", 0, 2}},
                                             {{30, 40}, {"ABCDEFGHIJKLMNO", 0, 2}}};
    EXPECT_EQ(Points(), expected);
}

TEST_F(ArcInfoImport, ALineOf300CharactersIsOneLine) {
    // Read 255 characters at a time, its tail would be a vertex of its own.
    Import("1\n10,20" + std::string(290, ' ') + "5,6\n30,40\nEND\n", "1,7\n");
    const std::map<Position, Point> expected{{{10, 20}, {"7", 7, 2}}, {{30, 40}, {"7", 7, 2}}};
    EXPECT_EQ(Points(), expected);
    EXPECT_EQ(Lines(), Chain({{10, 20}, {30, 40}}));
}

TEST_F(ArcInfoImport, AFileThatCannotBeOpenedIsToldWithItsPathAndAddsNothing) {
    const std::string missing = Unopenable(m_folder / "socket.lin").string();
    uiQueueAnswer(IDOK, missing);
    uiQueueAnswer(IDOK, WriteFile("contours.atr", "7,10\n"));
    uiQueueAnswer(IDOK);
    surveyImportArcInfo();
    EXPECT_TRUE(Points().empty());
    const std::vector<std::string> told = Messages();
    ASSERT_FALSE(told.empty());
    for (const std::string& text : told)
        EXPECT_EQ(text, "Error opening :- " + missing);

    uiClearAnswers();
    const std::string noAttributes = Unopenable(m_folder / "socket.atr").string();
    uiQueueAnswer(IDOK, WriteFile("contours.lin", "7\n1,2\n3,4\nEND\n"));
    uiQueueAnswer(IDOK, noAttributes);
    uiQueueAnswer(IDOK);
    surveyImportArcInfo();
    EXPECT_TRUE(Points().empty());
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().front(), "Error opening :- " + noAttributes);
}

TEST_F(ArcInfoImport, CancelledInTheAttributeDialogTheCommandEndsBeforeTheSurface) {
    uiQueueAnswer(IDOK, WriteFile("contours.lin", "7\n1,2\n3,4\nEND\n"));
    uiQueueAnswer(IDCANCEL);
    surveyImportArcInfo();
    EXPECT_TRUE(Points().empty());
    const std::vector<std::string> captions = Captions();
    EXPECT_EQ(std::find(captions.begin(), captions.end(), "Destination Surface"), captions.end());
}

TEST_F(ArcInfoImport, APointTheDatabaseRefusesIsPassedOverAndTheNextJoinsTheLastAdded) {
    OpenProjectedDatabase();
    uiClearAnswers();
    surveyResetImportState();
    importCommandSettings().destinationSurface = 1;
    // Past the far pole: the projected database refuses it.
    const std::string lines = WriteFile("far.lin", "1\n0,19950000\n0,20100000\n100,19950000\nEND\n");
    const std::string attributes = WriteFile("far.atr", "1,5\n");
    EXPECT_EQ(surveyReadArcInfoFiles(lines.c_str(), attributes.c_str(), 1), 1);
    EXPECT_EQ(Points().size(), 2u);
    EXPECT_EQ(Lines(), Chain({{0, 19950000}, {100, 19950000}}));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages().front().find("Large coordinate impossible"), std::string::npos);
}

}  // namespace
