// The road selection dialog shown modeless: its list, the output flags kept
// per road, and deleting and copying a road's files.

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/ini_list.h"
#include "database/points/database_utilities.h"
#include "kept_picture.h"
#include "platform/ui/controls.h"
#include "road_list_fixture.h"
#include "shell/road_copy_dlg.h"
#include "shell/road_select_dlg.h"

namespace {

using D = CRoadSelectDlg;

// Runs the dialog modeless, with the messages a user's clicks would send. The dialog gets the
// m_roads array and writes the chosen road into its first element on OK, so the array must outlive
// it.
class RoadSelectDialog : public RoadListTest {
protected:
    void TearDown() override {
        // Destroys the dialog while the frame window it was built on still exists.
        m_dialog.reset();
        RoadListTest::TearDown();
    }
    CRoadSelectDlg& Open(int road) {
        m_roads[0] = m_roads[1] = road;
        m_dialog = std::make_unique<CRoadSelectDlg>(&Frame(), m_roads);
        EXPECT_TRUE(m_dialog->Create(&Frame()));
        return *m_dialog;
    }
    // Valid only after Open, as it goes through m_dialog.
    CListBox& List() const { return *static_cast<CListBox*>(m_dialog->GetDlgItem(D::kRoads)); }
    std::string Line(int road) const {
        std::string text;
        // List indexes start at 0 and roads at 1, so road 10 is at index 9.
        List().GetText(road - 1, text);
        return text;
    }
    // The user's click on the road's line.
    void Choose(int road) {
        // Setting the selection from code sends no notification, so LBN_SELCHANGE is sent
        // separately; without it the dialog would not learn of the new road.
        List().SetCurSel(road - 1);
        Command(D::kRoads, LBN_SELCHANGE);
    }
    void Command(int id, UINT code = BN_CLICKED) { m_dialog->SendMessage(WM_COMMAND, MAKELONG(id, code), 0); }
    bool Checked(int id) const { return m_dialog->IsDlgButtonChecked(id) == BST_CHECKED; }

    int m_roads[2] = {1, 1};
    std::unique_ptr<CRoadSelectDlg> m_dialog;
};

TEST_F(RoadSelectDialog, ListsEveryRoadByNumberAndNameWithTheCurrentOneSelected) {
    coreSetJobDefault("RoadList", "Road2", "Main");
    coreSetJobDefault("RoadList", "Road10", "By-pass");
    Open(10);
    EXPECT_EQ(List().GetCount(), 100);
    // Numbers are padded to two digits, which leaves 100 with three; a road without a stored name
    // shows as "Road" and its number.
    EXPECT_EQ(Line(1), "01  Road1");
    EXPECT_EQ(Line(2), "02  Main");
    EXPECT_EQ(Line(10), "10  By-pass");
    EXPECT_EQ(Line(100), "100  Road100");
    EXPECT_EQ(List().GetCurSel(), 9);
    // The two check boxes exist and keep their state though they are hidden, which is why the flag
    // tests can still use them.
    for (const int id : {D::kStrings, D::kSections})
        EXPECT_FALSE(m_dialog->GetDlgItem(id)->IsWindowVisible()) << id;
}

TEST_F(RoadSelectDialog, EachRoadKeepsItsOutputFlagsWhenTheSelectionMoves) {
    // The first field is the strings flag and the second the sections flag. Road 1 has no stored
    // value and starts as 0,1.
    coreSetJobDefault("RoadOutput", "Road4", "1,0");
    Open(1);
    EXPECT_FALSE(Checked(D::kStrings));
    EXPECT_TRUE(Checked(D::kSections));
    Choose(4);
    EXPECT_TRUE(Checked(D::kStrings));
    EXPECT_FALSE(Checked(D::kSections));
    // Moving the selection stores the flags of the road being left, before the boxes take those of
    // the new one.
    EXPECT_EQ(Job("RoadOutput", "Road1"), "0,1");
    // Changes the box without a click message; its state is read when the selection leaves road 4,
    // which turns 1,0 into 1,1.
    m_dialog->CheckDlgButton(D::kSections, BST_CHECKED);
    Choose(6);
    EXPECT_EQ(Job("RoadOutput", "Road4"), "1,1");
    // OK stores the chosen road with the fixed flags.
    Command(IDOK);
    EXPECT_EQ(m_roads[0], 6);
    EXPECT_EQ(Job("RoadOutput", "Road6"), "0,1");
}

TEST_F(RoadSelectDialog, ADoubleClickIsOk) {
    Open(1);
    Choose(8);
    // No OK command is sent here: the double click alone must store road 8.
    Command(D::kRoads, LBN_DBLCLK);
    EXPECT_EQ(m_roads[0], 8);
}

TEST_F(RoadSelectDialog, DeletingARoadRemovesItsFilesAndName) {
    WriteRoadFiles(7, "east");
    coreSetJobDefault("RoadList", "Road7", "East");
    // The Database library holds road 7's design file open.
    coreSetJobDefaultInt("Global", "RoadId", 7);
    EXPECT_EQ(dbfGetRoadDefaultInt("Vazuv", "Missing", 5), 5);
    Open(7);
    Choose(7);
    // Refused first, so the files and the name must still be there before the same command is
    // confirmed.
    uiQueueAnswer(IDNO);
    Command(D::kDelete);
    EXPECT_TRUE(Exists(7, "sec"));
    EXPECT_EQ(Line(7), "07  East");

    uiQueueAnswer(IDYES);
    Command(D::kDelete);
    for (const char* extension : {"sec", "str", "des"})
        EXPECT_FALSE(Exists(7, extension)) << extension;
    EXPECT_EQ(Line(7), "07  Road7");
    EXPECT_EQ(Job("RoadList", "Road7"), "Road7");
    // After a deletion the selection returns to the first road.
    EXPECT_EQ(List().GetCurSel(), 0);
    // The records were not cleared in between, so the refused and the confirmed question are both
    // listed.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Delete Road: Are you sure you want to delete Road 7?",
                                                 "Delete Road: Are you sure you want to delete Road 7?"}));
    // The open design file let go of the deleted one: nothing of it comes back.
    dbfGetDesFile()->Save();
    EXPECT_FALSE(Exists(7, "des"));
    EXPECT_EQ(dbfGetDesFile()->Count(), 0);
}

TEST_F(RoadSelectDialog, CopyingARoadMakesTheTargetsThreeFilesTheSources) {
    WriteRoadFiles(2, "main");
    WriteRoadFiles(5, "old five");
    coreSetJobDefault("RoadList", "Road2", "Main");
    coreSetJobDefault("RoadList", "Road5", "Five");
    Open(2);
    // Answers are used in the order they are queued: the first picks the target in control 1715 of
    // the copy dialog, by the full text of its line, the second replies to the overwrite question.
    uiQueueAnswer(IDOK, "select 1715 05  Five");
    uiQueueAnswer(IDYES);
    Command(D::kCopy);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Copy to...: 274",
                                                 "Overwrite: Road Five already exist, Overwrite?"}));
    for (const char* extension : {"sec", "str", "des"})
        EXPECT_EQ(Contents(RoadFile(5, extension)), Contents(RoadFile(2, extension))) << extension;
    EXPECT_EQ(Job("RoadList", "Road5"), "(Copy) Main");
    EXPECT_EQ(Line(5), "05  (Copy) Main");
    // The source, road 2, stays selected after the copy.
    EXPECT_EQ(List().GetCurSel(), 1);
}

TEST_F(RoadSelectDialog, TheCopyDialogNamesTheSourceAndOffersEveryRoad) {
    coreSetJobDefault("RoadList", "Road9", "Ring");
    CRoadCopyDlg copy(&Frame(), "Ring", 9);
    ASSERT_TRUE(copy.Create(&Frame()));
    std::string caption;
    copy.GetWindowText(caption);
    EXPECT_EQ(caption, "Copy Ring to...");
    const CComboBox& list = *static_cast<CComboBox*>(copy.GetDlgItem(CRoadCopyDlg::kTarget));
    EXPECT_EQ(list.GetCount(), 100);
    // The source itself is preselected, so pressing OK at once gives road 9 as the target; a copy
    // onto the source then changes nothing.
    EXPECT_EQ(list.GetCurSel(), 8);
    copy.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    EXPECT_EQ(copy.Target(), 9);
}

TEST_F(RoadSelectDialog, ACopyFromARoadWithoutStringsLeavesTheTargetNone) {
    // The false leaves out the strings file.
    WriteRoadFiles(3, "three", false);
    WriteRoadFiles(4, "four");
    Open(3);
    uiQueueAnswer(IDOK, "select 1715 04  Road4");
    uiQueueAnswer(IDYES);
    Command(D::kCopy);
    EXPECT_EQ(Contents(RoadFile(4, "sec")), Contents(RoadFile(3, "sec")));
    // Road 4's old strings must go, or they would stand beside sections that came from road 3.
    EXPECT_FALSE(Exists(4, "str"));
}

TEST_F(RoadSelectDialog, ACopyThatIsNotWantedChangesNothing) {
    WriteRoadFiles(2, "two");
    WriteRoadFiles(5, "five");
    const std::string five = Contents(RoadFile(5, "str"));
    const struct {
        const char* script;
        int result;
        bool overwriteAsked;
    } cases[] = {
        {"select 1715 05  Road5", IDCANCEL, false},  // cancelled
        {"select 1715 02  Road2", IDOK, false},      // onto itself
        {"select 1715 none", IDOK, false},           // no road chosen
        {"select 1715 05  Road5", IDOK, true},       // not overwritten
    };
    Open(2);
    for (const auto& c : cases) {
        // Drops the IDNO left over when no overwrite question came, which would otherwise answer
        // the next case's copy dialog, and the messages recorded so far.
        uiClearAnswers();
        uiQueueAnswer(c.result, c.script);
        uiQueueAnswer(IDNO);
        Command(D::kCopy);
        // One record is the copy dialog alone; a second is the overwrite question, asked only for
        // a target other than the source.
        EXPECT_EQ(Shown().size(), c.overwriteAsked ? 2u : 1u) << c.script;
        EXPECT_EQ(Contents(RoadFile(5, "str")), five) << c.script;
        EXPECT_EQ(Job("RoadList", "Road5"), "<none>") << c.script;
    }
}

TEST_F(RoadSelectDialog, ATargetHoldingOnlyItsStringsIsAskedAboutBeforeTheCopyRemovesThem) {
    // The source has no strings, so copying would delete the only file road 5 has. The question
    // must therefore depend on more than the target's sections.
    WriteRoadFiles(2, "two", false);
    const std::string strings = StringsFileImage(0, "five's own strings");
    Write(RoadFile(5, "str"), strings);
    Open(2);
    uiQueueAnswer(IDOK, "select 1715 05  Road5");
    uiQueueAnswer(IDNO);
    Command(D::kCopy);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Copy to...: 274",
                                                 "Overwrite: Road Road5 already exist, Overwrite?"}));
    EXPECT_EQ(Contents(RoadFile(5, "str")), strings);
    EXPECT_FALSE(Exists(5, "sec"));

    uiClearAnswers();
    uiQueueAnswer(IDOK, "select 1715 05  Road5");
    uiQueueAnswer(IDYES);
    Command(D::kCopy);
    EXPECT_EQ(Contents(RoadFile(5, "sec")), Contents(RoadFile(2, "sec")));
    // Once confirmed, the strings file is removed although the source had nothing to put in its
    // place.
    EXPECT_FALSE(Exists(5, "str"));
}

TEST_F(RoadSelectDialog, ARoadWithoutSectionsOrDesignIsNotCopied) {
    Write(RoadFile(6, "str"), StringsFileImage(0, "only strings"));
    coreSetJobDefault("RoadList", "Road6", "Strings only");
    Open(6);
    Command(D::kCopy);
    // The single record shows that the copy dialog was never opened: strings alone do not make a
    // road that can be copied.
    EXPECT_EQ(Shown(), std::vector<std::string>{"Empty Road: Road files for Strings only do not exist."});
}

TEST_F(RoadSelectDialog, EditingARoadRebuildsItsLineFromTheStoredName) {
    Open(3);
    uiQueueAnswer(IDOK, "type 1111 North, Side");
    Command(D::kEdit);
    EXPECT_EQ(Job("RoadList", "Road3"), "North  Side");
    // The comma typed was stored as a blank, so the line shows two blanks; one built from the
    // typed text would still have the comma.
    EXPECT_EQ(Line(3), "03  North  Side");
    EXPECT_EQ(List().GetCurSel(), 2);
}

TEST_F(RoadSelectDialog, PictureOfTheRoadSelection) {
    coreSetJobDefault("RoadList", "Road1", "Main Road");
    coreSetJobDefault("RoadList", "Road2", "Access to the pump station");
    coreSetJobDefault("RoadList", "Road3", "(Copy) Main Road");
    Open(2);
    // Three named roads, one of them with the copy prefix, and the second selected give the
    // picture its content.
    tKeepShownPicture(*m_dialog, "road_selection.png");
}

}  // namespace
