/*
 * Tests the bar above the pipe sheet: loading the project's list of databases, adding, renaming
 * and removing entries, the prompts on closing, help and tips. A test writes tables and the list,
 * opens the sheet, queues answers and presses a bar button. Results are read from the bar, from
 * the files on disk and from the stored list, which in several tests is read after WM_CLOSE.
 * Queued answers are used up in order, so they must follow the order in which the dialogs appear.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "pipe_db_spread_fixture.h"
#include "platform/ui/tool_tip_ctrl.h"

namespace {

using PipeBar = PipeSheetTest;

TEST_F(PipeBar, AMissingTableIsAskedForAndTheChosenFileListed) {
    const std::string moved = MakeTable("moved", NumberedPipes(1, 2));
    ListDatabases({{"Gas", TablePath("gone")}, {"Water", MakeTable("water", NumberedPipes(5, 5))}});
    // Clears earlier records too, so the count of one below covers only what opening the sheet
    // shows.
    uiClearAnswers();
    uiQueueAnswer(IDOK, moved);
    CPipeDbSpread& sheet = Open();
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].kind, "FileDialog");
    EXPECT_EQ(uiModalRecords()[0].caption, "Select data file for \"Gas\"");
    // The chosen path replaces the missing one in the stored list while the sheet is still open.
    EXPECT_EQ(ListedLines()[0], "Gas," + moved);
    EXPECT_EQ(BarNames(sheet), (std::vector<std::string>{"Gas", "Water"}));
    EXPECT_STREQ(ShownPipe(sheet, 2).name, "P2");
}

TEST_F(PipeBar, EntriesNotLoadedCountAmongTheTwenty) {
    // One table exists and the other nineteen paths do not, so the list is full although only one
    // database can load.
    std::vector<PipeDatabaseEntry> entries = {{"Gas", MakeTable("gas", {})}};
    for (int n = 2; n <= CPipeDbSpread::kSlots; ++n)
        entries.push_back({"N" + std::to_string(n), TablePath("gone" + std::to_string(n))});
    ListDatabases(entries);
    uiClearAnswers();
    // One Cancel is enough for all the missing files, since the first refusal ends the loading.
    uiQueueAnswer(IDCANCEL);
    CPipeDbSpread& sheet = Open();
    ASSERT_EQ(BarNames(sheet), (std::vector<std::string>{"Gas"}));
    uiClearAnswers();
    AnswerEntry(TablePath("extra"), "Extra");
    Press(sheet, CPipeDbBar::kAddId);
    // The bar shows one name, yet Add is refused: the limit counts listed entries, not loaded
    // ones. If only loaded ones counted, closing would have to drop an entry to fit the new one.
    EXPECT_EQ(BarNames(sheet), (std::vector<std::string>{"Gas"}));
    EXPECT_FALSE(std::filesystem::exists(TablePath("extra")));
    sheet.SendMessage(WM_CLOSE, 0, 0);
    std::vector<std::string> lines;
    for (const PipeDatabaseEntry& entry : entries)
        lines.push_back(entry.name + "," + entry.path);
    // Entries that never loaded are written back in their old places, with their paths unchanged.
    EXPECT_EQ(ListedLines(), lines);
}

TEST_F(PipeBar, ACancelledPromptStopsLoadingAndTheEntriesLeftStayListed) {
    const std::string gas = MakeTable("gas", NumberedPipes(1, 2));
    const std::string oil = MakeTable("oil", NumberedPipes(3, 3));
    ListDatabases({{"Gas", gas}, {"Water", TablePath("gone")}, {"Oil", oil}});
    coreSetJobDefault("PipeDatabase", "DefPath", "/old/place");
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    CPipeDbSpread& sheet = Open();
    // Oil's table exists but comes after the refused Water, so it isn't loaded either. It must
    // still be listed after closing.
    EXPECT_EQ(BarNames(sheet), (std::vector<std::string>{"Gas"}));
    uiClearAnswers();
    sheet.SendMessage(WM_CLOSE, 0, 0);
    EXPECT_EQ(pipeDbSheet(), nullptr);
    EXPECT_EQ(ListedLines(),
              (std::vector<std::string>{"Gas," + gas, "Water," + TablePath("gone"), "Oil," + oil}));
    char defPath[300] = "";
    coreGetJobDefault("PipeDatabase", "DefPath", "", defPath, sizeof defPath);
    // The DefPath stored before opening is empty once the sheet has been opened and closed.
    EXPECT_STREQ(defPath, "");
}

TEST_F(PipeBar, AddingMakesTheTableListsItAndShowsItEmpty) {
    ListDatabases({{"Gas", MakeTable("gas", NumberedPipes(1, 2))}});
    CPipeDbSpread& sheet = Open();
    const std::string sewer = TablePath("sewer");
    uiClearAnswers();
    AnswerEntry(sewer, "Sewer");
    Press(sheet, CPipeDbBar::kAddId);
    EXPECT_TRUE(std::filesystem::exists(sewer));
    // The typed name Sewer is listed as SewerDB, in the bar and in the stored line alike, while
    // the file keeps the path that was typed.
    EXPECT_EQ(BarNames(sheet), (std::vector<std::string>{"Gas", "SewerDB"}));
    EXPECT_EQ(sheet.Bar().List().GetCurSel(), 1);
    EXPECT_EQ(sheet.Bar().CurrentIndex(), 1);
    // The new table becomes the current one, so the rows of Gas must be gone from the sheet.
    EXPECT_EQ(sheet.LastUsedRow(), 0);
    uiClearAnswers();
    sheet.SendMessage(WM_CLOSE, 0, 0);
    EXPECT_EQ(ListedLines(), (std::vector<std::string>{"Gas," + TablePath("gas"), "SewerDB," + sewer}));
}

TEST_F(PipeBar, TwentyDatabasesTakeNoMore) {
    std::vector<PipeDatabaseEntry> entries;
    for (int n = 1; n <= CPipeDbSpread::kSlots; ++n)
        entries.push_back({"N" + std::to_string(n), MakeTable("t" + std::to_string(n), {})});
    ListDatabases(entries);
    CPipeDbSpread& sheet = Open();
    uiClearAnswers();
    // An answer is queued although none should be used: if the entry dialog did open, the file
    // would be made and the check below would catch it.
    AnswerEntry(TablePath("extra"), "Extra");
    Press(sheet, CPipeDbBar::kAddId);
    EXPECT_EQ(BarNames(sheet).size(), 20u);
    EXPECT_FALSE(std::filesystem::exists(TablePath("extra")));
    // The refusal is silent; no message box is shown.
    EXPECT_EQ(Boxes().size(), 0u);
}

TEST_F(PipeBar, EditingTheNameKeepsTheTableAndANewFileStartsEmpty) {
    const std::string gas = MakeTable("gas", NumberedPipes(1, 3));
    ListDatabases({{"Gas", gas}});
    CPipeDbSpread& sheet = Open();
    uiClearAnswers();
    // Same file, new name: the bar changes while the three rows and the table stay.
    AnswerEntry(gas, "Mains");
    Press(sheet, CPipeDbBar::kEditId);
    EXPECT_EQ(BarNames(sheet), (std::vector<std::string>{"Mains"}));
    EXPECT_EQ(sheet.LastUsedRow(), 3);
    EXPECT_EQ(ReadTable(gas).size(), 3u);
    const std::string fresh = TablePath("fresh");
    uiClearAnswers();
    // Same name, new file: an empty table is made and shown in slot 0. The three pipes are neither
    // moved to it nor removed from the old file.
    AnswerEntry(fresh, "Mains");
    Press(sheet, CPipeDbBar::kEditId);
    EXPECT_TRUE(std::filesystem::exists(fresh));
    EXPECT_EQ(ReadTable(fresh).size(), 0u);
    EXPECT_EQ(ReadTable(gas).size(), 3u);
    EXPECT_EQ(sheet.LastUsedRow(), 0);
    EXPECT_STREQ(sheet.Slot(0)->Path(), fresh.c_str());
}

TEST_F(PipeBar, EditingWithNoDatabaseSaysSo) {
    CPipeDbSpread& sheet = Open();
    EXPECT_FALSE(sheet.Bar().HasActiveDatabase());
    uiClearAnswers();
    Press(sheet, CPipeDbBar::kEditId);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Cannot open selected database"}));
}

TEST_F(PipeBar, RemovingTheSecondOfThreeShowsTheFirst) {
    const std::vector<PipeDbRecord> gas = NumberedPipes(1, 2);
    const std::string water = MakeTable("water", NumberedPipes(3, 5));
    ListDatabases(
        {{"Gas", MakeTable("gas", gas)}, {"Water", water}, {"Oil", MakeTable("oil", NumberedPipes(6, 6))}});
    CPipeDbSpread& sheet = Open();
    Choose(sheet, 1);
    sheet.Bar().List().SetCurSel(1);
    Press(sheet, CPipeDbBar::kRemoveId);
    EXPECT_EQ(BarNames(sheet), (std::vector<std::string>{"Gas", "Oil"}));
    // The slots close up after a removal: Oil moves from slot 2 to slot 1 and slot 2 becomes null.
    EXPECT_STREQ(sheet.Slot(1)->Name(), "Oil");
    EXPECT_EQ(sheet.Slot(2), nullptr);
    // The first database is shown next, not the one that moved into the removed place.
    EXPECT_EQ(sheet.Bar().CurrentIndex(), 0);
    EXPECT_EQ(sheet.LastUsedRow(), 2);
    EXPECT_TRUE(SamePipe(ShownPipe(sheet, 2), gas[1]));
    // Removing takes the entry off the list only; the table file stays on disk.
    EXPECT_TRUE(std::filesystem::exists(water));
}

TEST_F(PipeBar, PipesTypedWithNoDatabaseAskForOneOnClosing) {
    // Closing asks first whether to create a database. Cancelling the entry dialog then drops the
    // typed row without a further question; giving a file leads on to the save question, which
    // needs a second Yes.
    const struct {
        bool create;  // the new database's dialog answered
    } cases[] = {{false}, {true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.create);
        // Each round starts with an empty list and a new sheet, as the previous round closed its
        // own.
        ListDatabases({});
        CPipeDbSpread& sheet = Open();
        sheet.TextRC(1, 1, "Typed");
        sheet.TextRC(1, 2, "5");
        const std::string made = TablePath(c.create ? "made" : "none");
        uiClearAnswers();
        uiQueueAnswer(IDYES);
        if (c.create) {
            AnswerEntry(made, "Made");
            uiQueueAnswer(IDYES);
        } else {
            uiQueueAnswer(IDCANCEL);
        }
        sheet.SendMessage(WM_CLOSE, 0, 0);
        std::vector<std::string> expected = {"No database file has been specified, create a new database?"};
        if (c.create)
            expected.push_back("Do you want to save your changes?");
        EXPECT_EQ(Boxes(), expected);
        EXPECT_EQ(std::filesystem::exists(made), c.create);
        if (c.create) {
            const std::vector<PipeDbRecord> read = ReadTable(made);
            ASSERT_EQ(read.size(), 1u);
            EXPECT_STREQ(read[0].name, "Typed");
            EXPECT_EQ(ListedLines(), (std::vector<std::string>{"Made," + made}));
        } else {
            EXPECT_TRUE(ListedLines().empty());
        }
    }
}

TEST_F(PipeBar, HelpNamesTheFileItCannotOpen) {
    CPipeDbSpread& sheet = Open();
    uiClearAnswers();
    sheet.Bar().OnHelpInfo(nullptr);
    const std::vector<std::string> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    // Only the start of the message is compared, up to the line break after the file name; the
    // text behind it is left open.
    EXPECT_EQ(boxes[0].rfind("Unable to open help file " + (m_program / "Tevan6.chm").string() + "\n", 0),
              0u);
}

class PipeBarTipsOff : public PipeSheetTest {
protected:
    // The setting is stored ahead of the test body, so the sheet opens with tips already switched
    // off.
    void WriteProgramDefaults() override { coreSetDefaultInt("Global", "ToolTips", 0); }
};

// The tip control exists and holds its texts under either setting; the setting decides only
// whether it is active. Checking the texts in both cases catches a bar that skips adding them when
// tips are off.
void ExpectTips(CPipeDbSpread& sheet, bool shown) {
    CToolTipCtrl* tips = sheet.Bar().ToolTips();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->IsActive() != FALSE, shown);
    EXPECT_EQ(tips->GetToolText(sheet.Bar().GetDlgItem(CPipeDbBar::kRemoveId)),
              "Click this button to remove the selected database from the list");
    EXPECT_EQ(tips->GetToolText(sheet.Bar().GetDlgItem(CPipeDbBar::kListId)),
              "Select a database from the list to be displayed on the spreadsheet");
}

TEST_F(PipeBar, TipsShowWhileTheSettingIsOn) {
    ExpectTips(Open(), true);
}

TEST_F(PipeBarTipsOff, TipsStayHiddenWhileTheSettingIsOff) {
    ExpectTips(Open(), false);
}

}  // namespace
