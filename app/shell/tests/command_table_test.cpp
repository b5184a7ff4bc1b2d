/*
 * Checks the table that ties each command word to a function and its module, without running a
 * command. The tests walk all rows to verify the form of the words, the naming rules and how often
 * a function is used. The row counts are exact, so adding, removing or rebinding a command means
 * changing the numbers here too.
 */
#include "shell/command_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>

namespace {

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// The word a library export gets by the rule: its name in upper case, with a
// prefix of their own for the map and water libraries.
std::string RuleWord(const tCommandRow& row) {
    // mapQuery becomes GISQUERY and FvDataPipes becomes FLUVODATAPIPES. An export of these two
    // libraries without the prefix falls through to plain upper case.
    const std::string_view function = row.function;
    if (row.module == tCommandModule::kMap && function.starts_with("map"))
        return "GIS" + UpperCase(function.substr(3));
    if (row.module == tCommandModule::kFlowmere && function.starts_with("Fv"))
        return "FLUVO" + UpperCase(function.substr(2));
    return UpperCase(function);
}

// The match is exact, letter case included, and null means that no row has the word.
const tCommandRow* RowOf(std::string_view word) {
    for (const tCommandRow& row : CommandTable())
        if (row.word == word)
            return &row;
    return nullptr;
}

}  // namespace

TEST(CommandTable, HoldsUniqueWordsOfFourToThirtyTwoCapitalsAndDigits) {
    const std::regex form("[A-Z0-9]{4,32}");
    std::set<std::string> words;
    for (const tCommandRow& row : CommandTable()) {
        EXPECT_TRUE(std::regex_match(row.word, form)) << row.word;
        EXPECT_TRUE(words.insert(row.word).second) << "twice: " << row.word;
    }
    // The 795 rows are the 687 of the library modules counted in the next test and the 108 of the
    // main program.
    EXPECT_EQ(CommandTable().size(), 795u);
}

TEST(CommandTable, LibraryWordsFollowTheBindingRuleSaveTheListedOnes) {
    struct Module {
        tCommandModule module;
        int rows;
        // Counts the rows whose word differs from what RuleWord gives; turnbentline, for one,
        // would be TURNBENTLINE but is bound to TBENTLINE.
        int boundOtherwise;
    } modules[] = {
        {tCommandModule::kTurn, 12, 10},     {tCommandModule::kToolkit, 39, 12},
        {tCommandModule::kDatabase, 2, 0},   {tCommandModule::kSurvey, 107, 85},
        {tCommandModule::kTerrain, 115, 58}, {tCommandModule::kVazuv, 145, 13},
        {tCommandModule::kSewer, 66, 8},     {tCommandModule::kStorm, 80, 6},
        {tCommandModule::kFlowmere, 89, 45}, {tCommandModule::kMap, 32, 5},
    };
    for (const Module& m : modules) {
        int rows = 0, otherwise = 0;
        for (const tCommandRow& row : CommandTable()) {
            if (row.module != m.module)
                continue;
            ++rows;
            if (RuleWord(row) != row.word)
                ++otherwise;
        }
        EXPECT_EQ(rows, m.rows) << static_cast<int>(m.module);
        EXPECT_EQ(otherwise, m.boundOtherwise) << static_cast<int>(m.module);
    }
    struct Listed {
        const char* word;
        const char* function;
    } listed[] = {
        {"TBENTLINE", "turnbentline"},
        {"SURVEYCONVTT", "surveyConverttTCorrect"},
        {"STRINGSSELECTNAME", "stringSelectName"},
        {"ROADREHAB", "DoRoadRehab"},
        {"SEWERDTMSURFACE", "sewerOptionsDTMSurface"},
        {"FLUVOGADDNODE", "FvAddPipeButtonLeft"},
        {"GISFINDLATLONG", "mapFindByLatLong"},
        {"GISQUERY", "mapQuery"},
        {"FLUVODATAPIPES", "FvDataPipes"},
        {"ROADHORIZONTALGRAPHICALINSERT", "roadHorizontalGraphicalInsert"},
    };
    // The first seven pairs depart from the rule and the last three follow it. The counts above
    // cannot tell which function a departing word has, so these are compared by name.
    for (const Listed& l : listed) {
        const tCommandRow* row = RowOf(l.word);
        ASSERT_NE(row, nullptr) << l.word;
        EXPECT_STREQ(row->function, l.function);
    }
}

TEST(CommandTable, TwoTerrainExportsServeTheRoadWordsAsWellAndNoOtherIsShared) {
    std::map<std::string, int> uses;
    for (const tCommandRow& row : CommandTable())
        if (row.module != tCommandModule::kShell)
            ++uses[row.function];
    // The 687 library rows name 685 functions, since two of them appear twice.
    EXPECT_EQ(uses.size(), 685u);
    for (const auto& [function, count] : uses)
        EXPECT_EQ(
            count,
            function == "terrainCrossSectionExtract" || function == "terrainCrossSectionTranslate" ? 2 : 1)
            << function;
    EXPECT_STREQ(RowOf("ROADCROSSEXTRACT")->function, RowOf("TERRAINCROSSEXTRACT")->function);
    EXPECT_STREQ(RowOf("ROADCROSSTRANSLATE")->function, RowOf("TERRAINCROSSTRANSLATE")->function);
}

TEST(CommandTable, MainProgramHandlersAreNamedAfterTheirWord) {
    // The rule would ask for CadModeCommand and ImportPipedDrgCommand, so these two words are
    // compared with their listed names instead.
    const std::map<std::string_view, const char*> kNamedOtherwise = {
        {"CADMODE", "IdeModeCommand"}, {"IMPORTPIPEDDRG", "ImportPipeDrgCommand"}};
    int rows = 0;
    for (const tCommandRow& row : CommandTable()) {
        if (row.module != tCommandModule::kShell)
            continue;
        ++rows;
        if (const auto named = kNamedOtherwise.find(row.word); named != kNamedOtherwise.end())
            EXPECT_STREQ(row.function, named->second);
        else
            EXPECT_EQ(UpperCase(row.function), std::string(row.word) + "COMMAND");
    }
    EXPECT_EQ(rows, 108);
}

TEST(CommandTable, TheWaterDeleteToolDeletesRatherThanJoiningPipes) {
    // This word departs from the naming rule, and the count of departures would stay the same if
    // it were bound to another function that departs as well. Only a comparison by name notices
    // such a change.
    EXPECT_STREQ(RowOf("FLUVOGDELETE")->function, "FvDelSelectedButtonLeft");
}
