// The query-by-example form opened on a theme: its caption and rows, the
// form shortened to few fields, the record moves with their status and
// buttons, the record's object flashed, a second form replacing the first,
// the command asking before it changes themes, help and closing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/window_placement.h"
#include "platform/ui/string_table.h"
#include "map/database/map_pump_messages.h"
#include "map/database/select_theme_dlg.h"
#include "qbe_fixture.h"

namespace {

using QBEForm = QBETest;

TEST_F(QBEForm, OpensOnTheFirstRecordAFieldARow) {
    // The trailing blanks are written before the form opens; the grid has to show the value
    // without them.
    Sqlite("UPDATE Streets_Atr SET OWNER = 'Brien   ' WHERE GG_ID = 1;");
    CQBEDlg& form = Form("Streets");
    std::string caption;
    form.GetWindowText(caption);
    EXPECT_EQ(caption, "Query by Example: Streets");
    EXPECT_EQ(form.SourceType(), "TABLE");
    // Row 0 holds the headings, so the first field is in row 1; column 0 has the names and column
    // 1 the values.
    EXPECT_EQ(Column(form, 0), (std::vector<std::string>{"Field", "GG_ID", "NAME", "CLASS", "OWNER"}));
    EXPECT_EQ(Column(form, 1), (std::vector<std::string>{"Value", "1", "Main Street", "2", "Brien"}));
    EXPECT_EQ(form.Grid().GetFixedRowCount(), 1);
    EXPECT_EQ(form.Grid().GetFixedColumnCount(), 1);
    for (int row = 1; row < form.Grid().GetRowCount(); ++row)
        EXPECT_EQ(form.Grid().GetRowHeight(row), 17) << row;
    EXPECT_FALSE(form.Grid().IsSelectable());
    EXPECT_TRUE(form.Grid().GetTitleTips());
    EXPECT_FALSE(form.Grid().IsEditable());
    EXPECT_EQ(form.StatusText(), "Record 1 of 6: ");
    EXPECT_FALSE(form.SubsetCurrent());
    // Nothing to copy and no multimedia: both buttons off.
    EXPECT_TRUE(Off(form, CQBEDlg::kCopyToNewTheme));
    EXPECT_TRUE(Off(form, CQBEDlg::kMultimedia));
    // The form stands on record 1 of 6, so only the previous button is forced off; Off() is false
    // for a button with no forced state.
    EXPECT_TRUE(Off(form, CQBEDlg::kRecordPrev));
    EXPECT_FALSE(Off(form, CQBEDlg::kRecordNext));
}

// Each button's tip and prompt, registered as the bar loads; the bar's
// places left to right.
TEST_F(QBEForm, TheToolBarHoldsItsCommandsInOrderEachWithItsString) {
    using D = CQBEDlg;
    const struct {
        UINT id;
        const char* text;
    } buttons[] = {
        {D::kSynchronise, "Syncronize the record on the form with the view"},
        {D::kQueryByExample, "Query by example"},
        {D::kRevert, "Revert to original table data"},
        {D::kClearForm, "Clear the entries on the form"},
        {D::kEditSQL, "Edit SQL for query"},
        {D::kHighlightAll, "Highlight all in current Query"},
        {D::kRecordFirst, "Move to first record"},
        {D::kRecordPrev, "Move to previous record"},
        {D::kRecordNext, "Move to next record"},
        {D::kRecordLast, "Move to last record"},
        {D::kEditRecord, "Edit Record"},
        {D::kSelectFields, "Select Fields to display"},
        {D::kPrint, "Print"},
        {D::kMultimedia, "Display multimedia associated with record"},
        {D::kCopyToNewTheme, "Make a new theme from Selection"},
    };
    CQBEDlg& form = Form("Streets");
    CToolBarCtrl& bar = form.ToolBar().GetToolBarCtrl();
    // Asserted and not just expected, because the loop uses the bar's own count to index the table
    // above.
    ASSERT_EQ(bar.GetButtonCount(), static_cast<int>(std::size(buttons)));
    for (int i = 0; i < bar.GetButtonCount(); ++i) {
        TBBUTTON button{};
        ASSERT_TRUE(bar.GetButton(i, &button));
        EXPECT_EQ(static_cast<UINT>(button.idCommand), buttons[i].id) << i;
        std::string text;
        EXPECT_TRUE(AfxLoadString(buttons[i].id, text)) << i;
        // The texts are compared letter by letter, so a change to the string table needs the same
        // change here.
        EXPECT_EQ(text, buttons[i].text) << i;
    }
}

TEST_F(QBEForm, AFewShownFieldsGiveAShortForm) {
    CQBEDlg& all = Form("Streets");
    CRect tall;
    // The size is copied out now because the close below destroys the form that "all" refers to.
    all.GetWindowRect(&tall);
    mapCloseQBEDlg();
    // Closing a form keeps its placement for the next one, so the user's settings are removed
    // after the close and before the second form opens; otherwise the short form could take over
    // the tall one's size.
    std::filesystem::remove_all(m_folder / "Users" / "Guest" / "Tevan6.INI");
    // The flags follow the column order and drop NAME, which leaves three fields and the heading:
    // four rows.
    m_streets->Wanted = {1, 0, 1, 1};
    CQBEDlg& form = Form("Streets");
    EXPECT_EQ(form.Grid().GetRowCount(), 4);
    EXPECT_EQ(Column(form, 0), (std::vector<std::string>{"Field", "GG_ID", "CLASS", "OWNER"}));
    EXPECT_EQ(Column(form, 1), (std::vector<std::string>{"Value", "1", "2", "O'Brien"}));
    RECT cell;
    ASSERT_TRUE(form.Grid().GetCellRect(3, 0, &cell));
    form.Grid().ClientToScreen(&cell);
    CRect grid;
    form.Grid().GetWindowRect(&grid);
    // Row 3 is the last one, so the grid has to end two pixels below it, with no empty strip under
    // the rows.
    EXPECT_EQ(grid.bottom, cell.bottom + 2);
    CRect window;
    form.GetWindowRect(&window);
    // Five rows against four, at 17 pixels a row.
    EXPECT_EQ(tall.Height() - window.Height(), 17) << "one row fewer";
}

// Each move from where the one before left the set: the record shown, the
// status, whether the previous and next buttons are forced off, the object
// flashed.
TEST_F(QBEForm, MovesStopAtBothEndsAndFlashTheirObject) {
    CQBEDlg& form = Form("Streets");
    struct Case {
        UINT move;
        const char* id;
        const char* status;
        bool previousOff, nextOff;
    };
    // The order of the cases matters, since the form is not reopened between them. A move past
    // either end stays on its record: next on record 6 still shows 6 of 6.
    const Case cases[] = {
        {CQBEDlg::kRecordPrev, "1", "Record 1 of 6: ", true, false},
        {CQBEDlg::kRecordNext, "2", "Record 2 of 6: ", false, false},
        {CQBEDlg::kRecordLast, "6", "Record 6 of 6: ", false, true},
        {CQBEDlg::kRecordNext, "6", "Record 6 of 6: ", false, true},
        {CQBEDlg::kRecordPrev, "5", "Record 5 of 6: ", false, false},
        {CQBEDlg::kRecordFirst, "1", "Record 1 of 6: ", true, false},
        {CQBEDlg::kRecordPrev, "1", "Record 1 of 6: ", true, false},
    };
    for (const Case& c : cases) {
        // The command goes straight to the form, past the disabled state of the button, so the
        // handler itself has to stop at the ends.
        Command(form, c.move);
        EXPECT_EQ(form.Grid().GetItemText(1, 1), c.id) << c.move;
        EXPECT_EQ(form.StatusText(), c.status) << c.move;
        EXPECT_EQ(Off(form, CQBEDlg::kRecordPrev), c.previousOff) << c.move << " to " << c.id;
        EXPECT_EQ(Off(form, CQBEDlg::kRecordNext), c.nextOff) << c.move << " to " << c.id;
        EXPECT_TRUE(form.ObjectFlashed());
        // The object's ID is the text of the GG_ID cell, as the records of Streets carry the IDs 1
        // to 6 in order.
        EXPECT_EQ(form.FlashedObject(), std::stoi(c.id));
    }
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(QBEForm, ARecordOfNoValuesCountsToo) {
    // All four fields are NULL, the key too. The record still raises the count from 6 to 7, and
    // its values show as empty texts.
    Sqlite("INSERT INTO Streets_Atr VALUES (NULL, NULL, NULL, NULL);");
    CQBEDlg& form = Form("Streets");
    EXPECT_EQ(form.StatusText(), "Record 1 of 7: ");
    Command(form, CQBEDlg::kRecordLast);
    EXPECT_EQ(form.StatusText(), "Record 7 of 7: ");
    EXPECT_EQ(Column(form, 1), (std::vector<std::string>{"Value", "", "", "", ""}));
}

TEST_F(QBEForm, SynchronisingPansToTheRecordsObject) {
    CQBEDlg& form = Form("Streets");
    Command(form, CQBEDlg::kRecordLast);
    Command(form, CQBEDlg::kSynchronise);
    EXPECT_EQ(form.FlashedObject(), 6);
    // The view's centre is the object's point: (-120 + 6 x 20, -80 + 1 x 30).
    const _CadPt centre = m_streets->GetObjCentroid(6);
    // The centroid is checked against the fixture's formula first (6 % 5 gives the factor 1), so
    // the view is then compared with a known point.
    EXPECT_NEAR(centre.x, 0, 1e-6);
    EXPECT_NEAR(centre.y, -50, 1e-6);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Window().gsGetZoomRect(&x1, &y1, &x2, &y2);
    // The zoom rectangle gives two opposite corners, so their mean is the centre of the view.
    EXPECT_NEAR((x1 + x2) / 2, centre.x, 1e-6);
    EXPECT_NEAR((y1 + y2) / 2, centre.y, 1e-6);
}

TEST_F(QBEForm, ASecondFormTakesThePlaceOfTheFirst) {
    Form("Streets");
    CQBEDlg& plots = Form("Plots");
    EXPECT_EQ(Open(), &plots);
    EXPECT_EQ(plots.ThemeName(), "Plots");
    // Plots has a text key; its first record is the one inserted first, with code 7.
    EXPECT_EQ(Column(plots, 1), (std::vector<std::string>{"Value", "7", "1.5", "plot 7"}));
    // Without a name nothing takes the slot.
    EXPECT_EQ(mapShowQBEDlg(""), 0);
    // The call fails, yet the Plots form is closed all the same, so the reference "plots" must not
    // be used from here on.
    EXPECT_EQ(Open(), nullptr);
}

TEST_F(QBEForm, TheCommandAsksBeforeChangingThemesAndClosesTheOtherRecordWindows) {
    Form("Streets");
    // Emptied first, so that the single record asserted below can only come from this command.
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    mapQueryByExample();
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "You are already querying a theme !\nDo you want to change themes ?");
    EXPECT_EQ(uiModalRecords()[0].owner, Window().GetSafeHwnd());
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Open()->ThemeName(), "Streets");

    // Plain windows are enough to fill the two slots, as the test only checks that the command
    // empties them.
    mapRecordWindows().objectProperty = std::make_unique<CWnd>();
    mapRecordWindows().themeGrid = std::make_unique<CWnd>();
    uiClearAnswers();
    // The answers are used in the order queued: yes to the question about changing themes, then OK
    // in the theme selection with Plots picked.
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDOK, "select " + std::to_string(CSelectThemeDlg::kThemes) + " Plots");
    mapQueryByExample();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Open()->ThemeName(), "Plots");
    EXPECT_EQ(mapRecordWindows().objectProperty, nullptr);
    EXPECT_EQ(mapRecordWindows().themeGrid, nullptr);

    // Without a project the command does nothing.
    mapCloseQBEDlg();
    // The form is closed before this, so an open query cannot be what raises a question; the
    // missing project alone has to stop the command.
    mapState().projectOpen = 0;
    uiClearAnswers();
    mapQueryByExample();
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(Open(), nullptr);
    // The flag is shared state outside the form, so it is set back before TearDown and later tests
    // run.
    mapState().projectOpen = 1;
}

TEST_F(QBEForm, ClosingKeepsThePlacementAndEscapeClosesToo) {
    CQBEDlg& form = Form("Streets");
    form.MoveWindow(30, 50, 400, 300);
    form.SendMessage(WM_CLOSE);
    EXPECT_EQ(Open(), nullptr);
    // A new form takes the position saved by the one just closed, not a default one.
    CQBEDlg& again = Form("Streets");
    CRect rect;
    again.GetWindowRect(&rect);
    EXPECT_EQ(rect.left, 30);
    EXPECT_EQ(rect.top, 50);
    uiPressKey(&again, VK_ESCAPE);
    // The slot is checked only after the waiting messages are handled, so that a close still in
    // the queue has taken effect.
    mapPumpMessages(0);
    EXPECT_EQ(Open(), nullptr);
}

// Widened, narrowed and made too short for its rows: the value column ends
// at the grid's right edge (inside its border and a scroll bar shown), with
// nothing to scroll across.
TEST_F(QBEForm, SizingKeepsTheNamesColumnAndGivesTheValuesTheRest) {
    CQBEDlg& form = Form("Streets");
    CQBEGrid& cells = form.Grid();
    const struct {
        int width, height;
        bool scrolls;  // the rows need a vertical scroll bar
    } sizes[] = {{500, 400, false}, {700, 300, false}, {330, 400, false}, {500, 95, true}};
    // One form goes through all sizes, so each case starts from the layout the last one left: 500
    // wide to 700, then down to 330. At a height of 95 at most 75 pixels remain above the bottom
    // margin, and the four field rows alone take 68 before the heading and the tool bar.
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " by " + std::to_string(size.height));
        form.MoveWindow(0, 0, size.width, size.height);
        CRect client, grid;
        form.GetClientRect(&client);
        cells.GetWindowRect(&grid);
        form.ScreenToClient(&grid);
        EXPECT_EQ(grid.right, client.right - 3);
        EXPECT_EQ(grid.bottom, client.bottom - 20);
        EXPECT_EQ(cells.GetColumnWidth(0), 100);
        EXPECT_EQ(cells.IsScrollBarShown(SB_VERT) != FALSE, size.scrolls);
        EXPECT_FALSE(cells.IsScrollBarShown(SB_HORZ));
        RECT value;
        ASSERT_TRUE(cells.GetCellRect(1, 1, &value));
        // The cell's rectangle is relative to the grid, so it goes through screen coordinates into
        // the form's, where the grid's edge was measured.
        cells.ClientToScreen(&value);
        form.ScreenToClient(&value);
        // The grid's border, and the scroll bar when shown, lie beyond the cells.
        const int beyond = grid.right - value.right;
        EXPECT_GE(beyond, 0);
        // Without a scroll bar only the border may lie to the right of the values, 4 pixels at
        // most; with one, up to 30.
        EXPECT_LE(beyond, size.scrolls ? 30 : 4);
    }
}

// More fields than the form has room for: the rows scroll down, and the
// value column stays inside the scroll bar, with nothing to scroll across.
TEST_F(QBEForm, AThemeOfManyFieldsScrollsDownOnly) {
    // Builds the column list and the matching values side by side, so field F3 holds 'v3'; both
    // must stay the same length for the INSERT.
    std::string fields = "GG_ID LONG", values = "1";
    for (int field = 1; field <= 14; ++field) {
        fields += ", F" + std::to_string(field) + " TEXT(10)";
        values += ",'v" + std::to_string(field) + "'";
    }
    Sqlite("CREATE TABLE Wide_Crd ([ID] LONG, SEQUENCE LONG, LONGITUDE DOUBLE, LATITUDE DOUBLE, STARTMASK SHORT, "
           "ENDMASK SHORT);"
           "CREATE TABLE Wide_Atr (" + fields + ");INSERT INTO Wide_Atr VALUES (" + values + ");"
           "INSERT INTO Wide_Crd VALUES (1, 0, 0, 0, 0, 0);INSERT INTO Wide_Crd VALUES (1, 1, 0, 0, 0, 0);"
           "INSERT INTO Themes (Name, Type, GeographicDataTable, AttributeDataTable, AttribKeyName) "
           "VALUES ('Wide', 0, 'Wide_Crd', 'Wide_Atr', 'GG_ID');");
    ASSERT_TRUE(mapGetDatabase()->FillTablesArray(0));
    Listed(new CPointTheme("Wide", "Wide_Crd", "Wide_Atr"), 8);
    CQBEDlg& form = Form("Wide");
    CQBEGrid& cells = form.Grid();
    // The key, 14 text fields and the heading row.
    ASSERT_EQ(cells.GetRowCount(), 16);
    EXPECT_TRUE(cells.IsScrollBarShown(SB_VERT));
    EXPECT_FALSE(cells.IsScrollBarShown(SB_HORZ));
    CRect grid;
    cells.GetWindowRect(&grid);
    RECT value;
    ASSERT_TRUE(cells.GetCellRect(1, 1, &value));
    cells.ClientToScreen(&value);
    // The lower bound is what shows that the values stop short of the scroll bar and do not run
    // beneath it.
    EXPECT_GE(grid.right - value.right, 10) << "room for the scroll bar";
    EXPECT_LE(grid.right - value.right, 30);
}

TEST_F(QBEForm, HelpWithoutAHelpFileSaysSo) {
    CQBEDlg& form = Form("Streets");
    uiClearAnswers();
    // The call reports the request as handled even though no help could be opened, and it works
    // without help details.
    EXPECT_TRUE(form.OnHelpInfo(nullptr));
    ASSERT_EQ(Messages().size(), 1u);
    // Only the start of the message and the topic are fixed; whatever else the text holds is left
    // open.
    EXPECT_THAT(Messages()[0], ::testing::StartsWith("Unable to open help file"));
    EXPECT_THAT(Messages()[0], ::testing::HasSubstr("MAP/Dialogs/Query_By_Example_Dialog.htm"));
}

}  // namespace
