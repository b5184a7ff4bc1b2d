// The alignment analysis: the ranges it opens with, the ranges "Add Range"
// makes through the chainage range dialog, the grid's rows menu, the
// bendiness of the horizontal alignment beside an outside computation, and
// the evaluation's listing with the ranges stored again.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "core/defaults.h"
#include "database/points/site_display.h"
#include "database/road/road_state.h"
#include "platform/grid/grid_input.h"
#include "roads/road_vertical.h"
#include "runners/index_runners.h"
#include "script_output.h"
#include "shell/chg_range_dlg.h"
#include "shell/road_state.h"
#include "sight_distance_fixture.h"
#include "vertical/design_speed_dlg.h"
#include "vertical/vertical_dialog_runners.h"
#include "vertical_fixture.h"

namespace {

std::string RangesText(const std::vector<SpeedRange>& ranges) {
    std::string text;
    char one[80];
    for (const SpeedRange& r : ranges) {
        std::snprintf(one, sizeof one, "%s[%.3f,%.3f]", text.empty() ? "" : " ", r.from, r.to);
        text += one;
    }
    return text;
}

// Straights turning right, left across north and right across north
// again, with curves and a transition between; the last straight ends the
// alignment. Bearings D.MMSS.
constexpr const char* kWindingElements =
    "[HorizontalElements]\n"
    "s,0.000,0,1000,1000,10.0000,1\n"
    "c,100.000,400,1017,1098,10.0000,2\n"
    "s,200.000,0,1080,1180,45.3000,3\n"
    "c,300.000,-350,1150,1250,45.3000,4\n"
    "s,400.000,0,1200,1330,350.1520,5\n"
    "t,500.000,0,1185,1430,350.1520,6\n"
    "s,600.000,0,1180,1530,20.0000,7\n"
    "s,800.000,0,1250,1720,90.0000,8\n";

}  // namespace

class DesignSpeedTest : public VerticalTest {
protected:
    void SetUp() override {
        VerticalTest::SetUp();
        roadState().toolTips = 1;
    }
    void TearDown() override {
        m_dialog.reset();
        roadState().toolTips = 1;
        VerticalTest::TearDown();
    }
    CCalcDesignSpeedDlg& Open(const std::string& design) {
        WriteDesign(1, design);
        m_dialog = std::make_unique<CCalcDesignSpeedDlg>(m_frame.get());
        EXPECT_TRUE(m_dialog->Create(m_frame.get()));
        return *m_dialog;
    }
    std::string Shown() const { return RangesText(m_dialog->Grid().Ranges()); }
    std::string Cell(int col, long row) const {
        const char* text = m_dialog->Grid().QuickGetText(col, row);
        return text != nullptr ? text : "";
    }
    void AddRange(const std::string& answers, int result = IDOK) {
        uiQueueAnswer(result, answers);
        m_dialog->SendMessage(WM_COMMAND, MAKELONG(CCalcDesignSpeedDlg::kAddRange, BN_CLICKED), 0);
    }

    std::unique_ptr<CCalcDesignSpeedDlg> m_dialog;
};

TEST_F(DesignSpeedTest, TheRangesOpenAsTheDesignFileStoresThem) {
    const struct {
        const char* design;
        const char* shown;
    } cases[] = {
        // Nothing stored: the coordination range, 0 to 1000 without one.
        {"[Global]\nVersion=6\n", "[0.000,1000.000]"},
        {"[Vazuv]\nRange=120.5,640\n", "[120.500,640.000]"},
        // The stored ranges, the last one ending at the coordination range's end.
        {"[Vazuv]\nRange=0,800\n[SpeedRanges]\nLine1=0.000,200.000\nLine2=200.000,500.000\n",
         "[0.000,200.000] [200.000,800.000]"},
        // A coordination range ending at 0 leaves the stored end.
        {"[Vazuv]\nRange=0,0\n[SpeedRanges]\nLine1=0.000,200.000\nLine2=200.000,500.000\n",
         "[0.000,200.000] [200.000,500.000]"},
        // The lines end at the first missing number.
        {"[Vazuv]\nRange=0,900\n[SpeedRanges]\nLine1=0,300\nLine3=300,900\n", "[0.000,900.000]"},
    };
    for (const auto& c : cases) {
        Open(c.design);
        EXPECT_EQ(Shown(), c.shown) << c.design;
    }
}

TEST_F(DesignSpeedTest, TheGridHasItsHeadingsRowsAndHints) {
    CCalcDesignSpeedDlg& dialog = Open("[Vazuv]\nRange=0,500\n");
    CSpeedGrid& grid = dialog.Grid();
    EXPECT_EQ(grid.GetNumberCols(), 2);
    EXPECT_EQ(grid.GetNumberRows(), 100);
    EXPECT_EQ(grid.GetTH_Height(), 45);
    EXPECT_EQ(Cell(0, -1), "From\nChg.");
    EXPECT_EQ(Cell(1, -1), "To\nChg.");
    EXPECT_EQ(Cell(-1, 0), "1");
    EXPECT_EQ(Cell(-1, 99), "100");
    std::string hint;
    EXPECT_TRUE(grid.OnHint(0, 3, UG_GRID, &hint));
    EXPECT_EQ(hint, "Specify the first chainage of each range");
    EXPECT_TRUE(grid.OnHint(1, 3, UG_GRID, &hint));
    EXPECT_EQ(hint, "Specify the last chainage of each range");
    EXPECT_FALSE(grid.OnHint(0, -1, UG_TOPHEADING, &hint));
    for (const auto& [id, tip] : {std::pair{CCalcDesignSpeedDlg::kGrid, "List of chainage ranges to be analysed"},
                                  {CCalcDesignSpeedDlg::kAddRange, "Add a new range to the list"},
                                  {IDOK, "Do the Analysis"}})
        EXPECT_EQ(AskedToolTip(dialog, id), tip) << id;
}

TEST_F(DesignSpeedTest, AddRangeSplitsTheRangeHoldingIt) {
    const struct {
        const char* design;
        double from, to;
        const char* shown;
    } cases[] = {
        // Sharing the start: the rest follows it.
        {"[Vazuv]\nRange=0,1000\n", 0, 300, "[0.000,300.000] [300.000,1000.000]"},
        // Sharing the end.
        {"[Vazuv]\nRange=0,1000\n", 700, 1000, "[0.000,700.000] [700.000,1000.000]"},
        // Inside: three ranges.
        {"[Vazuv]\nRange=0,1000\n", 200, 400, "[0.000,200.000] [200.000,400.000] [400.000,1000.000]"},
        // The same range again: a range of no length after it.
        {"[Vazuv]\nRange=0,1000\n", 0, 1000, "[0.000,1000.000] [1000.000,1000.000]"},
        // The first of two ranges that hold it; the one after is kept.
        {"[Vazuv]\nRange=0,900\n[SpeedRanges]\nLine1=0,500\nLine2=500,900\n", 500, 500,
         "[0.000,500.000] [500.000,500.000] [500.000,900.000]"},
        // In the second range.
        {"[Vazuv]\nRange=0,900\n[SpeedRanges]\nLine1=0,500\nLine2=500,900\n", 600, 700,
         "[0.000,500.000] [500.000,600.000] [600.000,700.000] [700.000,900.000]"},
        // Before the first range: put first.
        {"[Vazuv]\nRange=100,500\n", 20, 100, "[20.000,100.000] [100.000,500.000]"},
        {"[Vazuv]\nRange=100,500\n", -50, 60, "[-50.000,60.000] [100.000,500.000]"},
        // After the last: appended.
        {"[Vazuv]\nRange=100,500\n", 500, 650, "[100.000,500.000] [500.000,650.000]"},
        {"[Vazuv]\nRange=100,500\n", 520, 650, "[100.000,500.000] [520.000,650.000]"},
        // Overlapping either end: ignored.
        {"[Vazuv]\nRange=100,500\n", 50, 200, "[100.000,500.000]"},
        {"[Vazuv]\nRange=100,500\n", 400, 600, "[100.000,500.000]"},
        {"[Vazuv]\nRange=100,500\n", 50, 600, "[100.000,500.000]"},
        // No range yet: the new one is the list.
        {"[Vazuv]\nRange=0,0\n[SpeedRanges]\nLine1=0,0\n", 10, 20, "[10.000,20.000]"},
        // Entered the other way round (the range dialog takes either order):
        // the same splits, the ranges still consecutive.
        {"[Vazuv]\nRange=0,1000\n", 400, 200, "[0.000,200.000] [200.000,400.000] [400.000,1000.000]"},
        {"[Vazuv]\nRange=0,1000\n", 300, 0, "[0.000,300.000] [300.000,1000.000]"},
        {"[Vazuv]\nRange=100,500\n", 650, 500, "[100.000,500.000] [500.000,650.000]"},
        {"[Vazuv]\nRange=100,500\n", 100, 20, "[20.000,100.000] [100.000,500.000]"},
    };
    for (const auto& c : cases) {
        Open(c.design);
        uiClearAnswers();
        char answers[128];
        std::snprintf(answers, sizeof answers, "type %d %.3f; type %d %.3f", CChgRangeDlg::kFrom, c.from,
                      CChgRangeDlg::kTo, c.to);
        AddRange(answers);
        EXPECT_EQ(Shown(), c.shown) << c.from << " " << c.to;
        ASSERT_EQ(uiModalRecords().size(), 1u);
        EXPECT_EQ(uiModalRecords()[0].caption, "Chainage Range");
        // The rows stay numbered.
        EXPECT_EQ(Cell(-1, 2), "3");
        EXPECT_EQ(m_dialog->Grid().GetNumberRows(), 100);
    }
}

// A hundred ranges fill the list: a split that would make more is refused
// with a word, where the rows beyond the hundredth were stored and lost
// when the analysis opened again.
TEST_F(DesignSpeedTest, AddRangeToAFullListIsRefused) {
    std::string design = "[Vazuv]\nRange=0,1000\n[SpeedRanges]\n";
    for (int i = 0; i < 100; ++i)
        design += "Line" + std::to_string(i + 1) + "=" + std::to_string(i * 10) + "," + std::to_string(i * 10 + 10) +
                  "\n";
    Open(design);
    const std::string before = Shown();
    uiClearAnswers();
    uiQueueAnswer(IDOK);  // the box
    AddRange("type 1744 3; type 1730 7");
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(m_dialog->Grid().GetNumberRows(), 100);
    bool told = false;
    for (const ModalRecord& record : uiModalRecords())
        told = told || record.text == "No more ranges can be added: the list holds at most 100";
    EXPECT_TRUE(told);
}

// Inserting a row into a full list would push the last range past the
// hundred rows stored: refused with a word, nothing moved.
TEST_F(DesignSpeedTest, InsertRowIntoAFullListIsRefused) {
    std::string design = "[Vazuv]\nRange=0,1000\n[SpeedRanges]\n";
    for (int i = 0; i < 100; ++i)
        design += "Line" + std::to_string(i + 1) + "=" + std::to_string(i * 10) + "," + std::to_string(i * 10 + 10) +
                  "\n";
    Open(design);
    const std::string before = Shown();
    uiClearAnswers();
    uiQueueAnswer(IDOK);  // the box
    m_dialog->Grid().OnMenuCommand(0, 5, UG_SIDEHEADING, CSpeedGrid::kInsertRow);
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(m_dialog->Grid().GetNumberRows(), 100);
    EXPECT_EQ(Cell(0, 99), "990.000");
    bool told = false;
    for (const ModalRecord& record : uiModalRecords())
        told = told || record.text == "The list is full: delete its last range before inserting a row";
    EXPECT_TRUE(told);
}

TEST_F(DesignSpeedTest, AddRangeCancelledChangesNothing) {
    Open("[Vazuv]\nRange=0,1000\n");
    AddRange("type 1744 200; type 1730 400", IDCANCEL);
    EXPECT_EQ(Shown(), "[0.000,1000.000]");
}

TEST_F(DesignSpeedTest, RowsInsertedAndDeletedKeepTheGridsRowsNumbered) {
    Open("[Vazuv]\nRange=0,400\n[SpeedRanges]\nLine1=0,100\nLine2=100,200\nLine3=200,300\nLine4=300,400\n");
    CSpeedGrid& grid = m_dialog->Grid();
    grid.OnMenuCommand(0, 1, UG_SIDEHEADING, CSpeedGrid::kInsertRow);
    // An empty row ends the ranges.
    EXPECT_EQ(Shown(), "[0.000,100.000]");
    EXPECT_EQ(Cell(0, 2), "100.000");
    EXPECT_EQ(Cell(-1, 1), "2");
    EXPECT_EQ(Cell(-1, 99), "100");
    EXPECT_EQ(grid.GetNumberRows(), 100);
    EXPECT_TRUE(grid.Changed());
    // The empty row and the one after it selected and deleted.
    grid.ClearSelections();
    grid.SelectRange(0, 1, 1, 2);
    grid.OnMenuCommand(0, 1, UG_GRID, CSpeedGrid::kDeleteRow);
    EXPECT_EQ(Shown(), "[0.000,100.000] [200.000,300.000] [300.000,400.000]");
    EXPECT_EQ(grid.GetNumberRows(), 100);
    EXPECT_EQ(Cell(-1, 98), "99");
    EXPECT_EQ(Cell(0, 98), "");
}

TEST_F(DesignSpeedTest, TheMenuOffersTheClipboardOnCellsAndRowsOnRowHeadings) {
    CSpeedGrid& grid = Open("[Vazuv]\nRange=0,400\n").Grid();
    EXPECT_EQ(grid.OnMenuStart(0, 0, UG_GRID), 1);
    EXPECT_EQ(grid.OnMenuStart(-1, 0, UG_SIDEHEADING), 1);
    EXPECT_EQ(grid.OnMenuStart(0, -1, UG_TOPHEADING), 0);
    // Copied from the first row, pasted into the third.
    grid.ClearSelections();
    grid.SelectRange(0, 0, 1, 0);
    grid.OnMenuCommand(0, 0, UG_GRID, CSpeedGrid::kCopy);
    grid.ClearSelections();
    grid.GotoCell(0, 2);
    grid.OnMenuCommand(0, 2, UG_GRID, CSpeedGrid::kPaste);
    EXPECT_EQ(Cell(0, 2), "0.000");
    EXPECT_EQ(Cell(1, 2), "400.000");
    EXPECT_TRUE(grid.Changed());
}

TEST_F(DesignSpeedTest, F1OpensTheDialogsHelpPage) {
    WriteDesign(1, "[Vazuv]\nRange=0,400\n");
    const std::filesystem::path pages = m_program / "Tevan6" / "Vazuv" / "Dialogs";
    std::filesystem::create_directories(pages);
    std::ofstream(pages / "Alignment_Analysis_Dialog.htm") << "<html></html>";
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL, "key 1798 F1");
    DisplayCalcDesignSpeedDlg();
    EXPECT_EQ(tHelpOpened(), "Vazuv/Dialogs/Alignment_Analysis_Dialog.htm");
}

TEST_F(DesignSpeedTest, KeysAndHeadingClicksWorkTheGrid) {
    CSpeedGrid& grid = Open("[Vazuv]\nRange=0,400\n[SpeedRanges]\nLine1=0,100\nLine2=100,400\n").Grid();
    PeekAndPump();
    std::string text;
    // F2, a double click and a typed character start the edit.
    grid.GotoCell(0, 0);
    ugPressKey(grid, VK_F2);
    EXPECT_TRUE(ugIsEditing(grid, &text));
    EXPECT_EQ(text, "0.000");
    ugPressKey(grid, VK_ESCAPE);
    ugDoubleClick(grid, 1, 1);
    EXPECT_TRUE(ugIsEditing(grid));
    ugPressKey(grid, VK_ESCAPE);
    EXPECT_FALSE(grid.Changed());
    grid.GotoCell(1, 2);
    ugType(grid, "7");
    EXPECT_TRUE(ugIsEditing(grid, &text));
    EXPECT_EQ(text, "7");
    ugPressKey(grid, VK_RETURN);
    EXPECT_EQ(Cell(1, 2), "7");
    EXPECT_TRUE(grid.Changed());
    // A row heading's click selects the row; Shift+Delete cuts it, Shift+Insert
    // pastes it at the current cell, Ctrl+Insert copies.
    ugClick(grid, -1, 1);
    EXPECT_TRUE(grid.IsSelected(0, 1) && grid.IsSelected(1, 1));
    EXPECT_FALSE(grid.IsSelected(0, 0));
    ugPressKey(grid, VK_DELETE, UG_INPUT_SHIFT);
    EXPECT_EQ(Cell(0, 1), "");
    EXPECT_EQ(Cell(1, 1), "");
    grid.ClearSelections();
    grid.GotoCell(0, 5);
    ugPressKey(grid, VK_INSERT, UG_INPUT_SHIFT);
    EXPECT_EQ(Cell(0, 5), "100.000");
    EXPECT_EQ(Cell(1, 5), "400.000");
    ugClick(grid, -1, 0);
    ugPressKey(grid, VK_INSERT, UG_INPUT_CONTROL);
    grid.ClearSelections();
    grid.GotoCell(0, 6);
    ugPressKey(grid, VK_INSERT, UG_INPUT_SHIFT);
    EXPECT_EQ(Cell(0, 6), "0.000");
    EXPECT_EQ(Cell(1, 6), "100.000");
    // A column heading's click selects the column.
    ugClick(grid, 1, -1);
    EXPECT_TRUE(grid.IsSelected(1, 0) && grid.IsSelected(1, 99));
    EXPECT_FALSE(grid.IsSelected(0, 50));
}

// ---- Bendiness

class BendinessTest : public VerticalTest {
protected:
    // The road's design file and sections every 50 m up to last; the road
    // left open, as the evaluation has it.
    void MakeRoad(const std::string& elements, double last) {
        WriteDesign(1, "[Vazuv]\nRange=0,1000\n" + elements);
        std::vector<double> chainages;
        for (double c = 0; c <= last + 1e-9; c += 50)
            chainages.push_back(c);
        MakeSections(chainages);
        ASSERT_EQ(dbfRoadOpen(), 1);
        m_last = last;
    }
    std::vector<double> Reference(const std::vector<SpeedRange>& ranges) const {
        std::string command = "/usr/bin/python3 " TV_SOURCE_DIR "/roads/vertical/tests/bendiness_reference.py '" +
                              RoadFile(1, "des").string() + "' " + std::to_string(m_last);
        for (const SpeedRange& r : ranges)
            command += " " + std::to_string(r.from) + " " + std::to_string(r.to);
        std::istringstream out(CommandOutput(command));
        std::vector<double> values;
        for (double v = 0; out >> v;)
            values.push_back(v);
        return values;
    }
    double m_last = 0;
    CCalcDesignSpeedDlg m_dialog{nullptr};
};

TEST_F(BendinessTest, TurnsBothWaysAndAcrossNorthAsAnOutsideComputationFindsThem) {
    MakeRoad(kWindingElements, 850);
    const std::vector<SpeedRange> ranges = {
        {0, 850},     // every turn; the last straight ends the alignment
        {0, 2000},    // the end cut to the road's last chainage
        {150, 450},   // two turns, the first measured from the road's first bearing
        {250, 650},   // across north: the first straight in range against the first bearing
        {410, 850},   // one turn, from the first bearing again
        {600, 610},   // a straight alone
        {300, 300},   // no length
    };
    const std::vector<double> theirs = Reference(ranges);
    ASSERT_EQ(theirs.size(), ranges.size());
    for (std::size_t i = 0; i < ranges.size(); ++i)
        EXPECT_NEAR(m_dialog.Bendiness(ranges[i].from, ranges[i].to), theirs[i], 1e-9)
            << ranges[i].from << " " << ranges[i].to;
    // Worked by hand: right 35.5, left across north 55.2444..., right across north 29.7444....
    const double acrossNorth = 360.0 - (350.0 + 15.0 / 60 + 20.0 / 3600);
    const double turns = 35.5 + (acrossNorth + 45.5) + (acrossNorth + 20.0);
    EXPECT_NEAR(m_dialog.Bendiness(0, 850), turns / 850 * 1000, 1e-9);
}

TEST_F(BendinessTest, ARangeFromTheRoadsEndOnHasNone) {
    MakeRoad(kWindingElements, 850);
    for (const SpeedRange& r : {SpeedRange{850, 1000}, SpeedRange{900, 1000}, SpeedRange{1200, 1100}}) {
        bool beyond = false;
        const double b = m_dialog.Bendiness(r.from, r.to, &beyond);
        EXPECT_EQ(b, 0.0) << r.from;
        EXPECT_FALSE(std::signbit(b)) << r.from;
        EXPECT_TRUE(beyond) << r.from;
    }
    // Inside the road, running backwards: none either, and not beyond it.
    bool beyond = true;
    EXPECT_EQ(m_dialog.Bendiness(600, 200, &beyond), 0.0);
    EXPECT_FALSE(beyond);
}

TEST_F(BendinessTest, BearingsMeetTheShortWayRound) {
    constexpr double pi = std::numbers::pi;
    const struct {
        double first, second, angle;
    } cases[] = {
        {0.1, 2 * pi - 0.1, 0.2},
        {2 * pi - 0.1, 0.1, 0.2},
        {-0.5, 0.5, 1.0},
        {-7.0, 0.0, 7.0 - 2 * pi},
        {1.0, 1.0 + pi, pi},
        {3.0, 0.5, 2.5},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CCalcDesignSpeedDlg::BearingDifference(c.first, c.second), c.angle, 1e-12)
            << c.first << " " << c.second;
    // A bearing far below 0, from a damaged line, is brought round at once.
    const double far = CCalcDesignSpeedDlg::BearingDifference(-1e12, 0.0);
    EXPECT_GE(far, 0.0);
    EXPECT_LE(far, pi);
}

// ---- The evaluation

namespace design_speed_test {

// A straight flat road along x from 0 to 400 at level 100, its sections
// every 10 m on layer 1 over a ground layer 2, checked every 20 m; the
// horizontal alignment's straights turn 30 degrees at 200 and 20 back at 300.
constexpr const char* kRoadDesign =
    "[Vazuv]\nRange=0,1000\n"
    "[HorizontalElements]\n"
    "s,0.000,0,1000,5000,90.0000,1\n"
    "c,100.000,300,1000,5100,90.0000,2\n"
    "s,200.000,0,1020,5200,120.0000,3\n"
    "s,300.000,0,970,5290,100.0000,4\n"
    "s,350.000,0,960,5340,100.0000,5\n"
    "[SpeedRanges]\nLine1=0.000,200.000\nLine2=200.000,400.000\nLine3=400.000,1000.000\n";

struct Listed {
    std::string from, to;
    double visi = 0, bendiness = 0, constraint = 0;
    std::string formula;
    bool beyond = false;
};

class EvaluationTest : public SightRoadTest {
protected:
    void SetUp() override {
        SightRoadTest::SetUp();
        coreSetJobDefault("HorizCurve", "Coord", "0,20,3,3,50,1,20,0");
        coreSetJobDefault("Vazuv", "SightDist", "300,1.5,0.25,0,0,1,2,0,0,1,0,SIGHT,2,-20,20,50,0");
        for (int c = 0; c <= 400; c += 10) {
            Lay(c, 5000 + c, 1000, 100, {{-10, 0}, {0, 0}, {10, 0}}, 1);
            Lay(c, 5000 + c, 1000, 99.5, {{-20, 0}, {0, 0}, {20, 0}}, 2);
        }
        roadState().toolTips = 1;
    }
    void TearDown() override {
        m_dialog.reset();
        coreDeleteJobItem("Vazuv", "SightDist");
        SightRoadTest::TearDown();
    }
    CCalcDesignSpeedDlg& Open(const std::string& design) {
        WriteDesign(1, design);
        m_dialog = std::make_unique<CCalcDesignSpeedDlg>(m_frame.get());
        EXPECT_TRUE(m_dialog->Create(m_frame.get()));
        return *m_dialog;
    }
    // The settings dialog's OK, and the road's changes kept as it is opened again.
    static void AnswerSettings() {
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDYES);
    }
    // The ranges as the listing gives them after its results heading.
    std::vector<Listed> Results() const {
        const std::vector<std::string> lines = ReportLines();
        std::vector<Listed> listed;
        bool results = false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            if (line == "  Evaluation Results") {
                results = true;
                EXPECT_EQ(lines.at(i + 1), "  ==================");
                continue;
            }
            char from[32] = "", to[32] = "";
            if (!results || std::sscanf(line.c_str(), "   For Chainage Range: %31s - %31s", from, to) != 2)
                continue;
            Listed r;
            r.from = from;
            r.to = to;
            EXPECT_EQ(lines.at(i + 1), "   -------------------------------");
            EXPECT_EQ(std::sscanf(lines.at(i + 2).c_str(), "   Harmonic Mean Visibility: VISI = %lf m", &r.visi), 1);
            EXPECT_EQ(std::sscanf(lines.at(i + 3).c_str(), "   Bendiness:                   B = %lf deg/km",
                                  &r.bendiness),
                      1);
            std::size_t next = i + 4;
            r.beyond = lines.at(next).find("beyond the road") != std::string::npos;
            if (r.beyond)
                ++next;
            r.formula = lines.at(next);
            EXPECT_EQ(std::sscanf(lines.at(next + 1).c_str(), "                               Ac = %lf kph",
                                  &r.constraint),
                      1);
            listed.push_back(r);
        }
        return listed;
    }
    std::unique_ptr<CCalcDesignSpeedDlg> m_dialog;
};

TEST_F(EvaluationTest, EachRangeListedWithItsConstraintAndTheRangesStoredAgain) {
    Open(kRoadDesign);
    // A range added before OK: stored with the others.
    uiQueueAnswer(IDOK, "type 1744 250; type 1730 400");
    m_dialog->OnAddRange();
    AnswerSettings();
    m_dialog->OnOK();
    const std::vector<Listed> listed = Results();
    ASSERT_EQ(listed.size(), 4u);
    const struct {
        const char* from;
        const char* to;
        double bendiness;
        bool beyond;
    } expected[] = {
        {"0.000", "200.000", 30.0 / 200 * 1000, false},
        {"200.000", "250.000", 30.0 / 50 * 1000, false},
        // The turn at 300 measured from the road's first bearing.
        {"250.000", "400.000", 10.0 / 150 * 1000, false},
        {"400.000", "1000.000", 0, true},
    };
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const Listed& r = listed[i];
        EXPECT_EQ(r.from, expected[i].from);
        EXPECT_EQ(r.to, expected[i].to);
        EXPECT_NEAR(r.bendiness, expected[i].bendiness, 5e-4) << r.from;
        EXPECT_EQ(r.beyond, expected[i].beyond) << r.from;
        EXPECT_EQ(r.formula, "   Alignment Constraint:       Ac = 12 - VISI/60 + 2B/45");
        EXPECT_NEAR(r.constraint, 12 - r.visi / 60 + 2 * r.bendiness / 45, 2e-3) << r.from;
        // From the road's end on nothing lies ahead.
        EXPECT_EQ(r.visi > 0, !expected[i].beyond) << r.from;
    }
    // Read again, the dialog opens on the ranges it stored.
    const std::string design = Contents(RoadFile(1, "des"));
    EXPECT_NE(design.find("[SpeedRanges]\nLine1=0.000,200.000\nLine2=200.000,250.000\nLine3=250.000,400.000\n"
                          "Line4=400.000,1000.000\n"),
              std::string::npos)
        << design;
    m_dialog.reset();
    dbfResetDesFile();
    m_dialog = std::make_unique<CCalcDesignSpeedDlg>(m_frame.get());
    ASSERT_TRUE(m_dialog->Create(m_frame.get()));
    EXPECT_EQ(RangesText(m_dialog->Grid().Ranges()),
              "[0.000,200.000] [200.000,250.000] [250.000,400.000] [400.000,1000.000]");
}

TEST_F(EvaluationTest, ADualRoadsConstraintIsOfItsBendinessAlone) {
    Open(std::string("[Carriageways]\nDual=1\n") + kRoadDesign);
    EXPECT_EQ(m_dialog->Dual(), 1);
    AnswerSettings();
    m_dialog->OnOK();
    const std::vector<Listed> listed = Results();
    ASSERT_EQ(listed.size(), 3u);
    for (const Listed& r : listed) {
        EXPECT_EQ(r.formula, "   Alignment Constraint:       Ac = 6.6 + B/10");
        EXPECT_NEAR(r.constraint, 6.6 + r.bendiness / 10, 5e-4) << r.from;
    }
}

TEST_F(EvaluationTest, CancelledSettingsListAndStoreNothing) {
    const std::string design = std::string(kRoadDesign) + "[Global]\nVersion=6\n";
    Open(design);
    uiQueueAnswer(IDOK, "type 1744 250; type 1730 400");
    m_dialog->OnAddRange();
    uiQueueAnswer(IDCANCEL);
    m_dialog->OnOK();
    EXPECT_TRUE(Results().empty());
    EXPECT_EQ(Contents(RoadFile(1, "des")), design);
}

TEST_F(EvaluationTest, TheCommandRunsTheDialogWithTheRoadBusy) {
    WriteDesign(1, kRoadDesign);
    dbfRoadClose();
    dbfTerrainInit(1);
    ASSERT_TRUE(dbfTerrainIsOpen());
    uiClearAnswers();
    // OK pressed in "Alignment Analysis", then the settings.
    uiQueueAnswer(IDOK);
    AnswerSettings();
    CalcDesignSpeed();
    EXPECT_EQ(Results().size(), 3u);
    EXPECT_EQ(dbfRoadGetBusyFlag(), 0);
    bool shown = false;
    for (const ModalRecord& r : uiModalRecords())
        shown = shown || r.caption == "Alignment Analysis";
    EXPECT_TRUE(shown);
    // Not while a road function runs.
    uiClearAnswers();
    dbfRoadSetBusyFlag(1);
    CalcDesignSpeed();
    EXPECT_TRUE(uiModalRecords().empty() || uiModalRecords().front().caption != "Alignment Analysis");
    dbfRoadSetBusyFlag(0);
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    uiClearAnswers();
}

}  // namespace design_speed_test
