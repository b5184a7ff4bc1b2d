// "Coordination Details" through its runner and made modeless: the walk
// settings shown and stored, the fields each operation offers, the interval
// rule and the refusals of its fields.

#include <filesystem>
#include <fstream>

#include "alignment_dialog_fixture.h"
#include "horizontal/alignment_commands.h"
#include "horizontal/alignment_dialog_runners.h"
#include "horizontal/coordinate_details_dlg.h"
#include "shell/walk_settings.h"

using C = CCoordinateDetailsDlg;

// Checks how the walk settings travel between the project's stored defaults, the shared settings
// record and the dialog's controls. Tests of storing go through the runner, which loads the stored
// text, shows the dialog to a queued answer and writes the result back on OK. Tests of single
// controls open the dialog modeless and read its fields directly, which leaves the stored text
// unloaded. The settings record and the work file name outlive a test, so the teardown resets both
// before the base fixture's own.
class CoordinateDetails : public AlignmentDialogTest {
protected:
    void TearDown() override {
        dbfSetWorkFileName(kWorkRoadSections, "");
        roadWalkSettings() = {};
        AlignmentDialogTest::TearDown();
    }
    // The road's section work file, which the index chainages need.
    void MakeWorkFile() {
        const std::filesystem::path work = m_swap / "Site.1.rbk";
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement, before its name is registered.
        std::ofstream(work) << "sections";
        dbfSetWorkFileName(kWorkRoadSections, work.c_str());
    }
};

TEST_F(CoordinateDetails, OkStoresTheSettingsInTheirFormatsAndTheCurvesTakeTheStraightsIntervalForZero) {
    coreSetJobDefault("HorizCurve", "Coord", "0,20,2,4,30,0,7.5,1");
    roadWalkSettings().startChainage = 0;
    roadWalkSettings().stopChainage = 840.25;
    roadWalkSettings().spreadsheetOutput = 1;
    horState().operation = kHorOffsetCoords;
    // Box 1019 ends up as the start chainage, 1081 as the curve interval and 1084 as the left
    // offset; 1023 is the spreadsheet box, set above so that clearing it shows. The stop chainage
    // is not typed, so its 840.25 must come through from the settings.
    uiQueueAnswer(IDOK, "type 1019 12.5; type 1081 0; type 1084 2.75; uncheck 1023");
    EXPECT_TRUE(DisplayCoordinateDetailsDlg());
    // Round to interval shows set with the index unused, whatever was stored.
    EXPECT_EQ(Job("HorizCurve", "Coord"), "0,20.000,2.750,4.000,30.000,1,20.000,1");
    EXPECT_EQ(Design("Vazuv", "Range"), "12.500,840.250");
    const WalkSettings& s = roadWalkSettings();
    EXPECT_EQ(s.startChainage, 12.5);
    EXPECT_EQ(s.curveInterval, 20);
    EXPECT_EQ(s.leftOffset, 2.75);
    EXPECT_EQ(s.roundToInterval, 1);
    EXPECT_EQ(s.keyChainagesOn, 1);
    EXPECT_EQ(s.spreadsheetOutput, 0);
}

TEST_F(CoordinateDetails, CancelStoresNothingAndClearsThePrompt) {
    coreSetJobDefault("HorizCurve", "Coord", "0,20,2,4,30,1,5,0");
    dbfSetRoadDefault("Vazuv", "Range", "0.000,100.000");
    roadState().cad->gsSetPrompt("Pick a chainage");
    uiQueueAnswer(IDCANCEL, "type 1019 55; type 1080 8");
    EXPECT_FALSE(DisplayCoordinateDetailsDlg());
    // The stored text has no padded decimals, so even writing the same numbers back would show, as
    // 20.000 in place of 20.
    EXPECT_EQ(Job("HorizCurve", "Coord"), "0,20,2,4,30,1,5,0");
    EXPECT_EQ(Design("Vazuv", "Range"), "0.000,100.000");
    EXPECT_EQ(PromptLine(), "");
    // What the runner loaded stays loaded.
    EXPECT_EQ(roadWalkSettings().straightInterval, 20);
    EXPECT_EQ(roadWalkSettings().startChainage, 0);
}

TEST_F(CoordinateDetails, WithoutAProjectValueTheDialogOpensOnTheDefaults) {
    uiQueueAnswer(IDOK, "");
    EXPECT_TRUE(DisplayCoordinateDetailsDlg());
    EXPECT_EQ(Job("HorizCurve", "Coord"), "0,10.000,3.000,3.000,50.000,1,5.000,0");
}

TEST_F(CoordinateDetails, EachOperationOffersItsOwnFields) {
    const struct {
        int operation;
        bool offsets, radius, spreadsheet;
    } cases[] = {
        {kHorCoordinate, false, false, true},
        {kHorJoinData, false, false, false},
        {kHorPlacingData, false, true, false},
        {kHorOffsetCoords, true, false, true},
    };
    for (const auto& c : cases) {
        horState().operation = c.operation;
        Open<C>();
        for (const int id : {C::kLeft, C::kRight, C::kLeftLabel, C::kRightLabel})
            EXPECT_EQ(Enabled(id), c.offsets) << c.operation << " " << id;
        for (const int id : {C::kRadius, C::kRadiusLabel})
            EXPECT_EQ(Enabled(id), c.radius) << c.operation << " " << id;
        EXPECT_EQ(Enabled(C::kSpreadsheet), c.spreadsheet) << c.operation;
        // Neither OK nor Cancel was pressed, so the window is destroyed here before the next case
        // opens its own.
        m_dialog->DestroyWindow();
    }
}

TEST_F(CoordinateDetails, ARoadWithoutAWorkFileOffersNoIndexChainages) {
    // The three flags are each set to the opposite of what the dialog must show, so a dialog that
    // only copied them to its boxes would fail.
    WalkSettings& s = roadWalkSettings();
    s.chainagesFromIndex = 1;
    s.keyChainagesOn = 1;
    s.roundToInterval = 0;
    Open<C>();
    EXPECT_FALSE(Checked(C::kFromIndex));
    EXPECT_FALSE(Enabled(C::kFromIndex));
    // Opened from the index, the key chainages box stays clear; the rule then
    // enables the intervals and sets rounding.
    EXPECT_FALSE(Checked(C::kKeyChainages));
    EXPECT_TRUE(Checked(C::kRound));
    for (const int id : {C::kStraights, C::kCurves, C::kRound, C::kKeyChainages, C::kIntervalsGroup})
        EXPECT_TRUE(Enabled(id)) << id;
}

TEST_F(CoordinateDetails, IndexChainagesSwitchTheIntervalsOffAndBackOn) {
    MakeWorkFile();
    roadWalkSettings().chainagesFromIndex = 1;
    Open<C>();
    EXPECT_TRUE(Checked(C::kFromIndex));
    EXPECT_TRUE(Enabled(C::kFromIndex));
    EXPECT_FALSE(Checked(C::kRound));
    const int ruled[] = {C::kIntervalsGroup, C::kStraightsLabel, C::kCurvesLabel, C::kStraights,
                         C::kCurves,         C::kRound,          C::kKeyChainages};
    for (const int id : ruled)
        EXPECT_FALSE(Enabled(id)) << id;
    // CheckDlgButton changes the mark without notifying the dialog; the click after it is what
    // makes the rule run.
    m_dialog->CheckDlgButton(C::kFromIndex, BST_UNCHECKED);
    Click(C::kFromIndex);
    EXPECT_TRUE(Checked(C::kRound));
    for (const int id : ruled)
        EXPECT_TRUE(Enabled(id)) << id;
    // Rounding toggles alone.
    m_dialog->CheckDlgButton(C::kRound, BST_UNCHECKED);
    Click(C::kRound);
    EXPECT_FALSE(Checked(C::kRound));
    EXPECT_TRUE(Enabled(C::kStraights));
}

TEST_F(CoordinateDetails, AnIntervalOutOfRangeIsPutBackAndKeepsTheDialogOpen) {
    coreSetJobDefault("HorizCurve", "Coord", "0,20,2,4,30,1,5,0");
    // The box telling of the correction.
    uiQueueAnswer(IDOK);
    Open<C>();
    SetText(C::kStraights, "0");
    // The minimum is 0.001, so 0 is refused: the field is corrected, nothing is stored and the
    // window stays.
    Click(IDOK);
    EXPECT_TRUE(m_dialog->IsWindow());
    EXPECT_EQ(Text(C::kStraights), "0.001");
    EXPECT_EQ(Job("HorizCurve", "Coord"), "0,20,2,4,30,1,5,0");
    EXPECT_TRUE(Told("Value out of range\nSetting to minimum allowable"));
    // Pressed again, the corrected value is taken.
    Click(IDOK);
    // The 3, 3 and 50 are the defaults and not the stored 2, 4 and 30, because the dialog was
    // opened without the runner that loads the stored text.
    EXPECT_EQ(Job("HorizCurve", "Coord"), "0,0.001,3.000,3.000,50.000,1,5.000,0");
}

TEST_F(CoordinateDetails, AChainageBeyondEitherLimitIsPutBackToIt) {
    const struct {
        int field;
        const char* typed;
        const char* shown;
        const char* told;
    } cases[] = {
        {C::kStart, "-10000000.5", "-10000000.000", "Value out of range\nSetting to minimum allowable"},
        {C::kStart, "10000001", "10000000.000", "Value out of range\nSetting to maximum allowable"},
        {C::kStop, "-10000001", "-10000000.000", "Value out of range\nSetting to minimum allowable"},
        {C::kStop, "10000000.5", "10000000.000", "Value out of range\nSetting to maximum allowable"},
        {C::kStop, "-10000000", "-10000000.000", nullptr},
        {C::kStart, "10000000", "10000000.000", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Values exactly on a limit raise no box, so their queued answer goes unused and must not
        // reach the next case.
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        Open<C>();
        SetText(c.field, c.typed);
        Click(IDOK);
        if (c.told) {
            EXPECT_TRUE(m_dialog->IsWindow());
            EXPECT_EQ(Text(c.field), c.shown);
            EXPECT_TRUE(Told(c.told));
            Click(IDOK);
        }
        // Taken on OK.
        const WalkSettings& s = roadWalkSettings();
        // The settings carry over from row to row, so only the field typed in this row is
        // compared. The two values on a limit were stored by the first OK; the others need the
        // second.
        EXPECT_DOUBLE_EQ(c.field == C::kStart ? s.startChainage : s.stopChainage, std::atof(c.shown));
    }
}

TEST_F(CoordinateDetails, PictureOfTheDialogForOffsetCoordinates) {
    MakeWorkFile();
    WalkSettings& s = roadWalkSettings();
    s.startChainage = 0;
    s.stopChainage = 1284.562;
    s.straightInterval = 20;
    s.curveInterval = 10;
    s.leftOffset = 3.5;
    s.rightOffset = 3.5;
    s.spreadsheetOutput = 1;
    // Offset coordinates offer both the offsets and the spreadsheet box, and the work file makes
    // the index box available, so the picture shows those enabled while the radius stays disabled.
    horState().operation = kHorOffsetCoords;
    Open<C>();
    SavePicture("coordination_details.png");
}
