// The object properties window: an object's record in both layouts against
// what sqlite3 reads, the window reused from object to object, a missing
// record, the layouts' own sizes, the placement kept and the tool bar.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cad/base/all_paths.h"
#include "map/database/map_pump_messages.h"
#include "map/database/map_state.h"
#include "map/themes/theme.h"
#include "multimedia_fixture.h"
#include "object_property_fixture.h"
#include "platform/ui/string_table.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/user_input.h"

namespace {

// Compares the properties window with the database by a second route: Show fills the window from a
// record, Cells reads its grid, and StoredValues asks sqlite3 for the same record. The window
// lives in one slot that Show reuses and mapCloseObjectPropertyDlg empties, so a reference from
// Show holds until the window is closed. Tests that swap the main frame or the program folder put
// the old one back, as later tests share that state.
class ObjectPropertyDlg : public ObjectPropertyTest {
protected:
    // The record as sqlite3 prints it, each value right-trimmed as the window shows it.
    std::vector<std::string> StoredValues(int id) const {
        // NULL is made to print as nothing, matching the empty cell the window shows for it.
        std::istringstream line(
            Sqlite(".nullvalue ''\nSELECT * FROM Plots_Atr WHERE GG_ID = " + std::to_string(id) + ";"));
        std::vector<std::string> values;
        std::string value;
        // The bar is sqlite3's column separator, so a value holding a bar would be split in two.
        // The line's newline stays on the last piece, and so an empty last column still counts as
        // a value.
        while (std::getline(line, value, '|')) {
            // For "North lot  " the last character kept is at index 8, so erasing starts at 9.
            // When a value is all blanks the search returns npos, and npos + 1 wraps to 0, which
            // empties the string.
            value.erase(value.find_last_not_of(" \n") + 1);
            values.push_back(value);
        }
        return values;
    }
    static CRect WindowRect(CObjectPropertyDlg& window) {
        CRect rect;
        window.GetWindowRect(&rect);
        return rect;
    }
};

// In the table's column order, because the tests pair entry i with stored value i. In the vertical
// grid that pair sits in row i + 1, below the heading.
const std::vector<std::string> kNames = {"GG_ID", "NAME", "AREA", "ROOMS", "MM_MEDIA_2", "NOTE"};

TEST_F(ObjectPropertyDlg, TheVerticalLayoutHasAFieldARowWithItsStoredValue) {
    CObjectPropertyDlg& window = Show("Plots", 1);
    EXPECT_TRUE(window.IsWindowVisible());
    std::string caption;
    window.GetWindowText(caption);
    EXPECT_EQ(caption, "Object Properties");
    const std::vector<std::string> stored = StoredValues(1);
    // Must hold before stored is indexed below.
    ASSERT_EQ(stored.size(), kNames.size());
    // The table keeps two blanks after this name; a literal here checks the trimming itself, which
    // a comparison of two trimmed lists could miss.
    EXPECT_EQ(stored[1], "North lot");
    std::vector<std::vector<std::string>> expected = {{"Field", "Value"}};
    for (std::size_t i = 0; i < kNames.size(); ++i)
        expected.push_back({kNames[i], stored[i]});
    EXPECT_EQ(Cells(window), expected);
    CGridCtrl& grid = window.Grid();
    EXPECT_EQ(grid.GetFixedRowCount(), 1);
    EXPECT_EQ(grid.GetFixedColumnCount(), 1);
    EXPECT_EQ(grid.GetRowHeight(3), CObjectPropertyDlg::kRowHeight);
    // The value column ends at the grid's right edge (inside its border), as
    // opened and after the window is widened.
    for (const int width : {0, 520}) {
        // Width 0 stands for the window as it opened; the second pass resizes it to 520 first.
        if (width > 0)
            window.MoveWindow(0, 0, width, 300);
        CRect outside;
        // This rectangle is in screen coordinates and takes in the border, while the cell's is in
        // client coordinates. The cell is converted before the two right edges are compared, and
        // the 4 pixels allowed are for the border.
        grid.GetWindowRect(&outside);
        RECT value;
        ASSERT_TRUE(grid.GetCellRect(1, 1, &value));
        grid.ClientToScreen(&value);
        EXPECT_GE(outside.right - value.right, 0) << width;
        EXPECT_LE(outside.right - value.right, 4) << width;
        EXPECT_FALSE(grid.IsScrollBarShown(SB_HORZ)) << width;
    }
    EXPECT_FALSE(grid.IsEditable());
    EXPECT_EQ(window.MultimediaValue(), "north.jpg;North view;");
    EXPECT_TRUE(window.ToolBar().GetToolBarCtrl().IsButtonEnabled(CObjectPropertyDlg::kMultimedia));
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(ObjectPropertyDlg, TheNextObjectReusesTheWindowAndAnObjectWithoutMultimediaSetsItsButtonOff) {
    CObjectPropertyDlg& first = Show("Plots", 1);
    // Neither record has a multimedia entry, so the button that object 1 had enabled must go off.
    for (const int id : {2, 3}) {
        CObjectPropertyDlg& next = Show("Plots", id);
        EXPECT_EQ(&next, &first);
        EXPECT_EQ(next.ObjectId(), id);
        const std::vector<std::string> stored = StoredValues(id);
        for (std::size_t i = 0; i < stored.size(); ++i)
            EXPECT_EQ(next.Grid().GetItemText(static_cast<int>(i) + 1, 1), stored[i])
                << id << " " << kNames[i];
        EXPECT_EQ(next.MultimediaValue(), "") << id;
        EXPECT_FALSE(next.ToolBar().GetToolBarCtrl().IsButtonEnabled(CObjectPropertyDlg::kMultimedia));
    }
    // Another theme's object in the same window.
    CObjectPropertyDlg& parcel = Show("Parcels", 2);
    EXPECT_EQ(&parcel, &first);
    // Three fields in place of six: the rows are rebuilt for the new theme and none of the old
    // ones is left below.
    EXPECT_EQ(Cells(parcel),
              (std::vector<std::vector<std::string>>{
                  {"Field", "Value"}, {"GG_ID", "2"}, {"PREV_PART", "0"}, {"OWNER", "owner 2"}}));
}

TEST_F(ObjectPropertyDlg, AnIdWithoutARecordIsToldAndTheGridKeepsWhatItShowed) {
    CObjectPropertyDlg& window = Show("Plots", 2);
    // A copy taken before the failing calls, since the grid itself is what they might change.
    const auto before = Cells(window);
    // The result 1 stands for nothing shown; a theme that is not loaded gives the same result but
    // adds no message, so the count stays at one.
    EXPECT_EQ(mapShowObjectPropertyDlg("Plots", 42), 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"No data found for id = 42 in theme Plots"});
    EXPECT_EQ(Cells(window), before);
    // A theme that is not loaded shows nothing and says nothing.
    EXPECT_EQ(mapShowObjectPropertyDlg("Nowhere", 1), 1);
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Cells(window), before);
}

TEST_F(ObjectPropertyDlg, FiveShownFieldsSwitchToATwoRowTableAndEachLayoutKeepsItsOwnRectangle) {
    // One flag for each field in table order, so index 5 is NOTE. Five shown fields and the
    // heading make the six rows expected below.
    m_plots->Wanted.assign(6, 1);
    m_plots->Wanted[5] = 0;  // NOTE hidden
    CObjectPropertyDlg& window = Show("Plots", 2);
    ASSERT_EQ(window.Grid().GetRowCount(), 6);
    window.MoveWindow(30, 40, 260, 300);
    // MoveWindow takes a width and a height, whereas the rectangle holds edges: 30, 40, 260, 300
    // becomes 30, 40, 290, 340.
    const CRect vertical = WindowRect(window);

    Command(window, CObjectPropertyDlg::kSwapLayout);
    EXPECT_FALSE(window.Vertical());
    // The first switch keeps the top left corner and sizes the window for the table, here 400 by
    // 110: 30 + 400 = 430 and 40 + 110 = 150.
    EXPECT_EQ(WindowRect(window), CRect(30, 40, 430, 150));
    const std::vector<std::string> stored = StoredValues(2);
    EXPECT_EQ(Cells(window), (std::vector<std::vector<std::string>>{
                                 {"GG_ID", "NAME", "AREA", "ROOMS", "MM_MEDIA_2"},
                                 {stored[0], stored[1], stored[2], stored[3], stored[4]}}));
    EXPECT_EQ(window.Grid().GetFixedRowCount(), 1);
    // The field names now run along the top row, so no column is fixed.
    EXPECT_EQ(window.Grid().GetFixedColumnCount(), 0);
    window.MoveWindow(60, 70, 520, 130);

    Command(window, CObjectPropertyDlg::kSwapLayout);
    EXPECT_TRUE(window.Vertical());
    // The vertical layout returns to its own place and size, not to the corner the horizontal one
    // was moved to.
    EXPECT_EQ(WindowRect(window), vertical);
    EXPECT_EQ(window.Grid().GetRowCount(), 6);
    EXPECT_EQ(window.Grid().GetColumnCount(), 2);

    Command(window, CObjectPropertyDlg::kSwapLayout);
    // The horizontal rectangle was kept too: 60 + 520 = 580 and 70 + 130 = 200.
    EXPECT_EQ(WindowRect(window), CRect(60, 70, 580, 200));
    // The first switch to the vertical layout, from a window opened horizontal, is 200 by 250.
    mapCloseObjectPropertyDlg();
    CObjectPropertyDlg& again = Show("Plots", 2);
    again.MoveWindow(10, 20, 300, 300);
    Command(again, CObjectPropertyDlg::kSwapLayout);
    Command(again, CObjectPropertyDlg::kSwapLayout);
    // Two switches lead back to the layout the window opened in, and so to the rectangle set
    // before them.
    EXPECT_EQ(WindowRect(again), CRect(10, 20, 310, 320));
}

TEST_F(ObjectPropertyDlg, TheWindowReopensWhereItWasClosedAndItsCloseEmptiesTheSlot) {
    CObjectPropertyDlg& window = Show("Plots", 1);
    window.MoveWindow(70, 80, 240, 260);
    mapCloseObjectPropertyDlg();
    EXPECT_EQ(Properties(), nullptr);
    // A different object on purpose: the placement belongs to the window and not to the record.
    // The edges are 70 + 240 = 310 and 80 + 260 = 340.
    CObjectPropertyDlg& reopened = Show("Plots", 3);
    EXPECT_EQ(WindowRect(reopened), CRect(70, 80, 310, 340));
    // Escape takes the window out of its slot, as its close box does.
    uiPressKey(&reopened, VK_ESCAPE);
    // Lets messages posted by the key be handled before the slot is read.
    mapPumpMessages(0);
    EXPECT_EQ(Properties(), nullptr);
}

TEST_F(ObjectPropertyDlg, TheToolBarHoldsItsFiveCommandsWithTheirTips) {
    CObjectPropertyDlg& window = Show("Plots", 1);
    ASSERT_TRUE(window.ToolBarMade());
    // Listed in the order of the buttons on the bar, as the loop compares them by position.
    const struct {
        UINT id;
        const char* tip;
    } buttons[] = {{CObjectPropertyDlg::kEditRecord, "Edit Record"},
                   {CObjectPropertyDlg::kSelectFields, "Select Fields to display"},
                   {CObjectPropertyDlg::kPrintRecord, "Print Record"},
                   {CObjectPropertyDlg::kSwapLayout, "Swap Horizontal/Vertical Table"},
                   {CObjectPropertyDlg::kMultimedia, "Display multimedia associated with record"}};
    CToolBar& bar = window.ToolBar();
    ASSERT_EQ(bar.GetCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(bar.GetItemID(i), buttons[i].id);
        std::string tip;
        // The tip is a string resource stored under the command's own id, so a renumbered command
        // needs its string moved along.
        EXPECT_TRUE(AfxLoadString(buttons[i].id, tip));
        EXPECT_EQ(tip, buttons[i].tip);
        // This holds for object 1 because it has a multimedia entry; with object 2 the last button
        // would be off.
        EXPECT_TRUE(bar.GetToolBarCtrl().IsButtonEnabled(static_cast<int>(buttons[i].id))) << buttons[i].tip;
    }
}

TEST_F(ObjectPropertyDlg, TheMultimediaButtonOpensTheEntryOfTheShownObject) {
    // Entries without a folder are looked for beside the database file, so the drawing is written
    // there.
    const std::filesystem::path project = std::filesystem::path(mapGetDatabase()->GetDBQ()).parent_path();
    {
        CCadWindow drawing(nullptr);
        drawing.CreateView(400, 300);
        drawing.gsAddLine(0, 0, 10, 5);
        ASSERT_EQ(drawing.gsWriteDrawing((project / "2.drg").c_str()), 0);
    }
    // Has to come before Show, which reads the record into the window.
    Sqlite("UPDATE Plots_Atr SET MM_MEDIA_2 = '%GG_ID%.drg' WHERE GG_ID = 2;");
    CObjectPropertyDlg& window = Show("Plots", 2);
    // The window keeps the entry with its placeholder; it becomes 2.drg when the command opens it.
    ASSERT_EQ(window.MultimediaValue(), "%GG_ID%.drg");
    tDrawingFrame frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW, RECT{0, 0, 600, 500}, nullptr, 0));
    // The command opens drawings through the main frame in the shared state, so a recording frame
    // takes its place for the call. The old pointer goes back before any check that can leave the
    // test, or the state would point to a local that is gone.
    CMDIFrameWnd* host = std::exchange(mapState().frame, &frame);
    // The theme has more than one multimedia slot: its one entry is chosen.
    uiQueueAnswer(IDOK);
    Command(window, CObjectPropertyDlg::kMultimedia);
    mapState().frame = host;
    EXPECT_EQ(frame.requests, std::vector<std::string>{"0,0"});
    ASSERT_EQ(frame.made.size(), 1u);
    EXPECT_EQ(std::string(frame.made[0]->gsGetPathName()), (project / "2.drg").string());
    EXPECT_EQ(frame.made[0]->gsCountPrim(3), 1);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    // Nothing to open: the button's command does nothing.
    Show("Plots", 3);
    // Drops the first command's request, so that an empty list speaks for the second command
    // alone.
    frame.requests.clear();
    mapState().frame = &frame;
    // The command is sent directly, past the disabled button, so the handler itself has to deal
    // with the empty value.
    Command(window, CObjectPropertyDlg::kMultimedia);
    mapState().frame = host;
    EXPECT_TRUE(frame.requests.empty());
    frame.DestroyWindow();
}

TEST_F(ObjectPropertyDlg, AnEditOpenWhenTheWindowGoesIsWrittenFirst) {
    CObjectPropertyDlg& window = Show("Plots", 2);
    Command(window, CObjectPropertyDlg::kEditRecord);
    // Row 2 is NAME, as row 0 is the heading and row 1 the key; column 1 holds the values.
    ASSERT_TRUE(window.Grid().EditCell(2, 1));
    ASSERT_TRUE(window.Grid().IsEditing());
    uiTypeText(&window.Grid(), " Gate");
    // Closes with the cell editor still open; the text has to reach the record before the grid is
    // destroyed.
    mapCloseObjectPropertyDlg();
    EXPECT_EQ(Properties(), nullptr);
    // The editor opened on the old text; the typing went on after it.
    EXPECT_EQ(Sqlite("SELECT NAME FROM Plots_Atr WHERE GG_ID = 2;"), "South Gate\n");
}

TEST_F(ObjectPropertyDlg, HelpOpensTheWindowsTopicOrSaysTheFileIsMissing) {
    CObjectPropertyDlg& window = Show("Plots", 1);
    const std::string programFolder = GetAllPaths()->programFolder;
    // Points the help lookup at the test's folder, where no help file exists yet. The paths are
    // shared, so the old folder is kept for the end of the test.
    GetAllPaths()->programFolder = m_folder.string() + "/";
    window.SendMessage(WM_HELP);
    ASSERT_EQ(Messages().size(), 1u);
    // A search limited to position 0 is a test for a prefix; whatever follows the file name in the
    // message is left open.
    EXPECT_EQ(Messages()[0].rfind("Unable to open help file " + (m_folder / "Tevan6.chm").string(), 0), 0u);
    uiClearAnswers();
    std::filesystem::create_directories(m_folder / "Tevan6" / "MAP" / "Dialogs");
    std::ofstream(m_folder / "Tevan6" / "MAP" / "Dialogs" / "Properties_Dialog.htm") << "<html></html>";
    std::ofstream(m_folder / "Tevan6.chm") << "";
    window.SendMessage(WM_HELP);
    bool opened = false;
    // The topic may be any of the records, so all are searched instead of the last one.
    for (const ModalRecord& record : uiModalRecords())
        opened = opened || record.text == "MAP/Dialogs/Properties_Dialog.htm";
    EXPECT_TRUE(opened);
    GetAllPaths()->programFolder = programFolder;
}

}  // namespace
