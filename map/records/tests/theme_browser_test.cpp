// The browser opened on a theme: its caption, columns and first page, the
// window fitted to a short table, the status text, the selection's colour in
// the rows, a table that cannot be opened, the command that asks for a
// theme, help, and closing with the placement kept and the selection gone.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "browser_fixture.h"
#include "cad/base/all_paths.h"
#include "core/window_placement.h"
#include "map/database/select_theme_dlg.h"
#include "map/themes/legend.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/user_input.h"

namespace {

class ThemeBrowser : public BrowserTest {
protected:
    // Row 0 is the header and column 0 the "Sel" column, so record n of the first page stands in
    // row n and the theme's first shown field in column 1.
    static std::vector<std::string> Row(CThemeGridDlg& browser, int row) {
        std::vector<std::string> texts;
        for (int col = 0; col < browser.Grid().GetColumnCount(); ++col)
            texts.push_back(browser.Grid().GetItemText(row, col));
        return texts;
    }
    static std::string Caption(CWnd& wnd) {
        std::string text;
        wnd.GetWindowText(text);
        return text;
    }
};

TEST_F(ThemeBrowser, OpensOnAThemeWithItsShownFieldsAndAPageOfItsRecords) {
    // Written before the browser opens, as the grid is filled on opening. The trailing blanks show
    // that texts are trimmed for display.
    Sqlite("UPDATE Parcels_Atr SET OWNER = 'Smit   ' WHERE GG_ID = 2;");
    CThemeGridDlg& browser = Browse("Parcels");
    EXPECT_EQ(Caption(browser), "Browse Theme - Parcels");
    EXPECT_EQ(browser.SortField(), "GG_ID");
    EXPECT_EQ(browser.SourceType(), "TABLE");
    EXPECT_TRUE(browser.IsSourceTable());
    EXPECT_EQ(mapRecordWindows().themeGridTheme, "Parcels");
    // Two records: the header and both records, as the window's sizing leaves no empty row.
    EXPECT_EQ(browser.RowCount(), 3);
    // The header counts as a row, which is why two records make a row count of 3.
    EXPECT_EQ(browser.Grid().GetFixedRowCount(), 1);
    EXPECT_EQ(Row(browser, 0), (std::vector<std::string>{"Sel", "GG_ID", "PREV_PART", "OWNER"}));
    EXPECT_EQ(Row(browser, 1), (std::vector<std::string>{"", "1", "0", "owner 1"}));
    EXPECT_EQ(Row(browser, 2), (std::vector<std::string>{"", "2", "0", "Smit"}));  // trimmed on the right
    EXPECT_EQ(RowIDs(browser), (std::vector<int>{1, 2}));
    EXPECT_FALSE(browser.Grid().IsSelectable());
    EXPECT_TRUE(browser.Grid().GetTitleTips());
    EXPECT_FALSE(browser.Grid().IsEditable());
    for (int row = 0; row < browser.Grid().GetRowCount(); ++row)
        EXPECT_EQ(browser.Grid().GetRowHeight(row), 17) << row;
    EXPECT_EQ(browser.StatusText(), "Record 1 to 2 of 2,  0 selected: ");
}

TEST_F(ThemeBrowser, AFieldTheThemeHidesHasNoColumn) {
    // One flag per field in table order, so the middle 0 hides PREV_PART. ShownFieldCount leaves
    // out the "Sel" column: two fields, but three grid columns.
    m_parcels->Wanted = {1, 0, 1};
    CThemeGridDlg& browser = Browse("Parcels");
    EXPECT_EQ(browser.ShownFieldCount(), 2);
    EXPECT_EQ(Row(browser, 0), (std::vector<std::string>{"Sel", "GG_ID", "OWNER"}));
    EXPECT_EQ(Row(browser, 1), (std::vector<std::string>{"", "1", "owner 1"}));
}

TEST_F(ThemeBrowser, AShortTableGivesAShortWindow) {
    CTheme& hydrants = Hydrants(3);
    (void)hydrants;
    CThemeGridDlg& three = Browse("Hydrants");
    // The header and three records make four rows, which leaves room for one empty row at most.
    EXPECT_LE(three.RowCount(), 5);
    EXPECT_EQ(RowIDs(three), (std::vector<int>{1, 2, 3}));
    CRect shortWindow;
    three.GetWindowRect(&shortWindow);
    // Closing writes the placement, so it has to come before the file is removed. The reference to
    // this browser is dead from here on; its rectangle was taken earlier.
    mapCloseThemeGridDlg();
    // The placement the short window left would size the next one: forget it.
    std::filesystem::remove_all(m_folder / "Users" / "Guest" / "Tevan6.INI");
    // Records 4 to 60 join the three already there. The recursion adds one while i is below 60, so
    // 60 is the last. Only the attribute table grows, which is enough for the browser.
    Sqlite("WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n WHERE i < 60) "
           "INSERT INTO Hydrants_Atr SELECT i, 0, 'owner ' || i, i FROM n;");
    CThemeGridDlg& many = Browse("Hydrants");
    CRect longWindow;
    many.GetWindowRect(&longWindow);
    EXPECT_LT(shortWindow.Height(), longWindow.Height());
}

TEST_F(ThemeBrowser, SelectedRecordsArePaintedInTheLegendsSelectionFill) {
    // Selected before the browser opens: opening must keep a selection made on the map.
    Select(*m_wells, 2);
    m_wells->Legend->Highlight.BrushColor = RGB(250, 200, 10);
    CThemeGridDlg& browser = Browse("Wells");
    // The grid's own background is the measure for unselected rows. Row 2 holds record 2, and each
    // of its columns takes the fill, "Sel" included.
    const COLORREF plain = browser.Grid().GetTextBkColor();
    for (int col = 0; col < browser.Grid().GetColumnCount(); ++col) {
        EXPECT_EQ(browser.Grid().GetItemBkColour(1, col), plain) << col;
        EXPECT_EQ(browser.Grid().GetItemBkColour(2, col), RGB(250, 200, 10)) << col;
        EXPECT_EQ(browser.Grid().GetItemBkColour(3, col), plain) << col;
    }
    EXPECT_EQ(browser.StatusText(), "Record 1 to 3 of 3,  1 selected: ");
    // Every object shown has an entry in the object table.
    EXPECT_EQ(m_wells->Legend->ObjectEntries.count(3), 1u);
}

TEST_F(ThemeBrowser, AThemeOverAViewIsBrowsedAndKnownAsNoTable) {
    CThemeGridDlg& browser = Browse(kView);
    EXPECT_EQ(browser.SourceType(), "VIEW");
    EXPECT_FALSE(browser.IsSourceTable());
    EXPECT_EQ(Row(browser, 0), (std::vector<std::string>{"Sel", "GG_ID", "OWNER"}));
    // The row IDs come through the view just as they do from a table.
    EXPECT_EQ(RowIDs(browser), (std::vector<int>{1, 2}));
}

TEST_F(ThemeBrowser, ATableThatCannotBeOpenedIsReportedAndLeavesAnEmptyBrowser) {
    Sqlite("DROP TABLE Wells_Atr;");
    CThemeGridDlg& browser = Browse("Wells");
    ASSERT_FALSE(Messages().empty());
    // Only the last message is compared, since the database may report its own reason first.
    EXPECT_EQ(Messages().back(), "Unable to open table Wells_Atr for theme Wells");
    EXPECT_EQ(browser.RecordSet(), nullptr);
    EXPECT_EQ(browser.Grid().GetColumnCount(), 1);
    EXPECT_EQ(browser.Grid().GetItemText(0, 0), "Sel");
    // The empty rows carry 0 as their record ID, so no row points at an object.
    for (int row = 1; row < browser.Grid().GetRowCount(); ++row) {
        EXPECT_EQ(browser.Grid().GetItemText(row, 0), "") << row;
        EXPECT_EQ(browser.Grid().GetItemData(row, 0), 0) << row;
    }
    // Paging and refilling find nothing to read.
    browser.OnVScroll(SB_PAGEDOWN, 0, &browser.RecordScrollBar());
    // With a null record set both calls have to return without reading, and the first shown record
    // stays at 1.
    browser.FillGrid();
    EXPECT_EQ(browser.FirstShownRecord(), 1);
}

TEST_F(ThemeBrowser, AnEmptyThemeNameEndsTheStartBeforeAnythingIsRead) {
    // Built directly, without a theme name, and so outside the slot that Browser() reads. The
    // caption stays the dialog's own because no theme name is put into it.
    CThemeGridDlg browser(mapState().frame);
    browser.Create(mapState().frame);
    EXPECT_EQ(Caption(browser), "Theme Grid");
    EXPECT_EQ(browser.RecordSet(), nullptr);
    EXPECT_TRUE(Messages().empty());
    // Nothing to browse: no browser takes the slot.
    EXPECT_EQ(mapShowThemeGridDlg(""), 0);
    EXPECT_EQ(Browser(), nullptr);
}

TEST_F(ThemeBrowser, ClosingClearsTheSelectionAndTheNextBrowserStandsWhereItStood) {
    Select(*m_parcels, 1);
    CThemeGridDlg& browser = Browse("Parcels");
    browser.MoveWindow(40, 60, 420, 300);
    // The close message destroys the browser, so the reference taken above must not be used after
    // this; the slot is empty at once.
    browser.SendMessage(WM_CLOSE);
    EXPECT_EQ(Browser(), nullptr);
    EXPECT_EQ(m_parcels->Legend->ObjectEntries[1].Selected, 0);
    CThemeGridDlg& again = Browse("Parcels");
    CRect rect;
    // Only the corner is compared, 40 and 60 as set by MoveWindow.
    again.GetWindowRect(&rect);
    EXPECT_EQ(rect.left, 40);
    EXPECT_EQ(rect.top, 60);
}

TEST_F(ThemeBrowser, CoordinatesRewrittenWhileOpenAreDrawnAnewWhenTheBrowserCloses) {
    // Gives the text of the second polygon drawn, or an empty string if fewer than two were. The
    // text holds the drawn points, so a parcel that moved gives a different string.
    const auto secondParcel = [this] {
        PaintMap();
        const std::vector<std::string> polygons = RecordedCalls(m_dc, "Polygon(");
        return polygons.size() > 1 ? polygons[1] : std::string();
    };
    const std::string before = secondParcel();
    // Changed behind the program's back: the map has already read these coordinates and learns of
    // the change only if something makes it read them again.
    Sqlite("UPDATE Parcels_Crd SET LONGITUDE = LONGITUDE - 0.0002 WHERE [ID] = 2;");
    // Closed with nothing pending the map keeps what it read before.
    Browse("Parcels").SendMessage(WM_CLOSE);
    EXPECT_EQ(secondParcel(), before);
    // Closed by its close box or from elsewhere (a project closing), the
    // index is rebuilt and the window drawn from the table.
    std::string shown = before;
    for (const bool closeBox : {true, false}) {
        CThemeGridDlg& browser = Browse("Parcels");
        // Set by hand, as the coordinates were changed through sqlite3 and not through the
        // browser. The flag is what makes closing rebuild the index.
        browser.SetPendingGraphicUpdate(true);
        if (closeBox)
            browser.SendMessage(WM_CLOSE);
        else
            mapCloseThemeGridDlg();
        EXPECT_EQ(Browser(), nullptr);
        const std::string after = secondParcel();
        EXPECT_NE(after, shown) << closeBox;
        // An empty string would also differ from the last drawing, so this makes sure that the
        // parcel is still drawn.
        EXPECT_FALSE(after.empty());
        shown = after;
        // Moves the parcel once more so that the next round has a change of its own to find;
        // without it the second way of closing would draw the same points again.
        Sqlite("UPDATE Parcels_Crd SET LONGITUDE = LONGITUDE - 0.0002 WHERE [ID] = 2;");
    }
}

TEST_F(ThemeBrowser, AnEditOpenWhenTheBrowserGoesIsWrittenFirst) {
    CThemeGridDlg& browser = Browse("Parcels");
    // The grid opens read-only, so editing has to be switched on before a cell can be opened.
    browser.SendMessage(WM_COMMAND, CThemeGridDlg::kEditRecord, 0);
    // Row 2 is record 2 and column 3 is OWNER, after "Sel", GG_ID and PREV_PART.
    ASSERT_TRUE(browser.Grid().EditCell(2, 3));
    ASSERT_TRUE(browser.Grid().IsEditing());
    uiTypeText(&browser.Grid(), "Nkosi");
    // The editor is still open here and nothing has confirmed the text. Closing must end the edit
    // and store it while the record set is still there.
    mapCloseThemeGridDlg();
    EXPECT_EQ(Browser(), nullptr);
    // The editor opened on the old text; the typing went on after it.
    EXPECT_EQ(Sqlite("SELECT OWNER FROM Parcels_Atr WHERE GG_ID = 2;"), "owner 2Nkosi\n");
}

TEST_F(ThemeBrowser, TheGridRemembersWhereTheButtonWasLetGo) {
    CThemeGridDlg& browser = Browse("Parcels");
    RECT cell;
    ASSERT_TRUE(browser.Grid().GetCellRect(2, 3, &cell));
    // A few pixels inside the cell, clear of its borders.
    const CPoint at(cell.left + 5, cell.top + 4);
    uiClick(&browser.Grid(), at);
    // The point traces back to the cell the click went to.
    const CCellID clicked = browser.Grid().GetFocusCell();
    ASSERT_TRUE(clicked.IsValid());
    // The stored point is in the grid's own client coordinates, so it can go straight into
    // GetCellFromPt.
    EXPECT_EQ(browser.Grid().GetCellFromPt(browser.Grid().LastReleasePoint()), clicked);
}

TEST_F(ThemeBrowser, ASecondBrowserTakesThePlaceOfTheFirst) {
    Browse("Parcels");
    CThemeGridDlg& wells = Browse("Wells");
    // The slot holds one browser, so opening the second ends the first; a reference to the first
    // would be dead by now.
    EXPECT_EQ(Browser(), &wells);
    EXPECT_EQ(mapRecordWindows().themeGridTheme, "Wells");
}

TEST_F(ThemeBrowser, TheCommandAsksBeforeChangingThemesAndKeepsTheBrowserOnNo) {
    Browse("Parcels");
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    mapSelectGridQuery();
    // One dialog only: after No the theme chooser must not appear.
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "You are already browsing a theme !\nDo you want to change themes ?");
    EXPECT_EQ(uiModalRecords()[0].owner, Window().GetSafeHwnd());
    ASSERT_NE(Browser(), nullptr);
    EXPECT_EQ(Browser()->ThemeName(), "Parcels");

    // Yes: the chooser, then the other record windows close and the browser opens on the choice.
    mapRecordWindows().objectProperty = std::make_unique<CWnd>();
    // Both slots are filled with plain windows, so finding them null afterwards shows that the
    // command emptied them.
    mapRecordWindows().queryByExample = std::make_unique<CWnd>();
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    // The chooser's answer picks the list entry by its text and then presses OK. It must be queued
    // after the Yes, as answers are used in order.
    uiQueueAnswer(IDOK, "select " + std::to_string(CSelectThemeDlg::kThemes) + " Wells");
    mapSelectGridQuery();
    ASSERT_NE(Browser(), nullptr);
    EXPECT_EQ(Browser()->ThemeName(), "Wells");
    EXPECT_EQ(mapRecordWindows().objectProperty, nullptr);
    EXPECT_EQ(mapRecordWindows().queryByExample, nullptr);
}

TEST_F(ThemeBrowser, TheCommandDoesNothingWithoutAProject) {
    mapState().projectOpen = 0;
    uiClearAnswers();
    mapSelectGridQuery();
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(Browser(), nullptr);
    // The state is shared with the fixture and later tests, so the project is marked open again.
    mapState().projectOpen = 1;
}

TEST_F(ThemeBrowser, HelpOpensTheBrowsersTopicOrSaysTheFileIsMissing) {
    CThemeGridDlg& browser = Browse("Parcels");
    const std::string programFolder = GetAllPaths()->programFolder;
    // Points the program at the test's own folder, which has no help file yet. The old path is put
    // back at the end because the paths are shared.
    GetAllPaths()->programFolder = m_folder.string() + "/";
    uiClearAnswers();
    browser.SendMessage(WM_HELP);
    bool told = false;
    // Searching back from position 0 can match only at the start, so this tests for a prefix;
    // whatever follows the path in the message is ignored.
    for (const ModalRecord& record : uiModalRecords())
        told = told || record.text.rfind("Unable to open help file " + (m_folder / "Tevan6.chm").string(), 0) == 0;
    EXPECT_TRUE(told);
    uiClearAnswers();
    // The second request needs both the help file, which may be empty, and the topic's page in the
    // folder beside it.
    std::filesystem::create_directories(m_folder / "Tevan6" / "MAP" / "Dialogs");
    std::ofstream(m_folder / "Tevan6" / "MAP" / "Dialogs" / "Select_Grid_Dialog.htm") << "<html></html>";
    std::ofstream(m_folder / "Tevan6.chm") << "";
    browser.SendMessage(WM_HELP);
    bool opened = false;
    // Other dialogs may be recorded too, so it is enough that one of them names the topic.
    for (const ModalRecord& record : uiModalRecords())
        opened = opened || record.text == "MAP/Dialogs/Select_Grid_Dialog.htm";
    EXPECT_TRUE(opened);
    GetAllPaths()->programFolder = programFolder;
}

}  // namespace
