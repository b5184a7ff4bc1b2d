// The carriageway and chainage range dialogs through their runners with
// queued answers, and made modeless for what they open with.

#include <filesystem>
#include <fstream>
#include <string>

#include "alignment_dialog_fixture.h"
#include "runners/vertical_runners.h"
#include "shell/module_values.h"
#include "shell/range_details_dlg.h"
#include "vertical/carriageway_dlg.h"
#include "vertical/vertical_alignment.h"
#include "vertical/vertical_dialog_runners.h"

// Runs the two dialogs through their runner functions, with an answer and a script of control
// actions queued beforehand, then checks the return value and the shared state left behind. What a
// dialog shows on opening is read from a modeless instance made with Open. The active side and the
// chainage range live in global state, so the fixture puts the side back after each test. Each
// queue must be filled before its runner is called.
class VerticalDialogs : public AlignmentDialogTest {
protected:
    void SetUp() override {
        AlignmentDialogTest::SetUp();
        m_savedSide = verticalState().activeSide;
    }
    void TearDown() override {
        verticalState().activeSide = m_savedSide;
        AlignmentDialogTest::TearDown();
    }
    static ChainageRange& Range() { return roadModules().vertical.range; }
    // The stream is a temporary, so the page is written and closed before the dialog that asks for
    // it is run.
    void MakeHelpPage(const char* page) const {
        const std::filesystem::path pages = m_program / "Tevan6" / "Vazuv" / "Dialogs";
        std::filesystem::create_directories(pages);
        std::ofstream(pages / page) << "<html></html>";
    }

private:
    int m_savedSide = 0;
};

TEST_F(VerticalDialogs, TheCarriageWayDialogOpensOnTheActiveSideAndTakesTheChoiceOnlyOnOk) {
    // The script acts on the buttons before the answer closes the dialog. The same click on 1067
    // from side 0 gives side 1 with IDOK, but with IDCANCEL returns 0 and leaves side 0.
    const struct {
        const char* name;
        int sideBefore;
        int answer;
        const char* script;
        int result;
        int sideAfter;
    } cases[] = {
        {"left kept", 0, IDOK, "", 1, 0},
        {"right kept", 1, IDOK, "", 1, 1},
        {"left to right", 0, IDOK, "check 1067", 1, 1},
        {"right to left", 1, IDOK, "check 1066", 1, 0},
        {"cancelled", 0, IDCANCEL, "check 1067", 0, 0},
    };
    for (const auto& c : cases) {
        uiClearAnswers();
        verticalState().activeSide = c.sideBefore;
        uiQueueAnswer(c.answer, c.script);
        EXPECT_EQ(DisplayCarriageWayDlg(), c.result) << c.name;
        EXPECT_EQ(verticalState().activeSide, c.sideAfter) << c.name;
    }
    for (const int side : {0, 1}) {
        int active = side;
        // Given a local side rather than verticalState, so the buttons are checked against the
        // dialog's own argument.
        Open<CCarriageWayDlg>(active);
        EXPECT_EQ(Checked(CCarriageWayDlg::kLeft), side == 0) << side;
        EXPECT_EQ(Checked(CCarriageWayDlg::kRight), side == 1) << side;
    }
}

TEST_F(VerticalDialogs, TheCarriageWayDialogOpensItsHelpPage) {
    MakeHelpPage("Vertical_Carriageway_Details_Dialog.htm");
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL, "key 1066 F1");
    DisplayCarriageWayDlg();
    EXPECT_EQ(tHelpOpened(), "Vazuv/Dialogs/Vertical_Carriageway_Details_Dialog.htm");
}

TEST_F(VerticalDialogs, TheRangeDialogGivesBackTheRangeOnlyOnOk) {
    // The range is not reset between rows: the cancelled row expects 0 to 1000 straight after 25.5
    // to -480.25 was accepted, so each run has to load its values afresh. That edited row also
    // shows that a stop below the start is accepted.
    const struct {
        const char* name;
        int answer;
        const char* script;
        int result;
        double start, stop;
        bool prompt;  // the prompt line kept
        const char* told;
    } cases[] = {
        {"accepted as loaded", IDOK, "", 1, 0.0, 1000.0, true, nullptr},
        {"edited", IDOK, "type 1019 25.5; type 1020 -480.25", 1, 25.5, -480.25, true, nullptr},
        {"cancelled after edits", IDCANCEL, "type 1019 25.5; type 1020 480", 0, 0.0, 1000.0, false, nullptr},
        // The correction's box, then the corrected value accepted.
        {"beyond the limit", IDOK, "type 1020 2000000; press 1", 1, 0.0, 1000000.0, true,
         "Value out of range\nSetting to maximum allowable"},
        {"below the limit", IDOK, "type 1019 -1000000.5; press 1", 1, -1000000.0, 1000.0, true,
         "Value out of range\nSetting to minimum allowable"},
    };
    for (const auto& c : cases) {
        uiClearAnswers();
        // Set again for each row, because a cancelled run leaves the prompt empty.
        roadState().cad->gsSetPrompt("Range");
        uiQueueAnswer(c.answer, c.script);
        // Queued second, since the message box opens while the dialog is already using the first
        // answer.
        if (c.told != nullptr)
            uiQueueAnswer(IDOK);
        EXPECT_EQ(DisplayRangeDetailsDlg(), c.result) << c.name;
        EXPECT_DOUBLE_EQ(Range().start, c.start) << c.name;
        EXPECT_DOUBLE_EQ(Range().stop, c.stop) << c.name;
        EXPECT_EQ(PromptLine(), c.prompt ? "Range" : "") << c.name;
        if (c.told != nullptr) {
            EXPECT_TRUE(Told(c.told)) << c.name;
        }
        // The caller stores the range it takes; the dialog does not.
        EXPECT_EQ(Design("Vazuv", "Range"), "<none>") << c.name;
    }
}

TEST_F(VerticalDialogs, TheRangeDialogShowsItsValuesWithThreeDecimalsAndOpensItsHelpPage) {
    double start = -12.3456;
    double stop = 1000.0;
    Open<CRangeDetailsDlg>(&start, &stop);
    // Rounded, not cut off: -12.3456 shows as -12.346, where truncation would give -12.345.
    EXPECT_EQ(Text(CRangeDetailsDlg::kStart), "-12.346");
    EXPECT_EQ(Text(CRangeDetailsDlg::kStop), "1000.000");

    MakeHelpPage("Chainage_Range_Details_Dialog.htm");
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL, "key 1019 F1");
    DisplayRangeDetailsDlg();
    EXPECT_EQ(tHelpOpened(), "Vazuv/Dialogs/Chainage_Range_Details_Dialog.htm");
}
