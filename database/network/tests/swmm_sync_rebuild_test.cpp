#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>
#include <sstream>

#include "database/network/swmm_sync.h"
#include "platform/xbase/xbase.h"
#include "swmm_sync_fixture.h"
#include "../../../testing/missing_tools.h"

namespace {

constexpr const char* kSettings =
    "[Design Parameters]\nUse Link Tables for SWMM=1\nSize1=450\n"
    "[Link Type 1]\nName=Concrete\nType=Pipe\nManning=0.013\nSet1=450,440\n"
    "[Link Type 2]\nName=Culvert\nType=Box\nManning=0.012\n"
    "[Link Type 3]\nName=Channel\nType=Open Drain\nManning=0.03\nSet1=V1,0,500,2,2,,,0.035\n"
    "Set2=T1,1000,500,1.5,1.5,,,0.025\n"
    "[SwmmSubcatchmentDefaults]\nSwmmDefaultRaingage=RG1\nImperviousArea=40\nImperviousRoughness=0.015\n"
    "PerviousRoughness=0.1\nImperviousDepressionStorage=1.5\nPerviousDepressionStorage=5\n"
    "PercentageZeroImperv=25\n"
    "[SwmmInfiltrationDefaults]\nMaxInfiltration=75\nMinInfiltration=5\nDecayConstant=4\nHortonDryingTime="
    "7\n";

constexpr const char* kInput =
    "[TITLE]\nGolden\n\n[OPTIONS]\nINFILTRATION  HORTON\n\n[REPORT]\nINPUT  NO\n\n"
    "[JUNCTIONS]\n;;old\nOLD  1  2\n\n[OUTFALLS]\nO1  50.0  FIXED  96.5  YES\n\n"
    "[CONDUITS]\nOLDL  OLD  O1  1\n\n[XSECTIONS]\n\n[COORDINATES]\nOLD  1  2\n\n"
    "[SUBCATCHMENTS]\n;;Name  Gage  Outlet\n\n[SUBAREAS]\n\n[INFILTRATION]\n";

// Junctions, an overflow node, a pipe, a box, an open drain, a link of an
// unknown type, a pump, a reservoir and an outfall.
std::vector<Row> GoldenRows() {
    return {
        {{"NODE", "J1"},
         {"NEXT_NODE", "J2"},
         {"L_TYPE", "Concrete"},
         {"INLEVEL", "100"},
         {"MH_DEPTH", "2"},
         {"LENGTH", "50"},
         {"FIX_SLOPE", "1"},
         {"FIX_SIZE1", "450"},
         {"NO", "1"},
         {"X_COORD", "1000"},
         {"Y_COORD", "2000"},
         {"SUBCATCH", "S1"},
         {"AREA", "2"},
         {"SWMM_LEN", "200"},
         {"SWMM_SLOPE", "0.5"}},
        {{"NODE", "J1#OF1"},
         {"NEXT_NODE", "O1"},
         {"L_TYPE", "Culvert"},
         {"FIX_INVERT", "100.5"},
         {"SIZE1", "600"},
         {"SIZE2", "900"},
         {"LENGTH", "30"},
         {"OUTLEVEL", "98"},
         {"LINK_NAME", "OVF"},
         {"NO", "2"},
         {"X_COORD", "5"},
         {"Y_COORD", "6"}},
        {{"NODE", "J2"},
         {"NEXT_NODE", "O1"},
         {"L_TYPE", "Channel"},
         {"L_REF", "T1"},
         {"FIX_INVERT", "99.2"},
         {"LENGTH", "40"},
         {"OUT_OFFSET", "0.25"},
         {"LINK_ROUGH", "0.0001"},
         {"NO", "1"},
         {"X_COORD", "1100"},
         {"Y_COORD", "2100"}},
        {{"NODE", "J3"},
         {"NEXT_NODE", "J2"},
         {"L_TYPE", "Mystery"},
         {"FIX_INVERT", "101"},
         {"LENGTH", "20"},
         {"OUTLEVEL", "99.5"},
         {"LINK_ROUGH", "0.0001"},
         {"NO", "1"},
         {"X_COORD", "1200.5"},
         {"Y_COORD", "-2200.25"}},
        {{"NODE", "O1"}, {"FIX_INVERT", "97"}, {"X_COORD", "1300"}, {"Y_COORD", "2300"}},
        {{"NODE", "P1"},
         {"NEXT_NODE", "J2"},
         {"L_TYPE", "Pump"},
         {"FIX_INVERT", "98"},
         {"X_COORD", "1400"},
         {"Y_COORD", "2400"}},
        {{"NODE", "R1"},
         {"NEXT_NODE", "J1"},
         {"L_TYPE", "Reservoir"},
         {"FIX_INVERT", "102"},
         {"LENGTH", "10"},
         {"OUTLEVEL", "101"},
         {"LINK_ROUGH", "0.015"},
         {"NO", "1"},
         {"X_COORD", "1500"},
         {"Y_COORD", "2500"}},
    };
}

class SwmmRebuild : public SwmmSyncTest {};

TEST_F(SwmmRebuild, ASmallNetworkGivesTheGoldenInput) {
    Open(GoldenRows(), kSettings, kInput);
    ASSERT_EQ(dbfSwmmUpdateFileFromDB(false), 1);
    EXPECT_EQ(SavedInput(), Bytes(TV_TEST_DATA_DIR "/swmm_sync_golden.inp"));

    // What the rebuild settled is stored in the records.
    struct Stored {
        const char* node;
        const char* field;
        const char* value;
    } stored[] = {
        {"J1", "FIX_INVERT", "100.000"}, {"J1", "NODE_TYPE", "Junction"}, {"J1", "LINK_TYPE", "Conduit"},
        {"J1", "OUT_OFFSET", "0.300"},   {"J1", "LINK_ROUGH", ".0130"},   {"J1", "LINK_NAME", "LJ1"},
        {"J1", "L_SHAPE", "CIRCULAR"},   {"J1", "RAIN_GAGE", "RG1"},      {"J1#OF1", "OUT_OFFSET", "1.000"},
        {"J1#OF1", "FIX_SIZE1", "600"},  {"J1#OF1", "FIX_SIZE2", "900"},  {"J2", "FIX_SIZE1", "500"},
        {"J2", "FIX_SIZE2", "1000"},     {"J2", "FIX_SIZE3", "1500"},     {"J2", "OUT_OFFSET", "0.25"},
        {"J3", "LINK_ROUGH", ".0110"},   {"J3", "FIX_SIZE1", "450"},      {"O1", "NODE_TYPE", "Outfall"},
        {"P1", "LINK_TYPE", "Pump"},     {"P1", "LINK_NAME", "LP1"},      {"R1", "NODE_TYPE", "Storage"},
        {"R1", "OUT_OFFSET", "1.000"},   {"R1", "LINK_ROUGH", "0.015"},
    };
    for (const Stored& s : stored)
        EXPECT_EQ(Field(s.node, s.field), s.value) << s.node << " " << s.field;
    EXPECT_STREQ(dbfStormGetIniFile()->ReadString("SwmmSubcatchRainGages", "S1", ""), "RG1");
}

// The input without the lines whose name is one of these, nor the
// empty line each is saved with.
std::string Without(const std::string& input, const std::vector<std::string>& names) {
    std::istringstream in(input);
    std::string kept;
    bool dropped = false;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string name;
        fields >> name;
        if (dropped && line.empty()) {
            dropped = false;
            continue;
        }
        dropped = std::find(names.begin(), names.end(), name) != names.end();
        if (!dropped)
            kept += line + "\n";
    }
    return kept;
}

// Rebuilt again, the input's sections shrink with records deleted and grow
// back with them recalled, as a rebuild into a fresh input gives them.
TEST_F(SwmmRebuild, RebuildingAgainFollowsRecordsDeletedAndRecalled) {
    Open(GoldenRows(), kSettings, kInput);
    ASSERT_EQ(dbfSwmmUpdateFileFromDB(false), 1);
    DATA4St* table = dbfStormTable();
    for (long record : {4, 6}) {  // J3 and the pump P1
        ASSERT_EQ(d4go(table, record), r4success);
        d4delete(table);
    }
    ASSERT_EQ(dbfSwmmUpdateFileFromDB(false), 1);
    const std::string golden = Bytes(TV_TEST_DATA_DIR "/swmm_sync_golden.inp");
    EXPECT_EQ(SavedInput(), Without(golden, {"J3", "LJ3", "P1"}));
    for (long record : {4, 6}) {
        ASSERT_EQ(d4go(table, record), r4success);
        d4recall(table);
    }
    ASSERT_EQ(dbfSwmmUpdateFileFromDB(false), 1);
    EXPECT_EQ(SavedInput(), golden);
}

TEST_F(SwmmRebuild, TheSouthernOrientationSwapsAndNegatesTheCoordinates) {
    Hemisphere(0);
    Open({{{"NODE", "A"}, {"X_COORD", "100"}, {"Y_COORD", "200"}}}, "", "[COORDINATES]\n");
    ASSERT_EQ(dbfSwmmUpdateFileFromDB(true), 1);
    SWMM_LINE* line = dbfStormGetSwmmFile()->Get("COORDINATES", "A");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Text(), "  A                -200.000         -100.000        \n");
}

// The type, stage and gate the SWMM editors gave an outfall survive a
// rebuild; a new outfall is free and ungated.
TEST_F(SwmmRebuild, AnOutfallKeepsItsTypeStageAndGate) {
    struct Case {
        const char* old;
        const char* written;
    } cases[] = {
        {"", "  O1               5.000      FREE                        NO  \n"},
        {"O1  1  FREE  YES", "  O1               5.000      FREE                        YES \n"},
        {"O1\t1\tNORMAL", "  O1               5.000      NORMAL                      NO  \n"},
        {"O1  1  FIXED  96.5  YES", "  O1               5.000      FIXED      96.5             YES \n"},
        {"O1  1  TIDAL  Tide1  NO", "  O1               5.000      TIDAL      Tide1            NO  \n"},
        {"O1  1  TIMESERIES  TS2", "  O1               5.000      TIMESERIES TS2              NO  \n"},
        // The subcatchment an outfall's flow is routed onto.
        {"O1  1  NORMAL  YES  S1", "  O1               5.000      NORMAL                      YES  S1\n"},
        {"O1  1  FIXED  96.5  NO  S2", "  O1               5.000      FIXED      96.5             NO   S2\n"},
    };
    for (const Case& c : cases) {
        Open({{{"NODE", "O1"}, {"FIX_INVERT", "5"}}}, "", std::string("[OUTFALLS]\n") + c.old + "\n");
        ASSERT_EQ(dbfSwmmUpdateFileFromDB(false), 1);
        SWMM_LINE* line = dbfStormGetSwmmFile()->Get("OUTFALLS", "O1");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->Text(), c.written) << c.old;
        dbfStormCloseFile(false);
    }
}

TEST_F(SwmmRebuild, ARecordWithoutNodeNameLeavesListAndFileAsTheyWere) {
    // The nameless record comes last in record order but first by name.
    Open({{{"NODE", "J1"}, {"NEXT_NODE", "O1"}}, {{"NODE", "O1"}}, {{"NEXT_NODE", "O1"}}}, kSettings, kInput);
    const std::string before = SavedInput();
    uiClearAnswers();
    EXPECT_EQ(dbfSwmmUpdateFileFromDB(false), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Record 3 has no Node name."});
    SWMM_LIST* list = dbfStormGetSwmmFile();
    EXPECT_NE(list->Get("JUNCTIONS", "OLD"), nullptr);
    EXPECT_NE(list->Get("CONDUITS", "OLDL"), nullptr);
    EXPECT_NE(list->Get("COORDINATES", "OLD"), nullptr);
    EXPECT_EQ(list->Get("REPORT", "NODES"), nullptr);
    ASSERT_TRUE(list->Save());
    EXPECT_EQ(SavedInput(), before);
}

TEST_F(SwmmRebuild, KeepingLeavesStoredLinkTypesOffsetsAndSubcatchments) {
    Open({{{"NODE", "A"},
           {"NEXT_NODE", "B"},
           {"LINK_TYPE", "Weir"},
           {"L_TYPE", "Concrete"},
           {"FIX_INVERT", "10"},
           {"OUTLEVEL", "9"},
           {"OUT_OFFSET", "0.5"},
           {"FIX_SIZE1", "300"},
           {"FIX_SIZE2", "2000"},
           {"L_SHAPE", "RECT_OPEN"},
           {"NO", "1"},
           {"SUBCATCH", "S1"}},
          {{"NODE", "B"},
           {"NEXT_NODE", "C"},
           {"LINK_TYPE", "Conduit"},
           {"L_TYPE", "Concrete"},
           {"FIX_INVERT", "8"},
           {"LENGTH", "10"},
           {"OUTLEVEL", "7.5"},
           {"OUT_OFFSET", "0.2"},
           {"NO", "1"}},
          {{"NODE", "C"}, {"FIX_INVERT", "7"}}},
         kSettings, "[SUBCATCHMENTS]\n;;Name\n");
    ASSERT_EQ(dbfSwmmUpdateFileFromDB(true), 1);
    SWMM_LIST* list = dbfStormGetSwmmFile();
    EXPECT_EQ(Field("A", "LINK_TYPE"), "Weir");
    // A weir has no conduit line and its sizes are given the other way round.
    EXPECT_EQ(list->Get("CONDUITS", "LA"), nullptr);
    ASSERT_NE(list->Get("XSECTIONS", "LA"), nullptr);
    EXPECT_EQ(list->Get("XSECTIONS", "LA")->Text(),
              "  LA               RECT_OPEN    2.000      0.300      0.000      0.000      1         \n");
    ASSERT_NE(list->Get("CONDUITS", "LB"), nullptr);
    EXPECT_EQ(Fields(*list->Get("CONDUITS", "LB"))[6], "0.200");
    EXPECT_EQ(list->Get("SUBCATCHMENTS", "S1"), nullptr);
}

TEST_F(SwmmRebuild, NothingIsRebuiltWithoutAnOpenTable) {
    EXPECT_EQ(dbfSwmmUpdateFileFromDB(false), 0);
}

}  // namespace

namespace {

// Each section's line texts, by section name.
std::map<std::string, std::vector<std::string>> SectionTexts(const std::string& file) {
    SWMM_LIST list(file.c_str(), "  ");
    std::map<std::string, std::vector<std::string>> sections;
    std::string section;
    for (int i = 0; i < list.Count(); ++i) {
        const std::string text = list.Get(i)->Text();
        if (text.starts_with('['))
            section = text;
        else
            sections[section].push_back(text);
    }
    return sections;
}

TEST_F(SwmmRebuild, AnotherProgramsInputKeepsTheSectionsTheTableDoesNotOwn) {
    const std::string sample = TV_SOURCE_DIR "/../shared/samples/swmm/Example1.inp";
    if (!std::filesystem::exists(sample))
        TV_SKIP_MISSING() << "no SWMM sample at " << sample;
    Open({{{"NODE", "9"},
           {"NEXT_NODE", "10"},
           {"L_TYPE", "Concrete"},
           {"FIX_INVERT", "1000"},
           {"LENGTH", "400"},
           {"X_COORD", "1"},
           {"Y_COORD", "2"}},
          {{"NODE", "10"}, {"NEXT_NODE", "18"}, {"FIX_INVERT", "995"}, {"X_COORD", "3"}, {"Y_COORD", "4"}},
          {{"NODE", "18"}, {"FIX_INVERT", "975"}, {"X_COORD", "5"}, {"Y_COORD", "6"}}},
         kSettings, Bytes(sample));
    ASSERT_EQ(dbfSwmmUpdateFileFromDB(false), 1);
    char saved[MAX_PATH] = {};
    dbfStormGetSwmmFile()->GetFileName(saved);
    auto before = SectionTexts(sample);
    auto after = SectionTexts(saved);
    ASSERT_GT(before.size(), 10u);
    for (const char* owned :
         {"[JUNCTIONS]", "[CONDUITS]", "[XSECTIONS]", "[COORDINATES]", "[OUTFALLS]", "[REPORT]"}) {
        EXPECT_TRUE(after.count(owned)) << owned;
        before.erase(owned);
        after.erase(owned);
    }
    EXPECT_EQ(after, before);
    SWMM_LIST* list = dbfStormGetSwmmFile();
    EXPECT_EQ(list->Get("JUNCTIONS", "13"), nullptr);
    EXPECT_NE(list->Get("JUNCTIONS", "10"), nullptr);
    // The sample's free outfall stays free and ungated.
    EXPECT_EQ(list->Get("OUTFALLS", "18")->Text(),
              "  18               975.000    FREE                        NO  \n");
}

}  // namespace

namespace {

// Without link tables a kept rebuild keeps the stored shape and gives it the
// sizes it takes; an empty shape is chosen from the link type.
TEST_F(SwmmRebuild, AStoredShapeTakesItsOwnSizes) {
    struct Case {
        const char* shape;
        const char* type;
        const char* written;
    } cases[] = {
        {"HORIZ_ELLIPSE", "Concrete", "HORIZ_ELLIPSE 0.600      0.300      0.000      0.000      1"},
        {"EGG", "Concrete", "EGG          0.300      0.000      0.000      0.000      1"},
        {"FILLED_CIRCULAR", "Concrete", "FILLED_CIRCULAR 0.300      0.600      0.000      0.000      1"},
        {"TRAPEZOIDAL", "Concrete", "TRAPEZOIDAL  0.300      0.600      1.500      2.000      1"},
        {"CUSTOM", "Concrete", "CUSTOM       0.600      0.300      1.500      0.000      1"},
        {"DUMMY", "Concrete", "DUMMY        0.000      0.000      0.000      0.000      1"},
        {"IRREGULAR", "Concrete", "IRREGULAR    TR1              0.000      0.000      0.000      1"},
        {"", "Culvert", "RECT_CLOSED  0.600      0.300      0.000      0.000      1"},
        {"", "Channel", "TRIANGULAR   0.300      0.600      1.500      2.000      1"},
    };
    std::string settings = kSettings;
    settings.replace(settings.find("SWMM=1"), 6, "SWMM=0");
    for (const Case& c : cases) {
        Open({{{"NODE", "A"},
               {"NEXT_NODE", "B"},
               {"LINK_TYPE", "Conduit"},
               {"L_TYPE", c.type},
               {"L_REF", "V1"},
               {"L_SHAPE", c.shape},
               {"TRANS_NAME", "TR1"},
               {"FIX_SIZE1", "300"},
               {"FIX_SIZE2", "600"},
               {"FIX_SIZE3", "1500"},
               {"FIX_SIZE4", "2000"},
               {"NO", "1"}},
              {{"NODE", "B"}}},
             settings, "");
        ASSERT_EQ(dbfSwmmUpdateFileFromDB(true), 1);
        SWMM_LINE* line = dbfStormGetSwmmFile()->Get("XSECTIONS", "LA");
        ASSERT_NE(line, nullptr) << c.shape;
        std::string text = line->Text().substr(19);
        text.erase(text.find_last_not_of(" \n") + 1);
        EXPECT_EQ(text, c.written) << c.shape << " " << c.type;
        dbfStormCloseFile(false);
    }
}

}  // namespace

namespace {

// 1001 mm is 1.001 m, whose thousandfold is a hair below 1001.
TEST_F(SwmmRebuild, ADefaultSizeIsStoredInWholeMillimetres) {
    std::string settings = kSettings;
    settings.replace(settings.find("Size1=450"), 9, "Size1=1001");
    Open({{{"NODE", "A"}, {"NEXT_NODE", "B"}, {"L_TYPE", "Mystery"}}, {{"NODE", "B"}}}, settings, "");
    ASSERT_EQ(dbfSwmmUpdateFileFromDB(false), 1);
    EXPECT_EQ(Field("A", "FIX_SIZE1"), "1001");
}

}  // namespace

namespace {

// Side slopes entered as 1.001 are a hair below 1001 thousandths, as is the
// top width of a 1000 mm deep drain with them.
TEST_F(SwmmRebuild, ADrainsSlopesAndTopWidthAreStoredInWholeThousandths) {
    std::string settings = kSettings;
    settings.insert(settings.find("Set2=T1"), "Set3=V2,0,1000,1.001,1.001,,,0.03\n");
    Open({{{"NODE", "A"}, {"NEXT_NODE", "B"}, {"L_TYPE", "Channel"}, {"L_REF", "V2"}, {"NO", "1"}},
          {{"NODE", "B"}}},
         settings, "");
    ASSERT_EQ(dbfSwmmUpdateFileFromDB(false), 1);
    EXPECT_EQ(Field("A", "FIX_SIZE2"), "2002");
    EXPECT_EQ(Field("A", "FIX_SIZE3"), "1001");
    EXPECT_EQ(Field("A", "FIX_SIZE4"), "1001");
}

// The new rain gages reach the settings in one write at the rebuild's end;
// a file that cannot take it is reported, not passed over.
TEST_F(SwmmRebuild, RainGagesTheSettingsCannotTakeAreReported) {
    // Settings beyond the file size allowed below; the table and input within it.
    const std::string padding = ";" + std::string(60000, '-') + "\n";
    Open({{{"NODE", "J1"}, {"NEXT_NODE", "O1"}, {"SUBCATCH", "S1"}}, {{"NODE", "O1"}, {"SUBCATCH", "S2"}}},
         padding + kSettings, kInput);
    const std::string settings = dbfStormGetIniFile()->FileName();
    const std::string before = Bytes(settings);
    uiClearAnswers();
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit limited = old;
    limited.rlim_cur = 30000;
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const int result = dbfSwmmUpdateFileFromDB(false);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"The subcatchments' rain gages could not be written to " +
                                                   settings + "."});
    EXPECT_EQ(Bytes(settings), before);
    EXPECT_NE(SavedInput().find("  S2  "), std::string::npos);  // the input is saved all the same
}

}  // namespace
