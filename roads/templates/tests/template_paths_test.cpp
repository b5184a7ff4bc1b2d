// The template paths dialog on real design files: the rows it opens on,
// names typed and refused, the file dialog's default name, inserting and
// deleting rows (a full grid refusing the insert), OK's refusals and what
// it writes (the index, the paths and the renamed superelevation template
// rows), a save that fails for real leaving the old file and the list as
// they were, and roadTemplatePathsStep with and without a terrain database.

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ini_list.h"
#include "platform/grid/grid_input.h"
#include "script_output.h"
#include "road_list_fixture.h"
#include "roads/road_template_paths.h"
#include "shell/module_values.h"
#include "templates/template_paths.h"
#include "templates/template_paths_dlg.h"
#include "templates/template_paths_runner.h"
#include "vazuv_fixture.h"

namespace template_paths_test {

using G = CTemGrid;

// Fixture for the dialog tests. A test writes its design file first and calls Open() after,
// because the grid is filled when the dialog is created. The dialog is not run modally, so a test
// drives the grid and calls OnOK() itself, then compares the file on disk with what the grid held.
class TemplatePathsTest : public VazuvTest {
public:
    void SetUp() override {
        VazuvTest::SetUp();
        // Tool tips are switched on for the test that asks the grid for its hints. The answers are
        // cleared here and in TearDown, so an answer one test queued and did not use cannot close
        // a dialog of the next.
        roadState().toolTips = 1;
        uiClearAnswers();
    }
    void TearDown() override {
        // The window goes before the object that handles it, and both go before the base fixture
        // is torn down. Tests that closed the dialog themselves leave a null pointer here.
        if (m_dialog)
            m_dialog->DestroyWindow();
        m_dialog.reset();
        roadSetTemplateEditorRunner(nullptr);
        uiClearAnswers();
        VazuvTest::TearDown();
    }
    // Creates the dialog on the fixture's frame and hands out its grid. The reference lasts only
    // as long as m_dialog does, so a test that opens several dialogs in a loop destroys the window
    // and resets the pointer before the next call. The creation is checked with EXPECT, since
    // ASSERT cannot be used in a function that returns a value.
    CTemGrid& Open() {
        m_dialog = std::make_unique<CTemplatePathsDlg>(m_frame.get());
        EXPECT_TRUE(m_dialog->Create(m_frame.get()));
        return m_dialog->Grid();
    }
    // The section's lines in the design file on disk.
    std::vector<std::string> OnDisk(const char* section) const {
        // A list of its own is read from the file, not the one dbfGetDesFile() holds, so changes
        // made only in memory cannot pass for saved ones.
        INI_LIST design(RoadFile(1, "des").string().c_str(), "=");
        std::vector<std::string> lines;
        int first = 0, last = 0;
        // A section that is absent gives the same empty result as one without lines.
        if (!design.GetSectionLimits(section, &first, &last))
            return lines;
        // first is the line of the section's heading and last its final line, so the content runs
        // from first + 1 up to and including last.
        for (int i = first + 1; i <= last; ++i)
            lines.push_back(design.Get(i)->Text());
        return lines;
    }
    // Each row's name and full path, "name|path", to the last row in use.
    static std::vector<std::string> Shown(const CTemGrid& grid) {
        std::vector<std::string> rows;
        for (long row = 0; row < G::kRows; ++row)
            rows.push_back(grid.Name(row) + "|" + grid.FullPath(row));
        // A row without name and path reads "|". Only those at the end are dropped; an empty row
        // between used ones stays, which is how the tests see an inserted row.
        while (!rows.empty() && rows.back() == "|")
            rows.pop_back();
        return rows;
    }
    // The texts of the message boxes since the records were last cleared. Other dialogs, such as
    // the file dialog, are recorded too and are left out by their kind.
    static std::vector<std::string> Messages() {
        std::vector<std::string> out;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox")
                out.push_back(record.text);
        return out;
    }
    std::string Path(const std::string& file) const { return (m_folder / file).string(); }
    // Writes a small template into the test's folder and returns its full path, for tests where
    // the file must really exist.
    std::string MakeFile(const std::string& file) const {
        Write(m_folder / file, "[TemplateType]\nVersion=6\nType=Single,3,2,1,3,2,1\n");
        return Path(file);
    }

    std::unique_ptr<CTemplatePathsDlg> m_dialog;
};

// The names are read down to the first empty one, the largest whole number among them is raised by
// one, and numbers held further down are stepped over. With "1", "", "2", "3" the largest above is
// 1, but 2 and 3 are taken, so the result is 4. With "7", "", "12" it is 8, since 12 lies below
// the empty name and 8 is free.
TEST(TemplatePathRules, TheDefaultNameIsOneMoreThanTheLargestNumberAboveTheFirstEmptyName) {
    const struct {
        std::vector<std::string> names;
        const char* expected;
    } cases[] = {
        {{"1", "2", "Main", ""}, "3"},
        {{}, "1"},
        {{"Main", "Ramp", ""}, "1"},
        {{"7", "", "12"}, "8"},  // below the first empty name nothing counts
        {{"3", "10", "2x", ""}, "11"},  // "2x" is no number
        {{" 4 ", ""}, "5"},
        {{"1", "", "2", "3"}, "4"},  // never a number a row below holds
    };
    for (const auto& c : cases)
        EXPECT_EQ(roadTemplateDefaultName(c.names), c.expected) << c.names.size();
}

// The three characters are the ones that structure the design file: brackets enclose section names
// and the equals sign parts a key from its value.
TEST(TemplatePathRules, RowsWithBracketsOrAnEqualsSignInNameOrPathAreRefusedByNumber) {
    const std::vector<TemplatePathRow> rows = {
        {"[Lead", "/t/a.tem"}, {"Fine", "/t/b.tem"}, {"Mid]", "/t/c.tem"},
        {"Eq", "/t/d=1.tem"},  {"x", "/t/[e].tem"}, {"A=B", "/t/f.tem"},
    };
    // The numbers count from 1, as the grid's row headings do. Only the second row passes; rows 4
    // and 5 are refused for their paths alone. Every refused row is returned, not just the first.
    EXPECT_EQ(roadTemplatePathRowsRefused(rows), (std::vector<int>{1, 3, 4, 5, 6}));
    // The space between the number and the line break matters to the edit test below, which cuts
    // the number out of the message up to that space.
    EXPECT_EQ(roadTemplatePathRowError(3),
              "Error in row 3 \nThe characters ] [ and = may not be used in template names or file paths");
}

// The first field of a row is its station and the rest are template names. A row is rebuilt, with
// the station in three decimals, only when at least one name in it changes. Otherwise it comes
// back exactly as written, and empty fields keep their commas.
TEST(TemplatePathRules, ASuperelevationRowTakesTheNewNamesOfItsRenamedTemplatesAndKeepsTheRest) {
    // Old name, new name, and a flag that is set where the two differ. The last two old names have
    // 20 and 19 characters, so the cut of an overlong name to 20 bytes decides which of them it
    // meets.
    const std::vector<CNameLookupEle> lookups = {
        {"A", "C", true}, {"Keep", "Keep", false}, {"B", "B2", true}, {"Abcdefghijklmnopqrst", "Long", true},
        {"Abcdefghijklmnopqrs", "Short", true}};
    const struct {
        const char* row;
        const char* expected;
    } cases[] = {
        {"0,A,,,,,,,,,", "0.000,C,,,,,,,,,"},
        {"12.5,Keep,A,,B", "12.500,Keep,C,,B2"},  // further templates renamed too
        {"40,Keep,,,", "40,Keep,,,"},              // nothing renamed: left as written
        {"60", "60"},
        {"75.25,B", "75.250,B2"},
        {"80,Bbbbbbbbbbbbbbbbbbbbbbbbb", "80,Bbbbbbbbbbbbbbbbbbbbbbbbb"},
        {"90,Abcdefghijklmnopqrstuvwxyz", "90.000,Long"},  // the name the index holds cut from it
        // Twenty bytes end inside the "é": cut before it, as the index holds it.
        {"95,Abcdefghijklmnopqrs\xc3\xa9x", "95.000,Short"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roadRenamedTemplateRow(c.row, lookups), c.expected) << c.row;
}

// Reading stops at the fifth line because of its bracket, so the sixth is not shown although it is
// well formed. An empty name becomes the row's number, as in "2", blanks around a name are
// dropped, and a long name is cut to 20 characters.
TEST_F(TemplatePathsTest, TheGridOpensOnTheIndexUpToItsFirstEmptyOrBracketedLine) {
    const std::string longPath = "/roads/" + std::string(90, 'f') + "/Long.tem";
    WriteDesign(1,
                "[Vazuv]\nRange=0,100\n[TemplateIndex]\n1,Path1,Road\n2,Path2,\n"
                "3,Path3,A name much longer than twenty\n 4,Path4,Last \n5,Path5,Br[oken\n6,Path6,After\n"
                "[TemplatePaths]\nPath1=/roads/Road.tem\nPath2=/roads/Wide.tem\nPath3=" +
                    longPath + "\nPath4=/roads/Last.tem\nPath6=/roads/After.tem\n");
    CTemGrid& grid = Open();
    EXPECT_EQ(Shown(grid), (std::vector<std::string>{"Road|/roads/Road.tem", "2|/roads/Wide.tem",
                                                     "A name much longer t|" + longPath, "Last|/roads/Last.tem"}));
    EXPECT_STREQ(grid.QuickGetText(G::kShownPath, 0), "/roads/Road.tem");
    // The long path is shown shortened, its file name kept.
    const std::string shown = grid.QuickGetText(G::kShownPath, 2);
    // The full path is 106 characters long: 7 for "/roads/", 90 for the folder and 9 for
    // "/Long.tem". The shown text is at most 70, while FullPath() still gives the whole.
    EXPECT_LE(shown.size(), 70u);
    EXPECT_NE(shown, longPath);
    EXPECT_EQ(shown.substr(shown.size() - 9), "/Long.tem");
    // One lookup for each row loaded. The lookups tie the names in the file to later renames.
    EXPECT_EQ(m_dialog->Lookups().size(), 4u);
    EXPECT_EQ(grid.GetNumberRows(), 200);
    // Column -1 is the row heading, which counts from 1, so row 199 is headed "200".
    EXPECT_STREQ(grid.QuickGetText(-1, 199), "200");
    std::string hint;
    EXPECT_TRUE(grid.OnHint(G::kName, 0, UG_GRID, &hint));
    EXPECT_EQ(hint, "Specify a template name");
    EXPECT_TRUE(grid.OnHint(G::kShownPath, 0, UG_GRID, &hint));
    EXPECT_EQ(hint, "Specify the template file path");
}

// The index here holds the paths themselves in its middle field, and OK writes them under keys of
// [TemplatePaths]. An independent parser then checks that the result is an ordinary ini file, not
// merely one that this program's own reader accepts.
TEST_F(TemplatePathsTest, WhatOkWritesReadsTheSameThroughPythonsConfigparser) {
    WriteDesign(1,
                "[Vazuv]\nRange=0,100\n[TemplateIndex]\n1,/t/old one.tem,Old\n2,/t/ramp.tem,\n3,/t/main.tem,Main\n"
                "[SuperElevation_Template]\n0,Old,,Main\n35.125,2,Old\n80,Main\n");
    CTemGrid& grid = Open();
    // The rename is typed, since a finished edit is what carries it into the superelevation rows.
    // SetRow below only fills cells.
    grid.GotoCell(G::kName, 0);
    ugType(grid, "Renamed");
    ugPressKey(grid, VK_RETURN);
    grid.SetRow(3, "Fourth", "/t/x/fourth.tem");
    m_dialog->OnOK();
    const std::string file = RoadFile(1, "des").string();
    // The script lists a row's templates without the empty fields, so "0,Old,,Main" comes out as
    // "Renamed Main". The "2" in the second row is the number given to the unnamed template, and
    // it stays.
    EXPECT_EQ(CommandOutput("/usr/bin/python3 " TV_SOURCE_DIR "/roads/templates/tests/template_paths_by_configparser.py '" +
                            file + "'"),
              "template 1 Renamed /t/old one.tem\n"
              "template 2 2 /t/ramp.tem\n"
              "template 3 Main /t/main.tem\n"
              "template 4 Fourth /t/x/fourth.tem\n"
              "row 0.0 Renamed Main\n"
              "row 35.125 2 Renamed\n"
              "row 80.0 Main\n");
    // And as the road's own reader takes them.
    dbfResetDesFile();
    const std::vector<TemplatePathRow> again = roadReadTemplatePaths(*dbfGetDesFile());
    ASSERT_EQ(again.size(), 4u);
    EXPECT_EQ(again[1].name, "2");
    EXPECT_EQ(again[3].path, "/t/x/fourth.tem");
}

// What each edit followed by OK leaves in the design file on disk: the
// index, the paths and the superelevation rows, or the file as it was when
// OK refuses, with the errors told.
TEST_F(TemplatePathsTest, EachEditEndsInTheDesignFileAsOkLeavesIt) {
    const std::string design =
        "[Vazuv]\nRange=0,100\n[TemplateIndex]\n1,Path1,A\n2,Path2,Keep\n[TemplatePaths]\nPath1=/t/a.tem\n"
        "Path2=/t/keep.tem\n[SuperElevation_Template]\n0,A,,Keep,A\n50.5,Keep\n100,A\n[Other]\nkey=1\n";
    using Edit = std::function<void(TemplatePathsTest&, CTemGrid&)>;
    // Types a name as a user would and finishes it with Return, so the cell's own checks run and
    // the rename is noted.
    const auto type = [](long row, const char* text) {
        return [=](TemplatePathsTest&, CTemGrid& grid) {
            grid.GotoCell(G::kName, row);
            ugType(grid, text);
            ugPressKey(grid, VK_RETURN);
        };
    };
    // Fills the rows from the top directly, past the checks of an edit, so OK meets names and
    // paths that typing would not let in. No rename is noted either: the superelevation rows keep
    // A and Keep even where the index no longer has them. Rows beyond the set keep what was
    // loaded.
    const auto rows = [](std::vector<TemplatePathRow> set) {
        return [=](TemplatePathsTest&, CTemGrid& grid) {
            for (std::size_t i = 0; i < set.size(); ++i)
                grid.SetRow(static_cast<long>(i), set[i].name, set[i].path);
        };
    };
    const std::vector<std::string> kept = {"0,A,,Keep,A", "50.5,Keep", "100,A"};
    // Each case starts from the same design file. The written list ends at the first row lacking a
    // name or a path, and only the rows before that are checked, so "[C" below an empty path
    // raises no error.
    const struct {
        const char* name;
        std::vector<Edit> edits;
        std::vector<std::string> index;  // none: OK refused, the file as it was
        std::vector<std::string> paths;
        std::vector<std::string> rows;
        std::vector<std::string> errors;
    } cases[] = {
        {"A renamed B, then C: the rows naming A name C",
         {type(0, "B"), type(0, "C")},
         {"1,Path1,C", "2,Path2,Keep"},
         {"Path1=/t/a.tem", "Path2=/t/keep.tem"},
         {"0.000,C,,Keep,C", "50.5,Keep", "100.000,C"},
         {}},
        {"a name starting with [", {type(0, "[A")}, {}, {}, {}, {"1"}},
        {"= in the second row's path and ] in the third's name",
         {rows({{"A", "/t/a.tem"}, {"B", "/t/b=1.tem"}, {"C]", "/t/c.tem"}})},
         {},
         {},
         {},
         {"2", "3"}},
        {"a file chosen for a row below 1, 2 and Main",
         {rows({{"1", "/t/1.tem"}, {"2", "/t/2.tem"}, {"Main", "/t/main.tem"}}),
          [](TemplatePathsTest& t, CTemGrid& grid) {
              // The answer has to be queued before the click, because the click opens the file
              // dialog and returns only when that is closed. The numbers above are 1 and 2 and
              // Main does not count, so the row is named 3.
              uiQueueAnswer(IDOK, t.MakeFile("Ramp.tem"));
              ugClickButton(grid, G::kShownPath, 3);
          }},
         {"1,Path1,1", "2,Path2,2", "3,Path3,Main", "4,Path4,3"},
         {"Path1=/t/1.tem", "Path2=/t/2.tem", "Path3=/t/main.tem", "Path4=" + Path("Ramp.tem")},
         {"0,A,,Keep,A", "50.5,Keep", "100,A"},
         {}},
        {"rows below an empty name",
         {rows({{"A", "/t/a.tem"}, {"", "/t/b.tem"}, {"C", "/t/c.tem"}})},
         {"1,Path1,A"},
         {"Path1=/t/a.tem"},
         kept,
         {}},
        {"rows below an empty path, a refused one among them",
         {rows({{"A", "/t/a.tem"}, {"B", ""}, {"[C", "/t/c.tem"}})},
         {"1,Path1,A"},
         {"Path1=/t/a.tem"},
         kept,
         {}},
        {"the 21st typed character, Keep renamed where it is further and main",
         {type(1, "abcdefghijklmnopqrstuvwxy")},
         {"1,Path1,A", "2,Path2,abcdefghijklmnopqrst"},
         {"Path1=/t/a.tem", "Path2=/t/keep.tem"},
         {"0.000,A,,abcdefghijklmnopqrst,A", "50.500,abcdefghijklmnopqrst", "100,A"},
         {}},
        {"commas left out of a name", {rows({{"Ra,mp", "/t/r.tem"}, {"", ""}})}, {"1,Path1,Ramp"}, {"Path1=/t/r.tem"},
         kept, {}},
        {"a rename typed with a comma names the rows as the index does",
         {type(1, "Ra,mp2")},
         {"1,Path1,A", "2,Path2,Ramp2"},
         {"Path1=/t/a.tem", "Path2=/t/keep.tem"},
         {"0.000,A,,Ramp2,A", "50.500,Ramp2", "100,A"},
         {}},
    };
    for (const auto& c : cases) {
        WriteDesign(1, design);
        CTemGrid& grid = Open();
        // Leaves only the messages that the edits and OK raise in this case.
        uiClearAnswers();
        for (const Edit& edit : c.edits)
            edit(*this, grid);
        m_dialog->OnOK();
        std::vector<std::string> errors;
        // "Error in row " is 13 characters long, so the number starts at index 13 and ends at the
        // next space: "Error in row 3 " gives "3".
        for (const std::string& text : Messages())
            errors.push_back(text.substr(13, text.find(' ', 13) - 13));
        EXPECT_EQ(errors, c.errors) << c.name;
        if (c.index.empty()) {
            // A refusal must come before anything is written, so the whole file is compared and
            // not just its template sections.
            EXPECT_EQ(Contents(RoadFile(1, "des")), design) << c.name;
        } else {
            EXPECT_EQ(OnDisk("TemplateIndex"), c.index) << c.name;
            EXPECT_EQ(OnDisk("TemplatePaths"), c.paths) << c.name;
            EXPECT_EQ(OnDisk("SuperElevation_Template"), c.rows) << c.name;
            // The sections before and after the rewritten ones must come through unchanged.
            EXPECT_EQ(OnDisk("Vazuv"), (std::vector<std::string>{"Range=0,100"})) << c.name;
            EXPECT_EQ(OnDisk("Other"), (std::vector<std::string>{"key=1"})) << c.name;
        }
        // Done after a refused OK as well as a successful one, so the next case loads its rows
        // from the fresh file.
        m_dialog->DestroyWindow();
        m_dialog.reset();
    }
}

TEST_F(TemplatePathsTest, ARowInsertedAmongNumberedRowsIsNamedWithANumberNoRowHolds) {
    WriteDesign(1,
                "[TemplateIndex]\n1,Path1,1\n2,Path2,2\n3,Path3,3\n[TemplatePaths]\nPath1=/t/1.tem\n"
                "Path2=/t/2.tem\nPath3=/t/3.tem\n");
    CTemGrid& grid = Open();
    // The new row goes in above the row the command was given on, so the old second row becomes
    // the third.
    grid.OnMenuCommand(G::kName, 1, UG_GRID, G::kMenuInsert);
    ASSERT_EQ(grid.Name(1), "");
    const std::string chosen = MakeFile("Ramp.tem");
    uiQueueAnswer(IDOK, chosen);
    ugClickButton(grid, G::kShownPath, 1);
    // "1" above, "2" and "3" below: the new row takes 4, not a second 2.
    EXPECT_EQ(grid.Name(1), "4");
    m_dialog->OnOK();
    // The path keys follow the row's position and not its name: the template named 2 now stands
    // third and gets Path3.
    EXPECT_EQ(OnDisk("TemplateIndex"), (std::vector<std::string>{"1,Path1,1", "2,Path2,4", "3,Path3,2", "4,Path4,3"}));
}

TEST_F(TemplatePathsTest, ChoosingAFileForAnUnnamedRowNamesItOneMoreThanTheNumbersAbove) {
    WriteDesign(1,
                "[TemplateIndex]\n1,Path1,1\n2,Path2,2\n3,Path3,Main\n[TemplatePaths]\nPath1=/t/1.tem\n"
                "Path2=/t/2.tem\nPath3=/t/main.tem\n");
    CTemGrid& grid = Open();
    const std::string chosen = MakeFile("Ramp.tem");
    uiQueueAnswer(IDOK, chosen);
    ugClickButton(grid, G::kShownPath, 3);
    // Main is passed over in the count, leaving 2 as the largest number above.
    EXPECT_EQ(grid.Name(3), "3");
    EXPECT_EQ(grid.FullPath(3), chosen);
    // A cancelled choice leaves the row; a named row keeps its name.
    uiQueueAnswer(IDCANCEL);
    ugClickButton(grid, G::kShownPath, 2);
    EXPECT_EQ(grid.FullPath(2), "/t/main.tem");
    uiQueueAnswer(IDOK, chosen);
    ugClickButton(grid, G::kShownPath, 0);
    // The fourth row already holds the same file. Two templates may share a path; only their names
    // must differ.
    EXPECT_EQ(Shown(grid)[0], "1|" + chosen);
}

TEST_F(TemplatePathsTest, TheClipboardKeysChangeNoNameOrPath) {
    // A name or path changed past the edit would skip its checks and the
    // renaming of the superelevation rows.
    WriteDesign(1, "[TemplateIndex]\n1,Path1,A\n2,Path2,B\n[TemplatePaths]\nPath1=/t/a.tem\nPath2=/t/b.tem\n");
    CTemGrid& grid = Open();
    const std::vector<std::string> before = Shown(grid);
    grid.GotoCell(G::kName, 0);
    // Copies "A", so a paste that worked would give the second row the name of the first, a
    // duplicate that the edit would have refused.
    ugPressKey(grid, 'C', UG_INPUT_CONTROL);
    grid.GotoCell(G::kName, 1);
    ugPressKey(grid, 'V', UG_INPUT_CONTROL);
    // Shift+Insert is the second key for paste, as Shift+Delete below is for cut. Both pairs have
    // to be blocked.
    ugPressKey(grid, VK_INSERT, UG_INPUT_SHIFT);
    EXPECT_EQ(Shown(grid), before) << "pasted";
    grid.GotoCell(G::kName, 0);
    ugPressKey(grid, 'X', UG_INPUT_CONTROL);
    ugPressKey(grid, VK_DELETE, UG_INPUT_SHIFT);
    EXPECT_EQ(Shown(grid), before) << "cut";
}

TEST_F(TemplatePathsTest, TypedNamesStopAtTwentyCharactersAndDuplicatesOrEmptyNamesWithAPathAreRefused) {
    WriteDesign(1, "[TemplateIndex]\n1,Path1,A\n2,Path2,B\n[TemplatePaths]\nPath1=/t/a.tem\nPath2=/t/b.tem\n");
    CTemGrid& grid = Open();
    std::string text;
    // The 21st character is refused.
    grid.GotoCell(G::kName, 2);
    // 25 characters are typed and the first 20 stay. The row has no path yet, which does not
    // prevent naming it.
    ugType(grid, "abcdefghijklmnopqrstuvwxy");
    ASSERT_TRUE(ugIsEditing(grid, &text));
    EXPECT_EQ(text, "abcdefghijklmnopqrst");
    ugPressKey(grid, VK_RETURN);
    EXPECT_EQ(grid.Name(2), "abcdefghijklmnopqrst");
    // Another row's name, case and all.
    grid.GotoCell(G::kName, 1);
    ugType(grid, "A");
    ugPressKey(grid, VK_RETURN);
    // A refused name leaves the edit open with its text, and Escape then brings back the old name.
    EXPECT_TRUE(ugIsEditing(grid));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Duplicate Template names are not allowed. \"A\""}));
    ugPressKey(grid, VK_ESCAPE);
    EXPECT_EQ(grid.Name(1), "B");
    grid.GotoCell(G::kName, 1);
    ugType(grid, "a");
    ugPressKey(grid, VK_RETURN);
    // Names are compared with regard to case, so "a" is accepted beside "A".
    EXPECT_EQ(grid.Name(1), "a");
    // No name for a row with a path, silently.
    uiClearAnswers();
    // The double click opens the edit on the present name, and Backspace empties it. Without a
    // name the row would end the written list, and its path and all rows below would be lost on
    // OK.
    ugDoubleClick(grid, G::kName, 0);
    ugPressKey(grid, VK_BACK);
    ugPressKey(grid, VK_RETURN);
    EXPECT_TRUE(ugIsEditing(grid, &text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(Messages().empty());
    ugPressKey(grid, VK_ESCAPE);
    EXPECT_EQ(grid.Name(0), "A");
    // The path column is not edited in place.
    grid.GotoCell(G::kShownPath, 0);
    ugType(grid, "x");
    EXPECT_FALSE(ugIsEditing(grid));
    EXPECT_EQ(grid.FullPath(0), "/t/a.tem");
}

TEST_F(TemplatePathsTest, InsertAndDeleteKeepTwoHundredRowsAndAFullGridRefusesTheInsert) {
    WriteDesign(1,
                "[TemplateIndex]\n1,Path1,A\n2,Path2,B\n3,Path3,C\n[TemplatePaths]\nPath1=/t/a.tem\n"
                "Path2=/t/b.tem\nPath3=/t/c.tem\n");
    CTemGrid& grid = Open();
    // Given on the row heading here and on a cell elsewhere; the command works from both.
    grid.OnMenuCommand(G::kName, 1, UG_SIDEHEADING, G::kMenuInsert);
    EXPECT_EQ(Shown(grid), (std::vector<std::string>{"A|/t/a.tem", "|", "B|/t/b.tem", "C|/t/c.tem"}));
    EXPECT_EQ(grid.GetNumberRows(), 200);
    // The new row has its browse button.
    const std::string chosen = MakeFile("New.tem");
    uiQueueAnswer(IDOK, chosen);
    ugClickButton(grid, G::kShownPath, 1);
    EXPECT_EQ(grid.FullPath(1), chosen);
    // Deleting takes a row out and adds an empty one at the end, so the count stays at 200. The
    // row that moves up was named 1 when its file was chosen, as no number stood above it.
    grid.OnMenuCommand(G::kName, 0, UG_GRID, G::kMenuDelete);
    EXPECT_EQ(grid.GetNumberRows(), 200);
    EXPECT_EQ(Shown(grid), (std::vector<std::string>{"1|" + chosen, "B|/t/b.tem", "C|/t/c.tem"}));
    EXPECT_STREQ(grid.QuickGetText(-1, 0), "1");

    // A last row in use would be pushed off the grid.
    grid.SetRow(199, "Z", "/t/z.tem");
    uiClearAnswers();
    // Refused because row 200 is in use, even though most rows between are empty. Nothing may have
    // moved afterwards, neither at the top nor at the end.
    grid.OnMenuCommand(G::kName, 0, UG_GRID, G::kMenuInsert);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"The list is full: delete its last entry before inserting one"}));
    EXPECT_EQ(grid.Name(0), "1");
    EXPECT_EQ(grid.Name(199), "Z");
    EXPECT_EQ(grid.FullPath(199), "/t/z.tem");
    EXPECT_EQ(grid.GetNumberRows(), 200);
}

TEST_F(TemplatePathsTest, TheTemplateEditorOpensOnlyOnAnExistingFileAndItsFileComesBackOnClose) {
    const std::string existing = MakeFile("Here.tem");
    WriteDesign(1, "[TemplateIndex]\n1,Path1,Gone\n2,Path2,2\n[TemplatePaths]\nPath1=" + Path("Gone.tem") +
                       "\nPath2=" + existing + "\n");
    CTemGrid& grid = Open();
    static std::string seen;
    // The editor closed on the template saved under another name.
    static std::string closedOn;
    closedOn = MakeFile("Saved As.tem");
    roadSetTemplateEditorRunner([](CWnd*) {
        // The file name in the shared template state carries the path both ways: the dialog sets
        // it before the editor runs and reads it back once the editor has closed.
        seen = roadModules().templates.fileName;
        roadModules().templates.fileName = closedOn;
        return true;
    });
    grid.OnMenuCommand(G::kName, 0, UG_GRID, G::kMenuEditor);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Template file does not exist"}));
    // Still empty, so the editor was not started for the missing file.
    EXPECT_EQ(seen, "");
    grid.OnMenuCommand(G::kName, 1, UG_GRID, G::kMenuEditor);
    EXPECT_EQ(seen, existing);
    // The saved file exists on disk, so the row takes it over. The row already had a name and
    // keeps it.
    EXPECT_EQ(grid.FullPath(1), closedOn);
    EXPECT_EQ(grid.Name(1), "2");
}

TEST_F(TemplatePathsTest, AnEditorClosedOnATemplateNeverSavedLeavesTheRowItsFile) {
    const std::string existing = MakeFile("Here.tem");
    WriteDesign(1, "[TemplateIndex]\n1,Path1,Main\n[TemplatePaths]\nPath1=" + existing + "\n");
    // Where the editor stands when closed without saving after New, and
    // after an old layout was loaded under its new version's name.
    static std::string closedOn;
    // Neither name has a file behind it, and that is what sets these apart from the template saved
    // under another name in the test above.
    for (const std::string& name : {std::string("untitled"), Path("Here_v6.tem")}) {
        CTemGrid& grid = Open();
        closedOn = name;
        roadSetTemplateEditorRunner([](CWnd*) {
            roadModules().templates.fileName = closedOn;
            return true;
        });
        grid.OnMenuCommand(G::kName, 0, UG_GRID, G::kMenuEditor);
        EXPECT_EQ(grid.FullPath(0), existing) << name;
        EXPECT_EQ(grid.Name(0), "Main") << name;
        // OK is part of the check, so that a path which never existed cannot reach the design file
        // either.
        m_dialog->OnOK();
        EXPECT_EQ(OnDisk("TemplatePaths"), (std::vector<std::string>{"Path1=" + existing})) << name;
        m_dialog->DestroyWindow();
        m_dialog.reset();
    }
}

TEST_F(TemplatePathsTest, ASaveThatFailsLeavesTheOldFileWholeAndTheListAsItWas) {
    const std::string before =
        "[Vazuv]\nRange=0,100\n[TemplateIndex]\n1,/t/old.tem,Old\n[SuperElevation_Template]\n0,Old,,,\n";
    WriteDesign(1, before);
    CTemGrid& grid = Open();
    grid.GotoCell(G::kName, 0);
    ugType(grid, "New");
    ugPressKey(grid, VK_RETURN);
    grid.SetRow(1, "Second", "/t/second.tem");
    // Files may grow no bigger than the old one and a little: its backup and
    // the file without the template sections could be written, the new
    // lists cannot, as on a disk that fills up.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, whose default action ends the process. With the signal
    // ignored, the write fails with an error that the save can notice.
    void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    // The old file has 88 bytes, so the limit is 96, while the new lists bring it to more than
    // 150. Only the soft limit is lowered; with the hard one untouched it can be raised again
    // afterwards.
    tight.rlim_cur = before.size() + 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    uiClearAnswers();
    m_dialog->OnOK();
    // Put back before the checks, because the limit holds for every file the process writes, the
    // test's own output included.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(Contents(RoadFile(1, "des")), before);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Unable to open " + RoadFile(1, "des").string() + "."}));
    // Nothing of the new lists waits in the list to be saved later.
    INI_LIST& design = *dbfGetDesFile();
    char value[64] = "";
    // The length found, 0 for a key that is absent.
    EXPECT_EQ(design.GetString("TemplatePaths", "Path1", value, sizeof value), 0);
    int first = 0, last = 0;
    ASSERT_TRUE(design.GetSectionLimits("TemplateIndex", &first, &last));
    // The heading is at first, so the difference is the number of lines in the section: one, as
    // before the failed save.
    EXPECT_EQ(last - first, 1);
    EXPECT_EQ(design.Get(first + 1)->Text(), "1,/t/old.tem,Old");
    ASSERT_TRUE(design.GetSectionLimits("SuperElevation_Template", &first, &last));
    EXPECT_EQ(design.Get(first + 1)->Text(), "0,Old,,,");
    // The dialog is still there: OK again, with room, saves.
    m_dialog->OnOK();
    EXPECT_EQ(OnDisk("TemplateIndex"), (std::vector<std::string>{"1,Path1,New", "2,Path2,Second"}));
    EXPECT_EQ(OnDisk("TemplatePaths"), (std::vector<std::string>{"Path1=/t/old.tem", "Path2=/t/second.tem"}));
    // The rename typed before the failed save is still applied here, so a failure must not use up
    // the noted renames.
    EXPECT_EQ(OnDisk("SuperElevation_Template"), (std::vector<std::string>{"0.000,New,,,"}));
}

// Runs the dialog modally through its runner, unlike the tests above. The queued answer also
// carries the F1 key, which is pressed before the dialog ends with IDCANCEL.
TEST_F(TemplatePathsTest, HelpOpensTheDialogsTopic) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Vazuv" / "Dialogs";
    std::filesystem::create_directories(pages);
    // The page is created in the test's own program folder, so the test does not depend on
    // installed help files.
    std::ofstream(pages / "Road_Template_Paths_Dialog.htm") << "<html></html>";
    WriteDesign(1, "[TemplateIndex]\n1,/t/a.tem,A\n");
    uiQueueAnswer(IDCANCEL, "key 1 F1");
    EXPECT_EQ(RunTemplatePathsDlg(), IDCANCEL);
    EXPECT_EQ(tHelpOpened(), "Vazuv/Dialogs/Road_Template_Paths_Dialog.htm");
    // Cancel wrote nothing.
    EXPECT_EQ(Contents(RoadFile(1, "des")), "[TemplateIndex]\n1,/t/a.tem,A\n");
}

class SelectTemplates : public RoadListTest {};

// The step returns 1 only when the dialog ends with OK. A cancelled dialog and an absent terrain
// database both give 0, and what was shown tells the two apart.
TEST_F(SelectTemplates, TheTemplatesAreSelectedOnlyWithATerrainDatabaseAndCountOnlyOnOk) {
    WriteRoadFiles(1, "one");
    Write(RoadFile(1, "des"), "[Vazuv]\nRange=0,100\n[TemplateIndex]\n1,/t/a.tem,A\n");
    dbfResetDesFile();
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(roadTemplatePathsStep(), 0);
    // Here Shown() comes from the road list fixture and lists the dialogs that came up, not the
    // rows of a grid.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Road Template Paths: 171"}));
    EXPECT_EQ(Contents(RoadFile(1, "des")).find("TemplatePaths"), std::string::npos);
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    EXPECT_EQ(roadTemplatePathsStep(), 1);
    // No row was edited, yet OK has moved the path out of the index into its own section.
    EXPECT_NE(Contents(RoadFile(1, "des")).find("[TemplatePaths]\nPath1=/t/a.tem\n"), std::string::npos);

    uiClearAnswers();
    // Each of the two calls below gets a "No" queued beforehand for a question it may ask.
    uiQueueAnswer(IDNO);
    dbfRoadInit(0, 1);
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    ASSERT_FALSE(dbfTerrainIsOpen());
    uiClearAnswers();
    // Had the dialog come up, this OK would have closed it and the step would have returned 1. The
    // 0 and the empty list together show that it was not opened.
    uiQueueAnswer(IDOK);
    EXPECT_EQ(roadTemplatePathsStep(), 0);
    EXPECT_TRUE(Shown().empty());
    // The queued OK was not used and must not answer a later dialog.
    uiClearAnswers();
}

}  // namespace template_paths_test
