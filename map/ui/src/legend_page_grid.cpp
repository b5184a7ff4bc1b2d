// The legend page's two grids: their columns by the theme's kind, and their
// rows filled from the legend's entries.

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <strings.h>
#include <vector>

#include "core/utf8_text.h"
#include "map/database/map_app.h"
#include "map/database/vl_database.h"
#include "map/database/vl_field.h"
#include "map/database/vl_table.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "map/ui/legend_grid.h"
#include "map/ui/legend_page.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/message_box.h"

namespace {

constexpr COLORREF kGridBackground = RGB(255, 255, 224);

// Ties a header and width to the grid member that holds the column's number. A table's order is
// the order on screen; the fill and click code go by those members, so columns can be reordered
// here alone.
struct Column {
    const char* header;
    int width;  // -1: W less the others' widths
    int CLegendGrid::*number;
};

// The thematic grid's columns by theme kind.
const std::vector<Column>& ThematicColumns(int themeType) {
    // Each table is built on first use and lives until the program ends, so the returned reference
    // stays valid. A point's colour sits in the line colour column, so clicks there act on the
    // pen.
    static const std::vector<Column> point = {{"Colour", 40, &CLegendGrid::m_lineColourCol},
                                              {"Symbol", 50, &CLegendGrid::m_symbolCol},
                                              {"Size", 40, &CLegendGrid::m_sizeCol},
                                              {"Text", -1, &CLegendGrid::m_textCol}};
    static const std::vector<Column> line = {{"Line", 40, &CLegendGrid::m_lineColourCol},
                                             {" Ltype", 40, &CLegendGrid::m_lineTypeCol},
                                             {" Width", 40, &CLegendGrid::m_widthCol},
                                             {"Text", -1, &CLegendGrid::m_textCol}};
    // The fixed widths add up to 260, so a client area of 400 leaves 140 for the text.
    static const std::vector<Column> region = {{"Fill", 40, &CLegendGrid::m_fillColourCol},
                                               {"Line", 40, &CLegendGrid::m_lineColourCol},
                                               {"Ltype", 40, &CLegendGrid::m_lineTypeCol},
                                               {" Width", 40, &CLegendGrid::m_widthCol},
                                               {"SH", 30, &CLegendGrid::m_screenHatchCol},
                                               {"PH", 30, &CLegendGrid::m_plotHatchCol},
                                               {"Hatch", 40, &CLegendGrid::m_hatchNameCol},
                                               {"Text", -1, &CLegendGrid::m_textCol}};
    return themeType == kPointTheme ? point : themeType == kLineTheme ? line : region;
}

int GridWidth(CGridCtrl& grid) {
    CRect client;
    grid.GetClientRect(&client);
    return client.Width();
}

// The rest of the grid's width after the fixed columns; never negative.
int RestWidth(int width, int others) {
    // With 260 in fixed columns, a width of 240 gives 0 and not -20.
    return std::max(width - others, 0);
}

// Both grids: one header row, no fixed column, the pale yellow background,
// no lines, no sorting, no selection, the page's check box images.
void SetUpLook(CGridCtrl& grid, CImageList& images, int columns) {
    grid.SetColumnCount(columns);
    grid.SetRowCount(1);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(0);
    grid.SetTextBkColor(kGridBackground);
    grid.SetGridLines(FALSE);
    grid.SetHeaderSort(FALSE);
    grid.EnableSelection(FALSE);
    grid.SetImageList(&images);
}

// The entry's symbol font at the height the cell's font had, so the symbol
// fits the row.
void ShowSymbolFont(CLegendGrid& grid, int row, const CFont* font) {
    // A negative number means the grid has no symbol column, and the font read below needs a real
    // cell.
    if (grid.m_symbolCol < 0) {
        return;
    }
    if (font == nullptr) {
        grid.SetItemFont(row, grid.m_symbolCol, nullptr);
        return;
    }
    LOGFONT look = font->Description();
    // Read before the new font replaces the cell's. Face and character set stay the symbol's own,
    // and a later refill reads back this same height, so it does not drift.
    look.lfHeight = grid.GetItemFont(row, grid.m_symbolCol).lfHeight;
    grid.SetItemFont(row, grid.m_symbolCol, &look);
}

// The fill and line switches as check box images, their colours as the cells' own.
void ShowSwitches(CGridCtrl& grid, int row, int fillCol, int lineCol, const CLegendSettings& entry) {
    grid.SetItemImage(row, fillCol, entry.BrushFillOn != 0 ? 1 : 0);
    grid.SetItemFgColour(row, fillCol, entry.BrushColor);
    grid.SetItemImage(row, lineCol, entry.PenDrawOn != 0 ? 1 : 0);
    grid.SetItemFgColour(row, lineCol, entry.PenColor);
}

// The format must take exactly one double. With %g, 2.0 gives "2" and 1234567 gives "1.23457e+06";
// text beyond 63 characters would be cut.
std::string Formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

// Row 0 is the header. With an active attribute entry 0 has no row, so row 3 is entry 3; otherwise
// entry 0 sits in row 1 and row 3 is entry 2. The result is not checked against the legend: row 0
// can give -1 or 0, so callers test both row and entry.
int CLegendPage::EntryOfRow(int row) const {
    CLegend* legend = m_theme != nullptr ? m_theme->Legend.get() : nullptr;
    return legend != nullptr && legend->AttributeIsActive() ? row : row - 1;
}

// Must run before FillGrid, which finds its cells through the column numbers stored here, and
// needs both grid objects to exist. Returns false, after a message, when memory runs out; the
// setup may then be partial.
bool CLegendPage::SetUpGrids() {
    try {
        CLegendGrid& thematic = *m_thematicGrid;
        const std::vector<Column>& columns = ThematicColumns(m_theme != nullptr ? m_theme->Type : kRegionTheme);
        SetUpLook(thematic, m_checkImages, static_cast<int>(columns.size()));
        int fixed = 0;
        for (const Column& column : columns) {
            // Leaves out the -1 marker, which would take one off the sum: the point columns give
            // 40 + 50 + 40 = 130.
            fixed += std::max(column.width, 0);
        }
        const int width = GridWidth(thematic);
        for (int col = 0; col < static_cast<int>(columns.size()); ++col) {
            const Column& column = columns[static_cast<size_t>(col)];
            thematic.SetItemText(0, col, column.header);
            thematic.SetColumnWidth(col, column.width >= 0 ? column.width : RestWidth(width, fixed));
            thematic.*column.number = col;
        }

        CLegendPieBarGrid& pieBar = *m_pieBarGrid;
        SetUpLook(pieBar, m_checkImages, 7);
        // A bar's rows 1 and 2 hold its width and height, a pie's row 1 its scale.
        const char* headers[] = {"Fill", "Line", m_tableType.GetCurSel() == kBarChart ? "Wd/Ht" : "Scale", "Text"};
        const int widths[] = {40, 40, 80, RestWidth(GridWidth(pieBar), 160)};
        for (int col = 0; col < 4; ++col) {
            pieBar.SetItemText(0, col, headers[col]);
            pieBar.SetColumnWidth(col, widths[col]);
        }
        // These numbers must match the order of the headers and widths above.
        pieBar.m_fillColourCol = 0;
        pieBar.m_lineColourCol = 1;
        pieBar.m_scaleCol = 2;
        pieBar.m_textCol = 3;
    } catch (const std::bad_alloc&) {
        MessageBox(m_hWnd, "Not enough memory to set up the legend's grids.", "Error", MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

// Rewrites the rows of the grid that m_thematic selects, and does nothing until grids, theme and
// legend all exist. The click handlers call it last to show what they changed.
void CLegendPage::FillGrid() {
    if (!m_thematicGrid || !m_pieBarGrid || m_theme == nullptr || !m_theme->Legend) {
        return;
    }
    CLegend& legend = *m_theme->Legend;
    const bool active = legend.AttributeIsActive() != 0;
    const int entries = legend.GetColourArraySize();
    if (m_thematic != 0) {
        CLegendGrid& grid = *m_thematicGrid;
        // Five entries give six rows without an active attribute, header included, but five with
        // one, as entry 0 is then left out. The lower bound of 1 keeps the header when the legend
        // is empty.
        grid.SetRowCount(std::max(entries + 1 - (active ? 1 : 0), 1));
        CVLTable* table = nullptr;
        CVLField* field = nullptr;
        CVLDatabase* database = mapGetDatabase();
        // The order matters: table is used only once GetTableByName has succeeded, and the field
        // is looked up only then.
        const bool fieldKnown = database != nullptr &&
                                database->GetTableByName(m_theme->AttribTable.c_str(), &table) >= 0 &&
                                table->GetFieldByShownName(legend.FieldName.c_str(), &field) >= 0;
        const bool showClass = active && strcasecmp(legend.LegendType.c_str(), "NonNumericUnique") == 0;
        for (int row = 1; row < grid.GetRowCount(); ++row) {
            for (int col : {grid.m_fillColourCol, grid.m_lineColourCol, grid.m_screenHatchCol, grid.m_plotHatchCol}) {
                grid.SetItemReadOnly(row, col, TRUE);
            }
            if (fieldKnown) {
                grid.SetItemReadOnly(row, grid.m_textCol, FALSE);
            }
            const int index = EntryOfRow(row);
            if (index < 0 || index >= entries) {
                continue;
            }
            const CLegendSettings& entry = *legend.Entries[static_cast<size_t>(index)];
            ShowSwitches(grid, row, grid.m_fillColourCol, grid.m_lineColourCol, entry);
            grid.SetItemText(row, grid.m_lineTypeCol, std::to_string(entry.Linetype).c_str());
            grid.SetItemText(row, grid.m_widthCol, Formatted("%g", entry.Width_Size).c_str());
            // One field serves as line width and point size; no theme kind has both columns.
            grid.SetItemText(row, grid.m_sizeCol, Formatted("%g", entry.Width_Size).c_str());
            grid.SetItemImage(row, grid.m_screenHatchCol, entry.HatchScreenOn != 0 ? 1 : 0);
            grid.SetItemImage(row, grid.m_plotHatchCol, entry.HatchPlotOn != 0 ? 1 : 0);
            grid.SetItemText(row, grid.m_hatchNameCol, entry.HatchName.c_str());
            grid.SetItemText(row, grid.m_symbolCol, coreByteCharacter(entry.SymChar).c_str());
            ShowSymbolFont(grid, row, entry.pSymFont);
            grid.SetItemText(row, grid.m_textCol, (showClass ? entry.PrettyClass : entry.FieldValue).c_str());
        }
        grid.Refresh();
        return;
    }
    CLegendPieBarGrid& grid = *m_pieBarGrid;
    // Entry 0 gets no row here: five entries make the header and rows 1 to 4.
    grid.SetRowCount(std::max(entries, 1));
    const bool bar = strcasecmp(legend.LegendType.c_str(), "BarChart") == 0;
    for (int row = 1; row < grid.GetRowCount(); ++row) {
        for (int col : {grid.m_fillColourCol, grid.m_lineColourCol, grid.m_scaleCol}) {
            grid.SetItemReadOnly(row, col, TRUE);
        }
        grid.SetItemReadOnly(row, grid.m_textCol, FALSE);
        // Row and entry number are equal only while the attribute is active, so entries are read
        // by row number only then.
        if (!active) {
            continue;
        }
        const CLegendSettings& entry = *legend.Entries[static_cast<size_t>(row)];
        ShowSwitches(grid, row, grid.m_fillColourCol, grid.m_lineColourCol, entry);
        // Row 1 holds a pie's scale, rows 1 and 2 a bar's width and height.
        const bool scaled = row == 1 || (bar && row == 2);
        // The temporary string lives until the call returns, so its c_str() is valid there. Other
        // rows get empty text, clearing an earlier value.
        grid.SetItemText(row, grid.m_scaleCol, scaled ? Formatted("%g", entry.Width_Size).c_str() : "");
        grid.SetItemReadOnly(row, grid.m_scaleCol, scaled ? FALSE : TRUE);
        grid.SetItemText(row, grid.m_textCol, entry.PrettyClass.c_str());
    }
    grid.Refresh();
}
