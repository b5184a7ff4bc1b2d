/*
 * Checks that the string dialog runners fill the shared string settings from the job's stored
 * keys, and that fields a key leaves out take their defaults. The helpers copy the settings a
 * runner is to fill into a plain list of numbers, so that one table can hold the cases of
 * different runners. A second test checks that the current string's name follows the selection.
 */
#include <cstring>
#include <string>
#include <vector>

#include "database/strings/string_selection.h"
#include "settings_runner_fixture.h"
#include "string_dialog_runners.h"

namespace {

using StringRunnerKeys = SettingsRunnerTest;

// In the order of the ConvPline fields, so a stored list and the values expected of it read alike.
std::vector<double> StringHeights() {
    const StringSettings& s = terrainFamilies().strings;
    return {double(s.heightMode), s.fixedHeight, double(s.surface), s.heightSearch, s.constant, s.chainage};
}

// The first three come from the Banks keys, the other five from FixedBanks in its stored order.
std::vector<double> ChildValues() {
    const StringSettings& s = terrainFamilies().strings;
    return {s.cutSlope,
            s.fillSlope,
            s.bankSearch,
            s.firstChildValue,
            s.chainage,
            s.secondChildValue,
            double(s.childOperation),
            double(s.surface)};
}

std::vector<double> Conversion() {
    const StringSettings& s = terrainFamilies().strings;
    return {double(s.destinationSurface), double(s.lineType), double(s.excludeTopLevel),
            double(s.recurseChildren)};
}

// recurseChildren is also read by Conversion, but its default differs: 0 for a copy, 1 for a
// conversion.
std::vector<double> Copying() {
    const StringSettings& s = terrainFamilies().strings;
    return {s.copyConstants[0], s.copyConstants[1], double(s.recurseChildren)};
}

// The operation and surface are the fourth and fifth fields of FixedBanks, but a range edit may
// replace them.
std::vector<double> RangeEdit() {
    const StringSettings& s = terrainFamilies().strings;
    return {s.cutSlope, s.fillSlope, s.bankSearch, double(s.childOperation), double(s.surface)};
}

TEST_F(StringRunnerKeys, EachStringRunnerTakesItsFieldsOrTheirDefaults) {
    const auto define = [] { EXPECT_EQ(terrainDefineStringDialog(), 0); };
    const auto child = [] { EXPECT_EQ(terrainCreateChildStringDialog(), 0); };
    const auto convert = [] { EXPECT_EQ(terrainConvStrDtmDialog(), 0); };
    const auto copy = [] { EXPECT_EQ(terrainStringCopyDialog(), 0); };
    const auto slopes = [] { EXPECT_EQ(terrainStringVarSlopeDialog(), 0); };
    const auto slopeValues = [] {
        return std::vector<double>{terrainFamilies().strings.cutSlope, terrainFamilies().strings.fillSlope};
    };
    // toeline is captured by value, as the runner is called after range has returned.
    const auto range = [](bool toeline) {
        return [toeline] { EXPECT_EQ(terrainStringRangeEditDialog("KERB", toeline), 0); };
    };
    const RunnerJobKey banks[] = {
        {"Banks", "CutSlope", "1.25"}, {"Banks", "FillSlope", "3"}, {"Banks", "SearchDist", "80"}};
    const auto withBanks = [&banks](const char* fixedBanks) {
        std::vector<RunnerJobKey> keys(std::begin(banks), std::end(banks));
        keys.push_back({"TerrainStrings", "FixedBanks", fixedBanks});
        return keys;
    };
    RunCases({
        {"define absent", {}, define, StringHeights, {0, 0, 1, 100, 0, 2}},
        {"define present",
         {{"TerrainStrings", "ConvPline", "2,12.500,3,40.000,1.500,0.500"}},
         define,
         StringHeights,
         {2, 12.5, 3, 40, 1.5, 0.5}},
        {"define short",
         {{"TerrainStrings", "ConvPline", "1,7.25,4"}},
         define,
         StringHeights,
         {1, 7.25, 4, 100, 0, 2}},
        {"child absent", {}, child, ChildValues, {1.5, 2, 50, 0, 5, 0, 0, 1}},
        {"child present",
         withBanks("1.500,10.000,2.500,4,3"),
         child,
         ChildValues,
         {1.25, 3, 80, 1.5, 10, 2.5, 4, 3}},
        {"child short", withBanks("-2"), child, ChildValues, {1.25, 3, 80, -2, 5, 0, 0, 1}},
        {"conversion absent", {}, convert, Conversion, {1, 0, 0, 1}},
        {"conversion present",
         {{"TerrainStrings", "ConvToDTM", "3,1,1,0"}},
         convert,
         Conversion,
         {3, 1, 1, 0}},
        {"conversion short", {{"TerrainStrings", "ConvToDTM", "2"}}, convert, Conversion, {2, 0, 0, 1}},
        {"copy absent", {}, copy, Copying, {0, 0, 0}},
        {"copy present", {{"TerrainStrings", "CopyString", "1.500,-2.500,1"}}, copy, Copying, {1.5, -2.5, 1}},
        {"slopes absent", {}, slopes, slopeValues, {1.5, 2}},
        {"slopes present", withBanks(""), slopes, slopeValues, {1.25, 3}},
        {"offset range absent", {}, range(false), RangeEdit, {1.5, 2, 50, 0, 1}},
        {"offset range on type 1", withBanks("0,5,0,1,4"), range(false), RangeEdit, {1.25, 3, 80, 1, 4}},
        {"offset range on a stored 3", withBanks("0,5,0,3,4"), range(false), RangeEdit, {1.25, 3, 80, 2, 4}},
        {"offset range on a bank's type", withBanks("0,5,0,4,4"), range(false), RangeEdit, {1.25, 3, 80, 0, 4}},
        {"toe line range on a stored 3", withBanks("0,5,0,3,4"), range(true), RangeEdit, {1.25, 3, 80, 0, 2}},
        {"toe line range on the work surface",
         {{"Terrain", "WorkSurf", "5"}, {"TerrainStrings", "FixedBanks", "0,5,0,1,4"}},
         range(true),
         RangeEdit,
         {1.5, 2, 50, 0, 5}},
    });
}

TEST_F(StringRunnerKeys, TheCurrentStringIsTheSelectedOneOrNone) {
    const std::string path = NewFamily("ROAD");
    AddString(path, "ROAD", {{0, 0}, {10, 0}});
    int (*const runners[])() = {terrainCreateChildStringDialog, [] { return terrainConvStrDtmDialog(); },
                                [] { return terrainStringRangeEditDialog("ROAD", false); }};
    for (auto* runner : runners) {
        ASSERT_EQ(dbfStringMakeSelection(path.c_str(), "ROAD"), 1);
        runner();
        EXPECT_STREQ(terrainFamilies().strings.name, "ROAD");
        dbfStringClearSelection();
        // Run again so that a name left from the first run would show; the range runner is handed
        // ROAD here too, yet the name follows the selection.
        runner();
        EXPECT_STREQ(terrainFamilies().strings.name, "");
    }
}

}  // namespace
