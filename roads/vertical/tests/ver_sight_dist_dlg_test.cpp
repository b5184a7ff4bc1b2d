// The sight check's settings dialog through its runner with queued answers:
// the record and the project's SightDist line on OK, the coordination
// interval's factor test, and what each mode shows.

#include <filesystem>
#include <fstream>
#include <string>

#include "alignment_dialog_fixture.h"
#include "platform/gdi/bitmap_resources.h"
#include "shell/sight_settings.h"
#include "vertical/sight_distance.h"
#include "vertical/ver_sight_dist_dlg.h"
#include "vertical/vertical_dialog_runners.h"

namespace sight_dlg_test {

using D = CVerSightDistDlg;

class SightDialogTest : public AlignmentDialogTest {
protected:
    void SetUp() override {
        AlignmentDialogTest::SetUp();
        coreSetJobDefault("HorizCurve", "Coord", nullptr);
        coreSetJobDefault("Vazuv", "SightDist", nullptr);
    }
    void TearDown() override {
        coreSetJobDefault("HorizCurve", "Coord", nullptr);
        coreSetJobDefault("Vazuv", "SightDist", nullptr);
        AlignmentDialogTest::TearDown();
    }
    static SightDistSettings Stored() {
        // Among the fields are the sight distance 300, the eye height 1.5, the batter layer 3, the
        // base layer 2 and, last but one, the measurement interval 50. Fields 8 and 9, the check
        // side and the direction, are both 1, so that the zeros a single carriageway writes can be
        // told from the stored values.
        SightDistSettings s = ParseSightSettings("300,1.5,0.25,0.5,-0.5,7,8,1,1,3,1,SIGHT,2,-20,20,50,1");
        return s;
    }
};

TEST_F(SightDialogTest, OkWritesTheLineAndTheRecordAsTheControlsStand) {
    const struct {
        const char* name;
        int dual;
        const char* coord;  // the project's coordination line, null: none
        const char* script;
        const char* line;  // null: cancelled, nothing written
        const char* layer;
    } cases[] = {
        {"as shown, single: check on and direction stored as 0", 0, nullptr, "",
         "300.000,1.500,0.250,0.500,-0.500,7,8,0,0,3,1,SIGHT,2,-20.000,20.000,50,1", "SIGHT"},
        {"dual keeps the stored choices", 1, nullptr, "",
         "300.000,1.500,0.250,0.500,-0.500,7,8,1,1,3,1,SIGHT,2,-20.000,20.000,50,1", "SIGHT"},
        {"dual, choices changed", 1, nullptr, "select 1739 LHS carriageway; select 1740 Ascending order",
         "300.000,1.500,0.250,0.500,-0.500,7,8,0,0,3,1,SIGHT,2,-20.000,20.000,50,1", "SIGHT"},
        // A comma would split the field: each becomes a blank.
        {"commas stripped from the layer", 0, nullptr, "type 1754 SIGHT,CHECK,2",
         "300.000,1.500,0.250,0.500,-0.500,7,8,0,0,3,1,SIGHT CHECK 2,2,-20.000,20.000,50,1", "SIGHT CHECK 2"},
        {"edits taken", 0, "0,20,0,0,0,0,15", "type 1733 440; type 1735 1.05; type 1746 -3.25; type 1756 -35.5; "
         "select 1747 Layer 5; select 1748 Layer 1; uncheck 1753; uncheck 1881",
         "440.000,1.050,0.250,-3.250,-0.500,7,8,0,0,5,0,SIGHT,1,-35.500,20.000,50,0", "SIGHT"},
        {"cancelled", 0, nullptr, "type 1733 440; type 1754 A,B", nullptr, "SIGHT"},
    };
    for (const auto& c : cases) {
        uiClearAnswers();
        // Removed in each turn, or the cancelled case would find the line written by the one
        // before it.
        coreSetJobDefault("Vazuv", "SightDist", nullptr);
        // The interval decides whether OK is taken. Without a line it is 10, which divides 300. In
        // the case with edits it is the larger of 20 and 15, and 440 is 22 times 20.
        coreSetJobDefault("HorizCurve", "Coord", c.coord);
        SightDistSettings s = Stored();
        uiQueueAnswer(c.line != nullptr ? IDOK : IDCANCEL, c.script);
        EXPECT_EQ(DisplayVerSightDistDlg(c.dual, &s, 0), c.line != nullptr ? IDOK : IDCANCEL) << c.name;
        EXPECT_EQ(Job("Vazuv", "SightDist"), c.line != nullptr ? c.line : "<none>") << c.name;
        // The record gets the layer name with the blanks too, not just the project's line. After
        // Cancel it still says "SIGHT", although "A,B" was typed.
        EXPECT_EQ(s.envelopeLayer, c.layer) << c.name;
        if (c.line != nullptr) {
            // The check reads back what the dialog wrote.
            const SightDistSettings back = ParseSightSettings(c.line);
            // For a single carriageway the two choices must be 0 in the record as well as in the
            // line; otherwise the check would act differently now and after the line is read
            // again.
            EXPECT_EQ(s.checkOn, back.checkOn) << c.name;
            EXPECT_EQ(s.chainDirection, back.chainDirection) << c.name;
            EXPECT_EQ(s.batterLayer, back.batterLayer) << c.name;
            EXPECT_EQ(s.baseLayer, back.baseLayer) << c.name;
            EXPECT_DOUBLE_EQ(s.sightDistance, back.sightDistance) << c.name;
            EXPECT_DOUBLE_EQ(s.eyeOffset, back.eyeOffset) << c.name;
        } else {
            EXPECT_DOUBLE_EQ(s.sightDistance, 300) << c.name;
        }
    }
}

// The sight distance must be a multiple of the coordination interval: the
// larger of the line's fields 2 and 7 rounded up, 10 without a line, and 10
// for a stored interval below 1 m, where the test would divide by zero.
TEST_F(SightDialogTest, ASightDistanceTheIntervalDoesNotDivideKeepsTheDialogOpen) {
    const struct {
        const char* coord;
        int refused;  // a sight distance refused
        int taken;    // one taken after it
        int interval;
    } cases[] = {
        {nullptr, 305, 310, 10},
        {"0,25,0,0,0,0,12.5", 260, 250, 25},
        {"0,12,0,0,0,0,12.5", 250, 260, 13},
        {"0,0,0,0,0,0,0", 305, 300, 10},
        {"0,0.5,0,0,0,0,0.2", 305, 300, 10},
        {"0,-5", 3, 0, 10},
    };
    // In the third case the larger field, 12.5, is rounded up to 13: 250 is no multiple of it, 260
    // is 20 times 13. In the last one the line has no field 7 and a negative field 2, so the
    // interval is 10; 3 is refused, and 0 is taken because it leaves no remainder.
    for (const auto& c : cases) {
        uiClearAnswers();
        coreSetJobDefault("HorizCurve", "Coord", c.coord);
        SightDistSettings s = Stored();
        // Three answers for one call: the OK that is refused, the message, and a second OK in the
        // same dialog, which is still open.
        uiQueueAnswer(IDOK, "type 1733 " + std::to_string(c.refused));
        uiQueueAnswer(IDOK);  // the message
        uiQueueAnswer(IDOK, "type 1733 " + std::to_string(c.taken));
        const std::string coord = c.coord != nullptr ? c.coord : "none";
        EXPECT_EQ(DisplayVerSightDistDlg(0, &s, 0), IDOK) << coord;
        EXPECT_TRUE(Told("The coordination interval " + std::to_string(c.interval) +
                         " is not a factor of the sight distance " + std::to_string(c.refused)))
            << coord;
        EXPECT_DOUBLE_EQ(s.sightDistance, c.taken) << coord;
    }
}

TEST_F(SightDialogTest, AValueOutOfRangeIsPutBackAndTheOkRefused) {
    SightDistSettings s = Stored();
    uiQueueAnswer(IDOK, "type 1735 0");
    uiQueueAnswer(IDOK);  // the correction's box
    // By now the eye height 0 has been replaced with 0.001, so this second OK goes through without
    // typing anything, and 0.001 is what the record receives.
    uiQueueAnswer(IDOK);
    EXPECT_EQ(DisplayVerSightDistDlg(0, &s, 0), IDOK);
    EXPECT_TRUE(Told("Value out of range"));
    EXPECT_DOUBLE_EQ(s.eyeHeight, 0.001);
}

// The measurement interval is the profile's and hidden in the check: a
// stored one outside its edit's limits (0 from a damaged line) neither
// stops the check's OK nor changes.
TEST_F(SightDialogTest, TheCheckTakesOkWhateverItsHiddenIntervalHolds) {
    for (int stored : {0, 5, 1000}) {
        SightDistSettings s = Stored();
        // Set in the record after parsing, so the value reaches the dialog exactly as given.
        s.measurementInterval = stored;
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        EXPECT_EQ(DisplayVerSightDistDlg(0, &s, 0), IDOK) << stored;
        EXPECT_FALSE(Told("Value out of range")) << stored;
        EXPECT_EQ(s.measurementInterval, stored);
        // The hidden value also goes into the line unchanged, as its last field but one.
        EXPECT_EQ(Job("Vazuv", "SightDist"), "300.000,1.500,0.250,0.500,-0.500,7,8,0,0,3,1,SIGHT,2,-20.000,20.000," +
                                                 std::to_string(stored) + ",1")
            << stored;
    }
}

TEST_F(SightDialogTest, EachModeShowsItsOwnControlsAndPicture) {
    const int checkOnly[] = {D::kPenGroup,       D::kAscendingLabel, D::kAscendingPen, D::kDescendingLabel,
                             D::kDescendingPen,  D::kToCad,          D::kCadLayer,     D::kSightDistance,
                             D::kShowInVertical};
    for (int mode : {0, 1}) {
        SightDistSettings s = Stored();
        // Shared lists would lock the display box in both modes and hide the difference tested
        // here.
        s.listsShared = 0;
        Open<D>(0, &s, mode);
        for (int id : checkOnly)
            EXPECT_EQ(Visible(id), mode == 0) << mode << " " << id;
        EXPECT_EQ(Visible(D::kIntervalLabel), mode == 1) << mode;
        EXPECT_EQ(Visible(D::kInterval), mode == 1) << mode;
        EXPECT_EQ(Enabled(D::kShowInVertical), mode == 0) << mode;
        // The edits are filled in both modes, hidden or not. The sight distance is shown as a
        // whole number, the eye height with three decimals.
        EXPECT_EQ(Text(D::kSightDistance), "300");
        EXPECT_EQ(Text(D::kEyeHeight), "1.500");
        EXPECT_EQ(Text(D::kInterval), "50");
        // Side and direction are open only for a dual carriageway, and the dialog was opened here
        // with 0 for that.
        EXPECT_FALSE(Enabled(D::kCheckOn));
        EXPECT_FALSE(Enabled(D::kChainDirection));
    }
    CBitmap check, profile;
    // Both pictures are loaded by their resource names, so a missing bitmap fails here and does
    // not just leave a gap in the dialog.
    EXPECT_TRUE(AfxLoadBitmap(check, AfxResourceName(D::kCheckPicture).c_str()));
    EXPECT_TRUE(AfxLoadBitmap(profile, AfxResourceName(D::kProfilePicture).c_str()));
}

TEST_F(SightDialogTest, TheLayerEditFollowsItsBoxAndSharedListsLockTheDisplayBox) {
    SightDistSettings s = Stored();
    s.listsShared = 1;
    Open<D>(1, &s, 0);
    EXPECT_TRUE(Checked(D::kToCad));
    EXPECT_TRUE(Enabled(D::kCadLayer));
    EXPECT_EQ(Text(D::kCadLayer), "SIGHT");
    m_dialog->CheckDlgButton(D::kToCad, BST_UNCHECKED);
    // Setting the mark alone sends no notification; the click makes the dialog lock the layer
    // edit.
    Click(D::kToCad);
    EXPECT_FALSE(Enabled(D::kCadLayer));
    EXPECT_FALSE(Enabled(D::kShowInVertical));
    // The stored line asks for the display, yet the box is clear as well as locked while the lists
    // are shared.
    EXPECT_FALSE(Checked(D::kShowInVertical));
    EXPECT_TRUE(Enabled(D::kCheckOn));
    // The stored 1 stands for the right-hand side here, and for descending order in the next box;
    // 0 stands for the other choice in each.
    EXPECT_EQ(Text(D::kCheckOn), "RHS carriageway");
    EXPECT_EQ(Text(D::kChainDirection), "Descending order");
    EXPECT_EQ(Text(D::kBatterLayer), "Layer 3");
    // A stored layer below 2 shows layer 1.
    s.baseLayer = 0;
    s.batterLayer = -4;
    Open<D>(1, &s, 0);
    EXPECT_EQ(Text(D::kBaseLayer), "Layer 1");
    EXPECT_EQ(Text(D::kBatterLayer), "Layer 1");
}

// In the profile's mode the hidden sight distance still has to be a
// multiple; the interval shown is taken.
TEST_F(SightDialogTest, TheProfileModeTakesTheIntervalAndTestsTheStoredSightDistance) {
    SightDistSettings s = Stored();
    // There is no coordination line, so the interval is 10, and 305 leaves a remainder of 5. The
    // user cannot correct it in this mode, so the run has to be ended with Cancel.
    s.sightDistance = 305;
    uiQueueAnswer(IDOK, "type 1794 40");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(DisplayVerSightDistDlg(0, &s, 1), IDCANCEL);
    EXPECT_TRUE(Told("The coordination interval 10 is not a factor of the sight distance 305"));
    // The 40 typed was valid, but the refused OK must not leave it in the record.
    EXPECT_EQ(s.measurementInterval, 50);

    uiClearAnswers();
    s.sightDistance = 300;
    uiQueueAnswer(IDOK, "type 1794 40");
    EXPECT_EQ(DisplayVerSightDistDlg(0, &s, 1), IDOK);
    EXPECT_EQ(s.measurementInterval, 40);
    // The interval 40 takes the place of 50. The last field turns from 1 to 0 in this mode, where
    // the display box is disabled, and fields 8 and 9 are 0 as in the check for a single
    // carriageway.
    EXPECT_EQ(Job("Vazuv", "SightDist"), "300.000,1.500,0.250,0.500,-0.500,7,8,0,0,3,1,SIGHT,2,-20.000,20.000,40,0");
}

TEST_F(SightDialogTest, HelpOpensTheModesTopic) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Vazuv" / "Dialogs";
    std::filesystem::create_directories(pages);
    // Both pages are made before either mode is tried, so a dialog that picked the wrong topic
    // would find a page and the comparison of names would show it.
    for (const char* page : {"Sight_Distance_check_Dialog.htm", "Sight_Analysis_Dialog.htm"})
        std::ofstream(pages / page) << "<html></html>";
    for (int mode : {0, 1}) {
        uiClearAnswers();
        SightDistSettings s = Stored();
        // F1 is pressed in an edit field, so the key has to find its way from the control to the
        // dialog's help.
        uiQueueAnswer(IDCANCEL, "key 1735 F1");
        DisplayVerSightDistDlg(0, &s, mode);
        EXPECT_EQ(tHelpOpened(), mode == 0 ? "Vazuv/Dialogs/Sight_Distance_check_Dialog.htm"
                                          : "Vazuv/Dialogs/Sight_Analysis_Dialog.htm");
    }
}

TEST_F(SightDialogTest, Picture) {
    // With null in place of a line the parser gives its default settings, and the picture shows
    // those.
    SightDistSettings s = ParseSightSettings(nullptr);
    Open<D>(1, &s, 0);
    SavePicture("sight_distance_dialog.png");
}

}  // namespace sight_dlg_test
