// Cell types of the caller's: the kit paints their cells through OnDraw,
// offers them mouse and keys first, tells them when the current cell leaves,
// and gives them the view as the parent of their own windows.

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>
#include <algorithm>

#include "grid_fixture.h"
#include "platform/gdi/dc.h"
#include "platform/ui/controls.h"
#include "ug_impl.h"

namespace {

// Notes each call; its cells are filled with one colour and keep a 12-pixel
// button at the right edge. Takes the calls it is told to.
class ProbeType : public CUGCellType {
public:
    std::vector<std::string> calls;
    // Returned by OnLClicked and OnDClicked. The grid then still hears of the click, marked as
    // processed.
    bool takeClicks = false;
    // Returned by OnKeyDown and OnCharDown. A key taken in this way goes no further: the grid
    // neither acts on it nor reports it.
    bool takeKeys = false;
    bool ctrlSeen = false;
    RECT lastRect{};
    POINT lastPoint{};

    LPCSTR GetName() override { return "Probe"; }
    BOOL GetEditArea(RECT* rect) override {
        // Leaves 13 pixels at the right outside the edit area, and ugClickButton aims at that
        // strip.
        rect->right -= 13;
        return TRUE;
    }
    LOGFONT drawnIn{};
    void OnDraw(CDC* dc, RECT* rect, int col, long row, CUGCell*, int, int current) override {
        calls.push_back("Draw " + Where(col, row) + (current ? " current" : ""));
        // Keeps the font in force during the latest draw. With no font chosen drawnIn stays as it
        // was.
        if (CFont* font = dc->GetCurrentFont())
            font->GetLogFont(&drawnIn);
        // One flat colour over the cell lets a test tell from a single pixel that this type did
        // the painting.
        dc->FillSolidRect(rect, RGB(0, 160, 0));
    }
    BOOL OnLClicked(int col, long row, int updn, RECT* rect, POINT* point) override {
        calls.push_back("LClicked " + Where(col, row) + (updn ? " down" : " up"));
        lastRect = *rect;
        lastPoint = *point;
        return takeClicks;
    }
    BOOL OnDClicked(int col, long row, RECT*, POINT*) override {
        calls.push_back("DClicked " + Where(col, row));
        return takeClicks;
    }
    BOOL OnMouseMove(int col, long row, POINT*, UINT flags) override {
        calls.push_back("MouseMove " + Where(col, row) + ((flags & MK_LBUTTON) ? " left" : ""));
        return TRUE;
    }
    void OnKillFocus(int col, long row, CUGCell*) override {
        calls.push_back("KillFocus " + Where(col, row));
    }
    BOOL OnKeyDown(int col, long row, UINT* key) override {
        calls.push_back("KeyDown " + Where(col, row) + " " + std::to_string(*key));
        // GetKeyState is negative while a key is down. It is asked during the call because its
        // answer belongs to the key being handled.
        ctrlSeen = GetKeyState(VK_CONTROL) < 0;
        return takeKeys;
    }
    BOOL OnCharDown(int col, long row, UINT* character) override {
        calls.push_back("CharDown " + Where(col, row) + " " + std::to_string(*character));
        return takeKeys;
    }

    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    // The calls of one kind since the last Take.
    std::vector<std::string> Of(const std::string& kind) const {
        std::vector<std::string> found;
        // Matches the start of a call, so "Draw 1,2" also finds "Draw 1,2 current". Unlike Take
        // this leaves the list as it is.
        for (const std::string& call : calls)
            if (call.rfind(kind, 0) == 0)
                found.push_back(call);
        return found;
    }

private:
    static std::string Where(int col, long row) { return std::to_string(col) + "," + std::to_string(row); }
};

class OwnTypeTest : public GridTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, since it creates the grid that the type is added to.
        GridTest::SetUp();
        index = grid.AddCellType(&type);
        grid.QuickSetCellType(1, 2, index);
        grid.QuickSetText(1, 2, "text");
        // Puts the current cell away from the type's cell 1,2, so a test sees the arrival there as
        // a change of its own. Both logs are emptied after the pump, which drops the first paints
        // too.
        grid.GotoCell(0, 0);
        PeekAndPump();
        grid.Take();
        type.Take();
    }
    QImage Picture(int col, long row) {
        tvgrid::UG& ug = grid.Grid();
        // Grabbing the viewport paints it, so OnDraw has run for the visible cells when this
        // returns. The 3 pixels cut off at each side keep grid lines and the mark of the current
        // cell out of the picture.
        return ug.view->viewport()->grab().toImage().copy(ug.CellRect(col, row).adjusted(3, 3, -3, -3));
    }

    ProbeType type;
    int index = -1;
};

TEST_F(OwnTypeTest, TheTypeKnowsItsGridAndItsCellsArePaintedByIt) {
    EXPECT_EQ(type.GetGrid(), &grid);
    EXPECT_GE(index, 4);
    const QImage cell = Picture(1, 2);
    EXPECT_EQ(cell.pixel(cell.width() / 2, cell.height() / 2), qRgb(0, 160, 0));
    EXPECT_FALSE(type.Of("Draw 1,2").empty());
    // Forgets the earlier paints, so that a draw found below comes from after the move. The
    // current flag reaches OnDraw once 1,2 is the current cell.
    type.Take();
    grid.GotoCell(1, 2);
    Picture(1, 2);
    EXPECT_FALSE(type.Of("Draw 1,2 current").empty());
}

// A type that writes its label finds the grid's font chosen, not the
// context's large default, so its label fits the cell as the others do.
TEST_F(OwnTypeTest, TheTypeDrawsWithTheGridsDefaultFontChosen) {
    // AddFont gives the number by which SetDefFont chooses the font. The face and the height of
    // -11 must then be found in the context during OnDraw.
    const int small = grid.AddFont("Arial", -11, FW_NORMAL);
    grid.SetDefFont(small);
    grid.RedrawAll();
    // Called for the painting it causes; the picture itself is not used.
    Picture(1, 2);
    EXPECT_STREQ(type.drawnIn.lfFaceName, "Arial");
    EXPECT_EQ(type.drawnIn.lfHeight, -11);
}

TEST_F(OwnTypeTest, ATypeThatDrawsNothingOfItsOwnLooksLikeATextCell) {
    CUGCellType plain;
    const int plainIndex = grid.AddCellType(&plain);
    // Both cells are in column 3 and hold the same text, so they have the same width and differ in
    // nothing but the type. The pictures can therefore be compared pixel by pixel.
    grid.QuickSetText(3, 4, "WWW");
    grid.QuickSetText(3, 5, "WWW");
    grid.QuickSetCellType(3, 5, plainIndex);
    EXPECT_STREQ(plain.GetName(), "Normal");
    EXPECT_EQ(Picture(3, 5), Picture(3, 4));
}

TEST_F(OwnTypeTest, ClicksReachTheTypeFirstWithTheCellAndPointOfTheGridWindow) {
    ugClick(grid, 1, 2);
    EXPECT_EQ(type.Of("LClicked"), (std::vector<std::string>{"LClicked 1,2 down", "LClicked 1,2 up"}));
    RECT cell{};
    // The rectangle and the point given to the type must use the same coordinates as GetCellRect,
    // so a type can compare the two without converting.
    grid.GetCellRect(1, 2, &cell);
    EXPECT_EQ(type.lastRect.left, cell.left);
    EXPECT_EQ(type.lastRect.bottom, cell.bottom);
    EXPECT_GT(type.lastPoint.x, cell.left);
    EXPECT_LT(type.lastPoint.y, cell.bottom);
    EXPECT_EQ(grid.Take(),
              (std::vector<std::string>{"CellChange 0 1 0 2", "LClicked 1,2 down", "LClicked 1,2 up"}));

    // A click the type takes reaches the grid as processed.
    type.takeClicks = true;
    // The cell is already current, so this click brings no CellChange and the list holds the two
    // processed reports.
    ugClick(grid, 1, 2);
    EXPECT_EQ(grid.Take(),
              (std::vector<std::string>{"LClicked 1,2 down processed", "LClicked 1,2 up processed"}));
    type.Take();
    ugDoubleClick(grid, 1, 2);
    EXPECT_EQ(type.Of("DClicked"), std::vector<std::string>{"DClicked 1,2"});
    const std::vector<std::string> heard = grid.Take();
    // Taking the double click does not hide it from the grid: OnDClicked is still called.
    EXPECT_NE(std::find(heard.begin(), heard.end(), "DClicked 1,2"), heard.end());
}

TEST_F(OwnTypeTest, ClicksOnOtherCellsAndMovesWithTheButtonDownReachOnlyTheirOwnType) {
    // The neighbour 2,2 has the ordinary type, so the probe hears nothing of it.
    ugClick(grid, 2, 2);
    EXPECT_TRUE(type.Of("LClicked").empty());
    ugMouseDown(grid, 1, 2);
    tvgrid::UG& ug = grid.Grid();
    const QPoint at = ug.CellRect(1, 2).center();
    // Sent by hand between press and release. The left button in the held state arrives at the
    // type as MK_LBUTTON, which the probe notes as "left".
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(ug.view->viewport()->mapToGlobal(at)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ug.view->viewport(), &move);
    ugMouseUp(grid, 1, 2);
    EXPECT_EQ(type.Of("MouseMove"), std::vector<std::string>{"MouseMove 1,2 left"});
}

TEST_F(OwnTypeTest, KeysOfTheCurrentCellGoToTheTypeFirstAndATakenKeyStopsThere) {
    grid.GotoCell(1, 2);
    // The type sees the key while 1,2 is still current and leaves it, so the grid moves on to row
    // 3. KillFocus then names the cell being left, not the new one.
    ugPressKey(grid, VK_DOWN, UG_INPUT_CONTROL);
    EXPECT_TRUE(type.ctrlSeen) << "GetKeyState answers from the key being handled";
    EXPECT_EQ(grid.GetCurrentRow(), 3) << "a key the type leaves moves as usual";
    EXPECT_EQ(type.Of("KillFocus"), std::vector<std::string>{"KillFocus 1,2"});

    grid.GotoCell(1, 2);
    type.Take();
    grid.Take();
    type.takeKeys = true;
    ugPressKey(grid, VK_RETURN);
    ugType(grid, "a");
    EXPECT_EQ(grid.GetCurrentRow(), 2) << "Enter taken by the type does not move";
    // The letter arrives as key 65 and is taken there, so no CharDown follows it.
    EXPECT_EQ(type.Take(), (std::vector<std::string>{"KeyDown 1,2 13", "KeyDown 1,2 65"}));
    EXPECT_TRUE(grid.Take().empty()) << "the grid hears nothing of taken keys";

    type.takeKeys = false;
    ugType(grid, "b");
    // A letter whose key is left alone comes twice: as the key 66 and then as the character 98.
    EXPECT_EQ(type.Take(), (std::vector<std::string>{"KeyDown 1,2 66", "CharDown 1,2 98"}));
}

TEST_F(OwnTypeTest, TheButtonClickOfATypeLandsRightOfItsEditArea) {
    ugClickButton(grid, 1, 2);
    RECT cell{};
    grid.GetCellRect(1, 2, &cell);
    // The edit area of the probe ends 13 pixels before the right edge, so the click has to fall
    // between there and the edge.
    EXPECT_GT(type.lastPoint.x, cell.right - 13);
    EXPECT_LT(type.lastPoint.x, cell.right);
}

TEST_F(OwnTypeTest, TheViewWindowParentsATypesListAndRepaintsOnWmPaint) {
    CWnd* view = grid.GetGridWnd();
    ASSERT_NE(view, nullptr);
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_BORDER | WS_VISIBLE, RECT{10, 20, 110, 90}, view, 124));
    list.AddString("one");
    RECT placed{};
    list.GetWindowRect(&placed);
    // GetWindowRect gives screen coordinates. Turned back into those of the view they must be the
    // 10 and 20 passed to Create, which shows that the view is the parent.
    view->ScreenToClient(&placed);
    EXPECT_EQ(placed.left, 10);
    EXPECT_EQ(placed.top, 20);
    list.SetFocus();
    PeekAndPump();
    EXPECT_EQ(CWnd::GetFocus(), &list);
    // Takes the focus away from the list, and the window then named as focused is the grid, not
    // the view it was asked of.
    view->SetFocus();
    EXPECT_EQ(CWnd::GetFocus(), &grid) << "the view's focus stays the grid's";
    grid.QuickSetBackColor(0, 0, RGB(200, 0, 0));
    view->SendMessage(WM_PAINT);
    PeekAndPump();
    // The point is near the top of the cell, 5 pixels down with the 3 that Picture cuts off, and
    // so above the list, which begins at 20.
    EXPECT_EQ(Picture(0, 0).pixel(10, 2), qRgb(200, 0, 0));
    list.DestroyWindow();
}

// Uses a plain CUGCtrl, so the sheet has to be sized here and no ProbeGrid callback takes part.
TEST(GridCellTypeEx, TheExtendedBitsAreKeptAndInheritedLikeOtherProperties) {
    CWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, "ex", WS_OVERLAPPEDWINDOW, RECT{0, 0, 300, 200}, nullptr, 0));
    CUGCtrl grid;
    ASSERT_TRUE(grid.CreateGrid(WS_CHILD, RECT{0, 0, 280, 180}, &frame, 1));
    grid.SetNumberCols(2);
    grid.SetNumberRows(3);
    CUGCell cell;
    grid.GetColDefault(1, &cell);
    cell.SetCellTypeEx(0x200);
    grid.SetColDefault(1, &cell);
    // Cell 1,2 has no value of its own yet, so the 0x200 comes from the default of its column.
    grid.GetCell(1, 2, &cell);
    EXPECT_EQ(cell.GetCellTypeEx(), 0x200);
    // A 0 set on the cell is a value like any other and hides the column's 0x200. It does not mean
    // "not set".
    cell.SetCellTypeEx(0);
    grid.SetCell(1, 2, &cell);
    grid.GetCell(1, 2, &cell);
    EXPECT_EQ(cell.GetCellTypeEx(), 0);
    grid.GetCell(0, 2, &cell);
    // Column 0 has no such default, so the property counts as unset there, which is different from
    // being set to 0.
    EXPECT_FALSE(cell.IsPropertySet(CUGCell::kCellTypeEx));
}

}  // namespace
