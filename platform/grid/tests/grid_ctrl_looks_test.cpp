// The looks a grid gives single cells (text colour, font, image, read-only),
// the lines between cells, what a derived grid draws over a cell, the
// heading row's click hook, the click command posted after a press on a
// cell, the caller's data and the states of cells, columns fitted to their
// texts, the view's own scroll bars.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <cstring>

#include "grid_ctrl_support.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/image_list.h"
#include "platform/ui/popup_menu.h"

namespace {

constexpr UINT kGridId = 1210;

// Notes the click commands and the heading clicks in the order they come.
class CommandParent : public GridParent {
public:
    std::vector<std::string> events;
    LPARAM lastSender = 0;
    // The low word of wParam is the control's id and the high word the notification code; lParam
    // holds the sender's window handle.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        events.push_back("command " + std::to_string(LOWORD(wParam)) + " " + std::to_string(HIWORD(wParam)));
        lastSender = lParam;
        return TRUE;
    }
};

// Inverts the left half of every cell of column 2 and hears the heading clicks.
class OwnGrid : public CGridCtrl {
public:
    using CGridCtrl::CGridCtrl;
    // Must be set before a heading is clicked, since OnFixedRowClick uses it unchecked; SetUp does
    // so. Both classes write to the same list, which makes the order of the two kinds of event
    // visible.
    CommandParent* heardBy = nullptr;
    std::vector<CRect> drawnRects;
    // The rectangles pile up over repeated paints, so a test clears the list before the paint it
    // wants to examine.
    void DrawCell(CDC* dc, int /*row*/, int col, const CRect& rect) override {
        if (col != 2)
            return;
        drawnRects.push_back(rect);
        CRect left(rect.left, rect.top, rect.left + rect.Width() / 2, rect.bottom);
        dc->InvertRect(&left);
    }
    void OnFixedRowClick(const CCellID& cell) override {
        // The base class runs first, so the range read next is the selection after its handling of
        // the click.
        CGridCtrl::OnFixedRowClick(cell);
        CCellID from, to;
        GetSelectedRange(from, to);
        heardBy->events.push_back("heading " + std::to_string(cell.row) + " " + std::to_string(cell.col) +
                                  " selected to row " + std::to_string(to.row));
    }
};

// Gives each test a created parent and a grid of 5 rows and 4 columns, where row 0 is the heading.
// Tests that compare pixels rely on the known background colour and column width set here.
struct GridLooksTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(parent.Create(nullptr, "Grid", WS_OVERLAPPEDWINDOW, RECT{0, 0, 640, 480}, nullptr, 0));
        ASSERT_TRUE(grid.Create(RECT{0, 0, 600, 400}, &parent, kGridId));
        grid.heardBy = &parent;
        // A pale yellow differs from white and from the colours the tests draw, so a pixel of it
        // means bare cell background.
        grid.SetTextBkColor(RGB(255, 255, 224));
        for (int col = 0; col < grid.GetColumnCount(); ++col)
            grid.SetColumnWidth(col, 80);
        // Lets messages posted during creation arrive before the list is cleared; otherwise they
        // would appear among a test's own events.
        Pump();
        parent.events.clear();
    }
    QImage Viewport() { return ViewOf(grid)->viewport()->grab().toImage(); }
    // Paints the view anew on each call. Tests that scan many pixels take one Viewport image and
    // read from that.
    QRgb PixelAt(const CPoint& point) { return Viewport().pixel(point.x, point.y); }
    CRect Cell(int row, int col) {
        RECT rect;
        EXPECT_TRUE(grid.GetCellRect(row, col, &rect));
        return CRect(rect);
    }
    // Declared before the grid, so it is destroyed after it; the grid is its child window and also
    // keeps a pointer to it.
    CommandParent parent;
    // Five rows, four columns, one fixed row and no fixed column.
    OwnGrid grid{5, 4, 1, 0};
};

TEST_F(GridLooksTest, ACellsImageIsDrawnAtItsLeftAndItsTextAfterIt) {
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_MASK | ILC_COLOR24, 2, 1));
    // One strip 32 pixels wide holds two 16-pixel images side by side; the loop recolours columns
    // 16-31, the second image.
    std::vector<DWORD> pixels(32 * 16, 0x00FF0000);  // image 0 red, image 1 blue
    for (int y = 0; y < 16; ++y)
        for (int x = 16; x < 32; ++x)
            pixels[static_cast<size_t>(y * 32 + x)] = 0x000000FF;
    CBitmap strip;
    strip.CreateBitmap(32, 16, 1, 32, pixels.data());
    // The mask colour occurs nowhere in the strip, so both images stay fully opaque. Add returns
    // the index of the first new image, here 0, although two were added.
    ASSERT_EQ(images.Add(&strip, RGB(192, 192, 192)), 0);
    ASSERT_EQ(images.GetImageCount(), 2);
    grid.SetImageList(&images);
    EXPECT_EQ(grid.GetImageList(), &images);
    ASSERT_TRUE(grid.SetItemImage(1, 0, 0));
    ASSERT_TRUE(grid.SetItemImage(2, 0, 1));
    EXPECT_EQ(grid.GetItemImage(1, 0), 0);
    // -1 means the cell has no image, and setting -1 below takes one off.
    EXPECT_EQ(grid.GetItemImage(3, 0), -1);
    EXPECT_FALSE(grid.SetItemImage(9, 0, 1));
    const CRect first = Cell(1, 0);
    const CRect second = Cell(2, 0);
    // 4 pixels in lies on the 16-pixel image; 30 pixels in is beyond it and shows the background,
    // as the cell has no text yet.
    EXPECT_EQ(PixelAt(CPoint(first.left + 4, first.CenterPoint().y)), qRgb(255, 0, 0));
    EXPECT_EQ(PixelAt(CPoint(second.left + 4, second.CenterPoint().y)), qRgb(0, 0, 255));
    EXPECT_EQ(PixelAt(CPoint(first.left + 30, first.CenterPoint().y)), qRgb(255, 255, 224));
    // Taking the image off leaves the text background.
    grid.SetItemImage(1, 0, -1);
    EXPECT_EQ(PixelAt(CPoint(first.left + 4, first.CenterPoint().y)), qRgb(255, 255, 224));

    // The text starts right of the image.
    grid.SetItemImage(1, 0, 1);
    grid.SetItemText(1, 0, "WWWWWW");
    const QImage shown = Viewport();
    int firstDark = -1;
    // Finds the leftmost column with a dark pixel. Pure blue has to be excluded by name: its qGray
    // is 255 * 5 / 32 = 39, under the limit of 80, so the image itself would pass for text.
    for (int x = first.left; x < first.right && firstDark < 0; ++x)
        for (int y = first.top; y < first.bottom; ++y)
            if (qGray(shown.pixel(x, y)) < 80 && shown.pixel(x, y) != qRgb(0, 0, 255)) {
                firstDark = x;
                break;
            }
    // The image takes 16 pixels, so text may begin at offset 17 at the earliest. If no text was
    // found, firstDark is still -1 and this fails too.
    EXPECT_GE(firstDark, first.left + 17);
    // The list is local to the test while the grid lives on in the fixture, so it is detached
    // before it goes away.
    grid.SetImageList(nullptr);
}

TEST_F(GridLooksTest, ACellsOwnTextColourAndFontAreShownAndAnsweredOthersKeepTheGrids) {
    QAbstractItemModel* model = ViewOf(grid)->model();
    ASSERT_TRUE(grid.SetItemFgColour(2, 1, RGB(200, 0, 10)));
    EXPECT_EQ(grid.GetItemFgColour(2, 1), RGB(200, 0, 10));
    EXPECT_EQ(grid.GetItemFgColour(2, 2), GetSysColor(COLOR_WINDOWTEXT));
    // The model leaves out the heading row, so grid row 2 is model row 1.
    EXPECT_EQ(model->index(1, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(200, 0, 10));
    // No value for the role means the cell has no colour of its own, and the view uses its
    // default.
    EXPECT_FALSE(model->index(1, 2).data(Qt::ForegroundRole).isValid());
    grid.SetItemText(2, 1, "MMMMMM");
    const QImage shown = Viewport();
    const CRect cell = Cell(2, 1);
    // Counts clearly red pixels. The background has green at 255 and cannot match; asking for more
    // than 10 leaves room for smoothed letter edges.
    int red = 0;
    for (int x = cell.left; x < cell.right; ++x)
        for (int y = cell.top; y < cell.bottom; ++y)
            red += qRed(shown.pixel(x, y)) > 150 && qGreen(shown.pixel(x, y)) < 80;
    EXPECT_GT(red, 10);

    // Kept so that the end of the test can show that a null font puts the grid's own font back.
    const LOGFONT before = grid.GetItemFont(3, 1);
    EXPECT_LT(before.lfHeight, 0);
    EXPECT_GT(std::strlen(before.lfFaceName), 0u);
    LOGFONT big;
    big.lfHeight = -30;
    big.lfWeight = FW_BOLD;
    std::strncpy(big.lfFaceName, "DejaVu Sans", LF_FACESIZE - 1);
    ASSERT_TRUE(grid.SetItemFont(3, 1, &big));
    EXPECT_EQ(grid.GetItemFont(3, 1).lfHeight, -30);
    EXPECT_STREQ(grid.GetItemFont(3, 1).lfFaceName, "DejaVu Sans");
    const QFont shownFont = model->index(2, 1).data(Qt::FontRole).value<QFont>();
    EXPECT_TRUE(shownFont.bold());
    // The pixel size may differ a little from the one asked for, depending on the font that is
    // found.
    EXPECT_NEAR(QFontInfo(shownFont).pixelSize(), 30, 2);
    EXPECT_FALSE(model->index(2, 2).data(Qt::FontRole).isValid());
    ASSERT_TRUE(grid.SetItemFont(3, 1, nullptr));
    EXPECT_EQ(grid.GetItemFont(3, 1).lfHeight, before.lfHeight);
    EXPECT_FALSE(grid.SetItemFont(7, 1, &big));
}

// Tries each way in turn: typing, F2, the EditCell call, a double click and a paste.
TEST_F(GridLooksTest, AReadOnlyCellOpensNoEditorAndTakesNoPasteWhileItsNeighboursDo) {
    for (int row = 1; row < 5; ++row)
        grid.SetItemText(row, 1, ("b" + std::to_string(row)).c_str());
    ASSERT_TRUE(grid.SetItemReadOnly(2, 1));
    EXPECT_TRUE(grid.IsItemReadOnly(2, 1));
    EXPECT_FALSE(grid.IsItemReadOnly(3, 1));
    Click(ViewOf(grid)->viewport(), CellCentre(grid, 2, 1));
    Type(grid, "x");
    EXPECT_FALSE(grid.IsEditing());
    Key(ViewOf(grid), Qt::Key_F2);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_FALSE(grid.EditCell(2, 1));
    Mouse(ViewOf(grid)->viewport(), QEvent::MouseButtonDblClick, CellCentre(grid, 2, 1));
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.GetItemText(2, 1), "b2");

    ASSERT_TRUE(OpenClipboard(grid.m_hWnd));
    EmptyClipboard();
    // Three lines for rows 1 to 3. The line for the read-only row 2 is used up and not moved on,
    // so row 3 gets "p3" and not "p2".
    SetClipboardData(CF_TEXT, "p1\r\np2\r\np3\r\n");
    CloseClipboard();
    Click(ViewOf(grid)->viewport(), CellCentre(grid, 1, 1));
    Key(ViewOf(grid), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid.GetItemText(1, 1), "p1");
    EXPECT_EQ(grid.GetItemText(2, 1), "b2");
    EXPECT_EQ(grid.GetItemText(3, 1), "p3");

    // Made editable again, it edits.
    grid.SetItemReadOnly(2, 1, FALSE);
    EXPECT_TRUE(grid.EditCell(2, 1));
}

TEST_F(GridLooksTest, TheLinesBetweenCellsCanBeSwitchedOff) {
    const CRect cell = Cell(2, 1);
    // The right edge of a rectangle is exclusive, so right - 1 is the cell's last pixel column,
    // where the line is drawn.
    const CPoint border(cell.right - 1, cell.CenterPoint().y);
    EXPECT_TRUE(grid.GetGridLines());
    EXPECT_NE(PixelAt(border), qRgb(255, 255, 224));
    grid.SetGridLines(FALSE);
    EXPECT_FALSE(grid.GetGridLines());
    EXPECT_EQ(PixelAt(border), qRgb(255, 255, 224));
}

TEST_F(GridLooksTest, DrawCellDrawsOverTheGridsOwnDrawingInClientCoordinates) {
    grid.SetItemBkColour(2, 2, RGB(0, 100, 200));
    // Forgets the rectangles of earlier paints; those found below come from the grab on the next
    // line.
    grid.drawnRects.clear();
    const QImage shown = Viewport();
    const CRect cell = Cell(2, 2);
    bool drawnThere = false;
    for (const CRect& rect : grid.drawnRects)
        drawnThere = drawnThere || (rect.left == cell.left && rect.top == cell.top);
    EXPECT_TRUE(drawnThere);
    // The inverted left half shows the inverse of the cell's own background.
    EXPECT_EQ(shown.pixel(cell.left + 3, cell.CenterPoint().y), qRgb(255, 155, 55));
    EXPECT_EQ(shown.pixel(cell.right - 4, cell.CenterPoint().y), qRgb(0, 100, 200));
    // Other columns are the grid's alone.
    const CRect other = Cell(2, 3);
    EXPECT_EQ(shown.pixel(other.left + 3, other.CenterPoint().y), qRgb(255, 255, 224));
}

// The command is posted, so it reaches the parent only when messages are pumped, after the
// handling of the click is complete.
TEST_F(GridLooksTest, AReleaseAfterAPressOnACellPostsTheClickCommandAfterWhatTheHeadingClickDid) {
    Click(ViewOf(grid)->viewport(), CellCentre(grid, 3, 1));
    EXPECT_TRUE(parent.events.empty());  // posted, not sent
    Pump();
    const std::string command = "command " + std::to_string(kGridId) + " " + std::to_string(BN_CLICKED);
    EXPECT_EQ(parent.events, std::vector<std::string>{command});
    // The parent can tell which window sent the command from lParam.
    EXPECT_EQ(parent.lastSender, reinterpret_cast<LPARAM>(grid.m_hWnd));

    parent.events.clear();
    Click(ViewOf(grid)->horizontalHeader()->viewport(), HeadingCentre(grid, 2));
    Pump();
    // The kit's own handling (the column selected) comes before the hook's caller hears of it.
    EXPECT_EQ(parent.events, (std::vector<std::string>{"heading 0 2 selected to row 4", command}));

    // A press outside every cell names none: no command, whether the
    // release comes there or over a cell.
    parent.events.clear();
    const CRect last = Cell(4, 3);
    // The four columns take about 320 of the grid's 600 pixels, so this point is still inside the
    // view but on no cell.
    const QPoint outside(last.right + 20, last.bottom + 20);
    Click(ViewOf(grid)->viewport(), outside);
    Pump();
    EXPECT_TRUE(parent.events.empty());
    // The press decides, not the release: ending over a cell does not make up for starting
    // outside.
    Mouse(ViewOf(grid)->viewport(), QEvent::MouseButtonPress, outside);
    Mouse(ViewOf(grid)->viewport(), QEvent::MouseButtonRelease, CellCentre(grid, 2, 1));
    Pump();
    EXPECT_TRUE(parent.events.empty());
    // Nor does a release the grid hears without a press of its own.
    Mouse(ViewOf(grid)->viewport(), QEvent::MouseButtonRelease, CellCentre(grid, 2, 1));
    Pump();
    EXPECT_TRUE(parent.events.empty());
}

TEST_F(GridLooksTest, ACellKeepsTheCallersDataThroughTextAndColourChanges) {
    EXPECT_EQ(grid.GetItemData(2, 0), 0);
    ASSERT_TRUE(grid.SetItemData(2, 0, 40321));
    // Heading cells can carry data as well, and negative values are kept.
    ASSERT_TRUE(grid.SetItemData(0, 3, -7));
    grid.SetItemText(2, 0, "text");
    grid.SetItemBkColour(2, 0, RGB(255, 255, 0));
    EXPECT_EQ(grid.GetItemData(2, 0), 40321);
    EXPECT_EQ(grid.GetItemData(0, 3), -7);
    EXPECT_EQ(grid.GetItemData(3, 0), 0);
    EXPECT_FALSE(grid.SetItemData(5, 0, 1));
    EXPECT_FALSE(grid.SetItemData(1, -1, 1));
    // A cell outside the grid answers 0, the same as one whose data was never set.
    EXPECT_EQ(grid.GetItemData(5, 0), 0);
}

// Fixed, focused and selected follow from where a cell is and what the user picked; only read-only
// and modified can be set through SetItemState.
TEST_F(GridLooksTest, ItemStatesTellReadOnlyModifiedFixedFocusedAndSelectedCells) {
    struct Case {
        int row, col;
        UINT state;
    };
    grid.SetFocusCell(2, 1);
    grid.SetSelectedRange(2, 1, 3, 2);
    ASSERT_TRUE(grid.SetItemState(3, 3, GVIS_READONLY));
    // Passes two flags that must be ignored; the table expects GVIS_MODIFIED alone for this cell.
    ASSERT_TRUE(grid.SetItemState(4, 3, GVIS_MODIFIED | GVIS_FIXED | GVIS_FOCUSED));
    const Case cases[] = {
        {0, 1, GVIS_FIXED | GVIS_FIXEDROW},
        {2, 1, GVIS_FOCUSED | GVIS_SELECTED},
        {3, 2, GVIS_SELECTED},
        {3, 3, GVIS_READONLY},
        {4, 3, GVIS_MODIFIED},  // what follows from the place is not the caller's to set
        {4, 0, 0},
        {5, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.GetItemState(c.row, c.col), c.state) << c.row << "," << c.col;
    // The states are the read-only mark and the modified flags the other calls see.
    EXPECT_TRUE(grid.IsItemReadOnly(3, 3));
    EXPECT_FALSE(grid.EditCell(3, 3));
    EXPECT_TRUE(grid.GetModified(4, 3));
    // Without a cell the question covers the whole grid, and one modified cell is enough.
    // SetModified(FALSE) then clears the flag on that cell.
    EXPECT_TRUE(grid.GetModified());
    grid.SetModified(FALSE);
    EXPECT_EQ(grid.GetItemState(4, 3), 0u);
    // The state is replaced, not added to, so 0 takes the read-only mark off.
    grid.SetItemState(3, 3, 0);
    EXPECT_FALSE(grid.IsItemReadOnly(3, 3));
    EXPECT_FALSE(grid.SetItemState(5, 3, GVIS_READONLY));
}

// The widest text is in an ordinary row for column 1 and in the heading for column 2, so both
// places are shown to count.
TEST_F(GridLooksTest, AnAutoSizedColumnFitsItsWidestTextHeadingIncluded) {
    grid.SetItemText(0, 1, "Sel");
    grid.SetItemText(2, 1, "a much longer value");
    grid.SetItemText(3, 1, "short");
    ASSERT_TRUE(grid.AutoSizeColumn(1));
    EXPECT_EQ(grid.GetColumnWidth(1), grid.GetTextExtent("a much longer value").cx);
    grid.SetItemText(0, 2, "A wide heading here");
    grid.SetItemText(1, 2, "x");
    ASSERT_TRUE(grid.AutoSizeColumn(2));
    EXPECT_EQ(grid.GetColumnWidth(2), grid.GetTextExtent("A wide heading here").cx);
    // An empty column keeps room for the margins.
    ASSERT_TRUE(grid.AutoSizeColumn(3));
    EXPECT_EQ(grid.GetColumnWidth(3), grid.GetTextExtent("").cx);
    // Columns run from 0 to 3.
    EXPECT_FALSE(grid.AutoSizeColumn(4));
    // The view shows the width.
    EXPECT_EQ(Cell(2, 1).Width(), grid.GetColumnWidth(1));
}

// At the start 5 rows and four columns of 80 fit into 600 x 400, so neither bar is needed. 200
// rows and a column of 900 overflow both ways.
TEST_F(GridLooksTest, TheViewsOwnScrollBarsShowAsTheCellsNeedThemUnlessSwitchedOff) {
    EXPECT_FALSE(grid.IsScrollBarShown(SB_VERT));
    EXPECT_FALSE(grid.IsScrollBarShown(SB_HORZ));
    grid.SetRowCount(200);
    grid.SetColumnWidth(1, 900);
    // The bars are settled while messages are pumped, so their state is read only after that.
    Pump();
    EXPECT_TRUE(grid.IsScrollBarShown(SB_VERT));
    EXPECT_TRUE(grid.IsScrollBarShown(SB_HORZ));
    grid.EnableScrollBars(SB_VERT, FALSE);
    Pump();
    EXPECT_FALSE(grid.IsScrollBarShown(SB_VERT));
    EXPECT_TRUE(grid.IsScrollBarShown(SB_HORZ));
    grid.EnableScrollBars(SB_HORZ, FALSE);
    // The rows still overflow, so allowing the vertical bar again brings it back; the horizontal
    // one stays hidden although the columns do not fit.
    grid.EnableScrollBars(SB_VERT, TRUE);
    Pump();
    EXPECT_TRUE(grid.IsScrollBarShown(SB_VERT));
    EXPECT_FALSE(grid.IsScrollBarShown(SB_HORZ));
}

TEST_F(GridLooksTest, AnEditEndedOutrightStoresItsTextAndTellsTheParent) {
    grid.SetItemText(2, 1, "old");
    ASSERT_TRUE(grid.EditCell(2, 1));
    // The typed letters join the text already in the editor, so "old" becomes "older".
    Type(grid, "er");
    grid.EndEditing();
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.GetItemText(2, 1), "older");
    EXPECT_TRUE(grid.GetModified(2, 1));
    // Exactly one notice, naming the edited cell.
    EXPECT_EQ(parent.Codes(GVN_ENDLABELEDIT), (std::vector<Heard>{{GVN_ENDLABELEDIT, 2, 1}}));
    // Without an edit open it does nothing.
    grid.EndEditing();
    // The count from before is unchanged, so the second call told the parent nothing.
    EXPECT_EQ(parent.Codes(GVN_ENDLABELEDIT).size(), 1u);
}

// Calls the hook directly, without a mouse click. OwnGrid passes it on to the base class, which
// does the sorting: the first click sorts up, a second on the same heading sorts down.
TEST_F(GridLooksTest, HeadingClicksStillSortWhenSortingIsOn) {
    const char* texts[] = {"c", "a", "d", "b"};
    for (int row = 1; row < 5; ++row)
        grid.SetItemText(row, 3, texts[row - 1]);
    grid.SetHeaderSort(TRUE);
    grid.OnFixedRowClick(CCellID(0, 3));
    EXPECT_EQ(grid.GetItemText(1, 3), "a");
    EXPECT_EQ(grid.GetItemText(4, 3), "d");
    grid.OnFixedRowClick(CCellID(0, 3));
    EXPECT_EQ(grid.GetItemText(1, 3), "d");
}

}  // namespace

TEST_F(GridLooksTest, TheCellWhereTheFixedRowAndColumnMeetShowsItsTextInTheCorner) {
    // The corner exists only where a heading row and a heading column meet, and the fixture has no
    // fixed column.
    grid.SetFixedColumnCount(1);
    grid.SetColumnWidth(0, 80);
    Pump();
    // The search stays with direct children so that buttons deeper inside the view are not picked
    // up.
    auto* corner = ViewOf(grid)->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(corner, nullptr);
    ASSERT_TRUE(corner->isVisibleTo(ViewOf(grid)));
    // The text is checked by comparing pictures: one before, one with the text, and one after
    // clearing it, which must match the first exactly.
    const QImage blank = corner->grab().toImage();
    grid.SetItemText(0, 0, "Field");
    Pump();
    const QImage named = corner->grab().toImage();
    EXPECT_NE(named, blank);
    grid.SetItemText(0, 0, "");
    Pump();
    EXPECT_EQ(corner->grab().toImage(), blank);
}
