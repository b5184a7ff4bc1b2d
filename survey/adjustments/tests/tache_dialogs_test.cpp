// The tacheometric reduction's dialogs through their runners: the set-up
// values shown and taken back (angles in D.MMSS, the corrections' fields
// following their check boxes, the suffix and the surface into the book's
// settings, an inactive surface refused), the orientation list disabled,
// enabled and edited with the proposal worked again, and each dialog's help
// page and tips.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>

#include "asked_tool_tip.h"
#include "database/points/database_utilities.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "survey/adjustments/tache_dialog_runners.h"
#include "survey/adjustments/tache_orient_dlg.h"
#include "survey/adjustments/tache_orient_edit_dlg.h"
#include "survey/adjustments/tache_reduction.h"
#include "survey/adjustments/tache_setup_dlg.h"
#include "survey/entry/survey_settings_books.h"
#include "survey_dialog_fixture.h"

namespace {

using TS = CTacheSetupDlg;
using TO = CTacheOrientDlg;

// Drives the set-up dialog, the orientation list and its edit dialog in two ways: created on the
// frame and sent WM_COMMAND messages, or run modally with an answer queued beforehand whose steps
// type, check, select or press controls by number. TacheDialogs readies the book whose suffix and
// surface the set-up runner writes; TacheOrientDialogs adds two stored points and an orientation
// set. An answer has to be queued before its dialog runs, and a test clears the queue before its
// next run. Expected angles come from the helper in radians; a negative one is negated outside it,
// since its three parts are simply summed.
double TacheDialogRadians(double degrees, double minutes = 0, double seconds = 0) {
    return (degrees + minutes / 60 + seconds / 3600) * std::numbers::pi / 180;
}

class TacheDialogs : public tSurveyDialogTest {
protected:
    // The book is initialised here, ahead of the test bodies, because they write
    // tacheBookSettings() before they open a dialog.
    void SetUp() override {
        tSurveyDialogTest::SetUp();
        surveyInitTacheBook();
    }
    // The three coordinates are exact in binary and need no more than three decimals, so the text
    // shows them in full and EXPECT_EQ can compare them. The corrections are left at their
    // default, which the set-up dialog shows as three unchecked boxes.
    static TacheSetup SomeSetup() {
        TacheSetup setup;
        dbfNameCopy(setup.station, "STN7");
        setup.y = -45210.25;
        setup.x = 12840.5;
        setup.z = 312.75;
        setup.instrumentHeight = 1.565;
        setup.orientation = TacheDialogRadians(359, 59, 31);
        return setup;
    }
    static std::string Text(CWnd& dialog, int id) {
        std::string text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
};

TEST_F(TacheDialogs, TheSetUpDialogShowsTheValuesWithTheCorrectionsUnchecked) {
    TacheSetup setup = SomeSetup();
    // Whole degrees are zero here, so the sign cannot hang on them: minus 0 01 05 has to be shown
    // as -0.0105.
    setup.index = -TacheDialogRadians(0, 1, 5);
    TS dialog(&Frame(), setup, 'b', 1);
    ASSERT_TRUE(dialog.Create(&Frame()));
    EXPECT_EQ(Text(dialog, TS::kStation), "STN7");
    EXPECT_EQ(Text(dialog, TS::kY), "-45210.250");
    EXPECT_EQ(Text(dialog, TS::kZ), "312.750");
    // 359 degrees 59 minutes 31 seconds, one second short of rounding trouble at neither end:
    // minutes and seconds fill the four decimals.
    EXPECT_EQ(Text(dialog, TS::kOrientation), "359.5931");
    EXPECT_EQ(Text(dialog, TS::kIndex), "-0.0105");
    EXPECT_EQ(Text(dialog, TS::kInstrumentHeight), "1.565");
    EXPECT_EQ(Text(dialog, TS::kSuffix), "b");
    EXPECT_EQ(Text(dialog, TS::kYLabel), dbfAxisName(0));
    for (const int id : {TS::kTemperatureCheck, TS::kScaleCheck, TS::kSeaLevelCheck})
        EXPECT_EQ(dialog.IsDlgButtonChecked(id), BST_UNCHECKED) << id;
    EXPECT_FALSE(dialog.GetDlgItem(TS::kTemperature)->IsWindowEnabled());
    EXPECT_FALSE(dialog.GetDlgItem(TS::kYConstant)->IsWindowEnabled());
    // CheckDlgButton only sets the box and sends no notification, so the click is sent by hand;
    // the handler of that click is what enables the fields.
    dialog.CheckDlgButton(TS::kScaleCheck, BST_CHECKED);
    dialog.SendMessage(WM_COMMAND, MAKELONG(TS::kScaleCheck, BN_CLICKED), 0);
    EXPECT_TRUE(dialog.GetDlgItem(TS::kYConstant)->IsWindowEnabled());
    // Each box governs its own fields: the scale's click leaves the temperature disabled.
    EXPECT_FALSE(dialog.GetDlgItem(TS::kTemperature)->IsWindowEnabled());
    dialog.DestroyWindow();
}

TEST_F(TacheDialogs, OkTakesTheSetUpBackWithTheFlagsTheSuffixAndTheSurface) {
    struct Case {
        std::string steps;
        unsigned char flags;
        char suffix;
    };
    // In the steps 1269, 1270 and 1272 are the temperature, scale and sea level boxes, 1222 and
    // 1271 fields that go with the first two, and 1268 is the suffix. The last case types nothing
    // after 1268, which gives no suffix.
    const Case cases[] = {
        {"check 1269; type 1222 25.5; check 1270; type 1271 60000; check 1272; type 1268 x",
         kTacheSeaLevel | kTacheScale | kTacheTemperature, 'x'},
        {"check 1272; type 1268 ,", kTacheSeaLevel, '\0'},  // a comma is no suffix
        {"check 1270; type 1268 ", kTacheScale, '\0'},
    };
    for (const Case& c : cases) {
        // Both settings start at values no case expects, so a run that failed to write them would
        // show.
        tacheBookSettings().suffix = 'q';
        tacheBookSettings().baseSurface = 1;
        TacheSetup setup = SomeSetup();
        uiClearAnswers();
        // These steps are common to all cases: station, x, orientation and surface. The
        // orientation -0.3015 means minus 0 30 15, the sign covering minutes and seconds too.
        uiQueueAnswer(IDOK, c.steps + "; type 1113 STN8; type 1039 12841.125; type 1110 -0.3015; " +
                                "select 1005 " + dbfSurfaceName(2));
        ASSERT_EQ(surveyTacheSetupDialog(setup), 1) << c.steps;
        EXPECT_EQ(setup.corrections, c.flags) << c.steps;
        EXPECT_EQ(tacheBookSettings().suffix, c.suffix) << c.steps;
        EXPECT_EQ(tacheBookSettings().baseSurface, 2);
        EXPECT_STREQ(setup.station, "STN8");
        // 12841.125 is exact in binary, so the typed text must give this very double.
        EXPECT_EQ(setup.x, 12841.125);
        EXPECT_EQ(setup.y, -45210.25);
        EXPECT_NEAR(setup.orientation, -TacheDialogRadians(0, 30, 15), 1e-12);
    }
    // A run with the temperature box alone checked, to see that the value typed reaches the set-up
    // and not just the flag.
    TacheSetup setup = SomeSetup();
    uiClearAnswers();
    uiQueueAnswer(IDOK, "check 1269; type 1222 25.5");
    ASSERT_EQ(surveyTacheSetupDialog(setup), 1);
    EXPECT_EQ(setup.temperature, 25.5);
}

TEST_F(TacheDialogs, CancelAndAnInactiveSurfaceNotActivatedTakeNothing) {
    tacheBookSettings().suffix = 'q';
    TacheSetup setup = SomeSetup();
    uiQueueAnswer(IDCANCEL, "type 1268 z; type 1113 OTHER");
    EXPECT_EQ(surveyTacheSetupDialog(setup), 0);
    EXPECT_STREQ(setup.station, "STN7");
    EXPECT_EQ(tacheBookSettings().suffix, 'q');

    // Surface 7 is made inactive so that choosing it raises the question answered below.
    dbfSetSurfaceStatus(7, 0, 0);
    uiClearAnswers();
    // Here 1 is IDOK: the steps press OK with the inactive surface selected, and IDCANCEL closes
    // the dialog only after that press is refused. The question rises while the dialog is still
    // open, so its answer is queued second.
    uiQueueAnswer(IDCANCEL, "type 1268 z; select 1005 " + std::string(dbfSurfaceName(7)) + "; press 1");
    uiQueueAnswer(IDNO);  // not activated: the dialog stays open for the Cancel
    EXPECT_EQ(surveyTacheSetupDialog(setup), 0);
    EXPECT_EQ(tacheBookSettings().suffix, 'q');
    // The one message is the question about the surface; the first, cancelled run raised none.
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(TacheDialogs, TheSetUpStationTakesTheIndexCorrectionWithinHalfATurnAndNoStrayCorrections) {
    TacheReductionState state;
    dbfNameCopy(state.station.name, "S1");
    state.temperature = 30;  // left from a set-up before
    state.yConstant = 1000;
    // 1266 is the index correction and 1267 the instrument height. 350 is brought within half a
    // turn as 350 - 360 = -10 degrees.
    uiQueueAnswer(IDOK, "type 1266 350.0000; type 1267 1.6; type 1222 20");
    ASSERT_EQ(surveyTacheSetupStation(state), 1);
    EXPECT_NEAR(state.index, -TacheDialogRadians(10), 1e-12);
    EXPECT_EQ(state.instrumentHeight, 1.6);
    EXPECT_EQ(state.corrections, 0);
    EXPECT_EQ(state.temperature, 0.0);  // typed, but its correction unchecked
    EXPECT_EQ(state.yConstant, 0.0);

    uiClearAnswers();
    // The other way round: -350 + 360 = 10 degrees.
    uiQueueAnswer(IDOK, "type 1266 -350.0000");
    ASSERT_EQ(surveyTacheSetupStation(state), 1);
    EXPECT_NEAR(state.index, TacheDialogRadians(10), 1e-12);
    // 276 read plus the index of 10 is 286, which is 16 past 270, an elevation of 16 face right.
    // Added as -350 the index would give -74, off the circle.
    const double face = surveyTacheElevation(TacheDialogRadians(276), state.index);
    EXPECT_NEAR(face, TacheDialogRadians(16), 1e-12);  // still face right

    uiClearAnswers();
    uiQueueAnswer(IDCANCEL, "type 1266 1.0000");
    EXPECT_EQ(surveyTacheSetupStation(state), 0);
    // The 10 degrees of the run before remain; the 1.0000 typed is dropped.
    EXPECT_NEAR(state.index, TacheDialogRadians(10), 1e-12);
}

class TacheOrientDialogs : public TacheDialogs {
protected:
    // AddPoint takes y, the easting, before x. The bearings from S are 0 and 90 degrees, so the
    // corrections of 1 00 10 and 0 59 50 mean to exactly 1 00 00, and dropping or editing either
    // entry moves the proposal visibly. The points are stored because the bearings and distances
    // are worked from them.
    void SetUp() override {
        TacheDialogs::SetUp();
        AddPoint("R1", 100.0, 600.0);  // north of the station, 500 away
        AddPoint("R2", 400.0, 100.0);  // east, 300 away
        surveyTacheStartOrientations(m_set, "S", 100.0, 100.0);
        // Corrections of 1 00 10 (a full turn less) and 0 59 50 degrees.
        surveyTacheAddOrientation(m_set, "R1", TacheDialogRadians(358, 59, 50));
        surveyTacheAddOrientation(m_set, "R2", TacheDialogRadians(89, 0, 10));
    }
    TacheOrientSet m_set;
};

TEST_F(TacheOrientDialogs, TheListAndTheProposalFollowADisabledEntry) {
    m_set.entries[1].enabled = 0;  // enabled again as the dialog opens
    TO dialog(&Frame(), m_set);
    ASSERT_TRUE(dialog.Create(&Frame()));
    std::string title;
    dialog.GetWindowText(title);
    EXPECT_EQ(title, "Orientation corrections from S");
    EXPECT_EQ(Text(dialog, TO::kCorrection), "1.0000");
    auto& list = *static_cast<CListBox*>(dialog.GetDlgItem(TO::kList));
    ASSERT_EQ(list.GetCount(), 2);
    std::string line;
    list.GetText(1, line);
    // The columns are the direction read, the bearing, the correction and the distance: 90 00 00
    // less 89 00 10 is 0 59 50.
    EXPECT_EQ(line, "R2                 89  0 10   90  0  0    0 59 50    300.000");
    // SetCurSel sends no LBN_SELCHANGE, so the notification that sets the button's caption follows
    // by hand.
    list.SetCurSel(1);
    dialog.SendMessage(WM_COMMAND, MAKELONG(TO::kList, LBN_SELCHANGE), 0);
    EXPECT_EQ(Text(dialog, TO::kDisable), "&Disable");
    dialog.SendMessage(WM_COMMAND, MAKELONG(TO::kDisable, BN_CLICKED), 0);
    // With R2 out, R1's 1 00 10 stands alone.
    EXPECT_EQ(Text(dialog, TO::kCorrection), "1.0010");
    EXPECT_EQ(Text(dialog, TO::kDisable), "&Enable");
    // The line's text changes on disabling, but the selection must stay for the same button to act
    // on it again.
    EXPECT_EQ(list.GetCurSel(), 1);
    list.GetText(1, line);
    // A disabled entry keeps its name and reading; just the worked columns are starred.
    EXPECT_EQ(line, "R2                 89  0 10  *** ** **  *** ** **  *****.***");
    dialog.SendMessage(WM_COMMAND, MAKELONG(TO::kDisable, BN_CLICKED), 0);
    EXPECT_EQ(Text(dialog, TO::kCorrection), "1.0000");
    dialog.DestroyWindow();
}

TEST_F(TacheOrientDialogs, AnEditedEntryIsEnabledAndTheProposalWorkedAgain) {
    m_set.entries[0].enabled = 0;
    TO dialog(&Frame(), m_set);
    ASSERT_TRUE(dialog.Create(&Frame()));
    auto& list = *static_cast<CListBox*>(dialog.GetDlgItem(TO::kList));
    list.SetCurSel(0);
    // R1 read 359 00 00 now: a correction of 1 00 00, meaned with 0 59 50.
    uiQueueAnswer(IDOK, "type 1107 359.0000");
    // The edit dialog runs modally inside this call and takes the queued answer, so the list is
    // already worked again when it returns.
    dialog.SendMessage(WM_COMMAND, MAKELONG(TO::kEdit, BN_CLICKED), 0);
    EXPECT_EQ(Text(dialog, TO::kCorrection), "0.5955");
    EXPECT_EQ(list.GetCurSel(), 0);
    std::string line;
    list.GetText(0, line);
    EXPECT_EQ(line, "R1                359  0  0    0  0  0    1  0  0    500.000");
    // This dialog was created without a modal loop, so OK is sent as a command, and Set() is read
    // before the window is destroyed.
    dialog.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    EXPECT_NEAR(dialog.Set().correction, TacheDialogRadians(0, 59, 55), 1e-12);
    EXPECT_NEAR(dialog.Set().entries[0].direction, TacheDialogRadians(359), 1e-12);
    EXPECT_EQ(dialog.Set().entries[0].enabled, 1);
    dialog.DestroyWindow();
}

TEST_F(TacheOrientDialogs, OkTakesTheTypedCorrectionAndCancelNothing) {
    // 7 radians is more than a full turn, so it cannot be mistaken for a proposal written by the
    // cancelled run.
    double correction = 7;
    uiQueueAnswer(IDCANCEL, "type 1107 2.0000");
    EXPECT_EQ(surveyTacheOrientDialog(m_set, correction), 0);
    EXPECT_EQ(correction, 7);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1107 -2.3000");
    ASSERT_EQ(surveyTacheOrientDialog(m_set, correction), 1);
    // The typed value goes out with its sign, not turned into 357 30 00.
    EXPECT_NEAR(correction, -TacheDialogRadians(2, 30), 1e-12);
}

TEST_F(TacheOrientDialogs, TheEditDialogStoresTheNameAndDirectionOnlyOnOk) {
    // The runner edits the entry that current points to, here R2.
    m_set.current = 1;
    m_set.entries[1].enabled = 0;
    uiQueueAnswer(IDCANCEL, "type 1265 R9; type 1107 10.0000");
    EXPECT_EQ(surveyTacheOrientEditDialog(m_set), 0);
    EXPECT_STREQ(m_set.entries[1].name, "R2");
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1265 R9a; type 1107 10.3020");
    ASSERT_EQ(surveyTacheOrientEditDialog(m_set), 1);
    EXPECT_STREQ(m_set.entries[1].name, "R9a");
    EXPECT_NEAR(m_set.entries[1].direction, TacheDialogRadians(10, 30, 20), 1e-12);
    // OK also enables the entry that was disabled above; the cancelled run left its name alone.
    EXPECT_EQ(m_set.entries[1].enabled, 1);
}

TEST_F(TacheOrientDialogs, EachDialogOpensItsOwnHelpPageAndAnswersWithItsTips) {
    const struct {
        const char* page;
        int field;
        std::function<int()> run;
    } cases[] = {
        {"Tache_Orientation_Corrections_Dialog.htm", TO::kCorrection,
         [&] {
             double c = 0;
             return surveyTacheOrientDialog(m_set, c);
         }},
        {"Tache_Orientation_Observation_Dialog.htm", CTacheOrientEditDlg::kDirection,
         [&] { return surveyTacheOrientEditDialog(m_set); }},
        {"Station_Setup_Details_Dialog.htm", TS::kIndex,
         [] {
             TacheSetup setup;
             return surveyTacheSetupDialog(setup);
         }},
    };
    const std::filesystem::path pages = m_program / "Tevan6" / "Survey" / "Dialogs";
    std::filesystem::create_directories(pages);
    for (const auto& c : cases) {
        // The stream is a temporary, closed at the end of the statement, so the page is on disk
        // before F1 asks for it.
        std::ofstream(pages / c.page) << "<html></html>";
        uiClearAnswers();
        // F1 is pressed in a field of the dialog and Cancel then closes it, hence the result of 0.
        uiQueueAnswer(IDCANCEL, "key " + std::to_string(c.field) + " F1");
        EXPECT_EQ(c.run(), 0) << c.page;
        // The index below needs a record, so an empty list ends the test here.
        ASSERT_FALSE(uiModalRecords().empty()) << c.page;
        EXPECT_EQ(uiModalRecords()[0].kind, "Help");
        EXPECT_EQ(uiModalRecords()[0].text, std::string("Survey/Dialogs/") + c.page);
    }

    TO orientation(&Frame(), m_set);
    ASSERT_TRUE(orientation.Create(&Frame()));
    CTacheOrientEditDlg edit(&Frame(), m_set.entries[0]);
    ASSERT_TRUE(edit.Create(&Frame()));
    TS setup(&Frame(), TacheSetup{}, '\0', 1);
    ASSERT_TRUE(setup.Create(&Frame()));
    // The table holds references to the three dialogs, which therefore stay open until the loop
    // over it is done.
    const struct {
        CWnd& dialog;
        int id;
        const char* tip;
    } tips[] = {
        {orientation, TO::kDisable, "Remove the highlighted item from the calculation"},
        {orientation, TO::kList, "List of orienting observations"},
        {edit, CTacheOrientEditDlg::kStation,
         "Name of the point to which the orientation observation was made"},
        {setup, TS::kX, "Coordinates of the setup station"},
        {setup, TS::kSuffix, "Optional character that will be added to the names of reduced points"},
        {setup, TS::kSeaLevelCheck, "Apply height above sea level corrections"},
    };
    for (const auto& t : tips)
        EXPECT_EQ(AskedToolTip(t.dialog, t.id), t.tip) << t.id;
    orientation.DestroyWindow();
    edit.DestroyWindow();
    setup.DestroyWindow();
}

}  // namespace
