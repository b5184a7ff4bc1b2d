// The edge-level spreadsheet on the real spreadsheet frame, driven
// offscreen: its layouts, the design file's sections loaded into the five
// sheets and saved back (blanks, empty rows and rows of zeros kept, a
// section longer than the sheets left alone), a kerb picked through the
// context menu into several cells, the questions on closing, and the
// control list built from the sheets as they are edited.

#include <filesystem>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/ini_list.h"
#include "database/road/kerb_group.h"
#include "edge_editor_sheets_fixture.h"
#include "edges/edge_sheet.h"
#include "platform/grid/grid_input.h"
#include "platform/ui/mdi_child_wnd.h"
#include "platform/ui/win_app.h"
#include "shell/design_section.h"
#include "spread/spread_frame.h"

namespace {

// Each of these texts ends with a newline, so a test can append further sections with + and they
// start on a line of their own. Both switch the TRH rotation off, so the crossfall graph adds no
// rotation points to what the tests compare.
const std::string kSpreadSingle = "[Carriageways]\nDual=0\n[DesignCriteria]\nTRH_Method=0\n";
const std::string kSpreadDual = "[Carriageways]\nDual=1\n[DesignCriteria]\nTRH_Method=0\n";
// The first field is the index a control point reports: Rural is 2, which the control list test
// expects as templateIndex.
const std::string kSpreadTemplates = "[TemplateIndex]\n1,0,Urban\n2,0,Rural\n";

// The spreadsheet's context-menu entry that runs the kerb selector.
constexpr int kKerbSelectorMenuEntry = 3002;

}  // namespace

// The helpers fetch the frame through edgeState().current at each call, so they still reach the
// right sheets after Reopened has put a new control in place. A frame, grid or control pointer
// taken before that call has to be fetched again.
class EdgeSpreadsheetTest : public EdgeEditorSheetsTest {
protected:
    // Pairs with the test that sets WizardPrompt to 0 and 1, whose value is not meant to outlast
    // it.
    void ResetAfterEditor() override { coreSetDefault("Vazuv", "WizardPrompt", nullptr); }

    // The edge control with its editor on the design file.
    CEdgeControl* Editor(const std::string& design) {
        // The file has to be on disk before the control is created, because the sheets are filled
        // from it. Clearing the answers in between stops one left by an earlier pass from being
        // taken by a question raised on opening.
        WriteDesign(1, design);
        uiClearAnswers();
        CEdgeControl* control = CEdgeControl::Create(1);
        // A control without its sheets counts as a failure too, so one null check in the test
        // covers both.
        return control && control->Spread() ? control : nullptr;
    }
    // The editor of the test's road taken down and opened again on the
    // design file as saved.
    CEdgeControl* Reopened() {
        uiClearAnswers();
        // Answers the save question if the control being taken down holds edits. Whatever was
        // saved before is therefore what the new control reads. The clear further down drops the
        // answer when nothing asked, along with the messages recorded so far.
        uiQueueAnswer(IDNO);
        dbfKillCurrentClass();
        dbfResetDesFile();
        uiClearAnswers();
        CEdgeControl* control = CEdgeControl::Create(1);
        return control && control->Spread() ? control : nullptr;
    }
    CSpreadFrame& Sheets() { return *edgeState().current->Spread(); }
    // The grid's own calls take the column first and count cells from 0, where the frame takes the
    // row first and counts from 1. The frame's cell (2, 2) is the grid's (1, 1), and its cell (1,
    // 3) is the grid's (2, 0).
    CUGCtrl& Grid() { return *dynamic_cast<CUGCtrl*>(Sheets().GetPane()); }
    // The rows, texts in order, each row's cells from column 1.
    void Type(int sheet, const std::vector<std::vector<std::string>>& rows) {
        CSpreadFrame& frame = Sheets();
        frame.Sheet(sheet, 0);
        // An empty inner list writes no cell, which is how a case leaves a whole row blank. The
        // texts go in through the frame and not through the keyboard, so a test that depends on
        // the edit hook has to type into the grid or call the hook itself.
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                frame.TextRC(static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r][c].c_str());
    }
    // A sheet's cells, rows 1..count, each cell's number or "" when empty.
    std::vector<std::vector<std::string>> Shown(int sheet, int count, int columns) {
        CSpreadFrame& frame = Sheets();
        frame.Sheet(sheet, 0);
        std::vector<std::vector<std::string>> rows;
        for (int r = 1; r <= count; ++r) {
            std::vector<std::string> row;
            for (int c = 1; c <= columns; ++c) {
                const std::string text = frame.TextRC(r, c);
                char number[64];
                std::snprintf(number, sizeof number, "%g", frame.NumberRC(r, c));
                // An empty cell stays "", which keeps a blank apart from a typed 0. Digits, the
                // minus sign and the point sort below 'A', so "3.500" comes out as "3.5", while a
                // template or kerb name is returned as it stands.
                row.push_back(text.empty() ? "" : (text[0] >= 'A' ? text : number));
            }
            rows.push_back(row);
        }
        return rows;
    }
    // The design file as the program keeps it once written: the bytes a
    // save that changes nothing leaves.
    std::string Settled(const std::string& design) {
        WriteDesign(1, design);
        uiClearAnswers();
        // Opened without the sheets and taken down again. Tests that compare the file byte for
        // byte start from this text, since otherwise a mere change of layout by the program would
        // look like a saved edit.
        CEdgeControl::Create(0);
        dbfKillCurrentClass();
        dbfResetDesFile();
        return Contents(RoadFile(1, "des"));
    }
    // The section's rows in the design file on disk.
    std::vector<std::string> Saved(const char* section) const {
        // A list of its own read from disk, so a test sees what was really written and not what
        // the program holds in memory. The limit of 100000 rows is far above the 300 the longest
        // section here has.
        INI_LIST design(RoadFile(1, "des").c_str(), "=");
        std::vector<std::string> rows;
        roadReadDesignSection(&design, section, 100000, [&](int, const char* text) { rows.emplace_back(text); });
        return rows;
    }
    // A library of the kerbs named, numbered from its group's base.
    std::string KerbLibrary(const std::string& file, const std::vector<std::string>& names) {
        const std::filesystem::path folder = m_jobs / "Kerbs";
        std::filesystem::create_directories(folder);
        const std::string path = (folder / file).string();
        CKerbGroup group(path.c_str(), 100);
        for (std::size_t i = 0; i < names.size(); ++i) {
            // The lookup counts from 1 and the geometry from the group's base of 100: the second
            // name is lookup entry 2 and kerb 101. Each kerb gets the same three points, as the
            // tests look only at names and numbers.
            const int kerb = 100 + static_cast<int>(i);
            EXPECT_EQ(group.AddKerbToLookup(static_cast<int>(i) + 1, names[i].c_str()), 1);
            EXPECT_EQ(group.WriteKerbGeom(kerb, 0, PNT_2D_record{0, 0}, 0), 1);
            EXPECT_EQ(group.WriteKerbGeom(kerb, 1, PNT_2D_record{0.1, 0.15}, 0), 1);
            EXPECT_EQ(group.WriteKerbGeom(kerb, 2, PNT_2D_record{0.15, 0}, 1), 1);
        }
        return path;
    }
};

TEST_F(EdgeSpreadsheetTest, EachLayoutNamesItsSheetsAndHidesTheKerbNumbers) {
    // The columns are listed per sheet, in sheet order. A single kerb sheet has the chainage, two
    // names and two numbers, so hiding starts at column 4. A dual one has four names and four
    // numbers after the chainage, so it starts at 6.
    const struct {
        const char* name;
        const std::string& design;
        const char* title;
        int columns[5];
        const char* widthTitle;
        int firstHidden;
    } layouts[] = {
        {"single", kSpreadSingle, "Edge Control Single Carriageway - Road1", {5, 3, 11, 5, 5}, "m Right", 4},
        {"dual", kSpreadDual, "Edge Control Dual Carriageway - Road1", {5, 7, 11, 9, 9}, "m Right\nPivot-SBP", 6},
    };
    for (const auto& l : layouts) {
        ASSERT_NE(Editor(l.design), nullptr) << l.name;
        CSpreadFrame& frame = Sheets();
        std::string title;
        frame.GetWindowText(title);
        EXPECT_EQ(title, l.title) << l.name;
        ASSERT_EQ(frame.NumSheets(), 5) << l.name;
        // Has to be checked before the loop below, which makes each sheet the current one in turn.
        EXPECT_EQ(frame.Sheet(), 1) << l.name;
        const char* names[] = {"Crossfalls", "Widths", "Templates", "Kerbs Left", "Kerbs Right"};
        EXPECT_EQ(ugTabs(Grid()), std::vector<std::string>(std::begin(names), std::end(names))) << l.name;
        for (int s = 1; s <= 5; ++s) {
            frame.Sheet(s, 0);
            EXPECT_EQ(frame.MaxCol(), l.columns[s - 1]) << l.name << " sheet " << s;
            EXPECT_EQ(frame.MaxRow(), 200) << l.name << " sheet " << s;
        }
        frame.Sheet(2, 0);
        EXPECT_EQ(frame.ColText(l.columns[1]), l.widthTitle) << l.name;
        for (int s = 4; s <= 5; ++s) {
            frame.Sheet(s, 0);
            // Both sides of the comparison are true or false, so the test fails for a visible
            // number column as well as for a hidden name column. It starts at column 2 and so
            // leaves the chainage column out.
            for (int c = 2; c <= l.columns[s - 1]; ++c)
                EXPECT_EQ(frame.ColWidth(c) == 0, c >= l.firstHidden) << l.name << " sheet " << s << " column " << c;
        }
        // Opening the file, switching sheets and reading cells must not count as an edit, or
        // closing an untouched editor would ask to save.
        EXPECT_EQ(frame.Modified(), 0) << l.name;
        uiQueueAnswer(IDNO);
        dbfKillCurrentClass();
    }
}

TEST_F(EdgeSpreadsheetTest, ADualWidthRowShowsTheRightPivotWidthsSwappedAndSavesBackUnchanged) {
    // The file's last two fields, 5 and 6, appear in columns 7 and 6. The save has to swap them
    // back, otherwise every load and save would exchange the two widths.
    ASSERT_NE(Editor(kSpreadDual + "[SuperElevation_Width]\n10,1,2,3,4,5,6\n"), nullptr);
    EXPECT_EQ(Shown(2, 1, 7), (std::vector<std::vector<std::string>>{{"10", "1", "2", "3", "4", "6", "5"}}));
    // No cell was edited, so the sheets are marked as changed by hand before the save. The three
    // decimals in the saved row, which the loaded text lacks, show that the section was really
    // written again.
    Sheets().Modified(1);
    edgeState().current->SaveSheet();
    EXPECT_EQ(Saved("SuperElevation_Width"),
              (std::vector<std::string>{"10.000,1.000,2.000,3.000,4.000,5.000,6.000"}));
}

TEST_F(EdgeSpreadsheetTest, TheSheetsSaveEveryRowHoldingDataAndLoadBackAsTyped) {
    using Rows = std::vector<std::vector<std::string>>;
    // Each case follows one sheet from the cells typed, through the lines in the design file, to
    // the cells after reopening. The last two differ where a save changes something: a blank width
    // in the first row returns as 0, an empty row closes up, and "Ru,ral" loses the comma that
    // would split it into two fields.
    const struct {
        const char* name;
        int sheet;
        Rows typed;
        std::vector<std::string> lines;
        Rows reloaded;
        // The crossfall graph's vertices the survey copy adds, up to the
        // first row that reads as none.
        std::vector<std::string> vertices;
    } cases[] = {
        {"an empty width cell: a blank mark between the end rows, 0 in the first",
         2,
         {{"0", "", "3.5"}, {"50", "", "3.6"}, {"100", "3.2", "3.7"}},
         {"0.000,0.000,3.500", "50.000,-2147483647.000,3.600", "100.000,3.200,3.700"},
         {{"0", "0", "3.5"}, {"50", "", "3.6"}, {"100", "3.2", "3.7"}},
         {}},
        {"a first crossfall row of zeros before a row at chainage 0",
         1,
         {{"0", "0", "0", "0", "0"}, {"0", "-2", "-2", "0", "0"}},
         {"0.000,0.000,0.000,0.000,0", "0.000,-2.000,-2.000,0.000,0"},
         {{"0", "0", "0", "0", "0"}, {"0", "-2", "-2", "0", "0"}},
         {"0.000,0.000,0.000,0.000", "0.000,-2.000,-2.000,0.000"}},
        {"a first crossfall row of zeros before a row at chainage 20",
         1,
         {{"0", "0", "0", "0", "0"}, {"20", "-2", "-2", "0", "0"}},
         {"0.000,0.000,0.000,0.000,0", "20.000,-2.000,-2.000,0.000,0"},
         {{"0", "0", "0", "0", "0"}, {"20", "-2", "-2", "0", "0"}},
         {"0.000,0.000,0.000,0.000", "20.000,-2.000,-2.000,0.000"}},
        {"an empty row in the middle passed over, the rows after it kept",
         1,
         {{"0", "-2", "-2", "0", "0"}, {}, {"40", "3", "-3", "10", "1"}},
         {"0.000,-2.000,-2.000,0.000,0", "40.000,3.000,-3.000,10.000,1"},
         {{"0", "-2", "-2", "0", "0"}, {"40", "3", "-3", "10", "1"}},
         {"0.000,-2.000,-2.000,0.000"}},
        {"a crossfall row of zeros in the middle",
         1,
         {{"0", "-2", "-2", "0", "0"}, {"0", "0", "0", "0", "0"}, {"40", "3", "-3", "0", "0"}},
         {"0.000,-2.000,-2.000,0.000,0", "0.000,0.000,0.000,0.000,0", "40.000,3.000,-3.000,0.000,0"},
         {{"0", "-2", "-2", "0", "0"}, {"0", "0", "0", "0", "0"}, {"40", "3", "-3", "0", "0"}},
         {"0.000,-2.000,-2.000,0.000"}},
        {"a template row without names, and a name with a comma",
         3,
         {{"0", "Urban"}, {"0"}, {"50", "Ru,ral"}},
         {"0.000,Urban,,,,,,,,,", "0.000,,,,,,,,,,", "50.000,Rural,,,,,,,,,"},
         {{"0", "Urban"}, {"0", ""}, {"50", "Rural"}},
         {}},
        {"a width row of zeros after the first",
         2,
         {{"0", "3", "3"}, {"10", "0", "0"}},
         {"0.000,3.000,3.000", "10.000,0.000,0.000"},
         {{"0", "3", "3"}, {"10", "0", "0"}},
         {}},
    };
    for (const auto& c : cases) {
        ASSERT_NE(Editor(kSpreadSingle + kSpreadTemplates), nullptr) << c.name;
        Type(c.sheet, c.typed);
        // Cells set through the frame are enough for the save to write them, so no case marks the
        // sheets as modified.
        edgeState().current->SaveSheet();
        const char* section = edgeSheetSection(c.sheet);
        EXPECT_EQ(Saved(section), c.lines) << c.name;
        // Saving crossfalls also writes a survey copy: the same rows with five fields, then the
        // graph's vertices with four. The vertex list stops at an empty row and at a row of zeros
        // after the first. A first row of zeros is a vertex.
        if (c.sheet == 1) {
            std::vector<std::string> survey = c.lines;
            survey.insert(survey.end(), c.vertices.begin(), c.vertices.end());
            EXPECT_EQ(Saved("SURVEY_SUPER"), survey) << c.name;
        }
        ASSERT_NE(Reopened(), nullptr) << c.name;
        // The first expected row sets how many columns are compared, so the rows of a case must be
        // equally long. The template case looks at 2 of its 11 columns.
        const int columns = static_cast<int>(c.reloaded.front().size());
        // One row more than expected is read and must be blank. After the empty middle row has
        // closed up, for example, rows 1 and 2 hold data and row 3 shows whether anything was left
        // behind.
        EXPECT_EQ(Shown(c.sheet, static_cast<int>(c.reloaded.size()) + 1, columns),
                  [&] {
                      Rows rows = c.reloaded;
                      rows.push_back(std::vector<std::string>(static_cast<std::size_t>(columns)));
                      return rows;
                  }())
            << c.name;
        uiQueueAnswer(IDNO);
        dbfKillCurrentClass();
    }
}

TEST_F(EdgeSpreadsheetTest, ASectionLongerThanTheSheetsIsToldWithBothCountsAndNotSavedUntilTheLimitIsRaised) {
    std::string design = kSpreadSingle + "[SuperElevation_Grade]\n";
    for (int i = 0; i < 300; ++i)
        design += std::to_string(i * 10) + ".000,-2.000,-2.000,0.000,0\n";
    // The file is compared byte for byte after the save, so the 300 rows must first be in the form
    // the program itself writes.
    design = Settled(design);
    WriteDesign(1, design);
    uiClearAnswers();
    CEdgeControl* control = CEdgeControl::Create(1);
    ASSERT_NE(control, nullptr);
    ASSERT_NE(control->Spread(), nullptr);
    EXPECT_EQ(EdgeMessagesShown("The maximum number of Edge control points = 300, exceeds the maximum of 200\n"
                                "Please increase this value under [Vazuv] [Spreadsheets] in the Option Settings"),
              1);
    CSpreadFrame& frame = Sheets();
    frame.Sheet(1, 0);
    EXPECT_EQ(frame.LastFilledRow(), 200);
    // Row r holds chainage (r - 1) x 10, so row 200 ends at 1990 and the rows from 2000 to 2990
    // are not in the sheet.
    EXPECT_EQ(frame.NumberRC(200, 1), 1990.0);
    // An edit in the sheets saved: the long section stays as the file holds it.
    frame.TextRC(1, 2, "-3");
    // Writing the sheet back would cut the section to its first 200 rows, so the save has to leave
    // it alone even though a cell was edited.
    control->SaveSheet();
    EXPECT_EQ(Contents(RoadFile(1, "des")), design);

    // The limit is raised before the editor is opened again, because the sheets already open do
    // not hold rows 201 to 300.
    coreSetDefault("Vazuv", "EdgeControl", "400");
    ASSERT_NE(Reopened(), nullptr);
    EXPECT_EQ(EdgeMessagesShown("exceeds the maximum"), 0);
    Sheets().Sheet(1, 0);
    Sheets().TextRC(1, 2, "-3");
    edgeState().current->SaveSheet();
    const std::vector<std::string> rows = Saved("SuperElevation_Grade");
    // Stops the test here on a wrong count, since front() and back() may not be called on an empty
    // vector.
    ASSERT_EQ(rows.size(), 300u);
    EXPECT_EQ(rows.front(), "0.000,-3.000,-2.000,0.000,0");
    EXPECT_EQ(rows.back(), "2990.000,-2.000,-2.000,0.000,0");
}

TEST_F(EdgeSpreadsheetTest, AKerbPickedThroughTheMenuGoesIntoEverySelectedKerbCell) {
    const std::string urban = KerbLibrary("Urban.krb", {"Barrier", "Mountable"});
    const std::string median = KerbLibrary("Median.krb", {"Semi Mountable"});
    // The position in this list decides a kerb's number in the design. Both libraries number their
    // kerbs from 100, yet the first kerb of path2 is stored as 200.
    ASSERT_NE(Editor(kSpreadSingle + "[KerbFiles]\npath1=" + urban + "\npath2=" + median + "\n"), nullptr);
    Type(4, {{"0"}, {"50"}, {"100"}});
    CSpreadFrame& frame = Sheets();
    // The second argument is 1 where the test goes on to drive the grid itself. The helpers that
    // only read or write cells pass 0.
    frame.Sheet(4, 1);
    CUGCtrl& grid = Grid();
    // Rows 1 and 2 of both kerb columns.
    grid.SelectRange(1, 0, 2, 1);
    uiClearAnswers();
    // The answers are taken in the order queued: the first picks the entry of the context menu,
    // the second chooses the kerb in the selector that entry opens. The right click lands on a
    // cell inside the selection, and the kerb is expected in all four selected cells.
    uiQueueAnswer(IDOK, std::to_string(kKerbSelectorMenuEntry));
    uiQueueAnswer(IDOK, "select 1882 Semi Mountable");
    ugRightClick(grid, 1, 0);
    EXPECT_EQ(Shown(4, 3, 5), (std::vector<std::vector<std::string>>{{"0", "Semi Mountable", "Semi Mountable", "200", "200"},
                                                                     {"50", "Semi Mountable", "Semi Mountable", "200", "200"},
                                                                     {"100", "", "", "", ""}}));
    edgeState().current->SaveSheet();
    // The file holds the chainage and the kerb numbers but no names, with 0 for a cell without a
    // kerb. The names seen after reopening therefore have to be looked up in the libraries again
    // from the number 200.
    EXPECT_EQ(Saved("SuperElevation_KerbL"), (std::vector<std::string>{"0.000,200,200", "50.000,200,200", "100.000,0,0"}));
    ASSERT_NE(Reopened(), nullptr);
    EXPECT_EQ(Shown(4, 1, 5), (std::vector<std::vector<std::string>>{{"0", "Semi Mountable", "Semi Mountable", "200", "200"}}));
}

TEST_F(EdgeSpreadsheetTest, ClosingEditedSheetsAsksAndNoLeavesTheDesignFileAsItWas) {
    const std::string design = Settled(kSpreadSingle + "[SuperElevation_Grade]\n0,-2,-2,0,0\n100,-2,-2,0,0\n");
    // Each pass writes the design file anew through Editor, so the second does not depend on what
    // the first left behind.
    for (const int answer : {IDNO, IDYES}) {
        CEdgeControl* control = Editor(design);
        ASSERT_NE(control, nullptr);
        Sheets().TextRC(2, 2, "-4");
        uiClearAnswers();
        // Queued after Editor, which clears the answers. The clear just above also empties the
        // record of messages, so the first one recorded is the question asked on closing.
        uiQueueAnswer(answer);
        SendMessage(Sheets().GetSafeHwnd(), WM_CLOSE, 0, 0);
        // Gives work posted during the close a chance to run before the state is checked.
        for (int i = 0; i < 5; ++i)
            PeekAndPump();
        ASSERT_FALSE(uiModalRecords().empty()) << answer;
        EXPECT_EQ(uiModalRecords().front().text, "Save edge control data") << answer;
        EXPECT_EQ(uiModalRecords().front().caption, "Data changed") << answer;
        EXPECT_EQ(uiModalRecords().size(), 1u) << answer;
        // The control may be gone together with its sheets or live on without them; either is
        // accepted.
        if (edgeState().current) {
            EXPECT_EQ(edgeState().current->Spread(), nullptr) << answer;
        }
        if (answer == IDNO) {
            EXPECT_EQ(Contents(RoadFile(1, "des")), design);
        } else {
            EXPECT_EQ(Saved("SuperElevation_Grade"),
                      (std::vector<std::string>{"0.000,-2.000,-2.000,0.000,0", "100.000,-4.000,-2.000,0.000,0"}));
        }
        uiQueueAnswer(IDNO);
        dbfKillCurrentClass();
    }
}

TEST_F(EdgeSpreadsheetTest, EditedSheetsGoingWithTheControlAskToGenerateOnlyWithoutTheWizardPrompt) {
    const std::string design = Settled(kSpreadSingle + "[SuperElevation_Grade]\n0,-2,-2,0,0\n100,-2,-2,0,0\n");
    const char* generate = "You have entered new edge control data";
    for (const char* prompt : {"0", "1"}) {
        coreSetDefault("Vazuv", "WizardPrompt", prompt);
        ASSERT_NE(Editor(design), nullptr);
        Sheets().TextRC(2, 2, "-4");
        // Setting a cell through the frame does not stand for a user's edit here, so the hook that
        // typing would reach is called directly.
        CEdgeControl::OnEdgeSheetEdit();
        uiClearAnswers();
        // The first answer is for the save question, the second for the question about generating.
        // With the prompt set to 1 that one is not asked, and the next call of Editor clears the
        // spare answer.
        uiQueueAnswer(IDNO);
        uiQueueAnswer(IDNO);
        dbfKillCurrentClass();
        EXPECT_EQ(EdgeMessagesShown("Save edge control data"), 1) << prompt;
        EXPECT_EQ(EdgeMessagesShown(generate), prompt[0] == '0' ? 1 : 0) << prompt;
        EXPECT_EQ(Contents(RoadFile(1, "des")), design) << prompt;
    }
}

TEST_F(EdgeSpreadsheetTest, TheControlListFollowsTheSheetsAsTheyAreEdited) {
    CEdgeControl* control = Editor(kSpreadSingle + kSpreadTemplates +
                                   "[SuperElevation_Grade]\n0,-2,-2,0,0\n100,-2,-2,20,0\n"
                                   "[SuperElevation_Width]\n0,3,3\n50,,3.5\n100,5,4\n"
                                   "[SuperElevation_Template]\n0,Rural,,,,,,,,,\n");
    ASSERT_NE(control, nullptr);
    EdgePointData point;
    // Points count from 1 and cover the chainages of the sheets together: 0, 50 and 100. Point 2
    // exists only because the width sheet has a row at 50.
    ASSERT_EQ(control->GetControlPoint(point, 2), 1);
    EXPECT_DOUBLE_EQ(point.chainage, 50);
    // The blank width between its rows read from the rows either side.
    EXPECT_DOUBLE_EQ(point.leftWidth, 4);
    EXPECT_DOUBLE_EQ(point.rightWidth, 3.5);
    // Typed as a user types: the edit hook marks the list stale.
    CSpreadFrame& frame = Sheets();
    frame.Sheet(1, 1);
    CUGCtrl& grid = Grid();
    // Column 1, row 1 counted from 0, which is the left crossfall of the row at 100.
    ugClick(grid, 1, 1);
    ugType(grid, "-6");
    ugPressKey(grid, VK_RETURN);
    EXPECT_EQ(frame.TextRC(2, 2), "-6");
    EXPECT_EQ(edgeState().listStale, 1);
    EXPECT_EQ(roadModules().edge.changed, 1);
    // Asking for a point with the list marked stale has to build it again from the sheets, as the
    // values below come from the cell just typed.
    ASSERT_EQ(control->GetControlPoint(point, 3), 1);
    EXPECT_DOUBLE_EQ(point.chainage, 100);
    // The left crossfall changes sign on its way into the point, -6 in the sheet giving 6, while
    // the right one keeps its sign. The rounding of 20 is halved to 10. The template comes from
    // the row at 0, which still applies at 100.
    EXPECT_DOUBLE_EQ(point.leftCrossfall, 6);
    EXPECT_DOUBLE_EQ(point.rightCrossfall, -2);
    EXPECT_DOUBLE_EQ(point.halfRounding, 10);
    EXPECT_EQ(point.templateIndex, 2);
    // The design file keeps what it held.
    EXPECT_EQ(Saved("SuperElevation_Grade"), (std::vector<std::string>{"0,-2,-2,0,0", "100,-2,-2,20,0"}));
}

// A template name of more than 20 bytes whose 20th byte is inside a
// character: the sheet and the project's template list cut it alike, so the
// row loads, saves and counts as that template.
TEST_F(EdgeSpreadsheetTest, ATemplateNameCutWithinACharacterLoadsAndSavesAsTheTemplate) {
    // 19 letters, then a letter of two bytes.
    const std::string name = "ABCDEFGHIJKLMNOPQRS\xC3\x9C" "ber";
    // Twenty bytes would take in the first half of the two-byte letter, so the cut falls back to
    // the 19 bytes before it.
    const std::string cut = "ABCDEFGHIJKLMNOPQRS";
    const std::string design = kSpreadSingle + "[TemplateIndex]\n1,0," + name +
                               "\n[SuperElevation_Grade]\n0,-2,-2,0,0\n100,-2,-2,0,0\n"
                               "[SuperElevation_Template]\n0," + name + ",,,,,,,,,\n";
    // Read from the design file without the sheets.
    WriteDesign(1, design);
    CEdgeControl* plain = CEdgeControl::Create(0);
    ASSERT_NE(plain, nullptr);
    EdgePointData point;
    ASSERT_EQ(plain->GetControlPoint(point, 1), 1);
    EXPECT_EQ(point.templateIndex, 1);
    // The control made without sheets has to go before Editor creates the second one on the same
    // road.
    dbfKillCurrentClass();
    CEdgeControl* control = Editor(design);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(Shown(3, 1, 2), (std::vector<std::vector<std::string>>{{"0", cut}}));
    ASSERT_EQ(control->GetControlPoint(point, 1), 1);
    EXPECT_EQ(point.templateIndex, 1);
    control->SaveSheet();
    EXPECT_EQ(Saved("SuperElevation_Template"), (std::vector<std::string>{"0.000," + cut + ",,,,,,,,,"}));
}
