// The t-T and distance reduction commands through their dialogs on the
// point database: base points found, asked for or refused, the points named
// or filtered, the constants added, the listings as worked by hand, and the
// three dialogs' help pages, tips and Cancel.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "survey/conversions/distance_correction_commands.h"
#include "survey/conversions/distance_correction_runners.h"
#include "survey/conversions/sea_scale_constant_dlg.h"
#include "survey/conversions/sea_scale_detail_dlg.h"
#include "survey/conversions/tt_detail_dlg.h"
#include "survey_dialog_fixture.h"

namespace {

// "Point Selection": its name box and the button that adds the name.
constexpr int kSelectName = 1004, kSelectAdd = 1117;
// "Enter Coordinate": the three coordinates.
constexpr int kEnterY = 9018, kEnterX = 9020, kEnterZ = 9022;

// The tests drive whole commands by queuing answers in the order the dialogs will ask for them. A
// command that opens the report window takes its print manager's answer first, then the details
// dialog's, then those of the dialogs that follow. An answer out of place would go to the wrong
// dialog.
class DistanceCorrectionTest : public tSurveyDialogTest {
protected:
    // Builds one script for "Point Selection": each name is typed and then added by its button,
    // and the steps are joined with "; ". {"EAST", "TB"} gives "type 1004 EAST; press 1117; type
    // 1004 TB; press 1117". The order of the names is the order the listing is expected in.
    static std::string Names(std::initializer_list<const char*> names) {
        std::string script;
        for (const char* name : names)
            script += std::string(script.empty() ? "" : "; ") + "type " + std::to_string(kSelectName) + " " +
                      name + "; press " + std::to_string(kSelectAdd);
        return script;
    }
};

TEST_F(DistanceCorrectionTest, TTListsEachNamedPointWithTheConstantsAdded) {
    // Stored less the constants: the base at 50000, -2900000 once they are added.
    AddPoint("TB", 49000, -2900500, 10);
    // Traced with the base at 50000, -2900000: K * (-2900000 + 2901000) * (100000 + 52000) = K *
    // 1.52e8 = 0.129, listed as 0.1. Without the constants the products would differ, so the
    // figures also show that both the base and the points receive them.
    AddPoint("EAST", 51000, -2901500);   // 52000, -2901000: 0.129
    AddPoint("NORTH", 49000, -2890500);  // due north 10 km: -0.1 * 15 = -1.273
    AddPoint("LEVEL", 39000, -2900500);  // along the base's x: 0
    uiQueueAnswer(IDOK);                 // the report window's print manager
    uiQueueAnswer(IDOK, "type 1001 TB; type 1002 1000; type 1003 500");
    // The base is named among the points on purpose. Its own xb - xp is 0, so it must be listed
    // with 0.0 and neither be skipped nor end the run.
    uiQueueAnswer(IDOK, Names({"EAST", "NORTH", "TB", "LEVEL"}));
    surveyConverttTCorrect();
    // Worked by hand: K (xb - xp)(2 yb + yp) with K = 8.485316750565456e-10.
    EXPECT_EQ(LinesFrom("  t-T"), (std::vector<std::string>{
                                      "  t-T  Corrections from TB",
                                      "  =====================",
                                      "",
                                      "  Observation correction to             EAST    0.1 secs",
                                      "  Observation correction to            NORTH   -1.3 secs",
                                      "  Observation correction to               TB    0.0 secs",
                                      "  Observation correction to            LEVEL    0.0 secs",
                                      "",
                                  }));
    EXPECT_TRUE(Messages().empty());
}

// Box 1007 replaces the selection by name with the point filter. Box 1001 is left untouched, and
// the run still takes P1 as its base, which the heading confirms.
TEST_F(DistanceCorrectionTest, TTOnAllPointsListsWhatTheFilterPasses) {
    AddPoint("P1", -20000, 2900000);
    AddPoint("W1", -60000, 2950000);  // K * -50000 * -100000 = 4.243
    AddPoint("E1", 140000, 2850000);  // K * 50000 * 100000 = 4.243
    uiQueueAnswer(IDOK);              // the report window's print manager
    uiQueueAnswer(IDOK, "check 1007");
    uiQueueAnswer(IDOK);  // the point filter: every point
    surveyConverttTCorrect();
    const std::vector<std::string> listed = LinesFrom("  t-T");
    // Seven lines are the heading, its rule, a blank, three points and a closing blank. The check
    // has to be fatal, because the iterator arithmetic below relies on those lines being there.
    ASSERT_EQ(listed.size(), 7u);
    // "  t-T  Corrections from P1" has 26 characters: 21 "=" under it.
    EXPECT_EQ(listed[1], "  " + std::string(21, '='));
    // Drops the three lines above the points and the blank after them, then sorts what is left.
    // The filter walks the database, and this test does not fix the order in which it meets the
    // points.
    std::vector<std::string> points(listed.begin() + 3, listed.end() - 1);
    std::sort(points.begin(), points.end());
    EXPECT_EQ(points, (std::vector<std::string>{
                          "  Observation correction to               E1    4.2 secs",
                          "  Observation correction to               P1    0.0 secs",
                          "  Observation correction to               W1    4.2 secs",
                      }));
}

TEST_F(DistanceCorrectionTest, TTAsksForAMissingBaseAndUsesWhatIsTyped) {
    AddPoint("FAR", 52000, -2901000);
    uiQueueAnswer(IDOK);  // the report window's print manager
    uiQueueAnswer(IDOK, "type 1001 NEWBASE");
    // NEWBASE is not in the database, so "Enter Coordinate" comes between the details and the
    // point selection, and its answer must be queued there. The height box is left alone, since
    // the t-T formula uses only y and x.
    uiQueueAnswer(
        IDOK, "type " + std::to_string(kEnterY) + " 50000; type " + std::to_string(kEnterX) + " -2900000");
    uiQueueAnswer(IDOK, Names({"FAR"}));
    surveyConverttTCorrect();
    EXPECT_EQ(LinesFrom("  Observation").at(0), "  Observation correction to              FAR    0.1 secs");
    // The typed base is also stored as a point, unlike a refused one, which must leave no NONE
    // behind in the next test.
    EXPECT_EQ(StoredPoints().count("NEWBASE"), 1u);
}

// Each case stops the command at a different dialog. Only a base that is neither found nor given
// produces a message; a plain Cancel ends silently. The heading must be absent each time, so it
// may not be written before the points have been chosen.
TEST_F(DistanceCorrectionTest, TTEndsOnARefusedBaseOrACancel) {
    AddPoint("P1", 50000, -2900000);
    struct Case {
        const char* label;
        std::vector<std::pair<int, std::string>> answers;
        std::vector<std::string> messages;
    };
    // The case that checks 1007 stands last. OK stores the tick in conversionState().allPoints,
    // which outlives the dialog, so a case placed after it could start with the filter switched
    // on.
    const Case cases[] = {
        {"base not given", {{IDOK, "type 1001 NONE"}, {IDCANCEL, ""}, {IDOK, ""}}, {"Base point not found"}},
        {"details cancelled", {{IDCANCEL, ""}}, {}},
        {"no point named", {{IDOK, ""}, {IDCANCEL, ""}}, {}},
        {"filter cancelled", {{IDOK, "check 1007"}, {IDCANCEL, ""}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Report and records are reset for each case. Otherwise the "Base point not found" of the
        // first case would still be there when the second expects no message.
        m_report.Clear();
        uiClearAnswers();
        uiQueueAnswer(IDOK);  // the report window's print manager
        for (const auto& [result, script] : c.answers)
            uiQueueAnswer(result, script);
        surveyConverttTCorrect();
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_TRUE(LinesFrom("  t-T").empty());
        EXPECT_EQ(StoredPoints().count("NONE"), 0u);
    }
}

TEST_F(DistanceCorrectionTest, NothingHappensWithoutAPointDatabase) {
    // With no point database open both commands must return before they ask anything. Even the
    // report window's print manager may not appear, which is why no answer is queued and no modal
    // record is expected.
    dbfTerrainInit(0);
    m_report.Clear();
    uiClearAnswers();
    surveyConverttTCorrect();
    surveyConvertSeaLevelScale();
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_TRUE(ReportLines().empty());
}

const std::vector<std::string> kReductionHeadings{
    "  Distance Reduction",
    "  ==================",
    "",
    "  Point            M El   M Ys      Dist       Slope      T    Sl&Sc   Temp     Slope   Final",
};

// Puts the four fixed heading lines before the expected ones. WithHeadings({""}) therefore stands
// for a run that listed nothing: headings and one blank line.
std::vector<std::string> WithHeadings(std::vector<std::string> lines) {
    lines.insert(lines.begin(), kReductionHeadings.begin(), kReductionHeadings.end());
    return lines;
}

TEST_F(DistanceCorrectionTest, SeaLevelReducesEachProcessedDistanceAsWorkedByHand) {
    // The base stored 100 m east and 50 m low of where the constants put it.
    AddPoint("SB", 49900, -2900000, 1450);
    // SP keeps its stored height, since the constants go onto the base only. The mean height is
    // (1500 + 1600) / 2 = 1550; adding 50 to SP as well would give 1575. The mean Y is 50000 +
    // 1000 / 2 = 50500.
    AddPoint("SP", 51000, -2900000, 1600);
    AddPoint("W2", -62000, -2900000, 1180);
    uiQueueAnswer(IDOK);  // the report window's print manager
    // Box 1002 adds 100 to the base's y and box 1004 adds 50 to its height: 49900 becomes 50000
    // and 1450 becomes 1500.
    uiQueueAnswer(IDOK, "type 1001 SB; type 1002 100; type 1004 50");
    uiQueueAnswer(
        IDCANCEL,
        // The example: level, 90 degrees, 1000 m at 20 degrees Celsius.
        "type 1001 SP; type 1002 90; type 1003 1000; type 1004 20; type 1005 90; press 1; "
        // A point whose height is estimated from the dip: 1500 - 1500 sin 1 15 30, to the metre below.
        "type 1001 NEW3; type 1002 45; type 1003 1500; type 1004 35; type 1005 91.153; press 1; "
        // A dip under a degree, due south.
        "type 1001 LOW4; type 1002 180; type 1003 750.25; type 1004 12.5; type 1005 90.3; press 1");
    // One dialog yields three lines, because "press 1" processes a point and leaves the dialog
    // open until Cancel. For SP the final distance is 1000 - 0.212 + 0.056 + 0 = 999.844. For NEW3
    // the estimated height is 1467, and the mean of 1483.5 is listed as 1483, so the column drops
    // the half.
    surveyConvertSeaLevelScale();
    EXPECT_EQ(
        LinesFrom("  Distance Reduction"),
        WithHeadings({
            "  From               SB",
            "                SP 1550    50500  1000.000     0 00 00   20.0  -0.212   0.056    0.000 999.844",
            "              NEW3 1483    50530  1500.000    -1 15 30   35.0  -0.302   0.102   -0.362 1499.438",
            "              LOW4 1496    50000   750.250    -0 30 00   12.5  -0.153   0.035   -0.029 750.104",
            "",
        }));
    // A point known only by its measured dip gets a height for the reduction but is not added to
    // the database.
    EXPECT_EQ(StoredPoints().count("NEW3"), 0u);
}

TEST_F(DistanceCorrectionTest, SeaLevelFromABaseWithoutHeightAsksForIt) {
    // A stored height of 0 counts as no height, so this base is found by name and still leads to
    // "Enter Coordinate".
    AddPoint("FLAT", -60000, -2900000, 0);
    AddPoint("W2", -62000, -2900000, 1180);
    const std::string reduce =
        "type 1001 W2; type 1002 270; type 1003 2000.5; type 1004 -5; type 1005 88.3; press 1";
    // Given a height, the base reduces from it: the line worked by hand.
    uiQueueAnswer(IDOK);  // the report window's print manager
    uiQueueAnswer(IDOK, "type 1001 FLAT");
    // Only the height is typed. With 1200 the mean height is (1200 + 1180) / 2 = 1190, and the
    // vertical angle of 88.3, read as 88 30 00, is listed as a slope of 1 30 00 upwards.
    uiQueueAnswer(IDOK, "type " + std::to_string(kEnterZ) + " 1200");
    uiQueueAnswer(IDCANCEL, reduce);
    surveyConvertSeaLevelScale();
    EXPECT_EQ(
        LinesFrom("  Distance Reduction"),
        WithHeadings({
            "  From             FLAT",
            "                W2 1190   -61000  2000.500     1 30 00   -5.0  -0.282   0.042   -0.686 1999.575",
            "",
        }));
    // The height is the reduction's own: the stored point keeps none.
    EXPECT_EQ(StoredPoints().at("FLAT").z, 0);

    // Refused, or left at 0, the dialog closes at once under the headings.
    for (const std::string& entered : {std::string("cancel"), std::string("type 9022 0")}) {
        SCOPED_TRACE(entered);
        m_report.Clear();
        uiClearAnswers();
        uiQueueAnswer(IDOK);  // the report window's print manager
        uiQueueAnswer(IDOK, "type 1001 FLAT");
        // "cancel" is a label of this loop and not a script step, so it is turned into a Cancel of
        // the height dialog. The other value is passed on as the script that types a height of 0.
        if (entered == "cancel")
            uiQueueAnswer(IDCANCEL);
        else
            uiQueueAnswer(IDOK, entered);
        // The full reduction is queued here too. If the dialog stayed open without a base height
        // it would process W2, and a line would appear below the headings.
        uiQueueAnswer(IDCANCEL, reduce);
        surveyConvertSeaLevelScale();
        EXPECT_EQ(LinesFrom("  Distance Reduction"), WithHeadings({""}));
    }
}

TEST_F(DistanceCorrectionTest, SeaLevelFromAMissingBaseThatIsNotGivenListsOnlyTheHeadings) {
    uiQueueAnswer(IDOK);  // the report window's print manager
    uiQueueAnswer(IDOK, "type 1001 NOBASE");
    // Unlike the t-T command, which leaves no heading when its base is refused, this one still
    // leaves its headings in the report.
    uiQueueAnswer(IDCANCEL);  // the point dialog asking for it
    surveyConvertSeaLevelScale();
    EXPECT_EQ(LinesFrom("  Distance Reduction"), WithHeadings({""}));
}

TEST_F(DistanceCorrectionTest, AValueOutOfRangeIsShownCorrectedBeforeItIsReduced) {
    // The dialog is run directly, without the command around it. No print manager answer is
    // queued, and the report holds the "From" line but no headings.
    AddPoint("P1", 50000, -2900000, 1500);
    CONVDETAIL detail;
    detail.pointName = "P1";
    // The vertical angle of 190 is the only value out of range. The press must stop at the
    // message, so the valid name, direction, distance and temperature typed before it may not
    // reach the record either.
    uiQueueAnswer(IDCANCEL,
                  "type 1001 SP; type 1002 90; type 1003 1000; type 1004 20; type 1005 190; press 1");
    surveySeaScaleDetailDialog(detail);
    EXPECT_EQ(LinesFrom("  From"), (std::vector<std::string>{"  From               P1"}));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Value out of range\nSetting to maximum allowable"});
    // Nothing was taken from the refused press.
    EXPECT_EQ(detail.pointName, "P1");
    EXPECT_EQ(detail.measuredDistance, 0);
}

TEST_F(DistanceCorrectionTest, TheRecordKeepsWhatWasProcessedLastAndTheBoxesOpenOnIt) {
    AddPoint("P1", 50000, -2900000, 1500);
    CONVDETAIL detail;
    detail.pointName = "P1";
    // The second press types no vertical angle. The boxes keep their contents between presses, so
    // SQ is processed with the 89.4510 left from SP, and the record must show that angle beside
    // SQ's own values.
    uiQueueAnswer(IDCANCEL,
                  "type 1001 SP; type 1002 90.1530; type 1003 1000; type 1004 20; type 1005 89.4510; "
                  "press 1; type 1001 SQ; type 1002 -12.3; type 1003 640.5; type 1004 -3; press 1");
    surveySeaScaleDetailDialog(detail);
    EXPECT_EQ(detail.pointName, "SQ");
    // -12.3 is D.MMSS, that is 12 degrees 30 minutes and not 12.3 degrees. The sign is kept as
    // typed: the record holds -12.5 degrees in radians and is not turned into 347.5.
    EXPECT_NEAR(detail.direction, -(12 + 30 / 60.0) * std::numbers::pi / 180, 1e-12);
    EXPECT_NEAR(detail.verticalAngle, (89 + 45 / 60.0 + 10 / 3600.0) * std::numbers::pi / 180, 1e-12);
    EXPECT_EQ(detail.measuredDistance, 640.5);
    EXPECT_EQ(detail.temperature, -3);
    // Opened again on that record (its point now the base), the boxes show
    // it, the angles as D.MMSS.
    AddPoint("SQ", 50640, -2900000, 1490);
    // Created without running it modally, so that the boxes can be read as they were filled on
    // opening. It has to be destroyed by hand afterwards.
    CSeaScaleDetailDlg dialog(&Frame(), detail);
    ASSERT_TRUE(dialog.Create(&Frame()));
    char text[64];
    for (const auto& [id, shown] :
         {std::pair{CSeaScaleDetailDlg::kName, "SQ"}, std::pair{CSeaScaleDetailDlg::kDirection, "-12.3000"},
          std::pair{CSeaScaleDetailDlg::kDistance, "640.500"},
          std::pair{CSeaScaleDetailDlg::kTemperature, "-3.000"},
          std::pair{CSeaScaleDetailDlg::kVerticalAngle, "89.4510"}}) {
        dialog.GetDlgItemText(id, text, sizeof text);
        EXPECT_STREQ(text, shown) << id;
    }
    dialog.DestroyWindow();
}

struct DialogCase {
    const char* page;
    std::string typed;  // before F1
    int field;          // where F1 is pressed
    // The dialogs share one signature: the record goes in by reference and the result is 1 for OK
    // or 0 for Cancel.
    std::function<int(CONVDETAIL&)> run;
};

TEST_F(DistanceCorrectionTest, F1OpensEachDialogsOwnPageAndCancelHandsNothingBack) {
    AddPoint("P1", 50000, -2900000, 1500);
    const std::filesystem::path pages = m_program / "Tevan6" / "Survey" / "Dialogs";
    std::filesystem::create_directories(pages);
    const DialogCase cases[] = {
        {"t-T_Correction_Details_Dialog.htm", "check 1007; ", 1002, surveyTTDetailDialog},
        {"Sea_and_Scale_Constant_Details_Dialog.htm", "", 1004, surveySeaScaleConstantDialog},
        {"Sea_Level_and_Scale_Correction_Dialog.htm", "", 1003, surveySeaScaleDetailDialog},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.page);
        std::ofstream(pages / c.page) << "<html></html>";
        uiClearAnswers();
        // The tick for all points lives in shared state and not in the record, so it is set to 0
        // before each dialog. The check after the Cancel would otherwise depend on the tests run
        // earlier.
        conversionState().allPoints = 0;
        CONVDETAIL detail;
        detail.pointName = "P1";
        // The starting constants differ from the 99 typed below, so a box that reached the record
        // despite Cancel would show.
        detail.oldYConstant = 4.5;
        detail.elevationConstant = 2.5;
        // For the t-T dialog the script becomes "type 1001 Q9; check 1007; type 1002 99; key 1002
        // F1". The boxes are changed before F1, so the Cancel that follows has something to
        // discard.
        uiQueueAnswer(IDCANCEL, "type 1001 Q9; " + c.typed + "type " + std::to_string(c.field) + " 99; key " +
                                    std::to_string(c.field) + " F1");
        EXPECT_EQ(c.run(detail), 0);
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_EQ(uiModalRecords()[0].kind, "Help");
        // The help is recorded by its path from Survey downwards, while the page itself is made
        // under Tevan6 in the program folder.
        EXPECT_EQ(uiModalRecords()[0].text, std::string("Survey/Dialogs/") + c.page);
        EXPECT_EQ(detail.pointName, "P1");
        EXPECT_EQ(detail.oldYConstant, 4.5);
        EXPECT_EQ(detail.elevationConstant, 2.5);
        EXPECT_EQ(conversionState().allPoints, 0);
    }
}

TEST_F(DistanceCorrectionTest, OKTakesTheDetailsDialogsValues) {
    CONVDETAIL detail;
    uiQueueAnswer(IDOK, "type 1001 B7; type 1002 -1250.5; type 1003 3400.25; check 1007");
    EXPECT_EQ(surveyTTDetailDialog(detail), 1);
    EXPECT_EQ(detail.pointName, "B7");
    EXPECT_EQ(detail.oldYConstant, -1250.5);
    EXPECT_EQ(detail.oldXConstant, 3400.25);
    EXPECT_EQ(conversionState().allPoints, 1);
    // The same record is used again, so B8 and 20.5 must overwrite what the first dialog left.
    // Control numbers belong to their dialog: 1004 is the elevation constant here but the
    // temperature in the reduction dialog.
    uiQueueAnswer(IDOK, "type 1001 B8; type 1002 20.5; type 1004 -12.75");
    EXPECT_EQ(surveySeaScaleConstantDialog(detail), 1);
    EXPECT_EQ(detail.pointName, "B8");
    EXPECT_EQ(detail.oldYConstant, 20.5);
    EXPECT_EQ(detail.elevationConstant, -12.75);
}

TEST_F(DistanceCorrectionTest, TheTipsAreTheDialogsOwn) {
    const std::string constants =
        "Constants that should be added to existing point ordinates before conversion";
    CONVDETAIL detail;
    CTTDetailDlg tt(&Frame(), detail);
    ASSERT_TRUE(tt.Create(&Frame()));
    EXPECT_EQ(AskedToolTip(tt, CTTDetailDlg::kName),
              "Name of the setup point from which observations were made");
    // The coordinate and elevation constants share one tip, so a single string is compared in both
    // dialogs.
    EXPECT_EQ(AskedToolTip(tt, CTTDetailDlg::kXBefore), constants);
    EXPECT_EQ(AskedToolTip(tt, CTTDetailDlg::kAll), "Convert multiple points by point filter");
    tt.DestroyWindow();
    CSeaScaleConstantDlg constant(&Frame(), detail);
    ASSERT_TRUE(constant.Create(&Frame()));
    EXPECT_EQ(AskedToolTip(constant, CSeaScaleConstantDlg::kName),
              "Name of a setup point with a known elevation");
    EXPECT_EQ(AskedToolTip(constant, CSeaScaleConstantDlg::kElevation), constants);
    constant.DestroyWindow();
    // The reduction dialog works from a base, so P1 is stored and named in the record before the
    // dialog is created.
    AddPoint("P1", 50000, -2900000, 1500);
    detail.pointName = "P1";
    CSeaScaleDetailDlg reduce(&Frame(), detail);
    ASSERT_TRUE(reduce.Create(&Frame()));
    EXPECT_EQ(AskedToolTip(reduce, CSeaScaleDetailDlg::kDistance),
              "Distance measured from the base station to the point to fix. This can be a slope distance");
    EXPECT_EQ(
        AskedToolTip(reduce, CSeaScaleDetailDlg::kVerticalAngle),
        "Measured CL vertical angle between the base station and the point to fix (to reduce distance to the "
        "horizontal)");
    reduce.DestroyWindow();
}

}  // namespace
