// "Listing Details" and "Manual Listing" shown modeless: what each opens
// with, what is open to typing in which mode and type, the tips of greyed
// fields, and what OK writes into the listing state.

#include <gtest/gtest.h>

#include <string>

#include "asked_tool_tip.h"
#include "database/points/database_utilities.h"
#include "listing_fixture.h"
#include "platform/ui/controls.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/points/list_dialog_runners.h"
#include "survey/points/list_report.h"
#include "survey/points/listing_kinds.h"
#include "survey/points/manual_list_dlg.h"
#include "survey/points/sort_details_dlg.h"

namespace {

using ListingDetails = CSortDetailsDlg;
using ListingManual = CManualListDlg;

// The tests either create a dialog modeless and read its controls, or queue a scripted answer and
// call the runner, then look at listCommandSettings(). That state is shared by the dialogs, the
// tests and the cases within a test, so SetUp resets it through surveyInitListCommand, and the
// expectations on opening hold for the state after that reset.
class ListingDialogs : public tListingTest {
protected:
    void SetUp() override {
        tListingTest::SetUp();
        surveyInitListCommand();
    }
    // SetCheck alone changes the button without telling the dialog, so the click is sent after it
    // as a command; the dialog's response to that opens and greys the fields. No other button is
    // cleared here.
    static void Click(CDialog& dialog, int id) {
        static_cast<CButton*>(dialog.GetDlgItem(id))->SetCheck(BST_CHECKED);
        dialog.SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED), 0);
    }
    static std::string Text(CDialog& dialog, int id) {
        std::string text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
};

TEST_F(ListingDialogs, SortKeysOpenOnlyWhileSortedIsChosen) {
    ListingDetails shown(&Frame());
    ASSERT_TRUE(shown.Create(&Frame()));
    EXPECT_EQ(shown.IsDlgButtonChecked(ListingDetails::kFile), BST_CHECKED);
    EXPECT_EQ(shown.IsDlgButtonChecked(ListingDetails::kName), BST_CHECKED);
    // The expected labels are asked from dbfAxisName, so the test holds whatever the axes are
    // called.
    EXPECT_EQ(Text(shown, ListingDetails::kY), dbfAxisName(0));
    EXPECT_EQ(Text(shown, ListingDetails::kX), dbfAxisName(1));
    EXPECT_EQ(Text(shown, ListingDetails::kHeight), dbfAxisName(2));
    // Each pass begins and ends with File chosen, so every control is seen greyed first and then
    // open.
    for (const int id : {ListingDetails::kSortGroup, ListingDetails::kName, ListingDetails::kY,
                         ListingDetails::kX, ListingDetails::kHeight}) {
        EXPECT_FALSE(shown.GetDlgItem(id)->IsWindowEnabled()) << id;
        Click(shown, ListingDetails::kSorted);
        EXPECT_TRUE(shown.GetDlgItem(id)->IsWindowEnabled()) << id;
        // Click clears nothing itself, so Sorted is unchecked by hand before File is chosen again
        // for the next pass.
        static_cast<CButton*>(shown.GetDlgItem(ListingDetails::kSorted))->SetCheck(BST_UNCHECKED);
        Click(shown, ListingDetails::kFile);
    }
    EXPECT_EQ(AskedToolTip(shown, ListingDetails::kSorted), "Slower sorted listing of points");
    EXPECT_EQ(AskedToolTip(shown, ListingDetails::kY), "Sort in increasing order of horizontal ordinate");
    EXPECT_STREQ(shown.HelpPage(), "Listing_Details_Dialog.htm");
    shown.DestroyWindow();
}

TEST_F(ListingDialogs, OkTakesTheKindAndTheSortKey) {
    // The numbers in the scripts are control ids: 1331 chooses Sorted, and 1334, 1335 and 1336 the
    // Y, X and height keys. The second case checks no key and so expects the name.
    struct Case {
        std::string script;
        int kind;
        int key;
    } const cases[] = {
        {"", kListFileOrder, kSortByName},
        {"check 1331", kListSorted, kSortByName},
        {"check 1331; check 1334", kListSorted, kSortByY},
        {"check 1331; check 1335", kListSorted, kSortByX},
        {"check 1331; check 1336", kListSorted, kSortByHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Without this reset the kind and key taken by one case would still stand when the next
        // one opens the dialog.
        surveyInitListCommand();
        // The answer must be queued first, because the runner returns only once its dialog has
        // been answered.
        uiQueueAnswer(IDOK, c.script);
        EXPECT_EQ(surveySortDetailsDialog(), 1);
        EXPECT_EQ(listCommandSettings().kind, c.kind);
        EXPECT_EQ(listCommandSettings().sortKey, c.key);
    }
    // Sorted is checked before the Cancel, so a kind still at 0 shows that the choice was dropped.
    uiQueueAnswer(IDCANCEL, "check 1331");
    surveyInitListCommand();
    EXPECT_EQ(surveySortDetailsDialog(), 0);
    EXPECT_EQ(listCommandSettings().kind, 0);
}

TEST_F(ListingDialogs, ManualListingOpensWhatTheTypeListsForACoordinate) {
    // The flags tell which fields are open in Coordinate mode; pages covers both the book page and
    // the calculation page.
    struct Case {
        int type;
        bool comment;
        bool pages;
    } const cases[] = {{kListYX, false, false},  {kListYXZ, false, false}, {kListYXC, true, false},
                       {kListYXZC, true, false}, {kListYXPC, true, true},  {kListYXZPC, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The dialog is given only its parent window, so the type has to be in the shared state
        // before it is created.
        listCommandSettings().listingType = c.type;
        ListingManual shown(&Frame());
        ASSERT_TRUE(shown.Create(&Frame()));
        EXPECT_EQ(shown.IsDlgButtonChecked(ListingManual::kCoordinate), BST_CHECKED);
        EXPECT_EQ(Text(shown, ListingManual::kName), "MH1");
        EXPECT_EQ(Text(shown, ListingManual::kText), "line of text");
        EXPECT_EQ(Text(shown, ListingManual::kComment), "comment");
        EXPECT_EQ(Text(shown, ListingManual::kBookPage), "1");
        EXPECT_TRUE(shown.GetDlgItem(ListingManual::kName)->IsWindowEnabled());
        EXPECT_FALSE(shown.GetDlgItem(ListingManual::kText)->IsWindowEnabled());
        // IsWindowEnabled gives an integer BOOL; comparing it with FALSE makes it a bool like the
        // expected flag.
        EXPECT_EQ(shown.GetDlgItem(ListingManual::kComment)->IsWindowEnabled() != FALSE, c.comment);
        EXPECT_EQ(shown.GetDlgItem(ListingManual::kBookPage)->IsWindowEnabled() != FALSE, c.pages);
        EXPECT_EQ(shown.GetDlgItem(ListingManual::kCalcPage)->IsWindowEnabled() != FALSE, c.pages);
        EXPECT_EQ(AskedToolTip(shown, ListingManual::kText), "Enabled only for 'Line of text' option");
        EXPECT_EQ(AskedToolTip(shown, ListingManual::kName), "Name of existing point to list");
        // Line of text mode greys these four fields for every type, also those the type had left
        // open, and their tips then name the option that would open them.
        Click(shown, ListingManual::kTextMode);
        for (const int id : {ListingManual::kName, ListingManual::kComment, ListingManual::kBookPage,
                             ListingManual::kCalcPage}) {
            EXPECT_FALSE(shown.GetDlgItem(id)->IsWindowEnabled()) << id;
            EXPECT_EQ(AskedToolTip(shown, id), "Enabled only for 'Coordinate' option") << id;
        }
        EXPECT_TRUE(shown.GetDlgItem(ListingManual::kText)->IsWindowEnabled());
        EXPECT_EQ(AskedToolTip(shown, ListingManual::kText), "Text to append to list");
        // Each type is tested on a new window, so the mode clicked here does not reach the next
        // case.
        shown.DestroyWindow();
    }
}

}  // namespace
