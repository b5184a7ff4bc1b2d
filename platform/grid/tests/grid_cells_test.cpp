// Cells of a sheet: what they inherit, what they keep, and how rows move them.

#include <QAbstractItemModel>

#include "grid_fixture.h"
#include "ug_impl.h"

namespace {

// Shows a number with two decimals and refuses texts that are no number.
class TwoDecimals : public CUGCellFormat {
public:
    // The length check leaves an empty cell empty; without it the cell would show the formatted
    // number instead of nothing.
    void ApplyDisplayFormat(CUGCell* cell) override {
        char text[64];
        std::snprintf(text, sizeof text, "%.2f", cell->GetNumber());
        if (cell->GetTextLength() > 0) {
            cell->SetText(text);
        }
    }
    // Returns 0 to accept and 1 to refuse. An empty text is accepted, so a cell can be cleared.
    int ValidateCellInfo(CUGCell* cell) override {
        double number = 0;
        return cell->GetTextLength() > 0 && cell->GetNumber(&number) != UG_SUCCESS ? 1 : 0;
    }
};

// Sets the same properties at grid, column and cell level, with a different colour at each, so the
// colour read back tells which level it came from.
TEST_F(GridTest, ACellTakesWhatItDoesNotSetFromItsColumnThenTheGrid) {
    CUGCell cell;
    grid.GetGridDefault(&cell);
    cell.SetTextColor(RGB(1, 2, 3));
    cell.SetBackColor(RGB(9, 9, 9));
    grid.SetGridDefault(&cell);
    grid.GetColDefault(2, &cell);
    cell.SetAlignment(UG_ALIGNRIGHT);
    cell.SetBackColor(RGB(7, 7, 7));
    grid.SetColDefault(2, &cell);
    // Only the text colour is set on the cell itself; its background and alignment must still come
    // from column 2.
    grid.QuickSetTextColor(2, 5, RGB(200, 0, 0));

    CUGCell merged;
    ASSERT_EQ(grid.GetCell(2, 5, &merged), UG_SUCCESS);
    EXPECT_EQ(merged.GetTextColor(), RGB(200, 0, 0));
    EXPECT_EQ(merged.GetBackColor(), RGB(7, 7, 7));
    EXPECT_EQ(merged.GetAlignment(), UG_ALIGNRIGHT);
    // Column 1 has no settings of its own here, so the grid default shows through.
    ASSERT_EQ(grid.GetCell(1, 5, &merged), UG_SUCCESS);
    EXPECT_EQ(merged.GetTextColor(), RGB(1, 2, 3));
    EXPECT_EQ(merged.GetBackColor(), RGB(9, 9, 9));

    // A cell read and written back keeps following its column for what it did not change.
    grid.GetCell(2, 6, &merged);
    merged.SetText("x");
    grid.SetCell(2, 6, &merged);
    grid.GetColDefault(2, &cell);
    cell.SetBackColor(RGB(5, 5, 5));
    grid.SetColDefault(2, &cell);
    grid.GetCell(2, 6, &merged);
    EXPECT_EQ(merged.GetBackColor(), RGB(5, 5, 5));
    EXPECT_STREQ(merged.GetText(), "x");
    // Headings take the heading default, not the grid's.
    grid.GetCell(2, -1, &merged);
    EXPECT_NE(merged.GetBackColor(), RGB(9, 9, 9));
}

// The sheet has columns 0-4 and rows 0-19, plus one heading column and one heading row at -1.
// Index -1 is therefore accepted, while -2, column 5 and row 20 are not.
TEST_F(GridTest, CellsOutsideTheSheetAreRefused) {
    struct Case {
        int col;
        long row;
        int result;
    };
    const Case cases[] = {{0, 0, UG_SUCCESS},  {4, 19, UG_SUCCESS},  {-1, 3, UG_SUCCESS},
                          {2, -1, UG_SUCCESS}, {-1, -1, UG_SUCCESS}, {5, 0, UG_ERROR},
                          {0, 20, UG_ERROR},   {-2, 0, UG_ERROR},    {0, -2, UG_ERROR}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
        EXPECT_EQ(grid.QuickSetReadOnly(c.col, c.row, TRUE), c.result);
        // The cell was made read-only just before, and the text is still accepted: the mark does
        // not stop QuickSetText.
        EXPECT_EQ(grid.QuickSetText(c.col, c.row, "t"), c.result);
        // A null pointer marks a cell outside the sheet; an empty cell inside it gives an empty
        // string.
        EXPECT_EQ(grid.QuickGetText(c.col, c.row) == nullptr, c.result == UG_ERROR);
    }
}

// Column 0 is plain, column 1 has three decimals and column 2 has the format class, so the stored
// text can be compared with the shown text for each.
TEST_F(GridTest, NumbersAreKeptAsTextAndShownThroughDecimalsOrAFormat) {
    TwoDecimals format;
    CUGCell cell;
    grid.GetColDefault(1, &cell);
    cell.SetDataType(UGCELLDATA_NUMBER);
    cell.SetNumberDecimals(3);
    grid.SetColDefault(1, &cell);
    grid.GetColDefault(2, &cell);
    cell.SetFormatClass(&format);
    grid.SetColDefault(2, &cell);

    grid.QuickSetNumber(0, 0, 0.1);
    EXPECT_STREQ(grid.QuickGetText(0, 0), "0.1");
    // QuickSetNumber applies the decimals when it writes, so the stored text is already "2.000".
    // QuickSetText below stores what it is given, and the rounding to 12.346 happens only for
    // display.
    grid.QuickSetNumber(1, 0, 2);
    EXPECT_STREQ(grid.QuickGetText(1, 0), "2.000");
    grid.QuickSetText(1, 1, "12.3456");
    EXPECT_EQ(ugShownText(grid, 1, 1), "12.346");
    EXPECT_STREQ(grid.QuickGetText(1, 1), "12.3456");
    grid.QuickSetText(2, 0, "7");
    EXPECT_EQ(ugShownText(grid, 2, 0), "7.00");
    // Nothing was written here; the format must not turn an empty cell into a number.
    EXPECT_EQ(ugShownText(grid, 2, 1), "");

    // The format refuses an edit that is no number: the editor stays open.
    grid.GotoCell(2, 3);
    // The editor opens holding "x". Return asks the format, which refuses it; after Backspace and
    // "4" the same key succeeds.
    grid.StartEdit('x');
    ugPressKey(grid, VK_RETURN);
    EXPECT_TRUE(ugIsEditing(grid));
    ugPressKey(grid, VK_BACK);
    ugType(grid, "4");
    ugPressKey(grid, VK_RETURN);
    EXPECT_FALSE(ugIsEditing(grid));
    EXPECT_EQ(ugShownText(grid, 2, 3), "4.00");
}

// Each row's text is its own starting index, so a text read back tells where the row came from.
TEST_F(GridTest, InsertedAndDeletedRowsMoveTextsPropertiesAndRowHeadings) {
    for (long r = 0; r < 20; ++r) {
        grid.QuickSetText(0, r, std::to_string(r).c_str());
        grid.QuickSetText(-1, r, ("h" + std::to_string(r)).c_str());
    }
    // A property on a cell without text must move as well: from row 5 to 6 on the insert, and back
    // to 5 when row 0 is deleted.
    grid.QuickSetTextColor(1, 5, RGB(255, 0, 0));
    ASSERT_EQ(grid.InsertRow(3), UG_SUCCESS);
    EXPECT_EQ(grid.GetNumberRows(), 21);
    EXPECT_STREQ(grid.QuickGetText(0, 3), "");
    EXPECT_STREQ(grid.QuickGetText(0, 4), "3");
    EXPECT_STREQ(grid.QuickGetText(-1, 4), "h3");
    EXPECT_STREQ(grid.QuickGetText(0, 20), "19");
    CUGCell cell;
    grid.GetCell(1, 6, &cell);
    EXPECT_EQ(cell.GetTextColor(), RGB(255, 0, 0));

    ASSERT_EQ(grid.DeleteRow(0), UG_SUCCESS);
    // After the first deletion 20 rows are left, so 19 is the last valid index.
    ASSERT_EQ(grid.DeleteRow(20), UG_ERROR);
    EXPECT_EQ(grid.GetNumberRows(), 20);
    EXPECT_STREQ(grid.QuickGetText(0, 0), "1");
    // The empty row inserted at 3 now sits at 2.
    EXPECT_STREQ(grid.QuickGetText(0, 2), "");
    grid.GetCell(1, 5, &cell);
    EXPECT_EQ(cell.GetTextColor(), RGB(255, 0, 0));
    grid.GetCell(1, 6, &cell);
    EXPECT_NE(cell.GetTextColor(), RGB(255, 0, 0));

    // Fewer rows forget the cells past the end; more rows come back empty.
    grid.SetNumberRows(3);
    grid.SetNumberRows(20);
    EXPECT_STREQ(grid.QuickGetText(0, 1), "2");
    EXPECT_STREQ(grid.QuickGetText(0, 10), "");
    ASSERT_EQ(grid.AppendRow(), UG_SUCCESS);
    EXPECT_EQ(grid.GetNumberRows(), 21);
}

// The filled cell carries a type and a label but no text, so the text already in row 4 has to
// survive.
TEST_F(GridTest, ARangeFillGivesPropertiesAndKeepsTexts) {
    grid.QuickSetText(3, 4, "keep");
    CUGCell list;
    list.SetCellType(UGCT_DROPLIST);
    list.SetLabelText("a\nb\n");
    ASSERT_EQ(grid.QuickSetRange(3, 0, 3, 19, &list), UG_SUCCESS);
    CUGCell cell;
    // Both ends of the range and the row that has a text.
    for (long row : {0L, 4L, 19L}) {
        grid.GetCell(3, row, &cell);
        EXPECT_EQ(cell.GetCellType(), UGCT_DROPLIST);
        EXPECT_STREQ(cell.GetLabelText(), "a\nb\n");
    }
    EXPECT_STREQ(grid.QuickGetText(3, 4), "keep");
    grid.GetCell(2, 4, &cell);
    EXPECT_EQ(cell.GetCellType(), UGCT_NORMAL);
    // Row 20 is past the end; the range is refused, not cut down to fit.
    EXPECT_EQ(grid.QuickSetRange(3, 0, 3, 20, &list), UG_ERROR);
}

// Column 1 holds the starting row numbers, so after a sort it spells out the order that was
// applied.
TEST_F(GridTest, SortingOrdersRowsByTextOrNumberWithEmptyCellsLast) {
    const char* texts[] = {"10", "9", "", "100", "b"};
    for (long r = 0; r < 5; ++r) {
        grid.QuickSetText(0, r, texts[r]);
        grid.QuickSetText(1, r, std::to_string(r).c_str());
    }
    grid.SetNumberRows(5);
    auto column = [this](int col) {
        std::string all;
        for (long r = 0; r < 5; ++r)
            all += std::string(grid.QuickGetText(col, r)) + "|";
        return all;
    };
    grid.SortBy(0, UG_SORT_ASCENDING);
    // As text "100" comes before "9". The closing double bar is the empty cell, last in both
    // directions.
    EXPECT_EQ(column(0), "10|100|9|b||");
    EXPECT_EQ(column(1), "0|3|1|4|2|");  // rows move whole
    CUGCell cell;
    grid.GetColDefault(0, &cell);
    cell.SetDataType(UGCELLDATA_NUMBER);
    grid.SetColDefault(0, &cell);
    grid.SortBy(0, UG_SORT_DESCENDING);
    // As numbers 100 is above 10 and 9, and "b" counts as 0, yet it still comes before the empty
    // cell.
    EXPECT_EQ(column(0), "100|10|9|b||");
    EXPECT_EQ(grid.SortBy(5), UG_ERROR);
}

// Heading rows count upwards from the cells: -1 is the nearest, -2 the one above it. Going down to
// one heading row drops -2 and keeps -1.
TEST_F(GridTest, HeadingsHoldTextsOnTheirOwnRowsAndColumn) {
    grid.SetTH_NumberRows(2);
    grid.QuickSetText(1, -1, "lower");
    grid.QuickSetText(1, -2, "upper");
    grid.QuickSetText(-1, 4, "5");
    EXPECT_STREQ(grid.QuickGetText(1, -2), "upper");
    EXPECT_STREQ(grid.QuickGetText(-1, 4), "5");
    grid.SetTH_NumberRows(1);
    EXPECT_EQ(grid.QuickGetText(1, -2), nullptr);
    EXPECT_STREQ(grid.QuickGetText(1, -1), "lower");
    grid.SetTH_Height(40);
    grid.SetSH_Width(0);
    EXPECT_EQ(grid.GetTH_Height(), 40);
    EXPECT_EQ(grid.GetSH_Width(), 0);
}

// With painting off the grid's own row count runs ahead of the model's, which stays at 20. Turning
// painting on again brings the model level with a single reset.
TEST_F(GridTest, PaintingOffSendsTheViewNothingUntilItComesBack) {
    tvgrid::UG& ug = grid.Grid();
    int notices = 0;
    int resets = 0;
    QObject::connect(ug.model, &QAbstractItemModel::dataChanged, [&] { ++notices; });
    QObject::connect(ug.model, &QAbstractItemModel::rowsInserted, [&] { ++notices; });
    QObject::connect(ug.model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    grid.SetPaintMode(FALSE);
    grid.SetNumberRows(5000);
    for (long r = 0; r < 5000; ++r) {
        grid.QuickSetText(r % 5, r, "x");
        grid.AppendRow();
    }
    EXPECT_EQ(ug.model->rowCount(), 20);
    EXPECT_EQ(notices + resets, 0);
    grid.SetPaintMode(TRUE);
    EXPECT_EQ(resets, 1);
    // 5000 rows set plus 5000 appended.
    EXPECT_EQ(ug.model->rowCount(), 10000);
    EXPECT_EQ(grid.GetNumberRows(), 10000);
}

// The sheet spans 256 x 16384, over four million cells, so storage must follow what is written and
// not the size.
TEST_F(GridTest, AVeryLargeSheetHoldsOnlyTheBlocksOfCellsWritten) {
    grid.SetNumberCols(256);
    grid.SetNumberRows(16384);
    grid.QuickSetText(255, 16383, "last");
    EXPECT_STREQ(grid.QuickGetText(255, 16383), "last");
    const tvgrid::Sheet& sheet = *grid.Grid().sheet;
    // The extent is one past the last row written, and a column never written has 0.
    EXPECT_EQ(sheet.columns[255].cells.Extent(), 16384);
    EXPECT_EQ(sheet.columns[254].cells.Extent(), 0);
    long made = 0;
    for (long r = 0; r < 16384; ++r) {
        made += sheet.columns[255].cells.Find(r) != nullptr;
    }
    // Find answers for the whole block round the written row, though just one of its cells has a
    // text.
    EXPECT_EQ(made, tvgrid::ColumnCells::kBlockRows);
}

}  // namespace
