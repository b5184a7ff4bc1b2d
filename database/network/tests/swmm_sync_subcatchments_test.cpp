#include <gtest/gtest.h>

#include "database/network/swmm_sync.h"
#include "platform/xbase/xbase.h"
#include "swmm_sync_fixture.h"

namespace {

constexpr const char* kSubcatchmentSettings =
    "[SwmmSubcatchRainGages]\nS2=RG2\n"
    "[SwmmSubcatchmentDefaults]\nSwmmDefaultRaingage=None\nImperviousArea=30\n"
    "[SwmmInfiltrationDefaults]\nSuctionHead=3.5\nGreenAmptConductivity=0.5\nInitialDeficit=0.25\n";

class SwmmSubcatchments : public SwmmSyncTest {
protected:
    // The record of node, with its subcatchment, made current.
    void OpenOn(const std::string& input, const Row& record) {
        Open({record}, kSubcatchmentSettings, input);
        d4top(dbfStormTable());
    }
    static std::string Line(const char* section, const char* name) {
        SWMM_LINE* line = dbfStormGetSwmmFile()->Get(section, name);
        return line ? line->Text() : "<none>";
    }
};

TEST_F(SwmmSubcatchments, ANewSubcatchmentGetsItsLinesAfterTheSectionsLast) {
    OpenOn("[OPTIONS]\nINFILTRATION  GREEN_AMPT\n[SUBCATCHMENTS]\n;;Name\nOTHER  RG9  X  1\n[SUBAREAS]\n",
           {{"NODE", "J1"}, {"SUBCATCH", "S1"}, {"AREA", "1.5"}, {"SWMM_LEN", "0"}, {"SWMM_SLOPE", "2"}});
    UpdateSwmmSubcatchments();
    EXPECT_EQ(
        Line("SUBCATCHMENTS", "S1"),
        "  S1                                 J1               1.500    30.000   0.000    2.000    0.000   ");
    EXPECT_EQ(
        Line("SUBAREAS", "S1"),
        "  S1                0.000      0.000      0.000      0.000      0.000      OUTLET     100.000   ");
    EXPECT_EQ(Line("INFILTRATION", "S1"), "  S1                3.500      0.500      0.250     ");
    EXPECT_EQ(Field("J1", "RAIN_GAGE"), "");
}

// A line whose outlet is another node gets the record's node and keeps the
// values set in the SWMM editors; one already on it stays as it is.
TEST_F(SwmmSubcatchments, AnExistingLineFollowsTheRecordsNode) {
    struct Case {
        const char* name;
        const char* old;
        const char* now;
    };
    // A line longer than most: the snow pack is the editors' text, kept whole.
    const std::string longPack(600, 'P');
    const std::string longOld = "S6  RG5  J9  4  25  80  1.5  10  " + longPack;
    const std::string longNow =
        "  S6                RG5              J1               4.000    25.000   80.000   1.500    10.000   " +
        longPack;
    const Case cases[] = {
        {"S2", "S2  RG5  J9  4  25  80  1.5  10  SNOW1",
         "  S2                RG5              J1               4.000    25.000   80.000   1.500    10.000   "
         "SNOW1           "},
        {"S3",
         "  S3                                 J9               4.000    25.000   80.000   1.500    0.000   ",
         "  S3                                 J1               4.000    25.000   80.000   1.500    0.000    "
         "                "},
        {"S3", "S3  RG5  J1  4  25  80  1.5  10", "S3  RG5  J1  4  25  80  1.5  10"},
        // A line of the SWMM editors has its gage before the settings do.
        {"S4", "S4  RG7  J9  4  25  80  1.5  10",
         "  S4                RG7              J1               4.000    25.000   80.000   1.500    10.000   "
         "                "},
        {"S5", "S5\tRG5\tJ9\t4\t25\t80\t1.5\t10",
         "  S5                RG5              J1               4.000    25.000   80.000   1.500    10.000   "
         "                "},
        {"S6", longOld.c_str(), longNow.c_str()},
    };
    for (const Case& c : cases) {
        OpenOn(std::string("[SUBCATCHMENTS]\n") + c.old + "\n", {{"NODE", "J1"}, {"SUBCATCH", c.name}});
        UpdateSwmmSubcatchments();
        EXPECT_EQ(Line("SUBCATCHMENTS", c.name), c.now) << c.old;
        int first = 0;
        int last = 0;
        ASSERT_TRUE(dbfStormGetSwmmFile()->GetSectionLimits("SUBCATCHMENTS", &first, &last));
        EXPECT_EQ(last - first, 1) << c.old;
        dbfStormCloseFile(false);
    }
}

// Subareas and infiltration of a subcatchment SWMM does not know would make
// the input unreadable.
TEST_F(SwmmSubcatchments, ASectionOfItsHeaderAloneOrNoneStillGetsTheSubcatchment) {
    for (const char* input : {"[SUBCATCHMENTS]\n[SUBAREAS]\n", "[TITLE]\n"}) {
        OpenOn(input, {{"NODE", "J1"}, {"SUBCATCH", "S2"}, {"AREA", "1.5"}});
        UpdateSwmmSubcatchments();
        EXPECT_EQ(Line("SUBCATCHMENTS", "S2"),
                  "  S2                RG2              J1               1.500    30.000   0.000    0.000    "
                  "0.000   ")
            << input;
        EXPECT_NE(Line("SUBAREAS", "S2"), "<none>") << input;
        dbfStormCloseFile(false);
    }
}

TEST_F(SwmmSubcatchments, NoneAndEmptyNamesAreNoSubcatchments) {
    for (const char* name : {"None", ""}) {
        OpenOn("[SUBCATCHMENTS]\n;;Name\n", {{"NODE", "J1"}, {"SUBCATCH", name}});
        UpdateSwmmSubcatchments();
        EXPECT_EQ(dbfStormGetSwmmFile()->Get("SUBAREAS", name), nullptr);
        dbfStormCloseFile(false);
    }
}

// A rebuild finds the lines it added itself earlier in the run: a
// subcatchment drained by two records follows the later one, and a section
// it had to make is filled from then on; names match as the list's lookups
// do (subareas and infiltration ignoring case).
TEST_F(SwmmSubcatchments, ARebuildFindsTheLinesItAddedEarlierInTheRun) {
    Open({{{"NODE", "J1"}, {"NEXT_NODE", "J2"}, {"SUBCATCH", "S1"}, {"AREA", "1"}},
          {{"NODE", "J2"}, {"NEXT_NODE", "O1"}, {"SUBCATCH", "S1"}, {"AREA", "2"}},
          {{"NODE", "O1"}, {"SUBCATCH", "S2"}, {"AREA", "3"}}},
         kSubcatchmentSettings,
         "[OPTIONS]\nINFILTRATION  GREEN_AMPT\n[SUBCATCHMENTS]\n[INFILTRATION]\ns2  1  2  3\n");
    ASSERT_EQ(dbfSwmmUpdateFileFromDB(false), 1);
    const auto lines = [](const char* section) {
        std::vector<std::string> texts;
        int first = 0;
        int last = 0;
        SWMM_LIST* list = dbfStormGetSwmmFile();
        if (list->GetSectionLimits(section, &first, &last))
            for (int i = first + 1; i <= last; ++i)
                texts.push_back(list->Get(i)->Text());
        return texts;
    };
    EXPECT_EQ(lines("SUBCATCHMENTS"),
              (std::vector<std::string>{
                  "  S1                                 J2               1.000    30.000   0.000    0.000    "
                  "0.000                    ",
                  "  S2                RG2              O1               3.000    30.000   0.000    0.000    "
                  "0.000   "}));
    EXPECT_EQ(lines("SUBAREAS"),
              (std::vector<std::string>{"  S1                0.000      0.000      0.000      0.000      "
                                        "0.000      OUTLET     100.000   ",
                                        "  S2                0.000      0.000      0.000      0.000      "
                                        "0.000      OUTLET     100.000   "}));
    EXPECT_EQ(
        lines("INFILTRATION"),
        (std::vector<std::string>{"s2  1  2  3", "  S1                3.500      0.500      0.250     "}));
    EXPECT_EQ(SavedInput().find("[SUBAREAS]") > SavedInput().find("[COORDINATES]"), true);
    EXPECT_STREQ(dbfStormGetIniFile()->ReadString("SwmmSubcatchRainGages", "S1", "<none>"), "");
}

TEST_F(SwmmSubcatchments, OldOutletLinesGetTheCurrentKindNames) {
    Open(
        {}, "",
        "[OUTLETS]\n;;Name  Inlet\nOL1  A  B  0.5  FUNCTIONAL  2  0.5  YES\nOL2  A  B  1  TABULAR  CRV1  NO\n"
        "OL3  A  B  1  TABULAR/HEAD  CRV2  NO\nOL4  A  B  0\nOL5\tA\tB\t1\tTABULAR\tCRV1\tYES\n");
    dbfSwmmCheckOutletType();
    SWMM_LIST* list = dbfStormGetSwmmFile();
    EXPECT_EQ(list->Get("OUTLETS", "OL1")->Text(),
              "  OL1               A                B                0.500      FUNCTIONAL/DEPTH   2.000     "
              " 0.500      YES  ");
    EXPECT_EQ(list->Get("OUTLETS", "OL2")->Text(),
              "  OL2               A                B                1.000      TABULAR/DEPTH      CRV1      "
              "            NO   ");
    EXPECT_EQ(list->Get("OUTLETS", "OL3")->Text(), "OL3  A  B  1  TABULAR/HEAD  CRV2  NO");
    EXPECT_EQ(list->Get("OUTLETS", "OL4")->Text(), "OL4  A  B  0");
    EXPECT_EQ(list->Get("OUTLETS", "OL5")->Text(),
              "  OL5               A                B                1.000      TABULAR/DEPTH      CRV1      "
              "            YES  ");
    EXPECT_EQ(list->Get("OUTLETS", ";;Name")->Text(), ";;Name  Inlet");
}

}  // namespace
