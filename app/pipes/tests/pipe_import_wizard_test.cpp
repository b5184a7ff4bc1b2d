/*
 * Runs the import wizard over small files and checks the sheet rows, saved settings and message
 * boxes that result. Answers are queued before the command starts, in the order its dialogs will
 * ask for them: the file, the wizard with a script of page actions, then a menu choice for each
 * heading clicked or a reply to the overwrite question. Most tests go through
 * ImportPipeDbaseCommand, while those that must look at pages or set breaks run WatchedPipeImport
 * directly on a list of lines. The fixture's sheet stays open between imports, so a second import
 * meets the rows of the first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/ini_list.h"
#include "kept_picture.h"
#include "pipe_db_spread_fixture.h"
#include "pipe_import_pages.h"
#include "pipes/pipe_import_main.h"
#include "platform/ui/property_sheet.h"

namespace {

constexpr const char* kCommaPipe = "P1,100.5,200.25,10,101.5,201,9.5,PVC,300,0";
// Kinds 1 to 10 on list columns 0 to 9, kept as saved settings.
constexpr const char* kInOrderKinds = "0,1,2,3,4,5,6,7,8,9,";

// The overwrite questions asked since the answers were last cleared.
std::vector<ModalRecord> OverwriteQuestions() {
    std::vector<ModalRecord> asked;
    for (const ModalRecord& record : uiModalRecords())
        if (record.kind == "MessageBox" && record.caption == "Overwrite")
            asked.push_back(record);
    return asked;
}

// Each piece ends in a semicolon, so pieces can be joined with one another and with other script
// steps.
std::string Next() { return "press " + std::to_string(ID_WIZNEXT) + ";"; }
std::string Back() { return "press " + std::to_string(ID_WIZBACK) + ";"; }
std::string Finish() { return "press " + std::to_string(ID_WIZFINISH) + ";"; }

// The wizard run over a file's lines, with a look at each page as it shows.
class WatchedPipeImport : public CPipeImportMain {
public:
    WatchedPipeImport() : CPipeImportMain("Import ASCII", nullptr) { SetWizardMode(); }
    std::function<void(int page)> shown;
    std::function<void()> finishing;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        // The hook runs before the base class handles Finish, while the wizard's window and last
        // page are still there to be drawn.
        if (LOWORD(wParam) == ID_WIZFINISH && finishing)
            finishing();
        return CPipeImportMain::OnCommand(wParam, lParam);
    }

protected:
    void OnPageShown(int index) override {
        // The base class goes first, so that the hook sees the page as its own handler has
        // prepared it.
        CPipeImportMain::OnPageShown(index);
        if (shown)
            shown(index);
    }
};

}  // namespace

class PipeImportWizard : public PipeSheetTest {
protected:
    void SetUp() override {
        PipeSheetTest::SetUp();
        // The table has no records, so the first import starts at row 1 of an empty sheet. The
        // answers are cleared last to drop whatever opening the sheet has recorded.
        ListDatabases({{"Services", MakeTable("services", {})}});
        m_sheet = &Open();
        uiClearAnswers();
    }
    std::string File(const std::string& bytes, const std::string& name = "pipes.csv") {
        const std::string path = (m_folder / name).string();
        // Binary mode passes CR, zero bytes and a missing last line end through unchanged, as
        // several tests need. The stream closes with the statement, before the path is handed on.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Saved settings the wizard opens with: Switch, Setting, ColumnFields.
    static void Settings(const char* switches, const char* setting, const char* kinds) {
        coreSetDefault("PipeImport", "Switch", switches);
        coreSetDefault("PipeImport", "Setting", setting);
        coreSetDefault("PipeImport", "ColumnFields", kinds);
    }
    // IMPORTPIPEDBASE on the file, the wizard answered by the script.
    // Each heading's menu takes the next of the kinds' commands.
    void Import(const std::string& path, const std::string& script, const std::vector<int>& menus = {}) {
        // The order matters: the file dialog comes first, then the wizard, and the menus open
        // while the wizard's script is running. The menu answers must therefore stand in the same
        // order as the script's heading clicks.
        uiQueueAnswer(IDOK, path);
        uiQueueAnswer(ID_WIZFINISH, script);
        for (int command : menus)
            uiQueueAnswer(IDOK, std::to_string(command));
        ImportPipeDbaseCommand();
    }
    std::vector<std::string> SheetRow(int row) {
        std::vector<std::string> cells;
        for (int column = 1; column <= CPipeDbSpread::kColumns; ++column)
            cells.push_back(m_sheet->TextRC(row, column));
        return cells;
    }

    CPipeDbSpread* m_sheet = nullptr;
};

TEST_F(PipeImportWizard, ACommaLineFillsOneRowAndZeroIsTheCount) {
    // The first switch chooses delimited lines and the fifth keeps the settings, which is also
    // what lets the stored kinds fill the columns at the start. Kind n goes to sheet column n;
    // column 11 has no kind and gets 0.
    Settings("1,0,0,0,1,0", "44,0,0,0,0", kInOrderKinds);
    Import(File(std::string(kCommaPipe) + "\r\n"), Next() + Finish());
    EXPECT_EQ(SheetRow(1), (std::vector<std::string>{"P1", "100.5", "200.25", "10", "101.5", "201", "9.5", "PVC",
                                                     "300", "0", "0"}));
    EXPECT_TRUE(RowEmpty(*m_sheet, 2));
    char kept[128];
    coreGetDefault("PipeImport", "ColumnFields", "", kept, sizeof kept);
    EXPECT_STREQ(kept, kInOrderKinds);
}

TEST_F(PipeImportWizard, ConstantsAddOrMultiplyAsPageZeroSays) {
    Settings("1,0,0,0,1,0", "44,0,0,0,0", kInOrderKinds);
    const std::string path = File(kCommaPipe);
    // In this script 1066 turns the constants on, 1059 picks adding, and 1056 is the first
    // constant, so 100.5 becomes 1100.5. The second constant is 0, and 200.25 merely gains
    // decimals.
    Import(path, "check 1066; check 1059; type 1056 1000;" + Next() + Finish());
    EXPECT_EQ(m_sheet->TextRC(1, 2), "1100.500000");
    EXPECT_EQ(m_sheet->TextRC(1, 3), "200.250000");
    char setting[128];
    coreGetDefault("PipeImport", "Setting", "", setting, sizeof setting);
    EXPECT_STREQ(setting, "44,0,1000.000,0.000,0.000");

    // 1066 isn't checked again because the first run saved it as on. Here 1060 picks multiplying:
    // 100.5 times 2 is 201, and the coordinates and levels whose constants are 0 come out as 0.
    Import(path, "check 1060; type 1056 2;" + Next() + Finish());
    ASSERT_EQ(uiModalRecords().back().caption, "Import ASCII");
    // One row held: appended below it without asking.
    EXPECT_EQ(OverwriteQuestions().size(), 0u);
    EXPECT_EQ(SheetRow(2), (std::vector<std::string>{"P1", "201.000000", "0.000000", "0.000000", "203.000000",
                                                     "0.000000", "0.000000", "PVC", "300", "0", "0"}));
}

TEST_F(PipeImportWizard, TabsSplitAndTheLastLineNeedsNoLineEnd) {
    Settings("1,0,0,0,1,0", "44,0,0,0,0", kInOrderKinds);
    // Typing 9 into 1063 makes the tab the delimiter in place of the saved comma. The double tab
    // leaves kind 3 empty, and kinds whose column lies past the line's end stay empty too, not 0.
    Import(File("A1\t1\t\t3\r\nA2=x\t5\t6\t7"), "type 1063 9;" + Next() + Finish());
    EXPECT_EQ(SheetRow(1), (std::vector<std::string>{"A1", "1", "", "3", "", "", "", "", "", "", "0"}));
    // A line A=B is the single field A.
    EXPECT_EQ(SheetRow(2), (std::vector<std::string>{"A2", "", "", "", "", "", "", "", "", "", "0"}));
}

TEST_F(PipeImportWizard, AFieldKindIsChosenFromItsColumnsHeading) {
    Settings("1,0,0,0,0,0", "44,0,0,0,0", kInOrderKinds);  // not saved: no kind on a column
    // Name on column 1, then moved to column 2; Type on column 0.
    Import(File("pvc,MH1,MH2\n"), Next() + "heading 2029 1; heading 2029 2; heading 2029 0;" + Finish(),
           {10001, 10001, 10008});
    EXPECT_EQ(SheetRow(1), (std::vector<std::string>{"MH2", "0", "0", "0", "0", "0", "0", "pvc", "0", "0", "0"}));
    char kept[128];
    coreGetDefault("PipeImport", "ColumnFields", "unset", kept, sizeof kept);
    EXPECT_STREQ(kept, "");  // not saved
}

TEST_F(PipeImportWizard, FixedColumnsFromTheBreaksClickedShownOnceAfterBackAndNext) {
    Settings("0,0,0,0,0,0", "44,0,0,0,0", "");
    INI_LIST lines(File("MH12 1000.25 2000.75 12.5 PVC\nMH13 1010.50 2010.00 12.1 AC\n" +
                        std::string(40, '-') + "\n")
                       .c_str(),
                   "=");
    WatchedPipeImport wizard;
    wizard.SetList(lines);
    wizard.SetSheet(m_sheet);
    std::vector<int> fixedItems, fieldItems, extents;
    wizard.shown = [&](int page) {
        if (page == CPipeImportMain::kSetupPage) {
            auto* preview = static_cast<CListBox*>(wizard.GetPage(page)->GetDlgItem(CPipeImportSetupDlg::kPreview));
            extents.push_back(preview->GetHorizontalExtent());
        } else if (page == CPipeImportMain::kFixPage) {
            auto& fix = static_cast<CPipeImportFixDlg&>(*wizard.GetPage(page));
            fixedItems.push_back(fix.List().GetCount());
            const int width = fix.List().GetCharWidth();
            // Room to scroll to 25 characters past the longest line.
            extents.push_back(fix.List().GetHorizontalExtent() / width);
            // The clicks are repeated on each visit to this page. A position that is a break
            // already isn't added again, so three visits still leave {41, 5, 12}.
            for (int at : {5, 12})
                fix.List().OnLButtonDown(0, CPoint(at * width, 5));
        } else if (page == CPipeImportMain::kFieldsPage) {
            auto* list = static_cast<CListCtrl*>(wizard.GetPage(page)->GetDlgItem(CPipeImportDLMDlg::kList));
            fieldItems.push_back(list->GetItemCount());
        }
    };
    // Name, first-axis start and second-axis start on the three columns.
    uiQueueAnswer(ID_WIZFINISH, Next() + Next() + Back() + Back() + Next() + Next() +
                                    "heading 2029 0; heading 2029 1; heading 2029 2;" + Finish());
    for (int command : {10001, 10002, 10003})
        uiQueueAnswer(IDOK, std::to_string(command));
    EXPECT_EQ(wizard.DoModal(), ID_WIZFINISH);
    // The first break closes the last column, one past the longest line.
    EXPECT_EQ(wizard.Breaks(), (std::vector<int>{41, 5, 12}));
    EXPECT_EQ(fixedItems, (std::vector<int>{3, 3, 3}));
    // The preview's 640 is in pixels, while the other entries are in characters: the longest line
    // has 40, and 40 plus 25 is 65. The values follow the order in which the two pages show.
    EXPECT_EQ(extents, (std::vector<int>{640, 65, 65, 640, 65}));
    EXPECT_EQ(fieldItems, (std::vector<int>{3, 3}));
    EXPECT_EQ(SheetRow(1)[0], "MH12");
    EXPECT_EQ(SheetRow(1)[1], "1000.25");
    EXPECT_EQ(SheetRow(1)[2], "2000.75 12.5 PVC");
    EXPECT_EQ(SheetRow(2)[1], "1010.50");
    EXPECT_EQ(SheetRow(3)[0], "-----");
}

TEST_F(PipeImportWizard, AFullerSheetIsOverwrittenOnlyWhenTheUserSaysSo) {
    Settings("1,0,0,0,1,0", "44,0,0,0,0", kInOrderKinds);
    const std::string path = File("N1,1\nN2,2\n");
    Import(path, Next() + Finish());
    ASSERT_EQ(m_sheet->LastUsedRow(), 2);
    uiQueueAnswer(IDOK, path);
    uiQueueAnswer(ID_WIZFINISH, Next() + Finish());
    // This answer is third in the queue because the question comes after the wizard has finished.
    // With No, the two new rows go below the two held, which makes four.
    uiQueueAnswer(IDNO);
    ImportPipeDbaseCommand();
    ASSERT_EQ(OverwriteQuestions().size(), 1u);
    EXPECT_EQ(OverwriteQuestions()[0].text, "Do you want to Overwrite active database?");
    EXPECT_EQ(m_sheet->LastUsedRow(), 4);
    EXPECT_EQ(m_sheet->TextRC(3, 1), "N1");
    uiClearAnswers();
    uiQueueAnswer(IDOK, path);
    uiQueueAnswer(ID_WIZFINISH, Next() + Finish());
    uiQueueAnswer(IDYES);
    ImportPipeDbaseCommand();
    // Yes replaces the whole content: of the four rows held before, none remains below the two
    // just imported.
    EXPECT_EQ(m_sheet->LastUsedRow(), 2);
    EXPECT_EQ(m_sheet->TextRC(2, 1), "N2");
}

TEST_F(PipeImportWizard, MoreLinesThanTheSheetsRowsAreAllWritten) {
    Settings("1,0,0,0,1,0", "44,0,0,0,0", kInOrderKinds);
    // The row count is taken before the import, so the 50 extra lines are measured against the
    // size the sheet opened with and force it to grow.
    const int rows = m_sheet->MaxRow();
    std::string text;
    for (int n = 1; n <= rows + 50; ++n)
        text += "P" + std::to_string(n) + "," + std::to_string(n) + "\n";
    Import(File(text), Next() + Finish());
    EXPECT_EQ(m_sheet->LastUsedRow(), rows + 50);
    EXPECT_EQ(m_sheet->TextRC(rows + 50, 1), "P" + std::to_string(rows + 50));
    EXPECT_EQ(m_sheet->TextRC(rows + 50, 2), std::to_string(rows + 50));
}

TEST_F(PipeImportWizard, ADamagedLineIsNamedAndCancelLeavesTheSheet) {
    uiQueueAnswer(IDOK, File(std::string("P1,1\n\nP2,\0,2\n", 14)));
    ImportPipeDbaseCommand();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("Line 3 of "), std::string::npos) << Boxes()[0];
    EXPECT_EQ(uiModalRecords().back().kind, "MessageBox");  // no wizard

    uiClearAnswers();
    uiQueueAnswer(IDOK, File(kCommaPipe));
    uiQueueAnswer(IDCANCEL, Next());
    ImportPipeDbaseCommand();
    EXPECT_EQ(m_sheet->LastUsedRow(), 0);
}

using PipeImportWithoutDatabase = PipeSheetTest;

TEST_F(PipeImportWithoutDatabase, TheCommandOpensTheSheetAndIsRefused) {
    ASSERT_EQ(pipeDbSheet(), nullptr);
    uiClearAnswers();
    ImportPipeDbaseCommand();
    EXPECT_NE(pipeDbSheet(), nullptr);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Cannot Import. No Active Database selected"});
    // A single record means that the refusal came before a file dialog was shown.
    EXPECT_EQ(uiModalRecords().size(), 1u);
}

TEST_F(PipeImportWizard, APictureOfTheColumnPage) {
    Settings("1,0,0,0,1,0", "44,0,0,0,0", kInOrderKinds);
    INI_LIST lines(File("MH1,1000.125,2000.500,12.40,1010.250,2003.000,12.10,PVC,300,0\n"
                        "MH2,1010.250,2003.000,12.10,1025.000,2010.750,11.85,PVC,300,0\n"
                        "MH3,1025.000,2010.750,11.85,1040.500,2011.000,11.60,AC,450,0\n")
                       .c_str(),
                   "=");
    WatchedPipeImport wizard;
    wizard.SetList(lines);
    wizard.SetSheet(m_sheet);
    const std::filesystem::path picture = tPictureFile("pipe_import_columns.png");
    wizard.finishing = [&] {
        // Pumping messages for a few rounds lets pending paint requests be handled before the
        // window is drawn into the file.
        for (int i = 0; i < 10; ++i)
            PeekAndPump();
        EXPECT_TRUE(wizard.SaveAsPng(picture.c_str()));
    };
    // Kind 8 is on column 7 already from the stored kinds, so choosing 10008 there leaves the
    // assignment as it was.
    uiQueueAnswer(ID_WIZFINISH, Next() + "heading 2029 7;" + Finish());
    uiQueueAnswer(IDOK, "10008");
    ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    tKeepPictureFile("pipe_import_columns.png", 5000u);
}

// Fixed columns count from the line's first character, blanks included, in a
// file whose lines end in CR alone.
TEST_F(PipeImportWizard, FixedColumnsKeepLeadingBlanksOfCrEndedLines) {
    Settings("0,0,0,0,0,0", "44,0,0,0,0", "");
    // Both lines have 11 characters, so the click at 7 first adds the closing break at 12. Column
    // 0 covers 0 to 6 and column 1 covers 7 to 11, where both numbers begin. Had the two leading
    // blanks of the first line been dropped, 10.5 would start at 5 and be cut in two. The blanks
    // go only after the cut, when a column's text is trimmed.
    INI_LIST lines(File("  MH1  10.5\r MH2   11.0\r").c_str(), "=");
    WatchedPipeImport wizard;
    wizard.SetList(lines);
    wizard.SetSheet(m_sheet);
    wizard.shown = [&](int page) {
        if (page == CPipeImportMain::kFixPage) {
            auto& fix = static_cast<CPipeImportFixDlg&>(*wizard.GetPage(page));
            fix.List().OnLButtonDown(0, CPoint(7 * fix.List().GetCharWidth(), 5));
        }
    };
    uiQueueAnswer(ID_WIZFINISH, Next() + Next() + "heading 2029 0; heading 2029 1;" + Finish());
    for (int command : {10001, 10002})
        uiQueueAnswer(IDOK, std::to_string(command));
    EXPECT_EQ(wizard.DoModal(), ID_WIZFINISH);
    EXPECT_EQ(wizard.Breaks(), (std::vector<int>{12, 7}));
    EXPECT_EQ(SheetRow(1)[0], "MH1");
    EXPECT_EQ(SheetRow(1)[1], "10.5");
    EXPECT_EQ(SheetRow(2)[0], "MH2");
    EXPECT_EQ(SheetRow(2)[1], "11.0");
}
