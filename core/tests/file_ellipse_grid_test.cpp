/*
 * Works the browse buttons of CFileEllipseGrid with queued dialog answers and checks the cells,
 * the remembered folder and the row menu. A chosen file goes in full into the third column and
 * shortened into the second, and its folder is stored under the extension for the next browse to
 * start from. The ug helpers, GetCell and QuickSetCellType take the column first and count from 0,
 * while GetTextRC and SetTextRC take the row first and count from 1.
 */
#include "core/file_ellipse_grid.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/defaults.h"
#include "grid_window_fixture.h"

namespace {

class FileGridTest : public GridWindowTestOf<CFileEllipseGrid> {
protected:
    void SetUp() override {
        GridWindowTestOf<CFileEllipseGrid>::SetUp();
        grid.SetMaxRow(4);
        grid.SetMaxCol(3);
        grid.SetColumnHint(1, GRIDCOL_TEXT, 12, "Name of the inflow", "Inflow");
        grid.SetColumn(2, GRIDCOL_TEXT, 54, "File");
        grid.SetColumn(3, GRIDCOL_TEXT, 60, "Path");
        // The returned number is the cell type the loop below gives to the file column, so the
        // type has to be added before the cells are set.
        browse = grid.AddElipseType("Inflow Hydrograph", "hyd");
        for (long row = 0; row < 4; ++row)
            grid.QuickSetCellType(1, row, browse);
        folder = env.folder.Path("Data/Hydrographs/Storm");
        std::filesystem::create_directories(folder);
        uiClearAnswers();
    }
    // The browse button of the file cell of the 0-based row, the dialog answered.
    void Browse(long row, int result, const std::string& path) {
        // The answer is queued before the click, because the dialog opens and takes it while the
        // click is handled.
        uiQueueAnswer(result, path);
        ugClick(grid, 1, row);
        ugClickButton(grid, 1, row);
        ugPressKey(grid, VK_ESCAPE);  // the click's edit, if any
    }
    std::string Remembered() {
        char remembered[MAX_PATH] = "";
        coreGetDefault("File Paths", "hyd", "", remembered, MAX_PATH);
        return remembered;
    }

    int browse = -1;
    std::string folder;
};

TEST_F(FileGridTest, AChosenFileGoesWholeIntoTheNextColumnAndShortenedIntoTheCell) {
    EXPECT_GE(browse, 0);
    // Adding the same name and extension again returns the existing type instead of making a
    // second one.
    EXPECT_EQ(grid.AddElipseType("Inflow Hydrograph", "hyd"), browse);
    const std::string path = folder + "/Catchment_North_Inflow.hyd";
    // A path of up to 54 characters would fit the column's limit, and the checks of the shortened
    // text would prove nothing.
    ASSERT_GT(path.size(), 54u);
    Browse(2, IDOK, path);
    EXPECT_EQ(grid.GetTextRC(3, 3), path);
    const std::string shown = grid.GetTextRC(3, 2);
    EXPECT_LE(shown.size(), 54u);
    EXPECT_NE(shown.find("..."), std::string::npos);
    // The file name has 26 characters and must survive whole; the dots stand for a part of the
    // folders.
    EXPECT_EQ(shown.substr(shown.size() - 26), "Catchment_North_Inflow.hyd");
    long row = 0;
    int col = 0;
    grid.GetActiveCell(&row, &col);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(col, 1);
    EXPECT_EQ(Remembered(), folder + "/");
    const ModalRecord& dialog = uiModalRecords().front();
    EXPECT_EQ(dialog.kind, "FileDialog");
    EXPECT_EQ(dialog.caption, "Select Inflow Hydrograph");
}

TEST_F(FileGridTest, AnotherExtensionIsReplacedAndACancelChangesNothing) {
    Browse(0, IDOK, folder + "/flows.txt");
    EXPECT_EQ(grid.GetTextRC(1, 3), folder + "/flows.hyd");
    // The next browse starts in the remembered folder: a name alone is found there.
    Browse(1, IDOK, "second");
    EXPECT_EQ(grid.GetTextRC(2, 3), folder + "/second.hyd");

    // A folder that no browse here has chosen, so a cancel that stored anything would show.
    coreSetDefault("File Paths", "hyd", "/elsewhere/");
    Browse(3, IDCANCEL, "");
    EXPECT_EQ(grid.GetTextRC(4, 2), "");
    EXPECT_EQ(grid.GetTextRC(4, 3), "");
    EXPECT_EQ(Remembered(), "/elsewhere/");
}

TEST_F(FileGridTest, InsertedRowsGetABrowseButtonInTheSecondColumnOnly) {
    grid.EnableMenu(TRUE);
    grid.AllowIOMenu(1);
    grid.SetTextRC(2, 1, "North");
    // The menu is answered with the number of the chosen entry as text.
    uiQueueAnswer(IDOK, std::to_string(CGridWindow::kMenuInsert));
    ugRightClick(grid, 0, 1);
    EXPECT_EQ(grid.GetTextRC(2, 1), "");
    EXPECT_EQ(grid.GetTextRC(3, 1), "North");
    // An insert keeps the number of rows while the rows below move down, whereas the delete
    // further on takes the count to 3.
    EXPECT_EQ(grid.GetMaxRow(), 4);
    CUGCell cell;
    grid.GetCell(1, 1, &cell);
    EXPECT_EQ(cell.GetCellType(), browse);
    grid.GetCell(0, 1, &cell);
    EXPECT_NE(cell.GetCellType(), browse);
    grid.GetCell(2, 1, &cell);
    EXPECT_NE(cell.GetCellType(), browse);

    // The base grid's other entries do nothing here.
    uiClearAnswers();
    uiQueueAnswer(IDOK, std::to_string(CGridWindow::kMenuReadCsv));
    ugRightClick(grid, 0, 0);
    for (const ModalRecord& record : uiModalRecords())
        EXPECT_NE(record.kind, "FileDialog");

    uiClearAnswers();
    uiQueueAnswer(IDOK, std::to_string(CGridWindow::kMenuDelete));
    ugRightClick(grid, 0, 1);
    EXPECT_EQ(grid.GetTextRC(2, 1), "North");
    EXPECT_EQ(grid.GetMaxRow(), 3);
}

TEST_F(FileGridTest, AColumnWithoutAHintShowsNone) {
    grid.UseHints(TRUE);
    std::string hint;
    EXPECT_TRUE(ugRestOn(grid, 0, 1, &hint));
    EXPECT_EQ(hint, "Name of the inflow");
    // The second column was set up with SetColumn, which takes no hint.
    EXPECT_FALSE(ugRestOn(grid, 1, 1, &hint));
}

}  // namespace
