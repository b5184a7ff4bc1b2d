// The mining-grid conversion: each grid's transformation against values
// worked by hand from its parameters, the input lines as read, the dialog,
// and the command from input file to output file and listing.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "core/atomic_file.h"
#include "escape_press_window.h"
#include "platform/ui/ui_defs.h"
#include "survey/conversions/conversion_state.h"
#include "survey/conversions/goldfields_convert.h"
#include "survey/conversions/goldfields_dlg.h"
#include "survey/conversions/goldfields_grids.h"
#include "survey/conversions/goldfields_input.h"
#include "survey_dialog_fixture.h"

namespace {

// For Johannesburg the first term gives a = 23.1216 / 10000 = 0.00231216 and the second b =
// -6295.98302 / 20000 = -0.314799151. The same a and b serve both formulas, so a wrong sign or
// swapped axes shows in newY or newX.
struct GridCase {
    double oldY, oldX;
    // Worked by hand: a·Y − b·X + c1 and a·X + b·Y + c2.
    double newY, newX;
};

TEST(GoldfieldsGrids, EachGridMovesItsPointAsWorkedByHand) {
    const GridCase cases[] = {
        {10000, 20000, 100684.061, 2898280.633},          // Johannesburg: 23.1216 + 6295.98302 + 94364.95662
        {10000, 20000, -79592.256, 2996652.615},          // Krugersdorp: -20.86681 + 6295.54188 - 85866.93140
        {-3250.5, 41875.25, 68010.9175, 2917413.6277},    // Boksburg
        {7125.75, -15320.125, 54861.8795, 2916939.6314},  // Heidelburg
        {-60001.5, 3.25, 59595.7565, 2938090.9808},       // South of Balfour
    };
    // The cases pair with the grids by position alone, so a grid added or moved in the table needs
    // its case at the same index. The size is asserted first because the loop indexes cases by the
    // grid count.
    const auto grids = surveyGoldfieldsGrids();
    ASSERT_EQ(grids.size(), std::size(cases));
    for (std::size_t i = 0; i < grids.size(); ++i) {
        SCOPED_TRACE(grids[i].name);
        double newY = 0, newX = 0;
        surveyGoldfieldsToLO(grids[i], cases[i].oldY, cases[i].oldX, newY, newX);
        // Half of the third decimal, the last one the converted file is written with.
        EXPECT_NEAR(newY, cases[i].newY, 0.0005);
        EXPECT_NEAR(newX, cases[i].newX, 0.0005);
    }
}

// A line is converted when its numbers are finite and at least one of Y and X is not zero:
// ",0,7.25" passes without a name, while 1e-13 in both counts as zero and a height of 99 alone
// does not help. In the last name case 1 + 318 bytes are taken and the two-byte letter would end
// at 321, past the limit of 320, so it is left out whole.
TEST(GoldfieldsInput, LinesReadWholeWithMissingFieldsAsZero) {
    const std::string longName(120, 'N');
    std::string accented81;
    for (int i = 0; i < 81; ++i)
        accented81 += "\u00e9";
    // 11 + 400 + 4 = 415 characters. The tail falls in a fifth field, which must not disturb the
    // height of 3 before it.
    const std::string padded = "Q1,10,20,3," + std::string(400, ' ') + "tail";
    struct Case {
        std::string line;
        bool converted;
        std::string name;
        double y, x, height;
    } const cases[] = {
        {"P1,10000,20000,5", true, "P1", 10000, 20000, 5},
        {"P2,-12.5", true, "P2", -12.5, 0, 0},
        {",0,7.25", true, "", 0, 7.25, 0},
        {"Z,0,0,99", false, "Z", 0, 0, 99},
        {"", false, "", 0, 0, 0},
        {"T,1e-13,-1e-13,1", false, "T", 1e-13, -1e-13, 1},
        {longName + ",1,2,3", true, std::string(80, 'N'), 1, 2, 3},
        // Names are cut at 80 characters, not bytes: a two-byte letter at the
        // 80th stays whole, and 81 of them lose only the last.
        {std::string(79, 'N') + "\u00e9,1,2,3", true, std::string(79, 'N') + "\u00e9", 1, 2, 3},
        {accented81 + ",1,2,3", true, accented81.substr(0, 160), 1, 2, 3},
        // Bytes that continue no letter count as none: the name still ends
        // at the most an 80-character name can hold, 320 bytes.
        {"A" + std::string(1000, '\x80') + ",1,2,3", true, "A" + std::string(319, '\x80'), 1, 2, 3},
        {"A" + std::string(318, '\x80') + "\u00e9,1,2,3", true, "A" + std::string(318, '\x80'), 1, 2, 3},
        // A line past 255 characters is one point, not two.
        {padded, true, "Q1", 10, 20, 3},
        {"B,nan,5,1", false, "B", 0, 5, 1},
        {"C,5,1e999,1", false, "C", 5, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.substr(0, 40));
        // A fresh point for each line, so no field read from one case can pass for a missing field
        // of the next.
        GoldfieldsPoint point;
        EXPECT_EQ(surveyReadGoldfieldsLine(c.line, point), c.converted);
        EXPECT_EQ(point.name, c.name);
        // The name is compared for refused lines too, but their numbers are not: the 0 in the rows
        // with nan and 1e999 only fills the place.
        if (c.converted) {
            EXPECT_EQ(point.y, c.y);
            EXPECT_EQ(point.x, c.x);
            EXPECT_EQ(point.height, c.height);
        }
    }
}

// Runs the whole command against scripted answers. They are queued in the order the windows open:
// print manager, grid dialog, input file, output file, then a replace question if the output
// exists, and last any error message. An answer left out or added shifts all those after it, so a
// test whose output file already exists queues its own answers instead of calling Run.
class GoldfieldsCommand : public tSurveyDialogTest {
protected:
    std::filesystem::path Input() const { return m_folder / "grid.dat"; }
    std::filesystem::path Output() const { return m_folder / "lo.dat"; }
    // Binary mode keeps the bytes as the test gives them, the byte order mark and line ends
    // included.
    void WriteInput(const std::string& text) const { std::ofstream(Input(), std::ios::binary) << text; }
    // A file that can't be opened gives an empty list, the same as an empty file.
    static std::vector<std::string> FileLines(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // The report from the last run's title on.
    std::vector<std::string> Listing() const {
        std::vector<std::string> lines = ReportLines();
        for (std::size_t i = lines.size(); i-- > 0;)
            if (lines[i] == "  Goldfields Conversion")
                return {lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end()};
        return {};
    }
    // The dialog answered by script, then both files chosen.
    void Run(const std::string& dialogScript) {
        uiQueueAnswer(IDOK);  // the print manager of the output window
        uiQueueAnswer(IDOK, dialogScript);
        uiQueueAnswer(IDOK, Input().string());
        uiQueueAnswer(IDOK, Output().string());
        surveyConvertGoldfields();
    }
};

// The blank line and Z0 at 0,0 leave no trace in the file or the listing, and the missing height
// comes out as 0.000. The long name has 21 characters against a column of 16: it is listed uncut
// and pushes its numbers 5 places to the right.
TEST_F(GoldfieldsCommand, TheFileIsConvertedLineByLineAndListed) {
    WriteInput("P1,10000,20000,5\n\nZ0,0,0,12\nLONGNAME-OF-SEVENTEEN,-2500.5,31000.25\n");
    Run("check 1703");  // Krugersdorp
    EXPECT_EQ(FileLines(Output()),
              (std::vector<std::string>{"P1,-79592.256,2996652.615,5.000",
                                        "LONGNAME-OF-SEVENTEEN,-76103.545,3000564.532,0.000"}));
    const std::vector<std::string> expected = {
        "  Goldfields Conversion",
        "  =====================",
        "  Krugersdorp GF to LO 27",
        "",
        "    Name               Old Y        Old X          New Y        New X          Z",
        "  ================ ============ =============  ============ ============= ==========",
        "  P1                  10000.000     20000.000    -79592.256   2996652.615      5.000",
        "  LONGNAME-OF-SEVENTEEN    -2500.500     31000.250    -76103.545   3000564.532      0.000",
        "",
    };
    EXPECT_EQ(Listing(), expected);
}

// A file saved by a spreadsheet starts with the mark of UTF-8 text: no part
// of the first point's name.
TEST_F(GoldfieldsCommand, AByteOrderMarkIsNoPartOfTheFirstName) {
    WriteInput("\xEF\xBB\xBFP1,10000,20000,5\n");
    Run("check 1703");
    EXPECT_EQ(FileLines(Output()), std::vector<std::string>{"P1,-79592.256,2996652.615,5.000"});
}

// The first run leaves grid 4 in the conversion state, which the assertion confirms; otherwise the
// second run would prove nothing. That run accepts the dialog untouched and must still convert
// with the first grid.
TEST_F(GoldfieldsCommand, EveryStartOpensOnJohannesburg) {
    WriteInput("P1,10000,20000,5\n");
    Run("check 1706");
    ASSERT_EQ(conversionState().miningGrid, 4);
    // With the output gone the second run asks no replace question, for which Run queues no
    // answer.
    std::filesystem::remove(Output());
    Run("");
    EXPECT_EQ(FileLines(Output()), (std::vector<std::string>{"P1,100684.061,2898280.633,5.000"}));
    const std::vector<std::string> listing = Listing();
    ASSERT_GE(listing.size(), 3u);
    EXPECT_EQ(listing[2], "  Johannesburg GF to LO 29");
}

// The passes cancel the grid dialog, the input file and the output file in turn. Not even the
// title may reach the report, so the listing starts only after all three are accepted.
TEST_F(GoldfieldsCommand, CancelAnywhereWritesNothing) {
    WriteInput("P1,10000,20000,5\n");
    for (int cancelled = 0; cancelled < 3; ++cancelled) {
        SCOPED_TRACE(cancelled);
        // A cancelled pass leaves its later answers unused, and the next pass would take them for
        // its own first windows.
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        uiQueueAnswer(cancelled == 0 ? IDCANCEL : IDOK);
        uiQueueAnswer(cancelled == 1 ? IDCANCEL : IDOK, Input().string());
        uiQueueAnswer(cancelled == 2 ? IDCANCEL : IDOK, Output().string());
        surveyConvertGoldfields();
        EXPECT_FALSE(std::filesystem::exists(Output()));
        EXPECT_TRUE(Listing().empty());
    }
}

// Both points must come out: opening the output before the input is read to its end would empty
// the very file being read.
TEST_F(GoldfieldsCommand, TheInputChosenAsOutputIsReadWholeBeforeItIsReplaced) {
    WriteInput("P1,10000,20000,5\nP2,10000,20000,6\n");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, Input().string());
    uiQueueAnswer(IDOK, Input().string());
    uiQueueAnswer(IDYES);  // replace it
    surveyConvertGoldfields();
    EXPECT_EQ(FileLines(Input()), (std::vector<std::string>{"P1,100684.061,2898280.633,5.000",
                                                            "P2,100684.061,2898280.633,6.000"}));
}

// The question names the file as it was chosen, but the new lines must go into the entry already
// there, which keeps its spelling LO.dat.
TEST_F(GoldfieldsCommand, TheFileReplacedIsTheOneTheDialogFoundInAnotherCase) {
    WriteInput("P1,10000,20000,5\n");
    const std::filesystem::path existing = m_folder / "LO.dat";
    std::ofstream(existing) << "old\n";
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, Input().string());
    uiQueueAnswer(IDOK, Output().string());
    uiQueueAnswer(IDYES);  // "lo.dat already exists."
    surveyConvertGoldfields();
    EXPECT_EQ(Messages(), std::vector<std::string>{"lo.dat already exists.\nDo you want to replace it?"});
    EXPECT_EQ(FileLines(existing), std::vector<std::string>{"P1,100684.061,2898280.633,5.000"});
    EXPECT_EQ(EntriesSpelled(m_folder, "lo.dat"), 0) << "a second file beside the one replaced";
}

TEST_F(GoldfieldsCommand, AFailedWriteIsToldAndLeavesTheOldFile) {
    WriteInput("P1,10000,20000,5\n");
    std::ofstream(Output()) << "old\n";
    // Only the sync step fails, as on a full disk; the other steps return 0 and go ahead. The old
    // content therefore has to outlast a write that had already begun.
    SetAtomicFileFault([](AtomicFileStep step) { return step == AtomicFileStep::Sync ? ENOSPC : 0; });
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, Input().string());
    uiQueueAnswer(IDOK, Output().string());
    uiQueueAnswer(IDYES);  // replace the old file
    uiQueueAnswer(IDOK);   // the message
    surveyConvertGoldfields();
    // The fault is set outside the fixture and would stay for later writes, so it is taken away as
    // soon as the command returns.
    SetAtomicFileFault(nullptr);
    EXPECT_EQ(FileLines(Output()), std::vector<std::string>{"old"});
    // The replace question is among the messages as well, so the error is looked for at the end.
    EXPECT_EQ(Messages().back(), "Error writing to file");
}

// The database is closed after the fixture has set up. With no modal record at all, the command
// must turn back before its first window, the print manager.
TEST_F(GoldfieldsCommand, WithoutAPointDatabaseNothingIsAsked) {
    dbfTerrainInit(0);
    uiClearAnswers();
    surveyConvertGoldfields();
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(GoldfieldsCommand, EscapeKeepsTheLinesBeforeIt) {
    WriteInput("A,1,1,0\nB,2,2,0\nC,3,3,0\nD,4,4,0\n");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, Input().string());
    uiQueueAnswer(IDOK, Output().string());
    // The key is pressed once B stands in the listing. Comparing rfind at position 0 makes it a
    // prefix test, and the blank after B keeps longer names from matching.
    EscapePressWindow escape(*m_cad, [&] {
        for (const std::string& line : ReportLines())
            if (line.rfind("  B ", 0) == 0)
                return true;
        return false;
    });
    surveyConvertGoldfields();
    const std::vector<std::string> lines = FileLines(Output());
    ASSERT_GE(lines.size(), 2u);
    // C may or may not get through before the key is noticed, so 2 or 3 lines are right; 4 would
    // mean that Escape was ignored.
    EXPECT_LT(lines.size(), 4u);
    EXPECT_EQ(lines[0].substr(0, 2), "A,");
    EXPECT_EQ(lines[1].substr(0, 2), "B,");
}

struct OpeningCase {
    int selection;
    int opened;
};

// Selections inside 0 to 4 are kept, while -1 and 9 both open on the last grid, 4. The accepted
// dialog writes the opened grid back into selection, which is how the test sees it.
TEST_F(GoldfieldsCommand, TheDialogOpensOnTheGridItIsGiven) {
    const OpeningCase cases[] = {{0, 0}, {2, 2}, {3, 3}, {4, 4}, {-1, 4}, {9, 4}};
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.selection);
        int selection = c.selection;
        uiQueueAnswer(IDOK);
        EXPECT_EQ(surveyGoldFieldsDialog(selection), 1);
        EXPECT_EQ(selection, c.opened);
    }
    int selection = 1;
    // Option 1704 is grid 2, since 1706 is grid 4, so a choice handed back in spite of Cancel
    // would change the 1.
    uiQueueAnswer(IDCANCEL, "check 1704");
    EXPECT_EQ(surveyGoldFieldsDialog(selection), 0);
    EXPECT_EQ(selection, 1);
}

TEST_F(GoldfieldsCommand, F1OpensTheDialogsPageAndEveryOptionHasItsTip) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Survey" / "Dialogs";
    std::filesystem::create_directories(pages);
    std::ofstream(pages / "Goldfields_Dialog.htm") << "<html></html>";
    int selection = 0;
    uiQueueAnswer(IDCANCEL, "key " + std::to_string(CGoldFieldsDlg::kFirstGrid) + " F1");
    EXPECT_EQ(surveyGoldFieldsDialog(selection), 0);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords()[0].kind, "Help");
    EXPECT_EQ(uiModalRecords()[0].text, "Survey/Dialogs/Goldfields_Dialog.htm");

    // A second dialog, created but not run, is asked for its tips. The loop counts on the option
    // ids being consecutive from the first grid to the last.
    CGoldFieldsDlg dialog(&Frame(), 0);
    ASSERT_TRUE(dialog.Create(&Frame()));
    for (int id = CGoldFieldsDlg::kFirstGrid; id <= CGoldFieldsDlg::kLastGrid; ++id)
        EXPECT_EQ(AskedToolTip(dialog, id), "Select the appropriate option for the conversion") << id;
    dialog.DestroyWindow();
}

}  // namespace
