// The section listing and the section table editor on a real road: the
// listing's dialog and its three layouts over a range, the editor's grid
// shown, stepped, found, its lines inserted and deleted and saved back into
// the section file, and every way out offering to save a changed section.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/grid_window.h"
#include "kept_picture.h"
#include "roads/road_section_tables.h"
#include "runners/section_runners.h"
#include "section_edit_fixture.h"
#include "shell/sect_list_detail_dlg.h"
#include "shell/section_edit_dlg.h"

namespace {

// Drives the section listing and the table editor the way a user does, with queued dialog answers,
// scripted presses and cell text, and then checks what comes back in the report window, the
// message boxes, the grid and the stored sections. Tests that need data first build a road, which
// is left closed again, so a test that runs a dialog directly opens the road itself. Layers and
// range reach the listing dialog through the job and road defaults, and its choices come back in
// the shared section values of roadModules(). Reads of stored sections rely on the road still
// being open, so they come before any dbfRoadClose.
class SectionTables : public tSectionEditTest {
protected:
    void SetUp() override {
        tSectionEditTest::SetUp();
        // The section values are shared by the whole program and outlive a test. Cleared here, a
        // layout or layer picked in one test cannot pass for the result of the next.
        roadModules().section = SectionValues{};
    }
    // Chainages 0, 20 and 40: six points on layer 1, two on layer 2 (none
    // at 20).
    void MakeThreeChainages() {
        const XSECTION six =
            tEditSection({{-12, 98, 3, -99}, {-6, 99.5, 0, 0}, {-3, 100, 0, -101}, {0, 100.2, 0, 0},
                          {4, 99.9, 0, 101}, {11, 98.4, 7, 99}});
        const XSECTION two = tEditSection({{-5, 90, 0, 0}, {5, 90.5, 0, 0}});
        // The empty section at 20 is still stored on layer 2, with a count of 0, whereas an empty
        // one on layer 1 would be skipped. The record at 20 therefore exists and can be stepped
        // to, with points on layer 1 alone.
        ASSERT_NO_FATAL_FAILURE(MakeSectionRoad({{0, six, two}, {20, six, XSECTION{}}, {40, six, two}}));
    }
    // Rows and columns count from 1: offset, level, ID, code. All four cells are written, so
    // leaving out the ID and code blanks whatever they held, and two empty strings for offset and
    // level empty the row. The text goes straight into the cells without keystrokes, so the
    // modified flag is raised by hand to make the editor treat the row as typed.
    void TypeRow(long row, const char* offset, const char* level, const char* id = "", const char* code = "") {
        Grid().SetTextRC(row, 1, offset);
        Grid().SetTextRC(row, 2, level);
        Grid().SetTextRC(row, 3, id);
        Grid().SetTextRC(row, 4, code);
        Grid().SetModifiedFlag(true);
    }
    std::string Cell(long row, int col) { return Grid().GetTextRC(row, col); }
    // The layer's section at the chainage, read with the road left open.
    static XSECTION StoredAt(double chainage, short layer) {
        XSECTION s{};
        s.capacity = kSectionCapacity;
        double at = chainage;
        dbfFindChainage(at, 1);
        // The lookup works on a copy, and points are read only while that copy still equals the
        // chainage asked for. A chainage that is not on the road thus gives a section with count 0
        // instead of a neighbour's points.
        if (at == chainage)
            dbfGrabSect(at, layer, &s);
        return s;
    }
};

TEST_F(SectionTables, TheListingDialogTakesTheLayoutAndTheSecondLayerOnlyForTwoLayers) {
    ASSERT_NO_FATAL_FAILURE(MakeThreeChainages());
    ASSERT_EQ(dbfRoadOpen(), 1);
    // The second layer starts as 2 from WorkSurf. Layer 5 is taken in the second case, where 1334
    // has chosen the double layout. In the third case 1335 moves on to the compacted layout before
    // the selection, so Layer 5 does not take and 2 remains.
    const struct {
        const char* press;
        int listType;
        short secondLayer;
    } cases[] = {
        {"", 0, 2},
        {"press 1334; select 1254 Layer 5", 1, 5},
        {"press 1334; press 1335; select 1254 Layer 5", 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.press);
        coreSetJobDefaultInt("Vazuv", "BaseSurf", 3);
        coreSetJobDefaultInt("Vazuv", "WorkSurf", 2);
        dbfSetRoadDefault("Vazuv", "Range", "10.000,30.000");
        // 9 is none of the three layouts, so the value found afterwards must have been written by
        // the dialog in this case and not left by the one before.
        roadModules().section.listType = 9;
        uiClearAnswers();
        // Only the end of the range is typed over, 30 becoming 35.5. The start must come through
        // unchanged at 10, and the new pair must reach both the section values and the road
        // default, where it is written with three decimals.
        uiQueueAnswer(IDOK, std::string(c.press) + "; type 1104 35.5");
        EXPECT_EQ(DisplaySectListDetailDlg(), 1);
        const SectionValues& v = roadModules().section;
        EXPECT_EQ(v.listType, c.listType);
        EXPECT_EQ(v.layer, 3);
        EXPECT_EQ(v.secondLayer, c.secondLayer);
        EXPECT_DOUBLE_EQ(v.range.start, 10.0);
        EXPECT_DOUBLE_EQ(v.range.stop, 35.5);
        char range[32] = {};
        dbfGetRoadDefault("Vazuv", "Range", "", range, sizeof range);
        EXPECT_STREQ(range, "10.000,35.500");
        EXPECT_EQ(coreGetJobDefaultInt("Vazuv", "WorkSurf", 0), c.secondLayer);
    }
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL, "press 1335");
    EXPECT_EQ(DisplaySectListDetailDlg(), 0);
    EXPECT_EQ(roadModules().section.listType, 2);
}

TEST_F(SectionTables, TheSecondLayerIsEnabledWhileDoubleIsCheckedAndNormalOnOpening) {
    ASSERT_EQ(dbfRoadOpen(), 1);
    // The double layout is preset as if it had been used last. The dialog must open at Normal all
    // the same, with the second layer and its label disabled.
    roadModules().section.listType = 1;
    CSectListDetailDlg dialog(m_frame.get());
    ASSERT_TRUE(dialog.Create(m_frame.get()));
    const auto enabled = [&](int id) { return dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; };
    EXPECT_EQ(dialog.IsDlgButtonChecked(CSectListDetailDlg::kNormal), BST_CHECKED);
    EXPECT_FALSE(enabled(CSectListDetailDlg::kSecondLayer));
    EXPECT_FALSE(enabled(CSectListDetailDlg::kSecondLabel));
    // The order leaves the double layout once for each of the other two, so both ways of disabling
    // the second layer are covered, and enabling it is tried from Normal and from Compacted.
    for (const auto& [id, on] : {std::pair{CSectListDetailDlg::kDouble, true},
                                 std::pair{CSectListDetailDlg::kCompacted, false},
                                 std::pair{CSectListDetailDlg::kDouble, true},
                                 std::pair{CSectListDetailDlg::kNormal, false}}) {
        dialog.SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED), 0);
        EXPECT_EQ(enabled(CSectListDetailDlg::kSecondLayer), on) << id;
        EXPECT_EQ(enabled(CSectListDetailDlg::kSecondLabel), on) << id;
    }
    dialog.DestroyWindow();
}

TEST_F(SectionTables, TheListingListsEachChainageOfTheRangeInItsLayout) {
    ASSERT_NO_FATAL_FAILURE(MakeThreeChainages());
    // BaseSurf is the layer listed first and WorkSurf the second one, which shows only in the
    // double layout. Layer 2 comes first here because it has no points at 20, which brings out how
    // each layout treats an empty section.
    coreSetJobDefaultInt("Vazuv", "BaseSurf", 2);
    coreSetJobDefaultInt("Vazuv", "WorkSurf", 1);
    const struct {
        const char* script;
        const char* range;
        std::vector<std::string> expected;
    } cases[] = {
        // Layer 2 has no section at 20, so nothing is listed there.
        {"", "0,40",
         {"  Station :- 0.000        Layer 2", "   No.     Dist.      Elev.", "     1     -5.000     90.000",
          "     2      5.000     90.500", "  Station :- 40.000       Layer 2"}},
        {"press 1335", "0,40",
         {"  Station :- 0.000        Layer 2", "    -5.000   90.000    5.000   90.500 ",
          "  Station :- 40.000       Layer 2"}},
        // Side by side, the empty side blank; ends inclusive to the millimetre.
        {"press 1334", "19.9996,40.0004",
         {"  Station :- 20.000    ", "   Layer 2                        Layer 1",
          "                                    1    -12.000     98.000", "  Station :- 40.000    ",
          "     1     -5.000     90.000        1    -12.000     98.000"}},
        // A range holding no chainage lists the title lines only.
        {"", "20.5,39", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        dbfSetRoadDefault("Vazuv", "Range", c.range);
        m_report->Clear();
        uiClearAnswers();
        uiQueueAnswer(IDOK, c.script);
        roadSectionList();
        const std::vector<std::string> report = Report();
        ASSERT_GE(report.size(), 3u);
        EXPECT_EQ(report[0], "  Listing Cross Sections");
        EXPECT_EQ(report[1], "  ======================");
        // Gathers the expected lines that occur somewhere in the report, in the order of the
        // expected list. A missing line then shows up by name when the two lists are compared;
        // further report lines, such as the remaining points, do not matter.
        std::vector<std::string> found;
        for (const std::string& line : c.expected)
            if (std::find(report.begin(), report.end(), line) != report.end())
                found.push_back(line);
        EXPECT_EQ(found, c.expected);
        // With nothing expected, the comparison above would hold for any report, so this case also
        // requires every line after the two title lines to be blank.
        if (c.expected.empty()) {
            EXPECT_TRUE(std::all_of(report.begin() + 2, report.end(), [](const std::string& l) { return l.empty(); }));
        }
    }
    // A cancelled dialog lists nothing.
    m_report->Clear();
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    roadSectionList();
    EXPECT_TRUE(Report().empty());
}

TEST_F(SectionTables, TheEditorOpensAtTheFirstChainageWithItsPointsInTheGrid) {
    ASSERT_NO_FATAL_FAILURE(MakeThreeChainages());
    CSectionEditDlg& edit = OpenEditor(1);
    std::string title;
    edit.GetWindowText(title);
    EXPECT_EQ(title, "Editing Layer Layer 1");
    EXPECT_EQ(Label(), "Chainage: 0.000");
    EXPECT_EQ(Grid().GetMaxRow(), 200);
    EXPECT_EQ(Grid().GetMaxCol(), 4);
    char heading[8] = {};
    // Row headings are read by an index from 0, while cells are addressed from 1, so index 199 is
    // the heading of row 200.
    Grid().GetRowText(199, heading, sizeof heading);
    EXPECT_STREQ(heading, "200");
    const std::vector<std::vector<std::string>> rows = {
        {"-12.000", "98.000", "3", "-99"}, {"-3.000", "100.000", "0", "-101"}, {"11.000", "98.400", "7", "99"}};
    // Samples the first, third and last of the six points. Offsets and levels are shown with three
    // decimals, IDs and codes as whole numbers, so -12 reads "-12.000" while its code reads "-99".
    for (const auto& [row, cells] : {std::pair{1L, rows[0]}, std::pair{3L, rows[1]}, std::pair{6L, rows[2]}})
        for (int col = 1; col <= 4; ++col)
            EXPECT_EQ(Cell(row, col), cells[col - 1]) << row << "," << col;
    EXPECT_EQ(Cell(7, 1), "");
    // Filling the grid from the file must not count as a change, or leaving an untouched section
    // would ask to save it.
    EXPECT_FALSE(edit.Changed());
    EXPECT_FALSE(Grid().GetModifiedFlag());
    long row = 0;
    int col = 0;
    Grid().GetActiveCell(&row, &col);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 1);
    EXPECT_TRUE(edit.GetDlgItem(CSectionEditDlg::kSave)->IsWindowEnabled());
}

TEST_F(SectionTables, SavedRowsGoInOffsetOrderAndOnlyEmptyRowsArePassedOver) {
    ASSERT_NO_FATAL_FAILURE(MakeThreeChainages());
    OpenEditor(2);
    // Layer 2 already has points at -5 and 5 here. They are blanked first, so that what is saved
    // comes from the rows typed below alone.
    for (long row = 1; row <= 2; ++row)
        TypeRow(row, "", "");
    TypeRow(1, "4.5", "91.25", "12", "-104");
    // A centre point at level 0 with no ID or code is a point.
    TypeRow(3, "0", "0", "0", "0");
    TypeRow(5, "-2", "90.1");
    TypeRow(6, "4.5", "88");
    // Typed over the code column's range, the code is cut to a byte as stored.
    TypeRow(200, "-7", "89", "", "-3");
    Press(CSectionEditDlg::kSave);
    const XSECTION s = StoredAt(0, 2);
    ASSERT_EQ(s.count, 5);
    // The saved order is rows 200, 5, 3, 1, 6. Rows 1 and 6 share the offset 4.5 and keep their
    // order in the grid, so level 91.25 comes before 88. An ID or code left blank is stored as 0.
    const struct {
        double offset, elevation, identifier;
        int code;
    } expected[] = {{-7, 89, 0, -3}, {-2, 90.1, 0, 0}, {0, 0, 0, 0}, {4.5, 91.25, 12, -104}, {4.5, 88, 0, 0}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(s.points[i].offset, expected[i].offset) << i;
        // Levels are kept in single precision in the section file.
        EXPECT_NEAR(s.points[i].elevation, expected[i].elevation, 1e-5) << i;
        EXPECT_DOUBLE_EQ(s.points[i].identifier, expected[i].identifier) << i;
        EXPECT_EQ(s.points[i].code, expected[i].code) << i;
    }
    // Saving clears both marks of a change, the dialog's own and the grid's.
    EXPECT_FALSE(m_edit->Changed());
    EXPECT_FALSE(Grid().GetModifiedFlag());
}

TEST_F(SectionTables, InsertLineMovesRowsDownAndIsRefusedOnAFullGrid) {
    ASSERT_NO_FATAL_FAILURE(MakeThreeChainages());
    OpenEditor(1);
    // Inserting at row 2 leaves -12 in row 1, puts a blank row at 2 and moves -6 from row 2 to 3,
    // and so on down to 11, which goes from row 6 to 7. The headings must still number the rows in
    // sequence afterwards.
    Grid().SetActiveCell(2, 1);
    Press(CSectionEditDlg::kInsertLine);
    EXPECT_TRUE(m_edit->Changed());
    EXPECT_EQ(Cell(1, 1), "-12.000");
    EXPECT_EQ(Cell(2, 1), "");
    EXPECT_EQ(Cell(3, 1), "-6.000");
    EXPECT_EQ(Cell(7, 1), "11.000");
    char heading[8] = {};
    for (long r : {2L, 3L, 200L}) {
        Grid().GetRowText(r - 1, heading, sizeof heading);
        EXPECT_EQ(std::string(heading), std::to_string(r));
    }
    // Row 200 holding a point: nothing moves, nothing is lost.
    TypeRow(200, "30", "97");
    uiClearAnswers();
    Grid().SetActiveCell(1, 1);
    Press(CSectionEditDlg::kInsertLine);
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Cell(1, 1), "-12.000");
    EXPECT_EQ(Cell(200, 1), "30");
    EXPECT_EQ(Grid().GetMaxRow(), 200);
    Press(CSectionEditDlg::kSave);
    // Seven points are the six first loaded and the one typed in row 200; the blank line inserted
    // at row 2 is passed over on saving.
    EXPECT_EQ(StoredAt(0, 1).count, 7);
}

TEST_F(SectionTables, DeleteLineAtTheFirstRowMovesAllUpAndBlanksTheLast) {
    ASSERT_NO_FATAL_FAILURE(MakeThreeChainages());
    OpenEditor(1);
    TypeRow(200, "30", "97");
    // The active cell is in the second column, yet the whole row goes, not just that cell.
    Grid().SetActiveCell(1, 2);
    Press(CSectionEditDlg::kDeleteLine);
    EXPECT_EQ(Grid().GetMaxRow(), 200);
    EXPECT_EQ(Cell(1, 1), "-6.000");
    EXPECT_EQ(Cell(5, 1), "11.000");
    EXPECT_EQ(Cell(199, 1), "30");
    EXPECT_EQ(Cell(200, 1), "");
    char heading[8] = {};
    Grid().GetRowText(0, heading, sizeof heading);
    EXPECT_STREQ(heading, "1");
    Press(CSectionEditDlg::kSave);
    const XSECTION s = StoredAt(0, 1);
    // Six loaded points, one typed in row 200 and one deleted leave six: -12 is gone, so -6 is now
    // first and 30 last.
    ASSERT_EQ(s.count, 6);
    EXPECT_DOUBLE_EQ(s.points[0].offset, -6);
    EXPECT_DOUBLE_EQ(s.points[5].offset, 30);
}

TEST_F(SectionTables, FindShowsAChainageItFindsAndCreatesOneItDoesNot) {
    ASSERT_NO_FATAL_FAILURE(MakeThreeChainages());
    OpenEditor(1);
    m_edit->SetDlgItemText(CSectionEditDlg::kChainage, "40");
    Press(CSectionEditDlg::kFind);
    EXPECT_EQ(Label(), "Chainage: 40.000");
    EXPECT_EQ(Cell(1, 1), "-12.000");
    // Finding a chainage that exists must only move to it; the road's list of chainages stays as
    // it was.
    EXPECT_EQ(tRoadChainages(), (std::vector<double>{0, 20, 40}));
    // 25.125 has an exact binary value and exactly three decimals, so it reads the same in the
    // label and matches exactly when the stored section is looked up below.
    m_edit->SetDlgItemText(CSectionEditDlg::kChainage, "25.125");
    Press(CSectionEditDlg::kFind);
    EXPECT_EQ(Label(), "Chainage: 25.125");
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_EQ(tRoadChainages(), (std::vector<double>{0, 20, 25.125, 40}));
    TypeRow(1, "-1", "50");
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    // Previous leaves a section with a typed point, so the save question comes first. The Yes must
    // store the point at 25.125 before the editor moves on to 20.
    Press(CSectionEditDlg::kPrevious);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Save: Save changes to cross section"}));
    EXPECT_EQ(Label(), "Chainage: 20.000");
    EXPECT_EQ(StoredAt(25.125, 1).count, 1);
}

TEST_F(SectionTables, ARoadWithoutChainagesOpensEmptyAndFindMakesTheFirst) {
    ASSERT_NO_FATAL_FAILURE(MakeSectionRoad({}));
    OpenEditor(1);
    EXPECT_EQ(Cell(1, 1), "");
    // Without a chainage there is no section to save to, so Save stays disabled until Find has
    // made one.
    EXPECT_FALSE(m_edit->GetDlgItem(CSectionEditDlg::kSave)->IsWindowEnabled());
    m_edit->SetDlgItemText(CSectionEditDlg::kChainage, "12");
    Press(CSectionEditDlg::kFind);
    EXPECT_EQ(tRoadChainages(), (std::vector<double>{12}));
    EXPECT_TRUE(m_edit->GetDlgItem(CSectionEditDlg::kSave)->IsWindowEnabled());
}

TEST_F(SectionTables, NextAndPreviousStopAtTheEndsWithTheSectionKept) {
    ASSERT_NO_FATAL_FAILURE(MakeThreeChainages());
    OpenEditor(1);
    uiClearAnswers();
    Press(CSectionEditDlg::kPrevious);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Error: You are at the beginning of the road"}));
    EXPECT_EQ(Label(), "Chainage: 0.000");
    // Two steps go from 0 through 20 to 40, the last chainage, so the next press has nowhere to go
    // and must leave 40 on show.
    Press(CSectionEditDlg::kNext);
    Press(CSectionEditDlg::kNext);
    EXPECT_EQ(Label(), "Chainage: 40.000");
    uiClearAnswers();
    Press(CSectionEditDlg::kNext);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Error: You are at the end of the road"}));
    EXPECT_EQ(Label(), "Chainage: 40.000");
}

TEST_F(SectionTables, EveryWayOutOfAChangedSectionAsksToSave) {
    ASSERT_NO_FATAL_FAILURE(MakeThreeChainages());
    const struct {
        int button;
        int answer;
        int stored;
    } cases[] = {
        {IDCANCEL, IDYES, 7}, {IDCANCEL, IDNO, 6}, {CSectionEditDlg::kExit, IDYES, 7}, {CSectionEditDlg::kExit, IDNO, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " " << c.answer);
        OpenEditor(1);
        // Row 7 is the first free row after the six points, so the layer holds seven points if the
        // change is saved and six if it is not.
        TypeRow(7, "14", "97.5");
        uiClearAnswers();
        uiQueueAnswer(c.answer);
        Press(c.button);
        EXPECT_EQ(Boxes(), (std::vector<std::string>{"Save: Save changes to cross section"}));
        EXPECT_EQ(StoredAt(0, 1).count, c.stored);
        // Puts the section back for the next case. The added point at 14 has the greatest offset
        // and is therefore stored last, so cutting the count to 6 drops just that one. This has to
        // happen before the road is closed.
        XSECTION six = StoredAt(0, 1);
        six.count = 6;
        dbfStoreSect(0, 1, &six);
        m_edit.reset();
        dbfRoadClose();
    }
    // Unchanged, nothing is asked.
    OpenEditor(1);
    uiClearAnswers();
    Press(IDCANCEL);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(SectionTables, TheEditCommandRunsTheLayerSelectionThenTheTable) {
    ASSERT_NO_FATAL_FAILURE(MakeThreeChainages());
    uiQueueAnswer(IDOK, "select 1028 Layer 2");
    // The first answer serves the layer selection, this one the table. Three presses of Next go
    // from 0 to 20, then to 40, and the third is refused, which gives the one error box expected.
    uiQueueAnswer(IDOK, "press 1173; press 1173; press 1173");
    roadSectionEdit();
    EXPECT_EQ(roadModules().section.layer, 2);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Error: You are at the end of the road"}));
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    roadSectionEdit();
    // One dialog on record means that cancelling the layer selection ends the command before the
    // table opens.
    EXPECT_EQ(uiModalRecords().size(), 1u);
}

// The table as the user sees it, saved as section_editor_table.png (copied
// to the folder TV_SCREENSHOT_DIR names when it is set): its cells are
// drawn, the heading row and the row numbers dark on light.
TEST_F(SectionTables, TheTableIsShownWithItsPoints) {
    ASSERT_NO_FATAL_FAILURE(MakeThreeChainages());
    CSectionEditDlg& edit = OpenEditor(1);
    tKeepShownPicture(edit, "section_editor_table.png", 4000u);
}

TEST_F(SectionTables, HelpOpensEachDialogsPage) {
    ASSERT_NO_FATAL_FAILURE(MakeThreeChainages());
    // The dialogs are run here directly and not through their commands, so the road is opened
    // beforehand.
    ASSERT_EQ(dbfRoadOpen(), 1);
    const std::filesystem::path help = m_program / "Tevan6" / "Vazuv";
    const struct {
        const char* page;
        std::function<void()> run;
    } runs[] = {
        {"Dialogs/Listing_Details_Dialog.htm", [] { DisplaySectListDetailDlg(); }},
        {"Dialogs/Editing_Details_Dialog.htm", [] { DisplaySectionEditDlg(); }},
    };
    for (const auto& r : runs) {
        // The page is written into the test's own help folder before the dialog runs, so that Help
        // has a file to open there.
        std::filesystem::create_directories((help / r.page).parent_path());
        std::ofstream(help / r.page) << "<html></html>";
        uiClearAnswers();
        // Button 9 is the standard Help button; the dialog is then cancelled, so that the run ends
        // without going on to list or edit anything.
        uiQueueAnswer(IDCANCEL, "press 9");
        r.run();
        EXPECT_EQ(tHelpOpened(), std::string("Vazuv/") + r.page);
    }
}

}  // namespace
