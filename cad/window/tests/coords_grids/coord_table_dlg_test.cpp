// The coordinate table dialog: saving and loading its list, the question on
// closing, and its grid's paste and right-button menu.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cad/base/dialog_settings.h"
#include "cad/window/coord_table_dlg.h"
#include "cad/window/done_button.h"
#include "coord_table_fixture.h"
#include "core/ini_list.h"
#include "platform/ui/clipboard.h"

namespace {

// Runs the coordinate table dialog without a user and checks its list, its files and the questions
// it asked. A test queues its answers first; the boxes that open during DoModal take them in turn,
// so the queue must follow the order in which the boxes appear. An answer of 0 with a command
// string works a control, and the dialog takes a further answer if that did not close it. Shown
// then reads back the recorded texts. Grid tests mostly use a modeless dialog, which m_dialog owns
// and TearDown removes before the base fixture's own TearDown.
class CoordTableDialog : public CoordTableWindowTest {
public:
    std::string Path(const char* name) const { return (m_folder / name).string(); }
    // Binary mode keeps the \r\n line ends, which the expected strings spell out.
    std::string Read(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Keeps the order in which the boxes were shown, so index 0 is the first box of that kind
    // since the records were last cleared.
    std::vector<std::string> Shown(const std::string& kind) const {
        std::vector<std::string> texts;
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == kind)
                texts.push_back(r.text);
        return texts;
    }
    // A dialog shown modeless, for its grid.
    CCoordTableDlg& Open(const char* title = "Comment") {
        // Assigning here destroys a dialog from an earlier call, so a reference returned by Open
        // is good only until the next Open or TearDown.
        m_dialog = std::make_unique<CCoordTableDlg>(title, &Window(), &Window());
        EXPECT_TRUE(m_dialog->Create(&Window()));
        return *m_dialog;
    }
    // Calls the handler directly with the middle of the cell, so the grid has to find row and
    // column from the point just as for a real click.
    void RightClick(CCoordTableGrid& grid, int row, int col) {
        RECT cell{};
        grid.GetCellRect(row, col, &cell);
        grid.OnRButtonDown(0, CPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
    }
    void TearDown() override {
        // The dialog holds pointers to Window(), so it has to go before the base fixture cleans
        // up. The handle is tested because a dialog may never have been created, or may be closed
        // already.
        if (m_dialog && m_dialog->m_hWnd != nullptr)
            m_dialog->DestroyWindow();
        m_dialog.reset();
        CoordTableWindowTest::TearDown();
    }

    std::unique_ptr<CCoordTableDlg> m_dialog;
};

TEST_F(CoordTableDialog, ATableWithCommasAndQuotesIsSavedAndLoadedBackWhole) {
    const std::string path = Path("pits.csv");
    {
        CCoordTableDlg dialog("Comment", &Window(), &Window());
        dialog.AddCoordinate("P1, north", 1.5, -2, 0, "say \"hi\", twice");
        dialog.AddCoordinate("\"Q\"", 1000, 2000.125, 0, "");
        // Pressing Save does not end the dialog: the file box takes the second answer and the
        // dialog itself the third.
        uiQueueAnswer(0, "press " + std::to_string(CCoordTableDlg::kSave));
        uiQueueAnswer(IDOK, path);  // the file to save
        uiQueueAnswer(IDCANCEL);    // Close: saved, no question
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_TRUE(dialog.GetSaved());
    }
    EXPECT_TRUE(Shown("MessageBox").empty());
    const std::string saved = Read(path);
    // A field with a comma or a quote is wrapped in quotes and its inner quotes are doubled, so
    // "Q" with its own quotes comes out with three on each side. The empty comment still gets its
    // comma, which keeps four fields in each row.
    EXPECT_EQ(saved,
              "ID,X,Y,Comment\r\n\"P1, north\",1.500,-2.000,\"say \"\"hi\"\", twice\"\r\n"
              "\"\"\"Q\"\"\",1000.000,2000.125,\r\n");

    // Made with an empty title, so the "Comment" found below can only have come from the file's
    // heading line.
    CCoordTableDlg loaded("", &Window(), &Window());
    uiQueueAnswer(0, "press " + std::to_string(CCoordTableDlg::kLoad));
    uiQueueAnswer(IDOK, path);
    uiQueueAnswer(IDCANCEL);  // closing right after a load asks nothing
    EXPECT_EQ(loaded.DoModal(), IDCANCEL);
    EXPECT_TRUE(Shown("MessageBox").empty());
    ASSERT_EQ(loaded.GetList().size(), 2u);
    EXPECT_EQ(loaded.GetList()[0].identifier, "P1, north");
    EXPECT_EQ(loaded.GetList()[0].comment, "say \"hi\", twice");
    EXPECT_EQ(loaded.GetList()[1].identifier, "\"Q\"");
    // 2000.125 fits in the three decimals written, so the trip through the file loses nothing.
    EXPECT_DOUBLE_EQ(loaded.GetList()[1].y, 2000.125);
    EXPECT_TRUE(loaded.GetExtraColumn());
    EXPECT_EQ(loaded.GetExtraTitle(), "Comment");

    // Saving over it asks first; No leaves the file as it was.
    loaded.AddCoordinate("P3", 0, 0, 0, "");
    uiClearAnswers();
    uiQueueAnswer(0, "press " + std::to_string(CCoordTableDlg::kSave));
    uiQueueAnswer(IDOK, path);
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDCANCEL);  // Close
    uiQueueAnswer(IDNO);      // do not save
    // Refusing the overwrite leaves the added P3 unsaved, which is why closing then asks a second
    // question.
    loaded.DoModal();
    EXPECT_EQ(Shown("MessageBox"),
              (std::vector<std::string>{"Are you sure you want to overwrite file '" + path + "'?",
                                        "Would you like to save this coord table?"}));
    EXPECT_EQ(Read(path), saved);
}

TEST_F(CoordTableDialog, ClosingAnUnsavedTableAsksAndYesSavesItNamingAnUnnamedExtraColumnFirst) {
    const std::string path = Path("named.txt");
    CCoordTableDlg dialog("", &Window(), &Window());
    ASSERT_TRUE(dialog.GetExtraColumn());  // the setting's default shows the column
    dialog.AddCoordinate("A1", 1, 2, 0, "");
    // Four boxes take these answers in turn: the dialog is closed, the question is answered with
    // Yes, the input box gets the missing column title, and the file box gets the path. The title
    // has to be known before the file is written, because it goes into the heading line.
    uiQueueAnswer(IDCANCEL);
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDOK, "type " + std::to_string(CInputDlg::kEdit) + " Depth");
    uiQueueAnswer(IDOK, path);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(Read(path), "ID,X,Y,Depth\r\nA1,1.000,2.000,\r\n");
    EXPECT_TRUE(dialog.GetSaved());

    // A file that cannot be written is said so and the table stays unsaved.
    dialog.AddCoordinate("A2", 1, 2, 0, "");
    // This drops the recorded boxes along with the answers. The closing question from the first
    // run would otherwise make the count below three instead of two.
    uiClearAnswers();
    uiQueueAnswer(0, "press " + std::to_string(CCoordTableDlg::kSave));
    uiQueueAnswer(IDOK, Path("no/such/folder.txt"));
    uiQueueAnswer(IDOK);      // the error
    uiQueueAnswer(IDCANCEL);  // Close
    uiQueueAnswer(IDNO);
    dialog.DoModal();
    EXPECT_FALSE(dialog.GetSaved());
    ASSERT_EQ(Shown("MessageBox").size(), 2u);
    EXPECT_NE(Shown("MessageBox")[0].find("no/such/folder.txt"), std::string::npos);
}

TEST_F(CoordTableDialog, DrawTableWithAnEmptyListStaysOpenAndStillStoresTheSettings) {
    CCoordTableDlg dialog("Comment", &Window(), &Window());
    // One answer can carry several commands, split at semicolons and run in order. Button 1 is
    // IDOK; with no coordinates in the list the press does not end DoModal, so the IDCANCEL that
    // follows is needed to close it.
    uiQueueAnswer(0, "uncheck " + std::to_string(CCoordTableDlg::kDrawFrame) + ";type " +
                         std::to_string(CCoordTableDlg::kPrefix) + " MH01;press 1");
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    INI_LIST* settings = GetAllPaths()->Settings();
    // The fallback passed here is 1, so a result of 0 proves that the value was really stored.
    EXPECT_EQ(settings->GetInt("COORDTABLE", "CoordTableDrawFrame", 1), 0);
    char prefix[32] = {};
    settings->GetString("COORDTABLE", "CoordTableLabelPrefix", "", prefix, sizeof prefix);
    EXPECT_STREQ(prefix, "MH01");
    // This dialog is never shown: the stored settings are already there once it has been
    // constructed.
    CCoordTableDlg again("Comment", &Window(), &Window());
    EXPECT_FALSE(again.GetDrawFrame());
    EXPECT_EQ(again.GetLabelPrefix(), "MH01");
}

TEST_F(CoordTableDialog, APasteGrowsTheGridToHoldEveryLineAndField) {
    CCoordTableGrid& grid = Open().Grid();
    ASSERT_EQ(grid.GetColumnCount(), 4);
    ASSERT_EQ(grid.GetRowCount(), 1);
    // The grid has only its heading row and no focus cell yet, so the paste has nowhere to begin
    // and changes nothing.
    grid.PasteText("no cell to start at");
    EXPECT_EQ(grid.GetRowCount(), 1);
    ASSERT_EQ(grid.AddRow(), 1);
    // The paste starts at row 1, column 0. Four lines, the empty one included, fill rows 1 to 4
    // and make five rows with the heading; the last line end adds no row. Five fields in the first
    // line raise the columns from 4 to 5, and the blanks around b are trimmed.
    grid.PasteText("a, b ,c,d,e\r\nf\tg\r\n\r\nh\r\n");
    EXPECT_EQ(grid.GetRowCount(), 5);
    EXPECT_EQ(grid.GetColumnCount(), 5);
    EXPECT_EQ(grid.GetItemText(1, 1), "b");
    EXPECT_EQ(grid.GetItemText(1, 4), "e");
    EXPECT_EQ(grid.GetItemText(2, 0), "f\tg");  // commas come first: tabs are text
    EXPECT_EQ(grid.GetItemText(3, 0), "");
    EXPECT_EQ(grid.GetItemText(4, 0), "h");
    // Rows added by a paste get the same formats as the others: the first column looks like a
    // heading, the rest like plain cells.
    EXPECT_EQ(grid.GetItemFormat(4, 0), CCoordTableGrid::kHeadingFormat);
    EXPECT_EQ(grid.GetItemFormat(4, 2), CCoordTableGrid::kCellFormat);
    EXPECT_EQ(grid.m_modified, 1);

    // Tabs separate when they come first; the paste starts at the focus cell.
    grid.SetFocusCell(2, 3);
    grid.PasteText("x\ty,z");
    // The first separator in the text decides for the whole paste. Here it is the tab, so the
    // comma stays inside "y,z".
    EXPECT_EQ(grid.GetItemText(2, 3), "x");
    EXPECT_EQ(grid.GetItemText(2, 4), "y,z");
}

TEST_F(CoordTableDialog, TheRightButtonMenuOffersOnlyWhatTheDialogAllows) {
    CCoordTableDlg& dialog = Open();
    CCoordTableGrid& grid = dialog.Grid();
    grid.AddRow();
    grid.PasteText("P1,1,2\nP2,3,4\n");  // allowed to the program, not in the menu
    ASSERT_EQ(grid.GetRowCount(), 3);
    // The heading: only Rename; a pick of Remove is no pick.
    uiQueueAnswer(IDOK, std::to_string(CCoordTableGrid::kRemoveColumn));
    RightClick(grid, 0, 1);
    EXPECT_EQ(grid.GetColumnCount(), 4);
    uiQueueAnswer(IDOK, std::to_string(CCoordTableGrid::kRenameColumn));
    // Renaming takes two answers, the menu pick before this one and then the input box for the new
    // title.
    uiQueueAnswer(IDOK, "type " + std::to_string(CInputDlg::kEdit) + " Easting");
    RightClick(grid, 0, 1);
    EXPECT_EQ(grid.GetItemText(0, 1), "Easting");
    // A data row: only Delete, after its question.
    uiQueueAnswer(IDOK, std::to_string(CCoordTableGrid::kDeleteRow));
    uiQueueAnswer(IDYES);
    RightClick(grid, 1, 2);
    EXPECT_EQ(grid.GetRowCount(), 2);
    // Row 1 held P1; once it is deleted, P2 moves up into its place.
    EXPECT_EQ(grid.GetItemText(1, 0), "P2");
    std::vector<std::string> menus;
    for (const ModalRecord& r : uiModalRecords())
        if (r.kind == "Menu")
            menus.push_back(r.text);
    // One menu for each right click so far: the refused removal, the renaming and the deletion.
    // Index 2 is therefore the menu of a data row.
    ASSERT_EQ(menus.size(), 3u);
    EXPECT_NE(menus[0].find("Rename column"), std::string::npos);
    EXPECT_EQ(menus[0].find("Remove column"), std::string::npos);
    EXPECT_NE(menus[2].find("Delete this row"), std::string::npos);
    EXPECT_EQ(menus[2].find("Paste"), std::string::npos);
    EXPECT_EQ(menus[2].find("Insert"), std::string::npos);

    // With every permission the grid inserts a row and a column where clicked.
    grid.m_allowInsertRow = grid.m_allowInsertColumn = 1;
    uiQueueAnswer(IDOK, std::to_string(CCoordTableGrid::kInsertRow));
    RightClick(grid, 1, 0);
    EXPECT_EQ(grid.GetRowCount(), 3);
    // The new row takes the place of the clicked row 1 and pushes P2 down to row 2.
    EXPECT_EQ(grid.GetItemText(2, 0), "P2");
    uiQueueAnswer(IDOK, std::to_string(CCoordTableGrid::kInsertColumn));
    RightClick(grid, 0, 1);
    EXPECT_EQ(grid.GetColumnCount(), 5);
    // An inserted column gets its position counted from one as its title, so the one at index 1 is
    // headed "2". In the P2 row the 3 moves from index 1 to index 2.
    EXPECT_EQ(grid.GetItemText(0, 1), "2");
    EXPECT_EQ(grid.GetItemText(2, 2), "3");  // the values moved right
    EXPECT_EQ(grid.GetItemFormat(0, 1), CCoordTableGrid::kHeadingFormat);
}

TEST_F(CoordTableDialog, TheExtraColumnTipNamesADiameterColumn) {
    // Neither dialog is created as a window, since the tip depends only on the title given here. A
    // control without a tip gives an empty string.
    CCoordTableDlg diameters("Dia", &Window(), &Window());
    CCoordTableDlg comments("Comment", &Window(), &Window());
    EXPECT_EQ(diameters.ToolTipText(CCoordTableDlg::kExtraColumn),
              "Check this to include the 'diameter' column in the table");
    EXPECT_EQ(comments.ToolTipText(CCoordTableDlg::kExtraColumn),
              "Check this to include the 'user-defined' column in the table");
    EXPECT_EQ(comments.ToolTipText(CCoordTableDlg::kGrid), "");
}

TEST_F(CoordTableDialog, APictureOfTheDialogShowsAListOfCoordinates) {
    m_dialog = std::make_unique<CCoordTableDlg>("Comment", &Window(), &Window());
    // The entries go in before Create, so the grid shows them from the start. On an open dialog
    // FillGrid has to be called after adding.
    m_dialog->AddCoordinate("MH1", 1250.5, 3380.25, 0, "manhole, cover 600");
    m_dialog->AddCoordinate("MH2", 1298.75, 3412, 0, "junction");
    m_dialog->AddCoordinate("IP7", 1310, 3450.125, 0, "");
    ASSERT_TRUE(m_dialog->Create(&Window()));
    const std::filesystem::path file = m_folder / "coord_table_dialog.png";
    ASSERT_TRUE(m_dialog->SaveAsPng(file.c_str()));
    EXPECT_GT(std::filesystem::file_size(file), 2000u);
    // The picture is copied out only when the variable is set. Without overwrite_existing a second
    // run would throw, because the target is already there.
    if (const char* folder = std::getenv("TV_SCREENSHOT_DIR"))
        std::filesystem::copy_file(file, std::filesystem::path(folder) / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

namespace {

TEST_F(CoordTableDialog, NumbersLeftAsShownKeepTheirWholeValueAndTypedOnesAreTaken) {
    INI_LIST* settings = GetAllPaths()->Settings();
    // With one decimal the cells show 10.0, 21.0 and 0.3 for 10.04, 20.96 and 0.333. Reading those
    // texts back as numbers would round the list, so a cell still showing its own value must keep
    // the stored one.
    settings->SetInt("COORDTABLE", "CoordTableNumDecimals", 1);
    CCoordTableDlg dialog("DIA", &Window(), &Window());
    dialog.AddCoordinate("P1", 10.04, 20.96, 0.333, "");
    dialog.AddCoordinate("P2", 1, 2, 0, "");
    uiQueueAnswer(0, "press " + std::to_string(CCoordTableDlg::kAddCoords));
    EXPECT_EQ(dialog.DoModal(), CCoordTableDlg::kAddCoordsResult);
    ASSERT_EQ(dialog.GetList().size(), 2u);
    EXPECT_DOUBLE_EQ(dialog.GetList()[0].x, 10.04);
    EXPECT_DOUBLE_EQ(dialog.GetList()[0].y, 20.96);
    EXPECT_DOUBLE_EQ(dialog.GetList()[0].diameter, 0.333);

    // A number typed over is taken as typed.
    CCoordTableDlg& open = Open("DIA");
    open.AddCoordinate("P1", 10.04, 20.96, 0.333, "");
    open.AddCoordinate("P2", 1, 2, 0, "");
    open.FillGrid();
    // Row 0 is the heading, so grid row 2 is list entry 1. The comparison goes cell by cell:
    // typing a diameter for P1 does not cost its x the hidden digits.
    open.Grid().SetItemText(2, 1, "7.25");
    open.Grid().SetItemText(1, 3, "0.5");
    open.ReadGrid();
    ASSERT_EQ(open.GetList().size(), 2u);
    EXPECT_DOUBLE_EQ(open.GetList()[0].x, 10.04);
    EXPECT_DOUBLE_EQ(open.GetList()[0].diameter, 0.5);
    EXPECT_DOUBLE_EQ(open.GetList()[1].x, 7.25);
}

TEST_F(CoordTableDialog, ValueFormatsFollowTheDrawingsCoordinateOrderAndHelpIsOfferedForTheDialog) {
    CCadWindow& w = Window();
    const std::vector<std::string> eastFirst{"{X},{Y}", "X{X},Y{Y}", "{X}X,{Y}Y", "N{X},E{Y}", "{X}N,{Y}E"};
    const std::vector<std::string> northFirst{"{Y},{X}", "Y{Y},X{X}", "{Y}Y,{X}X", "N{Y},E{X}", "{Y}N,{X}E"};
    const struct {
        // The placeholder {Y} leads only when both flags are 0; either flag alone is enough to put
        // {X} first.
        long paperMode, northEast;
        const std::vector<std::string>& formats;
    } cases[] = {{1, 0, eastFirst}, {1, 1, eastFirst}, {0, 1, eastFirst}, {0, 0, northFirst}};
    for (const auto& c : cases) {
        SetDrawingFlags(c.paperMode, c.northEast, 0);
        EXPECT_EQ(CCoordTableDlg("", &w, &w).GetValueFormats(), c.formats) << c.paperMode << c.northEast;
    }

    CCoordTableDlg& dialog = Open();
    uiClearAnswers();
    dialog.OnHelpInfo(nullptr);
    const std::vector<std::string> boxes = Shown("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    // rfind with position 0 matches only at the start, so whatever follows the line break is left
    // unchecked.
    EXPECT_EQ(boxes[0].rfind("Unable to open help file " + cadHelpFile + "\n", 0), 0u);
}

TEST_F(CoordTableDialog, TheExtraColumnBoxShowsAndHidesTheFourthColumn) {
    CCoordTableDlg& dialog = Open("Note");
    dialog.AddCoordinate("P1", 1, 2, 0, "kept");
    dialog.FillGrid();
    CCoordTableGrid& grid = dialog.Grid();
    ASSERT_EQ(grid.GetColumnCount(), 4);
    EXPECT_EQ(grid.GetItemBkColour(0, 3), RGB(176, 176, 176));
    // The new title exists only in the grid at this point. It has to be taken over before the
    // column is removed, or showing the column again would bring back "Note".
    grid.SetItemText(0, 3, "Remark");
    dialog.CheckDlgButton(CCoordTableDlg::kExtraColumn, BST_UNCHECKED);
    // CheckDlgButton changes the mark but sends no notification, so the click is sent by hand:
    // control id in the low word, BN_CLICKED in the high word.
    dialog.SendMessage(WM_COMMAND, MAKELONG(CCoordTableDlg::kExtraColumn, BN_CLICKED), 0);
    EXPECT_EQ(grid.GetColumnCount(), 3);
    EXPECT_FALSE(dialog.GetExtraColumn());
    dialog.CheckDlgButton(CCoordTableDlg::kExtraColumn, BST_CHECKED);
    dialog.SendMessage(WM_COMMAND, MAKELONG(CCoordTableDlg::kExtraColumn, BN_CLICKED), 0);
    ASSERT_EQ(grid.GetColumnCount(), 4);
    EXPECT_EQ(grid.GetItemText(0, 3), "Remark");
    EXPECT_EQ(grid.GetItemText(1, 3), "kept");
}

}  // namespace
