// The vertical alignment's spreadsheets offscreen: the two layouts, a side
// loaded from its section, the default ends of a new road from its
// sections, the edit and close hooks, and the design sequence resumed as
// the alignment goes.

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/ini_list.h"
#include "kept_picture.h"
#include "vertical_sheet_fixture.h"

namespace {

// A main frame that keeps the design sequence's resume messages.
class VerticalResumeFrame : public CMDIFrameWnd {
public:
    // The message is noted and then still passed to the base class, so the frame behaves as an
    // ordinary main frame.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == 6052)
            steps.push_back(static_cast<int>(wParam));
        return CMDIFrameWnd::WindowProc(message, wParam, lParam);
    }
    // The wParam of each resume message in order of arrival; a test that makes several alignments
    // clears it between them.
    std::vector<int> steps;
};

// A sight-distance result as the sight check lists it; the sheet only
// empties the lists.
struct VerticalSheetSightPoint : UI_ELEMENT {};

// A section's rows, "chainage,level,value" from chainage 0 by 10 m.
std::string VerticalSectionRows(int count, const char* format = "%d.000,%d.500,0.000\n") {
    // The format must take exactly two ints, the chainage 10 * i and the level 100 + i. With the
    // default format, row i = 3 becomes "30.000,103.500,0.000".
    std::string rows;
    char line[64];
    for (int i = 0; i < count; ++i) {
        std::snprintf(line, sizeof line, format, 10 * i, 100 + i);
        rows += line;
    }
    return rows;
}

}  // namespace

class VerticalSheets : public VerticalSheetTest {
protected:
    // The road closed without saving and its sections gone.
    void FreshRoad() {
        // The alignment goes before the road is closed, and the files are removed last, once
        // nothing should hold them open. Release() empties the answer queue, so the closing of the
        // road gets its own No.
        Release();
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        uiClearAnswers();
        for (const char* extension : {"sec", "rbk"})
            std::filesystem::remove(RoadFile(1, extension));
    }
    // The section's rows as stored, read again from the file.
    static std::vector<std::string> DesignRows(const char* section) {
        // Without the reset the rows could come from a design file kept in memory, and a save that
        // did not reach the disk would go unseen.
        dbfResetDesFile();
        std::vector<std::string> rows;
        roadReadDesignSection(dbfGetDesFile(), section, 100000,
                              [&](int, const char* text) { rows.emplace_back(text); });
        return rows;
    }
};

// Vertical chooses between VPI and element entry. For VPIs the design criteria then choose the
// third heading, Radius for circles and Length for parabolas, while elements show Grade. Each
// design file holds both a VPI and a grades section, so either mode finds rows to load.
TEST_F(VerticalSheets, EachEntryModeLaysOutBothSheetsWithItsHeadingsAndDecimals) {
    const struct {
        const char* name;
        const char* vertical;
        const char* circular;
        const char* title;
        const char* third;
        int sameWidthAs;  // the column whose width the third has
        const char* shown[2];
    } cases[] = {
        {"VPIs on circles", "0", "1", "Vertical Alignment - Road1", "Radius", 2, {"1.235", "1.235"}},
        // The criteria's change shows on the next opening.
        {"VPIs on parabolas", "0", "0", "Vertical Alignment - Road1", "Length", 2, {"1.235", "1.235"}},
        {"elements", "1", "0", "Vertical Grades - Road1", "Grade", 1, {"1.2345679", "1.2346"}},
    };
    for (const auto& c : cases) {
        // The mode and the criteria take effect when a sheet is opened, so the alignment of the
        // case before must be gone before they change.
        Release();
        coreSetDefault("Vazuv", "Vertical", c.vertical);
        WriteDesign(1,
                    std::string("[DesignCriteria]\nVertCurveCircular=") + c.circular +
                        "\n[LeftVertAlignment]\n0,100,0\n100,101,0\n[LeftVertGrades]\n0,100,1\n100,101,0\n");
        CVerticalAlignment* alignment = Made();
        ASSERT_NE(alignment, nullptr) << c.name;
        ASSERT_NE(alignment->Sheet(), nullptr) << c.name;
        CSpreadFrame& sheet = *alignment->Sheet();
        std::string title;
        sheet.GetWindowText(title);
        EXPECT_EQ(title, c.title) << c.name;
        EXPECT_EQ(dbfGetSpreadType(), 'v') << c.name;
        int current = -1;
        EXPECT_EQ(ugTabs(Grid(sheet), &current), (std::vector<std::string>{"Single/LHS", "RHS"})) << c.name;
        EXPECT_EQ(current, 0) << c.name;
        // Sides count from 0 and sheets from 1, hence side + 1 when a sheet is chosen.
        for (const int side : {0, 1}) {
            sheet.Sheet(side + 1, 0);
            // The sheet offers 200 rows although the section fills only two, so there is room to
            // add more.
            EXPECT_EQ(sheet.MaxRow(), 200) << c.name;
            ASSERT_EQ(sheet.MaxCol(), 3) << c.name;
            EXPECT_EQ(sheet.ColText(1), "Chainage") << c.name;
            EXPECT_EQ(sheet.ColText(2), "Level") << c.name;
            EXPECT_EQ(sheet.ColText(3), c.third) << c.name;
            EXPECT_GT(sheet.ColWidth(1), sheet.ColWidth(2)) << c.name;
            EXPECT_EQ(sheet.ColWidth(3), sheet.ColWidth(c.sameWidthAs)) << c.name;
            for (int column = 1; column <= 3; ++column)
                sheet.NumberRC(5, column, 1.23456789);
            // The grid helper takes column then row, both from 0, while NumberRC takes row then
            // column, both from 1: (0, 4) here is row 5, column 1 there.
            EXPECT_EQ(ugShownText(Grid(sheet), 0, 4), "1.235") << c.name << side;
            EXPECT_EQ(ugShownText(Grid(sheet), 1, 4), "1.235") << c.name << side;
            // In element entry the two sides differ: 1.23456789 shows as 1.2345679 with seven
            // decimals on the left and as 1.2346 with four on the right.
            EXPECT_EQ(ugShownText(Grid(sheet), 2, 4), c.shown[side]) << c.name << side;
        }
    }
}

TEST_F(VerticalSheets, ASideLoadsEveryRowOfItsSectionAndTheSheetStaysUnchanged) {
    // A local datum at 0, 0 is a VPI; a line of blanks inside the section
    // hides no row; the RHS opens on its own sheet.
    WriteDesign(1,
                "[LeftVertAlignment]\n0.000,0.000,0.000\n\n   \n250.000,12.500,-100.400\n500,5\n"
                "[RightVertAlignment]\n0,1,0\n500,2,0\n[Carriageways]\nDual=1\n");
    // Loading must also work when there is no left sight list at all.
    roadState().leftSight = nullptr;
    CVerticalAlignment* alignment = Made();
    ASSERT_NE(alignment, nullptr);
    CSpreadFrame& sheet = *alignment->Sheet();
    // The short row "500,5" leaves its third cell empty instead of showing 0, and the row after
    // the last one stays blank.
    EXPECT_EQ(SideRows(sheet, 0, 4), (std::vector<std::string>{"0.000,0.000,0.000", "250.000,12.500,-100.400",
                                                               "500.000,5.000,", ",,"}));
    EXPECT_EQ(SideRows(sheet, 1, 3),
              (std::vector<std::string>{"0.000,1.000,0.000", "500.000,2.000,0.000", ",,"}));
    // Filling the cells from the file is not an edit. If it were, closing an untouched sheet would
    // ask whether to save it.
    EXPECT_EQ(sheet.Modified(), 0);
    EXPECT_EQ(verticalState().changed, 0);
    // Both sides have been filled, yet the left sheet is the one on top afterwards.
    EXPECT_EQ(sheet.Sheet(), 1);
    EXPECT_EQ(alignment->OverfullRows(0), 0);
    EXPECT_TRUE(MessagesShown().empty());
}

TEST_F(VerticalSheets, ARowThatIsNoNumberIsShownAsItStandsAndTold) {
    WriteDesign(1, "[LeftVertAlignment]\n0,100,0\n\n250,1O1.5,0\n500,102,0\n");
    CVerticalAlignment* alignment = Made();
    ASSERT_NE(alignment, nullptr);
    CSpreadFrame& sheet = *alignment->Sheet();
    sheet.Sheet(1, 0);
    // The user sees the text to mend, and is told where it stands.
    EXPECT_EQ(sheet.TextRC(2, 2), "1O1.5");
    // One unreadable cell does not end the load: the row after it is still read and keeps its
    // place.
    EXPECT_EQ(sheet.NumberRC(3, 2), 102.0);
    const std::vector<std::string> told = MessagesShown();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0],
              RoadFile(1, "des").string() + "\nRow 2 of [LeftVertAlignment] cannot be read:\n250,1O1.5,0");
}

TEST_F(VerticalSheets, MoreRowsThanTheLimitAreNamedAndTheSideIsNotSavedOverThem) {
    // The limit is set here so that the 250 rows of the section pass it by 50.
    coreSetDefaultInt("Vazuv", "MaxVerCurve", 200);
    const std::string left = VerticalSectionRows(250);
    WriteDesign(1, "[LeftVertAlignment]\n" + left + "[Carriageways]\nDual=0\n");
    CVerticalAlignment* alignment = Made();
    ASSERT_NE(alignment, nullptr);
    EXPECT_EQ(MessagesShown(),
              (std::vector<std::string>{
                  "The maximum number of VPI points = 250, exceeds the maximum of 200\nPlease "
                  "increase this value under [Vazuv] [Spreadsheets] in the Option Settings"}));
    CSpreadFrame& sheet = *alignment->Sheet();
    EXPECT_EQ(SideRows(sheet, 0, 1), (std::vector<std::string>{"0.000,100.500,0.000"}));
    sheet.Sheet(1, 0);
    EXPECT_EQ(sheet.LastRow(1), 200);
    // Row 200 comes from i = 199, so its chainage is 1990: the sheet keeps the first 200 rows and
    // leaves off the rest.
    EXPECT_EQ(sheet.NumberRC(200, 1), 1990.0);
    // This is the full number of rows in the section, not the 50 that did not fit. It is 0 when
    // everything fitted.
    EXPECT_EQ(alignment->OverfullRows(0), 250);

    // An edit saved as the sheet closes leaves every row of the file.
    sheet.NumberRC(3, 2, 77.0);
    uiClearAnswers();
    // The answer is Yes on purpose: even an agreed save must leave this side's section alone,
    // since writing the 200 rows of the sheet would lose the last 50.
    uiQueueAnswer(IDYES);
    SendMessage(sheet.GetSafeHwnd(), WM_CLOSE, 0, 0);
    PumpMessages();
    // Closing the sheet ends the alignment too, so the old pointers are not used again and a new
    // one is made below.
    EXPECT_EQ(verticalState().current, nullptr);
    std::vector<std::string> expected;
    std::istringstream lines(left);
    for (std::string line; std::getline(lines, line);)
        expected.push_back(line);
    EXPECT_EQ(DesignRows("LeftVertAlignment"), expected);

    // Raised, the limit takes them all.
    coreSetDefaultInt("Vazuv", "MaxVerCurve", 300);
    uiClearAnswers();
    alignment = Made();
    ASSERT_NE(alignment, nullptr);
    // A road without sections has no ground line to show.
    EXPECT_EQ(MessagesShown(),
              std::vector<std::string>{"No chainages could be found. Please Coordinate your Horizontal alignment"});
    EXPECT_EQ(alignment->OverfullRows(0), 0);
    alignment->Sheet()->Sheet(1, 0);
    EXPECT_EQ(alignment->Sheet()->LastRow(1), 250);
}

// Exactly as many rows as the limit is not too many: 500 of 500 load without a message, and the
// sheet itself grows to 500 rows. The last row, i = 499, holds chainage 4990 and level 599.
TEST_F(VerticalSheets, ElementEntryTakesAsManyRowsAsTheLimitAllows) {
    coreSetDefault("Vazuv", "Vertical", "1");
    coreSetDefaultInt("Vazuv", "MaxVerCurve", 500);
    WriteDesign(1, "[LeftVertGrades]\n" + VerticalSectionRows(500, "%d.000,%d.000,0.5000000\n"));
    CVerticalAlignment* alignment = Made();
    ASSERT_NE(alignment, nullptr);
    CSpreadFrame& sheet = *alignment->Sheet();
    sheet.Sheet(1, 0);
    EXPECT_EQ(sheet.MaxRow(), 500);
    EXPECT_EQ(sheet.LastRow(1), 500);
    EXPECT_EQ(SideRows(sheet, 0, 1), (std::vector<std::string>{"0.000,100.000,0.500"}));
    EXPECT_EQ(sheet.NumberRC(500, 1), 4990.0);
    EXPECT_EQ(sheet.NumberRC(500, 2), 599.0);
    EXPECT_TRUE(MessagesShown().empty());
}

// With no alignment section in the design file, the two ends come from the project's RoadRange and
// their levels from the stored sections. In the second case layer 2 is nowhere, so layer 3 is
// used: from 100 onwards it is first met at 300, level 45, and back from 800 at 600, level 48. The
// chainages stay 100 and 800.
TEST_F(VerticalSheets, ANewAlignmentStartsAndEndsOnTheRoadsSectionsLevels) {
    const char* const noStart = "No Default elevation could be extracted for Start VPI";
    const char* const noEnd = "No Default elevation could be extracted for End VPI";
    const struct {
        const char* name;
        const char* range;  // [RoadRange] Road1
        const char* base;   // [Vazuv] BaseSurf
        const char* store;  // [Terrain] StoreSurf
        std::vector<SectionLevel> sections;
        std::vector<std::string> rows;
        std::vector<std::string> told;
    } cases[] = {
        {"the base layer at both ends",
         "1,1,0.000,1000.000,2,1",
         "1",
         "1",
         {{0, 1, 50.25}, {500, 1, 60}, {1000, 1, 70.5}},
         {"0.000,50.250,", "1000.000,70.500,"},
         {}},
        {"the store layer, on the first and the last sections that have it",
         "1,1,100.000,800.000,2,1",
         "2",
         "3",
         {{0, 3, 40}, {100, 1, 41}, {300, 3, 45}, {600, 3, 48}, {800, 1, 50}, {900, 3, 55}},
         {"100.000,45.000,", "800.000,48.000,"},
         {}},
        {"no layer anywhere",
         "1,1,0.000,1000.000,2,1",
         "1",
         "1",
         {{0, 5, 10}, {1000, 5, 20}},
         {"0.000,100.000,", "1000.000,100.000,"},
         {noStart}},
        {"the layer only after the end",
         "1,1,0.000,100.000,2,1",
         "1",
         "1",
         {{0, 7, 10}, {200, 1, 15}},
         {"0.000,15.000,", "100.000,100.000,"},
         {noEnd}},
        {"no sections",
         "1,1,0.000,1000.000,2,1",
         "1",
         "1",
         {},
         {",,", ",,"},
         {"No chainages could be found. Please Coordinate your Horizontal alignment",
          "Horizontal alignment has not been coordinated yet."}},
    };
    // An end without a level gets 100. With the layer only at 200 and the range ending at 100, the
    // start search runs on past the end and takes 15, while the end finds nothing and is reported.
    // When neither end has a level, only the start is reported.
    for (const auto& c : cases) {
        FreshRoad();
        // This range of 0 to 100 does not set the ends: the first case still ends at 1000, as its
        // RoadRange says.
        WriteDesign(1, "[Vazuv]\nRange=0,100\n");
        coreSetJobDefault("RoadRange", "Road1", c.range);
        coreSetJobDefault("Vazuv", "BaseSurf", c.base);
        coreSetJobDefault("Terrain", "StoreSurf", c.store);
        StoreSections(c.sections);
        // Whatever was shown while the sections were stored is dropped here, so the messages
        // checked below come from making the alignment.
        uiClearAnswers();
        CVerticalAlignment* alignment = Made();
        ASSERT_NE(alignment, nullptr) << c.name;
        CSpreadFrame& sheet = *alignment->Sheet();
        EXPECT_EQ(SideRows(sheet, 0, 2), c.rows) << c.name;
        EXPECT_EQ(MessagesShown(), c.told) << c.name;
        // Default ends count as an edit, as they are not in the file yet. Without sections nothing
        // is filled in, so there is nothing to save.
        EXPECT_EQ(sheet.Modified(), c.sections.empty() ? 0 : 1) << c.name;
    }
}

TEST_F(VerticalSheets, AnEditMarksTheAlignmentChangedAndEmptiesTheSightResults) {
    WriteDesign(1, "[LeftVertAlignment]\n0,100,0\n100,101,0\n");
    CVerticalAlignment* alignment = Made();
    ASSERT_NE(alignment, nullptr);
    CSpreadFrame& sheet = *alignment->Sheet();
    // The flag doubles as the expected count: with creating 0 the lists are emptied to 0, with
    // creating 1 the one point added in this pass remains.
    for (const int creating : {0, 1}) {
        // The mark is reset in each pass, or the first edit would answer for the second.
        verticalState().changed = 0;
        verticalState().creating = creating;
        for (UI_LIST* list : {roadState().leftSight, roadState().rightSight}) {
            ASSERT_NE(list, nullptr);
            list->Add(new VerticalSheetSightPoint);
        }
        // Typed into the level of row 2 as the user does.
        CUGCtrl& grid = Grid(sheet);
        // Column 1, row 1 counted from 0 is the sheet's row 2, column 2. The two passes type
        // different levels, so the second is a real change as well.
        ugClick(grid, 1, 1);
        ugType(grid, creating ? "96.5" : "102.25");
        ugPressKey(grid, VK_RETURN);
        PumpMessages();
        EXPECT_EQ(sheet.NumberRC(2, 2), creating ? 96.5 : 102.25);
        EXPECT_EQ(sheet.Modified(), 1);
        EXPECT_EQ(verticalState().changed, 1) << creating;
        // While the alignment is being made the results stay.
        EXPECT_EQ(roadState().leftSight->Count(), creating) << creating;
        EXPECT_EQ(roadState().rightSight->Count(), creating) << creating;
    }
    // TearDown lets the alignment go before it resets the state, so the flag is put back first.
    verticalState().creating = 0;
}

TEST_F(VerticalSheets, ClosingTheSheetOffersTheEditsForSavingAndEndsTheEditing) {
    const std::string design = "[LeftVertAlignment]\n0.000,100.000,0.000\n100.000,101.000,0.000\n";
    for (const int answer : {IDNO, IDYES}) {
        // The file is written afresh in each pass, so that both answers start from the same two
        // rows.
        WriteDesign(1, design);
        CVerticalAlignment* alignment = Made();
        ASSERT_NE(alignment, nullptr);
        CSpreadFrame* sheet = alignment->Sheet();
        sheet->Sheet(1, 0);
        // Only chainage and level are set in the new row; the empty third cell is saved as 0.000.
        sheet->NumberRC(3, 1, 250.0);
        sheet->NumberRC(3, 2, 99.5);
        uiClearAnswers();
        uiQueueAnswer(answer);
        SendMessage(sheet->GetSafeHwnd(), WM_CLOSE, 0, 0);
        PumpMessages();
        ASSERT_FALSE(uiModalRecords().empty()) << answer;
        const ModalRecord& asked = uiModalRecords().front();
        EXPECT_EQ(asked.text, "Save vertical alignment");
        EXPECT_EQ(asked.caption, "Data changed");
        EXPECT_EQ(asked.type, UINT(MB_YESNO | MB_ICONQUESTION));
        EXPECT_EQ(verticalState().current, nullptr) << answer;
        // The closing mark must be down again, whichever answer was given, before the next
        // alignment is made.
        EXPECT_EQ(verticalState().closing, 0) << answer;
        const std::vector<std::string> saved{"0.000,100.000,0.000", "100.000,101.000,0.000",
                                             "250.000,99.500,0.000"};
        // Yes stores all three rows, while No leaves the first two as they were.
        EXPECT_EQ(DesignRows("LeftVertAlignment"),
                  answer == IDYES ? saved : std::vector<std::string>(saved.begin(), saved.begin() + 2))
            << answer;
    }
}

TEST_F(VerticalSheets, ReopeningTheSheetOffersTheEditsThenLoadsBothSidesAgain) {
    WriteDesign(1, "[LeftVertAlignment]\n0,100,0\n100,101,0\n[RightVertAlignment]\n0,99,0\n100,98,0\n");
    CVerticalAlignment* alignment = Made();
    ASSERT_NE(alignment, nullptr);
    CSpreadFrame* sheet = alignment->Sheet();
    // Both sides get a third row that their sections lack, and the loop ends with the right sheet
    // on top.
    for (const int side : {0, 1}) {
        sheet->Sheet(side + 1, 0);
        sheet->NumberRC(3, 1, 300.0);
        sheet->NumberRC(3, 2, 90.0);
    }
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    // Loading again reuses the same sheet window. The sections have two rows, so the blank third
    // row on each side shows that old cells are cleared and not just written over.
    ASSERT_EQ(alignment->Load(), 1);
    EXPECT_EQ(alignment->Sheet(), sheet);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().front().text, "Save vertical alignment");
    EXPECT_EQ(SideRows(*sheet, 0, 3),
              (std::vector<std::string>{"0.000,100.000,0.000", "100.000,101.000,0.000", ",,"}));
    EXPECT_EQ(SideRows(*sheet, 1, 3),
              (std::vector<std::string>{"0.000,99.000,0.000", "100.000,98.000,0.000", ",,"}));
    EXPECT_EQ(sheet->Modified(), 0);
    // The load brings the left sheet back to the top, although the right one was showing before.
    EXPECT_EQ(sheet->Sheet(), 1);
}

TEST_F(VerticalSheets, TheAlignmentGoingResumesTheDesignSequenceOnlyWhenItWaitsForIt) {
    VerticalResumeFrame frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW, RECT{0, 0, 400, 300}, nullptr, 0));
    // The road functions now report to this test's frame, which keeps the resume messages they
    // send.
    initRoadAPI(&frame, m_cad.get(), nullptr);
    WriteDesign(1, "[LeftVertAlignment]\n0,100,0\n100,101,0\n");
    // With the flag at 3 the frame gets step 4 and the flag drops to -1, so the sequence is
    // resumed once. With 0 or -1 nothing is sent and the flag keeps its value.
    for (const int wizard : {3, 0, -1}) {
        frame.steps.clear();
        dbfRoadSetWizardFlag(wizard);
        ASSERT_NE(Made(), nullptr);
        EXPECT_TRUE(dbfKillCurrentClass()) << wizard;
        // Waiting messages are delivered before the steps are read; otherwise the cases that
        // expect none could pass too early.
        PumpMessages();
        EXPECT_EQ(verticalState().current, nullptr) << wizard;
        EXPECT_EQ(frame.steps, wizard == 3 ? std::vector<int>{4} : std::vector<int>{}) << wizard;
        EXPECT_EQ(dbfRoadGetWizardFlag(), wizard == 3 ? -1 : wizard) << wizard;
    }
    dbfRoadSetWizardFlag(-1);
    // The fixture's own frame is registered again before the local one is destroyed, so the road
    // functions and TearDown are not left with a window that is gone.
    initRoadAPI(m_frame.get(), m_cad.get(), nullptr);
    frame.DestroyWindow();
}

TEST_F(VerticalSheets, TheSpreadsheetOfASmallRoadAsAPicture) {
    WriteDesign(1,
                "[LeftVertAlignment]\n0.000,100.000,0.000\n180.000,104.500,120.000\n420.000,98.750,-160.400\n"
                "640.000,101.200,90.000\n800.000,99.000,0.000\n[RightVertAlignment]\n0.000,99.800,0.000\n"
                "800.000,98.800,0.000\n[Carriageways]\nDual=1\n");
    CVerticalAlignment* alignment = Made();
    ASSERT_NE(alignment, nullptr);
    CSpreadFrame& sheet = *alignment->Sheet();
    // A fixed size keeps the picture's dimensions the same from run to run.
    sheet.MoveWindow(0, 0, 420, 260);
    PumpMessages();
    // Column 2, row 2 from 0 is the third value of the third VPI, -160.4, padded to three
    // decimals. The texts are checked here because the picture is only kept, not compared in this
    // test.
    EXPECT_EQ(ugShownText(Grid(sheet), 2, 2), "-160.400");
    EXPECT_EQ(ugShownText(Grid(sheet), 1, 4), "99.000");
    tKeepPicture(sheet, "vertical_alignment_sheet.png");
}
