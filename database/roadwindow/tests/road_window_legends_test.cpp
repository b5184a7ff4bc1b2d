// The legend of the road view's pens in a real shortcut bar: the rows of
// each mode's legend from the project, program and design-file settings,
// the pen cells in the pens' colours, and the legend's one group coming and
// going.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/key_grid.h"
#include "database/points/database_utilities.h"
#include "database/roadwindow/road_frame.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_wnd.h"
#include "database_fixture.h"
#include "platform/grid/ug_cell.h"
#include "platform/ui/shortcut_bar.h"

namespace {

// The background expected of a pen cell whose row shows no pen.
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Opens a road window over a real shortcut bar and leaves the legend closed: each test creates it
// with CreateKeyDlg or through SetRatio. The helpers turn the grid into strings and colours, so a
// whole legend can be compared at once.
class RoadWindowLegends : public DatabaseTest {
protected:
    COXShortcutBar* MakeLegendBar(CMDIFrameWnd& frame) override {
        return m_bar.Create(&frame, RECT{0, 0, 220, 700}, 0x1303) ? &m_bar : nullptr;
    }
    void SetUp() override {
        DatabaseTest::SetUp();
        m_road = createRoadWnd(0, SW_SHOW);
        ASSERT_NE(m_road, nullptr);
    }

    // The legend's grid: the child of the bar's expanded group.
    CKeyGrid* Legend() const {
        // Null when there is no expanded group or its child is not a CKeyGrid, so the tests assert
        // the result before using it.
        return dynamic_cast<CKeyGrid*>(m_bar.GetGroupChild(m_bar.GetExpandedGroup()));
    }
    // Each row's cells joined by '|'.
    static std::vector<std::string> Rows(const CKeyGrid& grid) {
        std::vector<std::string> rows;
        for (long row = 1; row <= grid.GetMaxRow(); ++row) {
            std::string cells;
            // An empty row still gives its separators: "|" in a legend of two columns, "|||" in
            // one of four.
            for (int col = 1; col <= grid.GetMaxCol(); ++col)
                cells += (col > 1 ? "|" : "") + grid.GetTextRC(row, col);
            rows.push_back(cells);
        }
        return rows;
    }
    static COLORREF Colour(const CKeyGrid& grid, long row, int col) {
        CUGCell cell;
        // GetCell takes the column first and counts from 0, while GetTextRC takes the row first
        // and counts from 1; this helper keeps the order and count of GetTextRC.
        grid.GetCell(col - 1, row - 1, &cell);
        return cell.GetBackColor();
    }
    // Asks the CAD window for the colour, so the expectations follow the pen table in force
    // instead of fixed RGB values.
    COLORREF Pen(int pen) { return Cad().gsGetPenColor(pen); }

    COXShortcutBar m_bar;
    CRoadWnd* m_road = nullptr;
};

TEST_F(RoadWindowLegends, AProjectWithoutLinesShowsThreeSectionRowsInAGroupOfItsOwn) {
    m_road->CreateKeyDlg();
    ASSERT_EQ(m_bar.GetGroupCount(), 1);
    const ShortcutGroup group = m_bar.GetGroup(0);
    EXPECT_EQ(m_bar.GetExpandedGroup(), group);
    EXPECT_EQ(m_bar.GetGroupCaption(group), "Section Edit");
    EXPECT_EQ(m_bar.GetGroupMargin(), 0);
    CKeyGrid* grid = Legend();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetDlgCtrlID(), 10001);
    EXPECT_EQ(grid->GetParent(), &m_bar);
    EXPECT_EQ(Rows(*grid), (std::vector<std::string>{"Layer 1|1", "Layer 2|2", "Layer 3|3"}));
    // The row number serves as the pen number here because the default pens of the three lines are
    // 1, 2 and 3.
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(Colour(*grid, row, 2), Pen(row)) << row;
    // Row -1 is the heading row. The std::string makes the comparison one of text and not of
    // pointers.
    EXPECT_EQ(grid->QuickGetText(0, -1), std::string("Layer"));
    EXPECT_EQ(grid->QuickGetText(1, -1), std::string("Pen"));
}

TEST_F(RoadWindowLegends, TheRatioKeyOfTheViewChoosesTheLegend) {
    // "OptRatio" has no legend of its own and gets the section one. It follows "Pipe", so the
    // heading has to change back for the case to pass.
    const struct {
        const char* key;
        const char* heading;
        const char* firstRow;
    } cases[] = {
        {"Ratio", "Section Edit", "Layer 1|1"},
        {"VerRatio", "Vertical Alignment", "Layer 1|0.0|0.0|5"},
        {"EdgeRatio", "Super Elevation", "Shoulder BP|3"},
        {"Pipe", "Pipe Alignment", "Pipe|1"},
        {"OptRatio", "Section Edit", "Layer 1|1"},
    };
    for (const auto& c : cases) {
        // The second argument 1 asks for a legend, so no CreateKeyDlg is needed. The group count
        // must stay 1 from case to case: each legend takes the place of the one before.
        m_road->SetRatio(c.key, 1);
        ASSERT_EQ(m_bar.GetGroupCount(), 1) << c.key;
        EXPECT_EQ(m_bar.GetGroupCaption(m_bar.GetGroup(0)), c.heading) << c.key;
        CKeyGrid* grid = Legend();
        ASSERT_NE(grid, nullptr) << c.key;
        EXPECT_EQ(Rows(*grid).front(), c.firstRow) << c.key;
    }
    m_road->SetRatio("VerRatio", 0);
    EXPECT_EQ(m_bar.GetGroupCaption(m_bar.GetGroup(0)), "Section Edit") << "no legend asked: the last stays";
}

TEST_F(RoadWindowLegends, OnlyShownSectionLinesTakeARowInTheirOrder) {
    // The fields are layer, pen and shown. Line2 is hidden by its last 0, and Line3 gives "Layer
    // 7|12". Hidden lines leave no gap, so Line6 lands in row 3.
    coreSetJobDefault("Vazuv", "Line2", "2,2,0");
    coreSetJobDefault("Vazuv", "Line3", "7,12,1");
    coreSetJobDefault("Vazuv", "Line6", "300,9,1");  // beyond the layers: its low byte, 44
    coreSetJobDefault("Vazuv", "Line10", "5");       // pen and shown as for lines 4 to 10: hidden
    m_road->CreateKeyDlg();
    CKeyGrid* grid = Legend();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(Rows(*grid), (std::vector<std::string>{"Layer 1|1", "Layer 7|12", "Layer 44|9"}));
    EXPECT_EQ(Colour(*grid, 3, 2), Pen(9));

    // A refill after the settings changed shows them.
    coreSetJobDefault("Vazuv", "Line1", "1,1,0");
    // The refill works on the grid already open, so the pointer fetched above stays good and the
    // row count drops from three to two.
    m_road->SetSecLegend();
    EXPECT_EQ(Rows(*grid), (std::vector<std::string>{"Layer 7|12", "Layer 44|9"}));
}

TEST_F(RoadWindowLegends, TheVerticalLegendShowsItsLinesTheCarriagewaysAndTheSightLines) {
    // The fields are shown, pen, offset, layer and second offset. Offsets are rounded to one
    // decimal, -2.26 to -2.3, but a profile's number is cut towards zero: 12.7 gives 12(p) and
    // -3.9 gives -3(p).
    coreSetJobDefault("VertCurve", "Line1", "1,3,-2.26,2,1.5");
    coreSetJobDefault("VertCurve", "Line2", "1,6,12.7,0,0.26");    // no layer: a profile's number
    coreSetJobDefault("VertCurve", "Line3", "0,9,1.0,1,1.0");      // hidden
    coreSetJobDefault("VertCurve", "Line4", "1,4,-3.9,-5,-1.06");  // a profile on layer 5
    coreSetDefault("Vazuv", "VertPens", "11,12");
    m_road->CreateKeyDlg();
    // The legend was created with the section's two columns; this call has to give it four before
    // it fills the rows.
    m_road->SetVerLegend();
    CKeyGrid* grid = Legend();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetMaxCol(), 4);
    const std::vector<std::string> lines = {"Layer 2|-2.3|1.5|3", "No Layer|12(p)|0.3|6", "|||",
                                            "Layer 5|-3(p)|-1.1|4"};
    std::vector<std::string> want = lines;
    // The vertical legend keeps eight rows whatever is shown: four for the lines, two for the
    // carriageways and two for the sight lines. A hidden one leaves its row empty, unlike in the
    // section legend.
    want.insert(want.end(), {"LHS/Single CW|0.0|0.0|11", "|||", "|||", "|||"});
    EXPECT_EQ(Rows(*grid), want) << "a single carriageway and no sight distances";
    EXPECT_EQ(Colour(*grid, 1, 4), Pen(3));
    EXPECT_EQ(Colour(*grid, 3, 4), kWhite);
    EXPECT_EQ(Colour(*grid, 5, 4), Pen(11));

    dbfSetRoadDefaultInt("Carriageways", "Dual", 1);
    // The sixth value, 14, is the pen of the first sight line. The second has no value here and
    // falls back to pen 8.
    coreSetJobDefault("Vazuv", "SightDist", "1,2,3,4,5,14");
    m_road->SetVerLegend();
    want = lines;
    want.insert(want.end(), {"LHS/Single CW|0.0|0.0|11", "RHS CW|0.0|0.0|12", "Sight ->|||", "Sight <-|||"});
    EXPECT_EQ(Rows(*grid), want);
    EXPECT_EQ(Colour(*grid, 6, 4), Pen(12));
    EXPECT_EQ(Colour(*grid, 7, 4), Pen(14));
    EXPECT_EQ(Colour(*grid, 8, 4), Pen(8)) << "the second sight pen's default";

    // Refreshed without them, their rows are empty again, pen cells and all.
    dbfSetRoadDefaultInt("Carriageways", "Dual", 0);
    coreDeleteJobItem("Vazuv", "SightDist");
    m_road->SetVerLegend();
    // Index 5 counts from 0 and is row 6, the one that held "RHS CW".
    EXPECT_EQ(Rows(*grid)[5], "|||");
    // Clearing the texts alone would leave the old pen colours behind in rows 6 to 8.
    for (long row = 6; row <= 8; ++row)
        EXPECT_EQ(Colour(*grid, row, 4), kWhite) << row;
}

TEST_F(RoadWindowLegends, TheVerticalLegendOfAnUntouchedProjectShowsFourLinesAndOneCarriageway) {
    m_road->CreateKeyDlg();
    m_road->SetVerLegend();
    CKeyGrid* grid = Legend();
    ASSERT_NE(grid, nullptr);
    // With no settings the four lines are all shown, on layer 1 with pen 5, and the left
    // carriageway takes pen 1.
    EXPECT_EQ(Rows(*grid), (std::vector<std::string>{"Layer 1|0.0|0.0|5", "Layer 1|0.0|0.0|5",
                                                     "Layer 1|0.0|0.0|5", "Layer 1|0.0|0.0|5",
                                                     "LHS/Single CW|0.0|0.0|1", "|||", "|||", "|||"}));
}

TEST_F(RoadWindowLegends, TheSuperelevationLegendListsTheMedianLinesOnlyOnADualCarriageway) {
    m_road->CreateKeyDlg();
    m_road->SetEdgeLegend();
    CKeyGrid* grid = Legend();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(Rows(*grid), (std::vector<std::string>{"Shoulder BP|3", "Center Line|4", "Left Super|1",
                                                     "Right Super|1", "|"}));
    EXPECT_EQ(grid->QuickGetText(0, -1), std::string("Line"));

    // The pens are stored in another order than the rows: left super, right super, shoulder,
    // centre line, median, pivots. So the first row takes the third value, 23, and "Left Super"
    // the first, 21.
    coreSetDefault("Vazuv", "EdgePens", "21,22,23,24,25,26");
    dbfSetRoadDefaultInt("Carriageways", "Dual", 1);
    m_road->SetEdgeLegend();
    EXPECT_EQ(Rows(*grid), (std::vector<std::string>{"Shoulder BP|23", "Center Line|24", "Median BP|25",
                                                     "Pivots|26", "Left Super|21", "Right Super|22", "|"}));
    EXPECT_EQ(Colour(*grid, 4, 2), Pen(26));

    // Back to one carriageway: the rows of the two left before are gone.
    dbfSetRoadDefaultInt("Carriageways", "Dual", 0);
    m_road->SetEdgeLegend();
    EXPECT_EQ(Rows(*grid), (std::vector<std::string>{"Shoulder BP|23", "Center Line|24", "Left Super|21",
                                                     "Right Super|22", "|"}));
    // On the dual carriageway row 5 was "Left Super" in pen 21. Now it is the empty last row, and
    // its pen cell must have lost that colour.
    EXPECT_EQ(Colour(*grid, 5, 2), kWhite);
}

TEST_F(RoadWindowLegends, ThePipeLegendShowsThePipeTheCoverAndTheShownLines) {
    coreSetJobDefaultDouble("Pipes", "MinDepth", 0.9, 2);
    // The first value is the pipe's pen and the third the cover's; the second appears in no row.
    coreSetDefault("Vazuv", "PipePens", "2,0,6");
    // The fields are shown, pen and layer, and a negative layer is listed without its sign, -4 as
    // "Layer 4". Line n takes row n + 2, so Line2 is in row 4 and the hidden Line3 leaves row 5
    // empty.
    coreSetJobDefault("PipeLines", "Line2", "1,13,-4");
    coreSetJobDefault("PipeLines", "Line3", "0,14,6");
    m_road->CreateKeyDlg();
    m_road->SetPipeLegend();
    CKeyGrid* grid = Legend();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(Rows(*grid),
              (std::vector<std::string>{"Pipe|2", "Ground - 0.9|6", "|", "Layer 4|13", "|", "|"}));
    EXPECT_EQ(Colour(*grid, 2, 2), Pen(6));
    EXPECT_EQ(Colour(*grid, 4, 2), Pen(13));
    EXPECT_EQ(Colour(*grid, 5, 2), kWhite);

    // Without a stored depth the cover row shows the default of 0.5.
    coreDeleteJobItem("Pipes", "MinDepth");
    coreSetDefault("Vazuv", "PipePens", "");
    m_road->SetPipeLegend();
    EXPECT_EQ(Rows(*grid),
              (std::vector<std::string>{"Pipe|1", "Ground - 0.5|4", "|", "Layer 4|13", "|", "|"}));
}

TEST_F(RoadWindowLegends, FillingWithoutALegendDoesNothing) {
    // No CreateKeyDlg has run, so there is no grid yet: each fill, and the close, must return
    // without using one.
    m_road->SetSecLegend();
    m_road->SetVerLegend();
    m_road->SetEdgeLegend();
    m_road->SetPipeLegend();
    m_road->CloseKeyDlg();
    EXPECT_EQ(m_bar.GetGroupCount(), 0);
}

TEST_F(RoadWindowLegends, OneLegendAtATimeAndItGoesWithTheWindow) {
    m_road->CreateKeyDlg();
    // A second call while the legend is open must not add a second group.
    m_road->CreateKeyDlg();
    ASSERT_EQ(m_bar.GetGroupCount(), 1);
    m_road->CloseKeyDlg();
    EXPECT_EQ(m_bar.GetGroupCount(), 0);
    m_road->CreateKeyDlg();
    ASSERT_EQ(m_bar.GetGroupCount(), 1);
    // The window is destroyed through its parent frame, with the legend still open. The pump lets
    // pending messages run before the checks; m_road must not be used from here on.
    dynamic_cast<CRoadFrame*>(m_road->GetParent())->DestroyWindow();
    PeekAndPump();
    EXPECT_EQ(dbfRoadWnd(), nullptr);
    EXPECT_EQ(m_bar.GetGroupCount(), 0);
}

// Hand-edited layer numbers and profile offsets beyond the numbers' range
// wrap onto no real layer or number.
TEST_F(RoadWindowLegends, AVerticalLineBeyondTheNumbersShowsNoLayerAndAnEndOfTheProfiles) {
    const struct {
        const char* line;
        const char* layer;
        const char* offset;
    } cases[] = {
        {"1,5,2.5,65537,0", "No Layer", "2.5"},
        {"1,5,2.5,-65538,0", "No Layer", "2(p)"},
        {"1,5,1e300,0,0", "No Layer", "2147483647(p)"},
        {"1,5,-1e300,-3,0", "Layer 3", "-2147483648(p)"},
        {"1,5,nan,0,0", "No Layer", "0(p)"},
        {"1,5,-0.9,-2,0", "Layer 2", "0(p)"},
    };
    // Opens the vertical legend; the loop then only refills it, so each case has to overwrite what
    // the last one left in row 1.
    m_road->SetRatio("VerRatio", 1);
    for (const auto& c : cases) {
        coreSetJobDefault("VertCurve", "Line1", c.line);
        m_road->SetVerLegend();
        CKeyGrid* grid = Legend();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->GetTextRC(1, 1), c.layer) << c.line;
        EXPECT_EQ(grid->GetTextRC(1, 2), c.offset) << c.line;
    }
}

TEST_F(RoadWindowLegends, APipeLineBeyondTheLayersShowsNoLayer) {
    // The layer must be checked at full width: the low 16 bits of 65540 are 4, a real layer.
    coreSetJobDefault("PipeLines", "Line1", "1,13,65540");
    coreSetJobDefault("PipeLines", "Line2", "1,14,-2147483648");
    m_road->SetRatio("Pipe", 1);
    CKeyGrid* grid = Legend();
    ASSERT_NE(grid, nullptr);
    // Rows 1 and 2 belong to the pipe and its cover, so Line1 and Line2 are rows 3 and 4.
    EXPECT_EQ(grid->GetTextRC(3, 1), "No Layer");
    EXPECT_EQ(grid->GetTextRC(4, 1), "No Layer");
}

}  // namespace
