// A levelling field book of three hundred readings in a spreadsheet frame,
// saved as a PNG (also into $TV_SCREENSHOT_DIR when set), and what it shows
// checked: headings, numbers with their decimals, the sheet tabs.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/grid/grid_input.h"
#include "spread_fixture.h"
#include "spread_view.h"

namespace {

using SpreadScreenshot = SpreadTest;

// Fills a sheet the way a caller would, with computed readings, and checks shown texts and the
// saved picture. The readings come from sine and cosine of the row number, so each run gives the
// same values.
TEST_F(SpreadScreenshot, AFieldBookOfThreeHundredRowsShowsFormattedNumbers) {
    CSpreadFrame& frame = Frame("Levelling Field Book");
    frame.MoveWindow(0, 0, 980, 640);
    frame.NumSheets(2);
    frame.SheetName(1, "Readings");
    frame.SheetName(2, "Summary");
    frame.Sheet(1, 0);
    const char* headings[] = {"Point", "Back\nSight",    "Inter\nSight", "Fore\nSight", "Rise",
                              "Fall",  "Reduced\nLevel", "Distance",     "Remarks"};
    const short widths[] = {7, 8, 8, 8, 7, 7, 9, 8, 16};
    frame.StartLongOp();
    frame.MaxRow(300);
    frame.MaxCol(9);
    frame.HdrHeight(36);
    for (int column = 1; column <= 9; ++column) {
        frame.ColText(column, headings[column - 1]);
        frame.ColWidth(column, widths[column - 1]);
    }
    frame.NumberFormat(2, 7, "0.000");
    frame.NumberFormat(8, 8, "0.0");
    // Drop lists count from zero, so 8 is column 9, the remarks.
    frame.AddDropList(8, "Peg\nKerb\nManhole cover\nBench mark\n");
    double level = 24.615;
    for (int row = 1; row <= 300; ++row) {
        frame.TextRC(row, 1, ("P" + std::to_string(row)).c_str());
        const double back = 1.2 + 0.8 * std::sin(row * 0.37);
        const double fore = 1.3 + 0.7 * std::cos(row * 0.23);
        // Each third row puts its reading in column 3, the others in column 2.
        frame.NumberRC(row, row % 3 == 0 ? 3 : 2, back);
        frame.NumberRC(row, 4, fore);
        const double change = back - fore;
        // Row 1 has change 1.489 - 1.982 = -0.492, so 0.492 goes to column 6 and the level falls
        // to 24.123.
        frame.NumberRC(row, change >= 0 ? 5 : 6, std::fabs(change));
        level += change;
        frame.NumberRC(row, 7, level);
        frame.NumberRC(row, 8, 20.0 * row + 0.3);
        if (row % 7 == 1) {
            frame.TextRC(row, 9, row == 1 ? "Bench mark" : "Kerb");
        }
    }
    frame.EndLongOp();
    frame.Modified(0);
    Pump();

    CSpreadView& view = *dynamic_cast<CSpreadView*>(frame.GetPane());
    EXPECT_EQ(ugShownText(view, 6, 0), "24.123");  // 24.615 + 1.489 - 1.982
    // Row 300 holds 20 * 300 + 0.3, shown with one decimal.
    EXPECT_EQ(ugShownText(view, 7, 299), "6000.3");
    EXPECT_EQ(frame.NumberRC(300, 8), 6000.3);
    EXPECT_EQ(ugTabs(view), (std::vector<std::string>{"Readings", "Summary"}));
    EXPECT_EQ(frame.LastRow(1), 300);

    const std::filesystem::path png = env.folder.Path("spread_field_book.png");
    ASSERT_TRUE(frame.SaveAsPng(png.string().c_str()));
    // A picture with little drawn on it would compress to a much smaller file.
    EXPECT_GT(std::filesystem::file_size(png), 10000u);
    // getenv gives null when the variable is unset, and the copy is skipped. Overwriting lets a
    // repeated run replace its earlier picture.
    if (const char* dir = std::getenv("TV_SCREENSHOT_DIR")) {
        std::filesystem::copy_file(png, std::filesystem::path(dir) / png.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace
