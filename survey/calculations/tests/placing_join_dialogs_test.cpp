// The placing joins' dialogs: "Placing Joins" opens on the state and takes
// the base and walking distance on OK only; "Additional Joins" lists the
// names the database knows in the order added, repeats and all, passes an
// empty one by, reports a missing one, removes the highlighted line, and on
// "&Done" hands back the first 20 references, a name no longer found
// dropped and reported; F1 opens each one's page and the tips are their own.

#include <array>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "database/points/point_records.h"
#include "placing_joins_fixture.h"
#include "platform/ui/controls.h"
#include "survey/calculations/calc_dialog.h"
#include "survey/calculations/placing_join_calc_dlg.h"
#include "survey/calculations/placing_join_dialog_runners.h"
#include "survey/calculations/placing_join_extra_dlg.h"

namespace {

using E = CPlacingJoinExtraDlg;

// The vector is sized from the list's count first, so GetText fills one ready string per line;
// repeats stay as separate lines and an empty list gives an empty vector.
std::vector<std::string> PlacingListLines(CDialog& dialog) {
    auto* list = static_cast<CListBox*>(dialog.GetDlgItem(E::kStations));
    std::vector<std::string> lines(static_cast<std::size_t>(list->GetCount()));
    for (std::size_t i = 0; i < lines.size(); ++i)
        list->GetText(static_cast<int>(i), lines[i]);
    return lines;
}

// The click goes to the dialog as the WM_COMMAND a button would send, not to the button itself, so
// the handler can be run whatever state the button is in. SendMessage returns only after the
// command is handled, which lets callers check the result on the next line.
void PlacingPress(CDialog& dialog, int id) {
    dialog.SendMessage(WM_COMMAND, MAKELONG(static_cast<WORD>(id), BN_CLICKED), 0);
}

// Replaces the whole name field before pressing Add. A dialog the name gives rise to opens inside
// this call, so its answer must be queued beforehand.
void PlacingAdd(CDialog& dialog, const std::string& name) {
    dialog.SetDlgItemText(E::kName, name.c_str());
    PlacingPress(dialog, E::kAdd);
}

std::string PlacingText(CDialog& dialog, int id) {
    std::string text;
    dialog.GetDlgItemText(id, text);
    return text;
}

TEST_F(PlacingJoinsTest, PlacingJoinsOpensOnTheStateAndTakesItsValuesOnOkOnly) {
    // Both distances used here, 12.5 and 70.25, are exact in binary, so the state can be compared
    // with plain equality.
    surveyCalcState().firstStation = "ST9";
    surveyCalcState().walkingDistance = 12.5;
    {
        // Created without running it, to read the opening fields; its window is destroyed before
        // the runs below.
        CPlacingJoinCalcDlg dialog(&Frame());
        ASSERT_TRUE(dialog.Create(&Frame()));
        EXPECT_EQ(PlacingText(dialog, CPlacingJoinCalcDlg::kBase), "ST9");
        EXPECT_EQ(PlacingText(dialog, CPlacingJoinCalcDlg::kWalking), "12.500");
        dialog.DestroyWindow();
    }
    // The script types into both fields before the answer ends the dialog, so a field written
    // through to the state while typing would show up after this Cancel.
    uiQueueAnswer(IDCANCEL, "type 1000 OTHER; type 1101 70");
    EXPECT_EQ(surveyPlacingJoinCalcDialog(), 0);
    EXPECT_EQ(surveyCalcState().firstStation, "ST9");
    EXPECT_EQ(surveyCalcState().walkingDistance, 12.5);
    uiQueueAnswer(IDOK, "type 1000 OTHER; type 1101 70.25");
    EXPECT_EQ(surveyPlacingJoinCalcDialog(), 1);
    EXPECT_EQ(surveyCalcState().firstStation, "OTHER");
    EXPECT_EQ(surveyCalcState().walkingDistance, 70.25);
}

TEST_F(PlacingJoinsTest, AdditionalJoinsListsWhatTheDatabaseKnowsAndRemovesTheHighlightedLine) {
    AddRandom(40, 17);
    const std::vector<std::string> names = RNames(3);
    // The name field opens on this base, yet the base is not put in the list: Remove is still
    // disabled.
    surveyCalcState().firstStation = "BASE";
    std::array<unsigned, kPlacingExtras> extras{};
    CPlacingJoinExtraDlg dialog(&Frame(), extras);
    ASSERT_TRUE(dialog.Create(&Frame()));
    EXPECT_EQ(PlacingText(dialog, E::kName), "BASE");
    EXPECT_FALSE(dialog.GetDlgItem(E::kRemove)->IsWindowEnabled());
    EXPECT_TRUE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());

    PlacingAdd(dialog, "");
    EXPECT_TRUE(PlacingListLines(dialog).empty());
    uiQueueAnswer(IDCANCEL);  // the point dialog asking for the missing point
    PlacingAdd(dialog, "NOSUCH");
    EXPECT_TRUE(PlacingListLines(dialog).empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Extra point not found"});
    EXPECT_FALSE(dialog.GetDlgItem(E::kRemove)->IsWindowEnabled());

    // The names are R0, R1, R0, R2, with R0 given twice to show that a repeat is kept as a line of
    // its own.
    for (const std::string& name : {names[0], names[1], names[0], names[2]})
        PlacingAdd(dialog, name);
    EXPECT_EQ(PlacingListLines(dialog), (std::vector<std::string>{names[0], names[1], names[0], names[2]}));
    EXPECT_TRUE(dialog.GetDlgItem(E::kRemove)->IsWindowEnabled());

    auto* list = static_cast<CListBox*>(dialog.GetDlgItem(E::kStations));
    list->SetCurSel(1);
    PlacingPress(dialog, E::kRemove);
    EXPECT_EQ(PlacingListLines(dialog), (std::vector<std::string>{names[0], names[0], names[2]}));
    list->SetCurSel(-1);
    PlacingPress(dialog, E::kRemove);  // nothing highlighted: nothing goes
    EXPECT_EQ(PlacingListLines(dialog).size(), 3u);
    for (int i = 0; i < 3; ++i) {
        list->SetCurSel(0);
        PlacingPress(dialog, E::kRemove);
    }
    EXPECT_TRUE(PlacingListLines(dialog).empty());
    EXPECT_FALSE(dialog.GetDlgItem(E::kRemove)->IsWindowEnabled());
    dialog.DestroyWindow();
}

TEST_F(PlacingJoinsTest, DoneHandsBackTheFirstTwentyInListOrder) {
    AddRandom(60, 19);
    // AddRandom names every tenth point from 7 on with X, so these 25 run from R0 to R26 without
    // R7 and R17; the 20th, the last one handed back, is R21.
    const std::vector<std::string> names = RNames(25);
    std::array<unsigned, kPlacingExtras> extras{};
    // Each name is entered with Enter in the name field, so Enter has to add the name and leave
    // the dialog open; if it closed the dialog, the later names would never arrive.
    std::string script;
    for (const std::string& name : names)
        script += "type 1209 " + name + "; key 1209 Enter; ";
    uiQueueAnswer(IDOK, script);
    EXPECT_EQ(surveyPlacingJoinExtraDialog(extras), 1);
    EXPECT_EQ(surveyCalcState().extraStations, 20);
    // References are turned back into names, since the test knows the order of the names but not
    // the reference numbers.
    for (std::size_t i = 0; i < extras.size(); ++i) {
        SURVCOORD rec{};
        ASSERT_TRUE(dbfGrabCoord(rec, extras[i])) << i;
        EXPECT_EQ(rec.name, names[i]);
    }

    // The 7 and the 99s are marks no result here would give, so a Cancel that cleared or overwrote
    // anything is told apart from one that left it alone.
    surveyCalcState().extraStations = 7;
    extras.fill(99);
    uiQueueAnswer(IDCANCEL, "type 1209 " + names[0] + "; press 1117");
    EXPECT_EQ(surveyPlacingJoinExtraDialog(extras), 0);
    EXPECT_EQ(surveyCalcState().extraStations, 7);
    EXPECT_EQ(extras[0], 99u);
}

TEST_F(PlacingJoinsTest, ANameNoLongerFoundAtDoneIsDroppedAndReportedNeverHandedBack) {
    AddRandom(40, 23);
    const std::vector<std::string> names = RNames(4);
    std::array<unsigned, kPlacingExtras> extras{};
    // Filled with 77 so that the zeros expected in the unused places can only come from Done
    // itself.
    extras.fill(77);
    // The results are read from this array after Done, so it must outlive the dialog.
    CPlacingJoinExtraDlg dialog(&Frame(), extras);
    ASSERT_TRUE(dialog.Create(&Frame()));
    for (const std::string& name : names)
        PlacingAdd(dialog, name);
    ASSERT_EQ(PlacingListLines(dialog).size(), 4u);
    // The second point goes from the database while the dialog is open.
    char copy[17] = "";
    // string::copy writes no terminator; the zeroed 17-byte buffer supplies it after at most 16
    // characters.
    names[1].copy(copy, 16);
    SURVCOORD rec{};
    unsigned gone = 0;
    ASSERT_EQ(dbfFindName(copy, gone, rec), 1);
    dbfRemCoord(gone);
    uiClearAnswers();
    // Answers are used in the order they are queued, so these two must follow the order in which
    // Done opens its dialogs.
    uiQueueAnswer(IDCANCEL);  // the point dialog asking for it again
    uiQueueAnswer(IDOK);      // the report
    PlacingPress(dialog, IDOK);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Extra point " + names[1] + " not found again\nIt is dropped from the list"});
    EXPECT_EQ(PlacingListLines(dialog), (std::vector<std::string>{names[0], names[2], names[3]}));
    EXPECT_EQ(surveyCalcState().extraStations, 3);
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(dbfGrabCoord(rec, extras[i])) << i;
        // Skips the removed names[1]: places 0, 1 and 2 hold names 0, 2 and 3, with no hole left
        // between them.
        EXPECT_EQ(rec.name, names[i == 0 ? 0 : i + 1]);
    }
    for (std::size_t i = 3; i < extras.size(); ++i)
        EXPECT_EQ(extras[i], 0u) << i;
    dialog.DestroyWindow();
}

TEST_F(PlacingJoinsTest, F1OpensEachDialogsOwnPageAndTheTipsAreTheirOwn) {
    MakeHelpPage(kPlacingJoinCalcHelp);
    MakeHelpPage(kPlacingJoinExtraHelp);
    std::array<unsigned, kPlacingExtras> extras{};
    uiQueueAnswer(IDCANCEL, "key 1101 F1");
    surveyPlacingJoinCalcDialog();
    uiQueueAnswer(IDCANCEL, "key 1209 F1");
    surveyPlacingJoinExtraDialog(extras);
    std::vector<std::string> pages;
    // The records cover both runs and hold other dialogs too, so only the help pages are kept, in
    // the order F1 opened them.
    for (const ModalRecord& record : uiModalRecords())
        if (record.kind == "Help")
            pages.push_back(record.text);
    EXPECT_EQ(pages, (std::vector<std::string>{"Survey/Dialogs/Placing_Joins_Dialog.htm",
                                               "Survey/Dialogs/Additional_Joins_Dialog.htm"}));

    CPlacingJoinCalcDlg calc(&Frame());
    ASSERT_TRUE(calc.Create(&Frame()));
    EXPECT_EQ(AskedToolTip(calc, CPlacingJoinCalcDlg::kBase),
              "Name of the point from which placing joins should be calculated");
    EXPECT_EQ(AskedToolTip(calc, CPlacingJoinCalcDlg::kWalking),
              "Radius around the base station which to scan for points");
    // An empty text means the button has no tip.
    EXPECT_EQ(AskedToolTip(calc, IDOK), "");
    calc.DestroyWindow();
    CPlacingJoinExtraDlg extra(&Frame(), extras);
    ASSERT_TRUE(extra.Create(&Frame()));
    EXPECT_EQ(AskedToolTip(extra, E::kName), "Name of a point to be included in the calculation");
    EXPECT_EQ(AskedToolTip(extra, E::kAdd), "Add the current name to the station list");
    EXPECT_EQ(AskedToolTip(extra, E::kStations), "List of points to which additional joins will be listed");
    EXPECT_EQ(AskedToolTip(extra, E::kRemove), "Remove the highlighted item from the list");
    EXPECT_EQ(AskedToolTip(extra, IDCANCEL), "");
    extra.DestroyWindow();
}

}  // namespace
