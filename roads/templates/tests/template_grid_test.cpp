// The template editor's component grid in a window of its own: its sheets
// and columns, a template file read by the road layer's reader carried
// through the sheets and back into the file the writer makes, the rows a
// sheet reads, row commands keeping the size (an insert on a full sheet
// refused), cut, copy and paste between sheets by keys and menu, the toggle
// columns, single mode, and layer sheets filled from a catalogue design and
// from a pavement library design.

#include "kept_picture.h"
#include "templates/template_grid.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "pavement_designer_fixture.h"
#include "platform/grid/grid_input.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/ui_defs.h"
#include "template_writer.h"

namespace {

using G = CTemplateGrid;

// Two designs; the second, "Parking", has three layers.
const char* const kLibrary =
    "[Pavement1]\nName=Access road\nRemarks=\n"
    "Lay1=ST,Double seal,0.015,0,0,0,0\nLay2=GRADED,G4 base,0.150,0,0,0,0\n"
    "[Pavement2]\nName=Parking\nRemarks=\n"
    "Lay1=ASPHALT,Asphalt surfacing,0.040,0,0,0,0\nLay2=GRADED,G1 base,0.150,0,0,0,0\n"
    "Lay3=SAND,Bedding,0.025,0,0,0,0\n";

// Fixture for every test below: a parent window, the grid as its child, and a zeroed record handed
// to the grid by address. The grid works on m_record itself, so a test sets up a state by writing
// to m_record and finds what the grid wrote there.
class TemplateGridTest : public PavementDesignerTest {
protected:
    // The order matters: the base fixture first, then the holder, then the grid that needs the
    // holder as its parent. A failed ASSERT here ends the set-up, and the test body is then not
    // run.
    void SetUp() override {
        PavementDesignerTest::SetUp();
        ASSERT_TRUE(m_holder.Create(nullptr, "grid", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 760, 460},
                                    nullptr, 0));
        ASSERT_TRUE(m_grid.CreateGrid(WS_CHILD | WS_VISIBLE, RECT{0, 0, 740, 420}, &m_holder, G::kFrameId));
        std::memset(&m_record, 0, sizeof m_record);
        m_grid.SetTemplate(&m_record);
        // Answers and records of modal windows are shared by the whole program. Clearing them
        // keeps one test's queued answers and recorded messages out of the next.
        uiClearAnswers();
    }
    // Takes down in the reverse order of SetUp: the child window, its parent, then the base
    // fixture.
    void TearDown() override {
        m_grid.DestroyWindow();
        m_holder.DestroyWindow();
        PavementDesignerTest::TearDown();
    }
    // A row's shown texts, columns 0 to cols - 1, joined by "|".
    std::string Row(long row) const {
        // Built from what the user sees, so numbers come formatted and codes come as labels. Only
        // the current sheet is read, so call ShowSheet first. An empty row of a three-column sheet
        // gives "||".
        std::string text;
        for (int col = 0; col < G::SheetCols(m_grid.CurrentSheet()); ++col)
            text += (col ? "|" : "") + ugShownText(m_grid, col, row);
        return text;
    }
    // The text as the cell holds it, without the number format Row shows. A null pointer becomes
    // "", so an empty cell compares as an empty string. Row -1 reaches the column headings.
    std::string Stored(int col, long row) const {
        const char* text = m_grid.QuickGetText(col, row);
        return text != nullptr ? text : "";
    }
    // Writes from column 0 of the current sheet. An empty string is written like any other text,
    // while columns beyond the end of the list keep what they had.
    void Put(long row, const std::vector<const char*>& texts) {
        for (std::size_t col = 0; col < texts.size(); ++col)
            m_grid.SetCellText(static_cast<int>(col), row, texts[col]);
    }
    // Picks a command of the context menu opened on the cell; what it offered.
    std::string Menu(int col, long row, int command) {
        // The answer must be queued before the click, because the menu runs inside ugRightClick
        // and takes its answer there.
        uiQueueAnswer(IDOK, std::to_string(command));
        ugRightClick(m_grid, col, row);
        // The first menu on record is returned, not the latest. A test that opened a menu before
        // must call uiClearAnswers if it checks the returned text.
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "Menu") {
                std::string plain = record.text;
                // Menu texts mark their shortcut letters with "&"; without the marks they compare
                // with plain labels.
                std::erase(plain, '&');
                return plain;
            }
        return "no menu";
    }
    // Reads one sheet on its own: position starts at 0, so the rows land at the start of the
    // record's array. Returns the number of rows read.
    int ReadSheet(int sheet, TEMPLATE& record) {
        int position = 0;
        return m_grid.SheetToTemplate(sheet, record, G::RangeOf(sheet), position);
    }

    CWnd m_holder;
    CTemplateGrid m_grid;
    TEMPLATE m_record{};
};

TEST_F(TemplateGridTest, SheetsColumnsListsAndHints) {
    int current = -1;
    EXPECT_EQ(ugTabs(m_grid, &current),
              (std::vector<std::string>{"LoMed", "UpMed", "LComp", "RComp", "LCut", "RCut", "LFill", "RFill",
                                        "LLayers", "RLayers"}));
    EXPECT_EQ(m_grid.GetTabWidth(), 620);
    // One sheet of each layout with its size and blank row. A blank cut or fill row is not all
    // empty: its two toggle columns show "Min" and "No" from the start.
    const struct {
        int sheet;
        long rows;
        int cols;
        const char* firstRow;
        const char* hint0;
    } sheets[] = {
        {G::kLoMed, 200, 3, "||", "Horizontal movement towards CL"},
        {G::kRComp, 200, 3, "||", "Horizontal movement away from CL"},
        {G::kLFill, 200, 9, "||||||Min|No|", "Horizontal movement towards the batter."},
        {G::kRLayers, 100, 6, "|||||", "Layer shift from Left PLC"},
    };
    for (const auto& s : sheets) {
        m_grid.ShowSheet(s.sheet);
        EXPECT_EQ(m_grid.GetNumberRows(), s.rows) << s.sheet;
        EXPECT_EQ(m_grid.GetNumberCols(), s.cols) << s.sheet;
        EXPECT_EQ(Row(0), s.firstRow) << s.sheet;
        // The last row must look like the first, which shows that the toggle defaults reach down
        // to the end of the sheet.
        EXPECT_EQ(Row(s.rows - 1), s.firstRow) << s.sheet;
        // Column -1 is the side heading. It counts from 1 while rows count from 0, so row 199
        // shows "200".
        EXPECT_EQ(ugShownText(m_grid, -1, s.rows - 1), std::to_string(s.rows)) << s.sheet;
        std::string hint;
        EXPECT_TRUE(ugRestOn(m_grid, 0, 3, &hint));
        EXPECT_EQ(hint, s.hint0) << s.sheet;
    }
    m_grid.ShowSheet(G::kLCut);
    EXPECT_EQ(Stored(G::kAddFromSbp, -1), "Min/Max\nOffset\nfrom SBP");
    EXPECT_EQ(m_grid.GetColWidth(G::kAddOffsetType), 60);
    EXPECT_EQ(m_grid.GetTH_Height(), 45);
    std::string hint;
    ugRestOn(m_grid, G::kAddOffsetType, 0, &hint);
    EXPECT_EQ(hint, "Right click to toggle, Is the previous value a Max or Minimum offset?");

    m_grid.ShowSheet(G::kLLayers);
    EXPECT_EQ(m_grid.GetColWidth(G::kLayerDescription), 255);
    // Clicking the cell's button opens the list; the entries must be in this order for the key
    // presses below to pick the expected one.
    ugClickButton(m_grid, G::kLayerRightPlc, 2);
    std::vector<std::string> entries;
    ASSERT_TRUE(ugIsDropListOpen(m_grid, &entries));
    EXPECT_EQ(entries, (std::vector<std::string>{"-BackKRB Sldr", "-ShldrBP", "-MedBP", "-BackKRB Med",
                                                 "+BackKRB Med", "+MedBP", "+ShldrBP", "+BackKRB Sldr"}));
    // One Down lands on the second entry, "-ShldrBP", and Enter takes it. GetCellText then gives
    // the code -100, not the label.
    ugPressKey(m_grid, VK_DOWN);
    ugPressKey(m_grid, VK_RETURN);
    EXPECT_EQ(m_grid.GetCellText(G::kLayerRightPlc, 2), "-100");
    EXPECT_TRUE(m_grid.GetChanged()) << "a choice from the list is an edit";
}

TEST_F(TemplateGridTest, CodesShowAsLabelsAndReadBackAsCodes) {
    m_grid.ShowSheet(G::kLLayers);
    // Each case follows one text through the cell: as written, as shown, and as GetCellText
    // returns it. -99 has no label and passes through as it is. The last case writes a label
    // instead of a code: "+MedBP" still reads back as 101.
    const struct {
        const char* written;
        const char* shown;
        const char* read;
    } cases[] = {
        {"-103", "-BackKRB Sldr", "-103"}, {"103", "+BackKRB Sldr", "103"}, {"-104", "-BackKRB Med", "-104"},
        {"104", "+BackKRB Med", "104"},    {"-101", "-MedBP", "-101"},      {"101", "+MedBP", "101"},
        {"-100", "-ShldrBP", "-100"},      {"100", "+ShldrBP", "100"},      {"-99", "-99", "-99"},
        {"+MedBP", "+MedBP", "101"}};
    for (const auto& c : cases) {
        m_grid.SetCellText(G::kLayerLeftPlc, 0, c.written);
        EXPECT_EQ(ugShownText(m_grid, G::kLayerLeftPlc, 0), c.shown) << c.written;
        EXPECT_EQ(m_grid.GetCellText(G::kLayerLeftPlc, 0), c.read) << c.written;
    }
    // Other columns pass their text unchanged.
    m_grid.SetCellText(G::kLayerDepth, 0, "-100");
    // -100 is also the code of "-ShldrBP", so this shows that the column decides on the
    // translation, not the value. In the depth column the text is only formatted as a number with
    // three decimals.
    EXPECT_EQ(m_grid.GetCellText(G::kLayerDepth, 0), "-100");
    EXPECT_EQ(ugShownText(m_grid, G::kLayerDepth, 0), "-100.000");
}

// A dual template read from its file goes through the sheets and comes back
// as the same file, whatever order the sheets are read in.
TEST_F(TemplateGridTest, ATemplateFileCarriedThroughTheSheetsWritesTheSameFile) {
    TEMPLATE original;
    FillSampleTemplate(original, kTemplateDual);
    original.layers[1].rightCode = -99;  // a code without a label
    const std::string path = (m_jobs / "Dual.tem").string();
    WriteTemplateFile(path, original);
    auto read = std::make_unique<TEMPLATE>();
    // ASSERT rather than EXPECT: nothing below means anything if the file was not read.
    ASSERT_EQ(dbfRoadGrabTemplate(path.c_str(), *read), 1);

    m_grid.SetDualMode(1);
    for (int sheet = 0; sheet < G::kSheets; ++sheet) {
        m_grid.ClearSheet(sheet);
        m_grid.TemplateToSheet(*read, G::RangeOf(sheet), sheet);
    }
    m_grid.ShowSheet(G::kLLayers);
    EXPECT_EQ(Row(0), "0.500|-ShldrBP|+ShldrBP|0.000|0.040|Asphalt surfacing");
    // The second layer mixes both cases in one row: a left code with a label, and the right code
    // -99 set above, shown as a bare number.
    EXPECT_EQ(Row(1), "0.300|-BackKRB Sldr|-99|0.250|0.150|Base");
    m_grid.ShowSheet(G::kRFill);
    EXPECT_EQ(Row(0), "4.250|-4.500|5.500|0.500|6.500|10.000|Min|No|14");
    EXPECT_EQ(Row(1), "5.250|-5.500|6.500|0.625|7.500|9.000|Max|Yes|15");

    auto back = std::make_unique<TEMPLATE>();
    // The copy keeps the fields that have no sheet, and the three arrays are then zeroed. Points,
    // additions and layers in the result can therefore only have come from the sheets; without the
    // clearing, a sheet that wrote nothing would go unnoticed.
    std::memcpy(back.get(), read.get(), sizeof *back);
    std::memset(back->points, 0, sizeof back->points);
    std::memset(back->additions, 0, sizeof back->additions);
    std::memset(back->layers, 0, sizeof back->layers);
    // One counter for each array. SheetToTemplate takes it by reference and moves it on, so each
    // sheet's rows follow those of the sheet before. Starting again at 0 for a sheet would
    // overwrite the rows already read.
    int points = 0, additions = 0, layers = 0;
    for (int sheet : {G::kLoMed, G::kUpMed, G::kLComp, G::kRComp})
        m_grid.SheetToTemplate(sheet, *back, G::RangeOf(sheet), points);
    for (int sheet : {G::kLCut, G::kRCut, G::kLFill, G::kRFill})
        m_grid.SheetToTemplate(sheet, *back, G::RangeOf(sheet), additions);
    for (int sheet : {G::kLLayers, G::kRLayers})
        m_grid.SheetToTemplate(sheet, *back, G::RangeOf(sheet), layers);
    EXPECT_EQ(points, 8);
    EXPECT_EQ(additions, 7);
    EXPECT_EQ(layers, 3);
    // The range of the right cut starts after the rows of the left cut, which was read just before
    // it, so the place in the array depends on the order of the calls.
    EXPECT_EQ(back->ranges[kRightCutRange].first, 2) << "the sheets' order, not the file's";
    EXPECT_EQ(m_grid.CurrentSheet(), G::kRFill) << "reading keeps the sheet shown";
    // The file texts are compared, not the records, since the entries may lie at other places in
    // the arrays and still give the same file. The first comparison covers the sheets alone; the
    // second takes in the reader as well.
    EXPECT_EQ(TemplateFileText(*back), TemplateFileText(*read));
    EXPECT_EQ(TemplateFileText(*back), TemplateFileText(original));
}

TEST_F(TemplateGridTest, ASheetReadsUpToItsFirstEmptyRow) {
    // Layers: a row with only a description ends the list; an empty one is named.
    m_grid.ShowSheet(G::kLLayers);
    // No description here, so the layer gets the name "Layer 1" from its place in the list,
    // counted from 1. The empty fourth cell tests that a missing number reads as 0.
    Put(0, {"0.5", "-100", "100", "", "0.04", ""});
    // A depth alone is enough to make a row a layer. The description is cut after 31 characters,
    // at "thir" of "thirty-one".
    Put(1, {"", "", "", "", "0.15", "A description of more than thirty-one characters"});
    Put(2, {"", "", "", "", "", "Only a description"});
    // Filled in, but below the row that ends the list, so it must not be read: the count stays 2.
    Put(3, {"1", "-103", "103", "1", "0.2", "Below the end"});
    TEMPLATE& t = m_record;
    EXPECT_EQ(ReadSheet(G::kLLayers, t), 2);
    EXPECT_STREQ(t.layers[0].description, "Layer 1");
    EXPECT_EQ(t.layers[0].leftCode, -100);
    EXPECT_EQ(t.layers[0].rightShift, 0.0) << "an empty cell reads as 0";
    EXPECT_STREQ(t.layers[1].description, "A description of more than thir");
    EXPECT_EQ(t.layers[1].leftCode, 0);

    // Cut and fill: "max" typed stays and reads as a maximum; a row of only
    // "Max" ends the list; "Yes" makes the offset one from the shoulder.
    m_grid.ShowSheet(G::kLCut);
    Put(0, {"1", "-0.5", "2", "0", "3", "4.25", "", "", "7"});
    m_grid.GotoCell(G::kAddOffsetType, 0);
    // Typed rather than put, so that the text passes through the grid's own check of an edited
    // cell.
    ugType(m_grid, "max");
    ugPressKey(m_grid, VK_RETURN);
    EXPECT_EQ(Stored(G::kAddOffsetType, 0), "max");
    m_grid.GotoCell(G::kAddFromSbp, 0);
    ugType(m_grid, "yes");
    ugPressKey(m_grid, VK_RETURN);
    // Toggle words do not count as content, since every blank row has them. This row therefore
    // ends the list, and the full row after it is not read: the count is 1.
    Put(1, {"", "", "", "", "", "", "Max", "Yes", ""});
    Put(2, {"2", "0", "0", "0", "0", "1", "Max", "No", "0"});
    EXPECT_EQ(ReadSheet(G::kLCut, t), 1);
    EXPECT_EQ(t.additions[0].limitKind, 1);
    // The sign carries the "yes" of the next column: 4.25 on the sheet becomes -4.25 in the
    // record. The limit kind is kept apart from it, 1 for a maximum.
    EXPECT_DOUBLE_EQ(t.additions[0].limitOffset, -4.25);
    EXPECT_EQ(t.additions[0].code, 7);

    // Points: the three cells empty end the list; an identifier alone does not.
    m_grid.ShowSheet(G::kRComp);
    // Rows 0 and 1 each hold a single value and both count. Row 2 was never filled and ends the
    // list, so the values in row 3 stay out and the result is 2.
    Put(0, {"", "", "5"});
    Put(1, {"1.5", "", ""});
    Put(3, {"9", "9", "9"});
    EXPECT_EQ(ReadSheet(G::kRComp, t), 2);
    EXPECT_EQ(t.points[0].code, 5);
    EXPECT_EQ(t.points[1].horizontal, 1.5);
}

TEST_F(TemplateGridTest, RowCommandsKeepTheSizeAndAnInsertOnAFullSheetIsRefused) {
    m_grid.ShowSheet(G::kRCut);
    // Each row repeats its own digit, so that any shift of rows shows at once in the text.
    Put(0, {"1", "1", "1", "1", "1", "1", "Max", "Yes", "1"});
    Put(1, {"2", "2", "2", "2", "2", "2", "Max", "No", "2"});
    Put(2, {"3", "3", "3", "3", "3", "3", "Min", "Yes", "3"});
    EXPECT_NE(Menu(0, 1, G::kMenuInsertRow).find("Cut,Copy,Paste,#,Insert Row,Delete Row"),
              std::string::npos);
    // The inserted row pushes the old row 1 to row 2 and one blank row drops off the end, so the
    // sheet stays at 200 rows. The new row comes with its toggle defaults, not with empty cells.
    EXPECT_EQ(m_grid.GetNumberRows(), 200);
    EXPECT_EQ(Row(1), "||||||Min|No|");
    EXPECT_EQ(Row(2), "2.000|2.000|2.000|2.000|2.000|2.000|Max|No|2");
    EXPECT_EQ(ugShownText(m_grid, -1, 199), "200");
    EXPECT_TRUE(m_grid.GetChanged());

    // Rows 1 to 2 selected and deleted from the side heading's menu.
    m_grid.SetChanged(false);
    // A click and a shift-click select rows 0 and 1: the row of ones and the blank row just
    // inserted. The deletion takes the whole selection, although the menu is opened on row 1 only,
    // so the row of twos moves up to row 0.
    ugClick(m_grid, 0, 0);
    ugClick(m_grid, 0, 1, UG_INPUT_SHIFT);
    // Without this, Menu would return the text of the earlier insert menu, which is still the
    // first on record.
    uiClearAnswers();
    EXPECT_EQ(Menu(-1, 1, G::kMenuDeleteRow), "Insert Row,Delete Row");
    EXPECT_EQ(m_grid.GetNumberRows(), 200);
    EXPECT_EQ(Row(0), "2.000|2.000|2.000|2.000|2.000|2.000|Max|No|2");
    EXPECT_EQ(Row(1), "3.000|3.000|3.000|3.000|3.000|3.000|Min|Yes|3");
    // Blank rows are added at the bottom to make up for the two deleted.
    EXPECT_EQ(Stored(0, 199), "");
    EXPECT_TRUE(m_grid.GetChanged());

    // The last row in use: the insert is refused and nothing moves.
    for (int sheet : {G::kRCut, G::kLComp, G::kLLayers}) {
        m_grid.ShowSheet(sheet);
        const long last = m_grid.GetNumberRows() - 1;
        // On the layer sheet the last row gets only a description. Such a row ends the list when
        // the sheet is read, yet it counts as in use here, because an insert would push its text
        // off the sheet.
        m_grid.SetCellText(sheet == G::kLLayers ? G::kLayerDescription : 0, last, "9");
        m_grid.SetCellText(0, 0, "1");
        // Reset after the cells are filled, so the check below sees only what the refused insert
        // does to the flag.
        m_grid.SetChanged(false);
        uiClearAnswers();
        Menu(0, 0, G::kMenuInsertRow);
        std::vector<std::string> messages = Messages();
        ASSERT_EQ(messages.size(), 1u) << sheet;
        EXPECT_EQ(messages[0], "The sheet is full: delete its last row before inserting one");
        EXPECT_EQ(Stored(sheet == G::kLLayers ? G::kLayerDescription : 0, last), "9") << sheet;
        EXPECT_EQ(Stored(0, 0), "1") << sheet;
        EXPECT_FALSE(m_grid.GetChanged()) << sheet;
    }
    // A last row holding only a toggle set by the user counts as in use too.
    m_grid.ShowSheet(G::kLFill);
    // "Max" differs from the default "Min", which is how a toggle set by the user is told from a
    // blank row. Rows with only the defaults do not block an insert, as the first insert of this
    // test shows.
    m_grid.SetCellText(G::kAddOffsetType, 199, "Max");
    uiClearAnswers();
    Menu(0, 0, G::kMenuInsertRow);
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Stored(G::kAddOffsetType, 199), "Max");
}

TEST_F(TemplateGridTest, RowsCutCopiedAndPastedBetweenSheetsByKeysAndMenu) {
    m_grid.ShowSheet(G::kLComp);
    Put(0, {"1.5", "-0.02", "4"});
    Put(1, {"3", "0.5", ""});
    // Selects the block of three columns and two rows; Ctrl+Insert copies it.
    ugClick(m_grid, 0, 0);
    ugClick(m_grid, 2, 1, UG_INPUT_SHIFT);
    ugPressKey(m_grid, VK_INSERT, UG_INPUT_CONTROL);
    EXPECT_FALSE(m_grid.GetChanged()) << "a copy changes nothing";

    EXPECT_TRUE(ugClickTab(m_grid, G::kRComp));
    EXPECT_EQ(m_grid.CurrentSheet(), G::kRComp);
    // The paste starts at the current cell, so the two copied rows land in rows 2 and 3.
    ugClick(m_grid, 0, 2);
    ugPressKey(m_grid, VK_INSERT, UG_INPUT_SHIFT);
    EXPECT_EQ(Row(2), "1.500|-0.020|4");
    EXPECT_EQ(Row(3), "3.000|0.500|");
    EXPECT_TRUE(m_grid.GetChanged());

    // Cut by Shift+Delete, pasted on a fill sheet by the menu.
    m_grid.SetChanged(false);
    ugClick(m_grid, 0, 2);
    // Only columns 0 and 1 are selected, so the cut leaves the "4" in column 2 of row 2.
    ugClick(m_grid, 1, 3, UG_INPUT_SHIFT);
    ugPressKey(m_grid, VK_DELETE, UG_INPUT_SHIFT);
    EXPECT_EQ(Row(2), "||4");
    EXPECT_EQ(Row(3), "||");
    EXPECT_TRUE(m_grid.GetChanged());
    ugClickTab(m_grid, G::kLFill);
    ugClick(m_grid, G::kAddSlope, 0);
    m_grid.SetChanged(false);
    Menu(G::kAddSlope, 0, G::kMenuPaste);
    // The block goes in from the clicked column onwards: its two columns fill the third and
    // fourth. The cells beside them, the toggles included, keep their values.
    EXPECT_EQ(Row(0), "||1.500|-0.020|||Min|No|");
    EXPECT_EQ(Row(1), "||3.000|0.500|||Min|No|");
    EXPECT_TRUE(m_grid.GetChanged());

    // Cut and copy by the menu: a layer row to the other side.
    m_grid.SetDualMode(1);
    // In single mode the later click on the right layers' tab would be refused and the paste would
    // land on the wrong sheet.
    ugClickTab(m_grid, G::kLLayers);
    Put(0, {"0.5", "-100", "-101", "0.25", "0.04", "Seal"});
    // A click on the side heading selects the whole row, so the menu cuts all six cells and not
    // just the one it opens on.
    ugClick(m_grid, -1, 0);
    uiClearAnswers();
    Menu(0, 0, G::kMenuCut);
    EXPECT_EQ(Row(0), "|||||");
    ugClickTab(m_grid, G::kRLayers);
    ugClick(m_grid, 0, 4);
    uiClearAnswers();
    Menu(0, 4, G::kMenuPaste);
    EXPECT_EQ(Row(4), "0.500|-ShldrBP|-MedBP|0.250|0.040|Seal");
    // The codes survive the move between sheets: the cell shows "-MedBP" and still reads as -101.
    EXPECT_EQ(m_grid.GetCellText(G::kLayerRightPlc, 4), "-101");
    ugClick(m_grid, -1, 4);
    uiClearAnswers();
    Menu(0, 4, G::kMenuCopy);
    ugClick(m_grid, 0, 5);
    ugPressKey(m_grid, VK_INSERT, UG_INPUT_SHIFT);
    EXPECT_EQ(Row(5), "0.500|-ShldrBP|-MedBP|0.250|0.040|Seal");

    // The kit's own Ctrl+V pastes and changes the sheet as well.
    m_grid.SetChanged(false);
    ugClick(m_grid, 0, 6);
    // Pastes the row copied above once more; a paste does not use up what was copied.
    ugPressKey(m_grid, 'V', UG_INPUT_CONTROL);
    EXPECT_EQ(Row(6), "0.500|-ShldrBP|-MedBP|0.250|0.040|Seal");
    EXPECT_TRUE(m_grid.GetChanged());
}

TEST_F(TemplateGridTest, ToggleColumnsFlipOnARightClickAndKeepOnlyTheirWords) {
    m_grid.ShowSheet(G::kRFill);
    // Leaves only the three clicks below on record for the check that no menu was opened.
    uiClearAnswers();
    ugRightClick(m_grid, G::kAddOffsetType, 4);
    EXPECT_EQ(Stored(G::kAddOffsetType, 4), "Max");
    EXPECT_TRUE(m_grid.GetChanged());
    ugRightClick(m_grid, G::kAddOffsetType, 4);
    EXPECT_EQ(Stored(G::kAddOffsetType, 4), "Min");
    ugRightClick(m_grid, G::kAddFromSbp, 4);
    EXPECT_EQ(Stored(G::kAddFromSbp, 4), "Yes");
    for (const ModalRecord& record : uiModalRecords())
        EXPECT_NE(record.kind, "Menu") << "a toggle shows no menu";

    // Words typed: the four of each column stay, anything else becomes the first.
    const struct {
        int col;
        const char* typed;
        const char* kept;
        const char* toggled;
    } cases[] = {{G::kAddOffsetType, "max", "max", "Min"}, {G::kAddOffsetType, "min", "min", "Min"},
                 {G::kAddOffsetType, "MAX", "Min", "Max"}, {G::kAddOffsetType, "Other", "Min", "Max"},
                 {G::kAddFromSbp, "yes", "yes", "No"},     {G::kAddFromSbp, "no", "no", "No"},
                 {G::kAddFromSbp, "Y", "No", "Yes"}};
    for (const auto& c : cases) {
        m_grid.GotoCell(c.col, 6);
        ugType(m_grid, c.typed);
        ugPressKey(m_grid, VK_RETURN);
        EXPECT_EQ(ugShownText(m_grid, c.col, 6), c.kept) << c.typed;
        EXPECT_EQ(Stored(c.col, 6), c.kept) << c.typed;
        ugRightClick(m_grid, c.col, 6);
        EXPECT_EQ(Stored(c.col, 6), c.toggled) << c.typed;
    }
    // On other sheets a right click on those columns opens the menu.
    m_grid.ShowSheet(G::kLLayers);
    uiClearAnswers();
    // Only the offered text matters here, so no real command is passed. The two design commands at
    // the end belong to layer sheets.
    EXPECT_NE(Menu(G::kLayerDepth, 0, 0).find("#,TRH 4 Pavements,Pavement Designer"), std::string::npos);
}

TEST_F(TemplateGridTest, SingleModeKeepsTheMediansAndTheRightLayersOut) {
    m_grid.ShowSheet(G::kLoMed);
    // Written before the sheet is hidden, and read again at the end once dual mode is back.
    m_grid.SetCellText(0, 0, "2.5");
    m_grid.SetDualMode(0);
    EXPECT_EQ(m_grid.CurrentSheet(), G::kLComp) << "a hidden sheet is left";
    for (int sheet = 0; sheet < G::kSheets; ++sheet) {
        // Each turn starts from the right fill sheet, so a refused click is seen by that sheet
        // still showing.
        m_grid.ShowSheet(G::kRFill);
        ugClickTab(m_grid, sheet);
        const bool refused = sheet == G::kLoMed || sheet == G::kUpMed || sheet == G::kRLayers;
        EXPECT_EQ(m_grid.CurrentSheet(), refused ? G::kRFill : sheet) << sheet;
    }
    m_grid.SetDualMode(1);
    for (int sheet = 0; sheet < G::kSheets; ++sheet) {
        ugClickTab(m_grid, sheet);
        EXPECT_EQ(m_grid.CurrentSheet(), sheet) << sheet;
    }
    m_grid.ShowSheet(G::kLoMed);
    EXPECT_EQ(Stored(0, 0), "2.5") << "a hidden sheet keeps its rows";
}

TEST_F(TemplateGridTest, KeysAndClicksEditAndSelect) {
    m_grid.ShowSheet(G::kLComp);
    m_grid.GotoCell(0, 0);
    ugPressKey(m_grid, VK_F2);
    EXPECT_TRUE(ugIsEditing(m_grid));
    // The flag goes up as soon as the editor opens, before any text has changed.
    EXPECT_TRUE(m_grid.GetChanged());
    ugPressKey(m_grid, VK_ESCAPE);
    m_grid.SetChanged(false);
    // Typing on a cell opens the editor with the typed character already in it.
    ugType(m_grid, "7");
    std::string text;
    EXPECT_TRUE(ugIsEditing(m_grid, &text));
    EXPECT_EQ(text, "7");
    ugPressKey(m_grid, VK_RETURN);
    EXPECT_EQ(ugShownText(m_grid, 0, 0), "7.000");
    EXPECT_TRUE(m_grid.GetChanged());
    ugDoubleClick(m_grid, 1, 3);
    EXPECT_TRUE(ugIsEditing(m_grid));
    ugPressKey(m_grid, VK_ESCAPE);

    // A click on the top heading selects the column down to its last row, and one on the side
    // heading selects the row across its columns.
    ugClick(m_grid, 1, -1);
    EXPECT_TRUE(m_grid.IsSelected(1, 0));
    EXPECT_TRUE(m_grid.IsSelected(1, 199));
    EXPECT_FALSE(m_grid.IsSelected(0, 5));
    ugClick(m_grid, -1, 8);
    EXPECT_TRUE(m_grid.IsSelected(0, 8));
    EXPECT_TRUE(m_grid.IsSelected(2, 8));
    EXPECT_FALSE(m_grid.IsSelected(1, 9));
}

TEST_F(TemplateGridTest, ALayerSheetFilledFromACatalogueDesign) {
    // The same design in three settings. The row decides the codes: the first layer runs between
    // the "BP" labels and the lower ones between the "BackKRB" labels. In single mode they go from
    // minus to plus shoulder; in dual mode each side stops at its own median.
    const struct {
        int dual;
        int sheet;
        const char* rows[3];
    } cases[] = {
        {0,
         G::kLLayers,
         {"0.000|-ShldrBP|+ShldrBP|0.000|0.000|S2 Surface treatment / S4 Cape",
          "0.000|-BackKRB Sldr|+BackKRB Sldr|0.000|0.125|G2 Graded crushed stone",
          "0.000|-BackKRB Sldr|+BackKRB Sldr|0.000|0.150|C4 Cemented natural gravel"}},
        {1,
         G::kLLayers,
         {"0.000|-ShldrBP|-MedBP|0.000|0.000|S2 Surface treatment / S4 Cape",
          "0.000|-BackKRB Sldr|-BackKRB Med|0.000|0.125|G2 Graded crushed stone",
          "0.000|-BackKRB Sldr|-BackKRB Med|0.000|0.150|C4 Cemented natural gravel"}},
        {1,
         G::kRLayers,
         {"0.000|+MedBP|+ShldrBP|0.000|0.000|S2 Surface treatment / S4 Cape",
          "0.000|+BackKRB Med|+BackKRB Sldr|0.000|0.125|G2 Graded crushed stone",
          "0.000|+BackKRB Med|+BackKRB Sldr|0.000|0.150|C4 Cemented natural gravel"}},
    };
    for (const auto& c : cases) {
        m_grid.SetDualMode(c.dual);
        m_grid.ShowSheet(c.sheet);
        // Placed below the three rows the design fills, so that it can only disappear if the whole
        // sheet is emptied.
        Put(5, {"1", "2", "3", "4", "5", "Old row"});
        m_grid.SetChanged(false);
        uiClearAnswers();
        // Two modal windows open one after the other and take the answers in this order: the menu
        // first, then the catalogue dialog.
        uiQueueAnswer(IDOK, std::to_string(G::kMenuTrh4));
        // The dialog ends with IDCANCEL here too, but its script first chooses a design and
        // presses a button. Those steps fill the sheet; the bare IDCANCEL further down changes
        // nothing.
        uiQueueAnswer(IDCANCEL, "select 1551 B; select 1552 E1; press 1554");
        // The click is on row 1, yet the design is written from row 0: the clicked cell does not
        // set the starting place.
        ugRightClick(m_grid, 0, 1);
        for (long row = 0; row < 3; ++row)
            EXPECT_EQ(Row(row), c.rows[row]) << c.dual << " " << c.sheet << " " << row;
        EXPECT_EQ(Row(3), "|||||");
        EXPECT_EQ(Row(5), "|||||") << "the sheet is emptied first";
        EXPECT_TRUE(m_grid.GetChanged());
    }
    // Cancel leaves the sheet as it was.
    Put(7, {"1", "", "", "", "", ""});
    m_grid.SetChanged(false);
    uiClearAnswers();
    uiQueueAnswer(IDOK, std::to_string(G::kMenuTrh4));
    uiQueueAnswer(IDCANCEL);
    ugRightClick(m_grid, 0, 1);
    EXPECT_EQ(Stored(0, 7), "1");
    EXPECT_FALSE(m_grid.GetChanged());
}

TEST_F(TemplateGridTest, ALayerSheetFilledFromAPavementDesignBottomUp) {
    const std::string path = Library("urban.pav", kLibrary);
    m_grid.SetDualMode(1);
    m_grid.ShowSheet(G::kRLayers);

    // Right after New the record holds no type: the designer does not open.
    m_record.type = kTemplateInvalid;
    uiQueueAnswer(IDOK, std::to_string(G::kMenuPavementDesigner));
    ugRightClick(m_grid, 0, 0);
    // Each modal window leaves a record, so a designer that had opened would make this 2.
    EXPECT_EQ(uiModalRecords().size(), 1u) << "only the menu";
    EXPECT_EQ(Row(0), "|||||");

    m_record.type = kTemplateDual;
    // The two sides get different numbers, so a write to the wrong side shows. The right side
    // starts at design 0, "Access road"; choosing "Parking" must change it to 1, as designs count
    // from 0.
    m_record.leftPaveNumber = -1;
    m_record.rightPaveNumber = 0;
    std::strcpy(m_record.rightPaveFile, path.c_str());
    uiClearAnswers();
    uiQueueAnswer(IDOK, std::to_string(G::kMenuPavementDesigner));
    uiQueueAnswer(IDOK, "select 1588 Parking");
    ugRightClick(m_grid, 0, 0);
    // The library lists "Parking" from the surfacing down, and the sheet takes it in reverse, so
    // "Bedding" comes first. The codes follow the row and not the material: row 0 gets the "BP"
    // labels whichever layer lands there.
    EXPECT_EQ(Row(0), "0.000|+MedBP|+ShldrBP|0.000|0.025|Bedding");
    EXPECT_EQ(Row(1), "0.000|+BackKRB Med|+BackKRB Sldr|0.000|0.150|G1 base");
    EXPECT_EQ(Row(2), "0.000|+BackKRB Med|+BackKRB Sldr|0.000|0.040|Asphalt surfacing");
    EXPECT_EQ(Row(3), "|||||");
    EXPECT_EQ(m_record.rightPaveNumber, 1);
    EXPECT_STREQ(m_record.rightPaveFile, path.c_str());
    EXPECT_EQ(m_record.leftPaveNumber, -1) << "the other side's link stays";
    EXPECT_TRUE(m_grid.GetChanged());

    // Read into the record as the editor saves it.
    EXPECT_EQ(ReadSheet(G::kRLayers, m_record), 3);
    // "+MedBP" and "+ShldrBP" on the sheet become the codes 101 and 100 in the record.
    EXPECT_EQ(m_record.layers[0].leftCode, 101);
    EXPECT_EQ(m_record.layers[0].rightCode, 100);
    EXPECT_DOUBLE_EQ(m_record.layers[0].depth, 0.025);
    EXPECT_STREQ(m_record.layers[2].description, "Asphalt surfacing");
}

// The grid's picture on a layer sheet and a fill sheet of a dual template,
// kept in TV_SCREENSHOT_DIR when that is set.
TEST_F(TemplateGridTest, PictureOfTheGrid) {
    TEMPLATE sample;
    FillSampleTemplate(sample, kTemplateDual);
    m_grid.SetDualMode(1);
    for (int sheet = 0; sheet < G::kSheets; ++sheet)
        m_grid.TemplateToSheet(sample, G::RangeOf(sheet), sheet);
    for (const auto& [sheet, name] : {std::pair{G::kLLayers, "template_grid_layers.png"},
                                      std::pair{G::kRFill, "template_grid_fill.png"}}) {
        m_grid.ShowSheet(sheet);
        m_grid.GotoCell(0, 1);
        // Lets the waiting window messages, painting among them, be handled before the picture is
        // taken.
        for (int i = 0; i < 10; ++i)
            PeekAndPump();
        tKeepPicture(m_holder, name);
    }
}

}  // namespace
