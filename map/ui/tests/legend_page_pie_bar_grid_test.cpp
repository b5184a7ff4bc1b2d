// The pie and bar grid of the legend page: the chart's fields one a row, the
// scale of a pie in row 1, a bar's width and height in rows 1 and 2, their
// labels typed, and the switch cells drawn with their colour swatches.

#include "legend_grid_fixture.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/window_pixels.h"

namespace {

class LegendChartGridTest : public LegendGridTest {
protected:
    // A chart legend of three fields, as Create makes it.
    void MakeChart(const char* type) {
        MakeTheme(kRegionTheme);
        Legend().RemoveRainbowColours();
        const char* fields[] = {"AREA", "VALUE", "GG_ID"};
        for (int i = 0; i < 3; ++i) {
            Legend().CreateColour(i * 120.0, 0.8, 0.5);
            Legend().Entries.back()->PrettyClass = fields[i];
            Legend().Entries.back()->Width_Size = static_cast<float>(i + 1) * 1.5f;
        }
        Legend().LegendType = type;
        Legend().AttributeActive = 1;
    }
    // The colour the page shows at a point of a cell, x pixels right of its left edge.
    COLORREF PixelAt(CGridCtrl& grid, int row, int col, int x) {
        CBitmap pixels;
        EXPECT_TRUE(uiCopyWindowPixels(*m_page, pixels));
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&pixels);
        const CPoint at = CellPoint(grid, row, col, x);
        return dc.GetPixel(at.x, at.y);
    }
};

struct ChartCase {
    const char* type;
    const char* header;
    std::vector<bool> scaled;  // rows 1 to 3
};

TEST_F(LegendChartGridTest, OnlyThePiesScaleAndTheBarsWidthAndHeightCanBeTyped) {
    const ChartCase cases[] = {
        {"PieChart", "Scale", {true, false, false}},
        {"BarChart", "Wd/Ht", {true, true, false}},
    };
    for (const ChartCase& c : cases) {
        SCOPED_TRACE(c.type);
        MakeChart(c.type);
        OpenSheet();
        CLegendPieBarGrid& grid = PieBar();
        ASSERT_EQ(grid.GetRowCount(), 4);
        EXPECT_EQ(grid.GetItemText(0, grid.m_scaleCol), c.header);
        for (int row = 1; row <= 3; ++row) {
            const CLegendSettings& entry = *Legend().Entries[static_cast<size_t>(row)];
            const bool scaled = c.scaled[static_cast<size_t>(row - 1)];
            EXPECT_EQ(grid.IsItemReadOnly(row, grid.m_scaleCol) == FALSE, scaled) << row;
            const char* widths[] = {"1.5", "3", "4.5"};
            EXPECT_EQ(grid.GetItemText(row, grid.m_scaleCol), scaled ? widths[row - 1] : "") << row;
            EXPECT_EQ(grid.GetItemText(row, grid.m_textCol), entry.PrettyClass);
            EXPECT_TRUE(grid.IsItemReadOnly(row, grid.m_fillColourCol));
            EXPECT_FALSE(grid.IsItemReadOnly(row, grid.m_textCol));
        }
        TypeInto(grid, 1, grid.m_scaleCol, "4.25");
        EXPECT_FLOAT_EQ(Legend().Entries[1]->Width_Size, 4.25f);
        TypeInto(grid, 3, grid.m_textCol, "Id");
        EXPECT_EQ(Legend().Entries[3]->PrettyClass, "Id");
        EXPECT_EQ(Legend().Modified, 1);
        // A read-only cell opens no editor: the third row's scale stays empty.
        TypeInto(grid, 3, grid.m_scaleCol, "9");
        EXPECT_EQ(grid.GetItemText(3, grid.m_scaleCol), "");
        EXPECT_FLOAT_EQ(Legend().Entries[3]->Width_Size, 4.5f);
        m_sheet->DestroyWindow();
    }
}

TEST_F(LegendChartGridTest, TheFillHeaderGivesOneFieldsSwitchToEveryField) {
    MakeChart("PieChart");
    OpenSheet();
    CLegendPieBarGrid& grid = PieBar();
    ClickCell(grid, 0, grid.m_fillColourCol);
    EXPECT_EQ(grid.m_fillSelected, 1);
    ClickCell(grid, 2, grid.m_fillColourCol, 8);
    for (const auto& entry : Legend().Entries)
        EXPECT_EQ(entry->BrushFillOn, 0);
    ClickCell(grid, 2, grid.m_lineColourCol, 8);
    EXPECT_EQ(Legend().Entries[2]->PenDrawOn, 0);
    EXPECT_EQ(Legend().Entries[1]->PenDrawOn, 1);
}

TEST_F(LegendChartGridTest, SwitchCellsShowTheirColourFramedByTheLineAndTheSelectionInverted) {
    MakeTheme(kRegionTheme, "AREA");
    CLegendSettings& entry = *Legend().Entries[2];
    entry.BrushColor = RGB(200, 40, 40);
    entry.PenColor = RGB(0, 0, 160);
    entry.PenDrawOn = 1;
    Legend().Entries[3]->PenDrawOn = 0;
    Legend().Entries[3]->BrushColor = RGB(200, 40, 40);
    OpenSheet();
    CLegendGrid& grid = Grid();
    const int fill = grid.m_fillColourCol;
    EXPECT_EQ(PixelAt(grid, 2, fill, 30), RGB(200, 40, 40));
    EXPECT_EQ(PixelAt(grid, 2, fill, 20), RGB(0, 0, 160));  // the frame in the line's colour
    EXPECT_EQ(PixelAt(grid, 3, fill, 20), RGB(200, 40, 40));  // no outline: no frame
    EXPECT_EQ(PixelAt(grid, 2, grid.m_lineColourCol, 30), RGB(0, 0, 160));
    EXPECT_EQ(PixelAt(grid, 2, fill, 17), RGB(255, 255, 224));
    ClickCell(grid, 0, fill);
    EXPECT_EQ(PixelAt(grid, 2, fill, 17), RGB(0, 0, 31));  // the check box part inverted
    EXPECT_EQ(PixelAt(grid, 2, fill, 30), RGB(200, 40, 40));
    ClickCell(grid, 0, grid.m_screenHatchCol);
    EXPECT_EQ(PixelAt(grid, 2, grid.m_screenHatchCol, 25), RGB(0, 0, 31));  // the whole cell
    EXPECT_EQ(PixelAt(grid, 2, fill, 17), RGB(255, 255, 224));
}

}  // namespace
