// "Road Expert" on a real road: the rows it opens with from the project's
// flags and what the road holds, the clicks on Do Next and "Don't interrupt
// me", what OK writes and the end it gives, and Cancel writing nothing.

#include <array>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>

#include "alignment_dialog_fixture.h"
#include "asked_tool_tip.h"
#include "database/points/site_display.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "core/ini_list.h"
#include "design/road_expert_dlg.h"
#include "design/road_expert_runner.h"
#include "platform/win/profile.h"
#include "shell/process_flags.h"
#include "shell/road_state.h"

using ED = CRoadAutoDesignDlg;

namespace {

// One section for StoreRoad to make up. Only the number of points is given here; their offsets and
// levels are generated there.
struct ExpertSection {
    double chainage;
    short layer;
    int points;
};

// 0 to 200 every 20 m: the middle section is 100, the one before it 80.
constexpr std::initializer_list<double> kExpertChainages = {0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200};
// SetUp writes this layer as the job's WorkSurf setting. The two must agree, or the template
// section would lie on a layer that the settings do not name as the working surface.
constexpr short kExpertWorkLayer = 3;
// Ground at 80 on the store layer, vertical levels and the template's
// working surface at 100.
constexpr ExpertSection kExpertGround{80, 1, 2};
constexpr ExpertSection kExpertLevels{100, 128, 1};
constexpr ExpertSection kExpertTemplate{100, kExpertWorkLayer, 3};

// One row in each of the three design sections. The OK test takes this as its complete case and
// leaves sections out of the others, to see which dialogs that forces.
constexpr const char* kExpertDesignDone =
    "[HorizontalElements]\n1=a\n[LeftVertAlignment]\n0,20,0\n[SuperElevation_Grade]\n1=x\n";

}  // namespace

// Tests work in two ways. OpenExpert leaves the dialog open so that its boxes can be read and
// clicked; RunExpert takes it through the runner with a scripted answer and then looks at the
// settings and the end. The strings they compare hold one character per row, and rows count from
// 0: "00001000" is row 4, the level generation.
class RoadExpertDialog : public AlignmentDialogTest {
protected:
    void SetUp() override {
        AlignmentDialogTest::SetUp();
        coreSetJobDefaultInt("Vazuv", "WorkSurf", kExpertWorkLayer);
    }
    void TearDown() override {
        // The flags are set through a free function and outlive the dialog. The table of partly
        // done roads ends with one still set, which would otherwise reach the next test.
        dbfRoadSetSkewFlags(0, 0);
        AlignmentDialogTest::TearDown();
    }

    // The current road opened, as a road command leaves it, with the
    // chainages and the sections' points on their layers.
    static void StoreRoad(std::initializer_list<double> chainages, std::initializer_list<ExpertSection> sections) {
        // A road that is already open is taken as it stands, so a test may call this again to add
        // chainages to the same road.
        if (dbfRoadIsOpen() == 0)
            dbfRoadInit(1, 1);
        // A failed ASSERT returns from this function only, which is why it returns void; the
        // failure is recorded and the test body carries on.
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (const double chainage : chainages) {
            CHGBASE record{};
            ASSERT_NE(dbfInsertChainage(chainage, &record), 0u) << chainage;
        }
        for (const ExpertSection& s : sections) {
            auto section = tEmptySection(s.chainage);
            // Three points get offsets -5, -4 and -3 with levels 100, 101 and 102.
            for (int i = 0; i < s.points; ++i)
                ASSERT_EQ(dbfAddOffsetElevation(i - 5.0, 100.0 + i, 0, 0, section.get()), 1);
            ASSERT_EQ(dbfStoreSect(s.chainage, s.layer, section.get()), 1);
        }
        dbfRoadClose();
    }
    // A road that holds every step's work.
    void StoreDesignedRoad(bool ground = true) {
        // Without ground only the section on layer 1 is left out. The chainages, the levels and
        // the template section are stored either way, so any difference in the rows comes from the
        // ground alone.
        WriteDesign(1, kExpertDesignDone);
        if (ground)
            StoreRoad(kExpertChainages, {kExpertGround, kExpertLevels, kExpertTemplate});
        else
            StoreRoad(kExpertChainages, {kExpertLevels, kExpertTemplate});
    }

    ED& OpenExpert(int end) {
        // Kept in a member so that the value lasts as long as the dialog, which stays open after
        // this returns.
        m_end = end;
        return Open<ED>(m_end);
    }
    // A column as one character per row: '1' ticked, '0' not.
    std::string Column(const int (&ids)[kRoadSteps]) const {
        std::string states;
        for (const int id : ids)
            states += Checked(id) ? '1' : '0';
        return states;
    }
    std::string DoNext() const { return Column(ED::kDoNext); }
    std::string EditData() const { return Column(ED::kEditData); }
    // The status texts as 'd' for "done" and '.' for none; anything else as '?'.
    std::string Statuses() const {
        std::string states;
        for (const int id : ED::kStatus) {
            const std::string text = Text(id);
            // An unexpected text becomes '?', which no expected string contains, so it fails the
            // comparison instead of passing as an empty status.
            states += text == "done" ? 'd' : text.empty() ? '.' : '?';
        }
        return states;
    }
    // The runner answered with script; the end it leaves.
    bool RunExpert(int& end, INT_PTR answer, const char* script) {
        // Earlier answers are dropped first, so the one queued here is the one the dialog meets.
        // The end goes both ways: the caller gives the one to open with and reads back the one
        // left by the run.
        uiClearAnswers();
        uiQueueAnswer(answer, script);
        return DisplayRoadAutoDesignDlg(end);
    }

    int m_end = 0;
};

TEST_F(RoadExpertDialog, OpensWithItsRowsAndOnFreshSettingsEveryStepToDoWithoutDialogs) {
    // A road of one chainage: none to speak of yet.
    StoreRoad({300}, {});
    OpenExpert(10);
    EXPECT_EQ(m_dialog->GetTemplate().caption, std::string("Road Expert"));
    EXPECT_EQ(m_dialog->GetTemplate().id, 241);
    const char* rows[] = {"Edit Horizontal Alignment",          "Coordinate Horizontal Alignment",
                          "Extract ground Cross Sections",      "Edit Vertical Alignment",
                          "Generate Vertical Alignment Levels", "Edit Super Elevation details",
                          "Generate Edge Levels",               "Apply the Road Template"};
    for (int k = 0; k < kRoadSteps; ++k)
        EXPECT_EQ(Text(ED::kLabel[k]), rows[k]);
    EXPECT_EQ(Text(ED::kDontInterrupt), "Don't interrupt me");
    EXPECT_EQ(Statuses(), "........");
    EXPECT_EQ(DoNext(), "11111111");
    EXPECT_EQ(EditData(), "00000000");
    EXPECT_FALSE(Checked(ED::kDontInterrupt));
    // Asked for the level generation: the rows up to it to do, its own with dialogs.
    OpenExpert(5);
    EXPECT_EQ(DoNext(), "11111000");
    EXPECT_EQ(EditData(), "00001000");

    // With chainages, a coordination not flagged to do counts as done.
    StoreRoad(kExpertChainages, {});
    OpenExpert(10);
    EXPECT_EQ(Statuses(), ".d......");
    EXPECT_EQ(DoNext(), "10111111");

    // The box is the setting turned round: 0 shows it ticked, while the unset value showed it
    // clear above.
    coreSetDefaultInt("Vazuv", "WizardPrompt", 0);
    OpenExpert(10);
    EXPECT_TRUE(Checked(ED::kDontInterrupt));
}

TEST_F(RoadExpertDialog, ARoadWithSomeStepsDoneOpensOnTheRestAndTheirDialogFlags) {
    StoreDesignedRoad();
    // In both lists 1 means yes: to do in AutoList, with dialogs in AutoEdit. A dialog box opens
    // ticked only on a row that is to do, so the first case, with 00000111 to do and 11111011 for
    // dialogs, gives 00000011.
    const struct {
        const char* what;
        const char* list;
        const char* edit;
        // Either flag overrides a list that says done: the first puts row 6 back to do, the second
        // rows 2 and 7.
        int edgeLevelsFlag, groundFlag;
        const char* statuses;
        const char* doNext;
        const char* editData;
    } cases[] = {
        {"flags of the first five done", "0,0,0,0,0,1,1,1", "1,1,1,1,1,0,1,1", 0, 0, "ddddd...", "00000111",
         "00000011"},
        {"every flag done", "0,0,0,0,0,0,0,0", "1,1,1,1,1,1,1,1", 0, 0, "dddddddd", "00000000", "00000000"},
        // Missing fields count as done, and as without dialogs.
        {"a short list", "1,1,1,1,1", "1", 0, 0, ".....ddd", "11111000", "10000000"},
        {"edge levels to regenerate", "0,0,0,0,0,0,0,0", "0,0,0,0,0,0,1,0", 1, 0, "dddddd.d", "00000010",
         "00000010"},
        // Re-extraction pending: the ground and the template on it are not done.
        {"ground sections to re-extract", "0,0,0,0,0,0,0,0", "", 0, 1, "dd.dddd.", "00100001", "00000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        coreSetJobDefault("Vazuv", "AutoList", c.list);
        coreSetJobDefault("Vazuv", "AutoEdit", c.edit);
        dbfRoadSetSkewFlags(c.edgeLevelsFlag, c.groundFlag);
        OpenExpert(10);
        EXPECT_EQ(Statuses(), c.statuses);
        EXPECT_EQ(DoNext(), c.doNext);
        EXPECT_EQ(EditData(), c.editData);
    }
}

// The flags say everything is done, yet rows 2 and 7 come up to do because no ground is stored.
// The end limits how far that reaches: with 1 neither row is ticked, from 3 on row 2 is, and from
// 8 on row 7 as well. With 4, row 3 is ticked though done, being the end's own.
TEST_F(RoadExpertDialog, WithoutGroundSectionsTheGroundAndTemplateRowsAreNeverDone) {
    StoreDesignedRoad(false);
    coreSetJobDefault("Vazuv", "AutoList", "0,0,0,0,0,0,0,0");
    coreSetJobDefault("Vazuv", "AutoEdit", "1,1,1,1,1,1,1,1");
    const struct {
        int end;
        const char* doNext;
        const char* editData;
    } cases[] = {
        {1, "00000000", "00000000"},
        // The end's own row is ticked in both columns as well.
        {3, "00100000", "00100000"},
        {4, "00110000", "00110000"},
        {8, "00100001", "00100001"},
        {9, "00100001", "00100001"},
        {10, "00100001", "00100001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        OpenExpert(c.end);
        // The same for each end: it moves the ticks and not the done marks.
        EXPECT_EQ(Statuses(), "dd.dddd.");
        EXPECT_EQ(DoNext(), c.doNext);
        EXPECT_EQ(EditData(), c.editData);
    }
}

TEST_F(RoadExpertDialog, AnEndFrom2To8TicksTheRowBeforeItInBothColumns) {
    StoreDesignedRoad();
    coreSetJobDefault("Vazuv", "AutoList", "0,0,0,0,0,0,0,0");
    for (int end = 0; end <= 10; ++end) {
        SCOPED_TRACE(end);
        OpenExpert(end);
        std::string expected(kRoadSteps, '0');
        // End 5 ticks index 4 and gives "00001000"; ends 0, 1, 9 and 10 tick nothing on a finished
        // road. AutoEdit is not set in this test, so the tick in the dialogs column comes from the
        // end as well.
        if (end >= 2 && end <= 8)
            expected[end - 1] = '1';
        EXPECT_EQ(DoNext(), expected);
        EXPECT_EQ(EditData(), expected);
        EXPECT_EQ(Statuses(), "dddddddd");
    }
}

TEST_F(RoadExpertDialog, DoNextTicksTheStepsThatDependOnItAndClearedDropsItsDialogsButForTheGround) {
    StoreRoad(kExpertChainages, {});
    OpenExpert(1);
    // The ticks are a fixed set for each row and do not chain. Row 3 ticks row 4 and stops there,
    // although a click on row 4 itself ticks 5, 6 and 7 too. Clearing a row clears its own dialogs
    // box, except for row 2, whose box stays.
    const struct {
        int row;
        const char* ticked;
        const char* editDataCleared;
    } cases[] = {
        {0, "11111111", "01111111"}, {1, "01111111", "10111111"}, {2, "00100001", "11111111"},
        {3, "00011000", "11101111"}, {4, "00001111", "11110111"}, {5, "00000111", "11111011"},
        {6, "00000011", "11111101"}, {7, "00000001", "11111110"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // Each case starts with nothing to do and every dialogs box ticked, so a tick in the first
        // column can only come from the click, and a cleared box in the second shows up.
        for (int k = 0; k < kRoadSteps; ++k) {
            m_dialog->CheckDlgButton(ED::kDoNext[k], BST_UNCHECKED);
            m_dialog->CheckDlgButton(ED::kEditData[k], BST_CHECKED);
        }
        // The state is set first and the click delivered after it. Click leaves the state alone,
        // as the expected strings still hold the clicked row's own tick.
        m_dialog->CheckDlgButton(ED::kDoNext[c.row], BST_CHECKED);
        Click(ED::kDoNext[c.row]);
        EXPECT_EQ(DoNext(), c.ticked);
        EXPECT_EQ(EditData(), "11111111");
        m_dialog->CheckDlgButton(ED::kDoNext[c.row], BST_UNCHECKED);
        Click(ED::kDoNext[c.row]);
        EXPECT_EQ(EditData(), c.editDataCleared);
        // Clearing ticks no other row off.
        std::string left = c.ticked;
        // For row 3, "00011000" becomes "00001000": the tick that row 3 gave to row 4 remains.
        left[c.row] = '0';
        EXPECT_EQ(DoNext(), left);
    }
}

TEST_F(RoadExpertDialog, OkWritesTheColumnsForcingDialogsOfStepsWhoseDesignDataIsMissing) {
    StoreRoad(kExpertChainages, {});
    // Missing horizontal elements force the dialogs of rows 0 and 2, a missing vertical alignment
    // those of 3 and 4, missing grades that of 6. Rows 1, 5 and 7 are ticked by the script, so
    // they read 1 in each case. In the last case the vertical section has a heading but no rows,
    // and that is enough for it to count as present.
    const struct {
        const char* what;
        const char* design;
        const char* editWritten;
    } cases[] = {
        {"all design sections", kExpertDesignDone, "0,1,0,0,0,1,0,1"},
        // A new road's design file holds its version only.
        {"a new road's design file", "[Global]\nVersion=6.000\n", "1,1,1,1,1,1,1,1"},
        {"no horizontal elements", "[LeftVertAlignment]\n0,20,0\n[SuperElevation_Grade]\n1=x\n",
         "1,1,1,0,0,1,0,1"},
        {"no vertical alignment", "[HorizontalElements]\n1=a\n[SuperElevation_Grade]\n1=x\n", "0,1,0,1,1,1,0,1"},
        // Only the grades count for the superelevation rows.
        {"no superelevation grades",
         "[HorizontalElements]\n1=a\n[LeftVertAlignment]\n[SuperElevation_Width]\n1=x\n[SuperElevation_Template]\n",
         "0,1,0,0,0,1,1,1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteDesign(1, c.design);
        int end = 3;
        // Row 2 ticked by the end, row 5 with the two after it; dialogs of 1, 5 and 7.
        ASSERT_TRUE(RunExpert(end, IDOK,
                              "uncheck 1606; uncheck 1632; check 1611; check 1631; check 1635; check 1637"));
        // The same list in each case: forcing touches the dialogs column only, even for a row that
        // is not to do. These values are also what the next case opens with, so the script unticks
        // row 0 explicitly for the first case, where no list is stored yet.
        EXPECT_EQ(Job("Vazuv", "AutoList"), "0,0,1,0,0,1,1,1");
        EXPECT_EQ(Job("Vazuv", "AutoEdit"), c.editWritten);
        EXPECT_EQ(end, 8);
    }
}

TEST_F(RoadExpertDialog, TheEndIsOneAfterTheLastRowTickedAndAtLeast1) {
    StoreDesignedRoad();
    coreSetJobDefault("Vazuv", "AutoList", "0,0,0,0,0,0,0,0");
    // An end of 1 stands both for no row ticked and for row 0 alone. The second script has to
    // untick rows 1 to 7 because ticking row 0 ticks them all. In the last, row 2 brings 7 and row
    // 4 brings 5, 6 and 7, so the last row is 7 and the end 8.
    const struct {
        const char* script;
        int end;
        const char* list;
    } cases[] = {
        {"", 1, "0,0,0,0,0,0,0,0"},
        {"check 1606; uncheck 1607; uncheck 1608; uncheck 1609; uncheck 1610; uncheck 1611; uncheck 1612; "
         "uncheck 1613",
         1, "1,0,0,0,0,0,0,0"},
        {"check 1609", 5, "0,0,0,1,1,0,0,0"},
        {"check 1608; check 1610", 8, "0,0,1,0,1,1,1,1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        int end = 10;
        ASSERT_TRUE(RunExpert(end, IDOK, c.script));
        EXPECT_EQ(end, c.end);
        EXPECT_EQ(Job("Vazuv", "AutoList"), c.list);
        // OK has just stored the case's ticks; without this reset the next case would open with
        // them.
        coreSetJobDefault("Vazuv", "AutoList", "0,0,0,0,0,0,0,0");
    }
}

TEST_F(RoadExpertDialog, ARoadNotOpenedYetIsOpenedSoTheDoneMarksAreItsOwn) {
    StoreDesignedRoad();
    // Saved into the road's files and closed, as a project just opened has it.
    uiClearAnswers();
    // Queued ahead of the call that closes the road, as the answer to its question. The two checks
    // after it make sure that the road is closed and its section file exists, so the run below has
    // to open it again.
    uiQueueAnswer(IDYES);
    dbfRoadInit(0, 1);
    ASSERT_EQ(dbfRoadIsOpen(), 0);
    ASSERT_TRUE(std::filesystem::exists(RoadFile(1, "sec")));
    coreSetJobDefault("Vazuv", "AutoList", "0,0,0,0,0,0,0,0");
    dbfTerrainInit(1);
    ASSERT_TRUE(dbfTerrainIsOpen());
    int end = 10;
    ASSERT_TRUE(RunExpert(end, IDOK, ""));
    // Every step was shown done, so none is left to do.
    EXPECT_EQ(Job("Vazuv", "AutoList"), "0,0,0,0,0,0,0,0");
    EXPECT_EQ(dbfRoadIsOpen(), 1);
    EXPECT_TRUE(tMessageBoxTexts().empty());
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
}

TEST_F(RoadExpertDialog, CancelWritesNothingAndKeepsTheEndAndEitherCloseClearsThePromptLine) {
    StoreRoad(kExpertChainages, {});
    WriteDesign(1, kExpertDesignDone);
    coreSetJobDefault("Vazuv", "AutoList", "1,1");
    // Cancel has to come first: it expects AutoEdit never to have been written, which no longer
    // holds after OK.
    for (const INT_PTR answer : {IDCANCEL, IDOK}) {
        roadState().cad->gsSetPrompt("Extract ground cross sections.");
        int end = 6;
        const bool accepted = RunExpert(end, answer, "check 1630; uncheck 1608; check 1613");
        EXPECT_EQ(PromptLine(), "");
        if (answer == IDCANCEL) {
            EXPECT_FALSE(accepted);
            EXPECT_EQ(end, 6);
            EXPECT_EQ(Job("Vazuv", "AutoList"), "1,1");
            EXPECT_EQ(Job("Vazuv", "AutoEdit"), "<none>");
        } else {
            EXPECT_TRUE(accepted);
            EXPECT_EQ(end, 8);
            // The stored "1,1" puts rows 0 and 1 to do. No sections are stored, so rows 2 and 4
            // are to do as well, and end 6 ticks row 5. The script then unticks 2 and ticks 7,
            // which makes the end 8.
            EXPECT_EQ(Job("Vazuv", "AutoList"), "1,1,0,0,1,1,0,1");
            EXPECT_EQ(Job("Vazuv", "AutoEdit"), "1,0,0,0,0,1,0,0");
        }
    }
}

TEST_F(RoadExpertDialog, DontInterruptMeTurnsTheInteractiveExpertOffOnDiskAtOnceAndSaysHowToTurnItOn) {
    StoreRoad(kExpertChainages, {});
    const std::string defaults = (m_user / "Tevan6.INI").string();
    OpenExpert(10);
    {
        // Writes held back, as a batch of other settings may hold them: the
        // click still puts the choice on disk.
        tProfileWriteBatch held(defaults.c_str());
        m_dialog->CheckDlgButton(ED::kDontInterrupt, BST_CHECKED);
        uiClearAnswers();
        Click(ED::kDontInterrupt);
        // The file is read while the batch is still in scope, so the text must have been put there
        // by the click and not by the end of the batch.
        EXPECT_NE(Contents(defaults).find("WizardPrompt=0"), std::string::npos);
    }
    EXPECT_EQ(coreGetDefaultInt("Vazuv", "WizardPrompt", 1), 0);
    ASSERT_EQ(tMessageBoxTexts().size(), 1u);
    EXPECT_EQ(tMessageBoxTexts()[0],
              "Disable Interactive Road Expert: The Interactive Road Expert will be disabled. \n"
              "To enable the Interactive Expert again, \n"
              "check the \"Use Interactive Road Expert\" option \n"
              "in the [Vazuv] page of the Option Settings dialog.");
    EXPECT_EQ(uiModalRecords().back().type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));

    // This also empties the record of message boxes, which the check below needs: turning the
    // expert on again must show none.
    uiClearAnswers();
    {
        tProfileWriteBatch held(defaults.c_str());
        m_dialog->CheckDlgButton(ED::kDontInterrupt, BST_UNCHECKED);
        Click(ED::kDontInterrupt);
        EXPECT_NE(Contents(defaults).find("WizardPrompt=1"), std::string::npos);
    }
    EXPECT_TRUE(tMessageBoxTexts().empty());
    // A Cancel afterwards keeps the choice: the box writes when clicked.
    int end = 10;
    // The block above left the setting at 1, so the 0 found afterwards comes from this cancelled
    // run.
    EXPECT_FALSE(RunExpert(end, IDCANCEL, "check 1868"));
    EXPECT_EQ(coreGetDefaultInt("Vazuv", "WizardPrompt", 1), 0);
}

TEST_F(RoadExpertDialog, F1OpensTheExpertsPageAndTellsWhenTheHelpFileIsMissing) {
    int end = 10;
    // No help page has been created yet, so the key ends in a message. The dialog is cancelled in
    // both runs, and only the help differs between them.
    RunExpert(end, IDCANCEL, "key 1606 F1");
    const std::vector<std::string> boxes = tMessageBoxTexts();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].find(": Unable to open help file " + (m_program / "Tevan6.chm").string()) !=
                  std::string::npos,
              true)
        << boxes[0];

    const std::filesystem::path pages = m_program / "Tevan6" / "Vazuv" / "Alignment_Menu";
    std::filesystem::create_directories(pages);
    // Only the loose page is added. The .chm file reported above is still absent, yet the page
    // opens and no message appears.
    std::ofstream(pages / "Auto_Design.htm") << "<html></html>";
    RunExpert(end, IDCANCEL, "key 1606 F1");
    EXPECT_EQ(tHelpOpened(), "Vazuv/Alignment_Menu/Auto_Design.htm");
    EXPECT_TRUE(tMessageBoxTexts().empty());
}

TEST_F(RoadExpertDialog, EachColumnGivesItsTipWhileTheLibrarysTipsAreOn) {
    // Set before the dialog opens; the second half changes it and opens a new dialog instead of
    // looking at the old one again.
    roadState().toolTips = 1;
    OpenExpert(10);
    for (int k = 0; k < kRoadSteps; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(AskedToolTip(*m_dialog, ED::kDoNext[k]),
                  "Check this option if you want the procedure to be carried out");
        EXPECT_EQ(AskedToolTip(*m_dialog, ED::kEditData[k]),
                  "Check this option for processes that must display their input dialogs");
        const std::string status = AskedToolTip(*m_dialog, ED::kStatus[k]);
        EXPECT_EQ(status.rfind("Marked as \"done\" ", 0), 0u) << status;
        EXPECT_NE(status.find("either the automatic or the manual design methods"), std::string::npos);
        EXPECT_EQ(AskedToolTip(*m_dialog, ED::kLabel[k]), "");
    }
    EXPECT_EQ(AskedToolTip(*m_dialog, ED::kDontInterrupt), "Check this option to disable the Interactive Road Expert");
    // The call returns the state from before it, so it serves as a query: tips were on for a
    // dialog opened with the setting at 1, and below they are off for one opened with 0.
    EXPECT_TRUE(m_dialog->EnableToolTips(FALSE));
    roadState().toolTips = 0;
    OpenExpert(10);
    EXPECT_FALSE(m_dialog->EnableToolTips(FALSE));
}
