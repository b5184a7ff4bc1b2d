// What the grid paints: colour cells, long texts running on, the current cell, the corner heading.

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QScrollBar>
#include <QWidget>
#include <utility>

#include "grid_fixture.h"
#include "ug_impl.h"

namespace {

// The pixels of a cell as the view shows them.
QImage CellPicture(CUGCtrl& grid, int col, long row) {
    tvgrid::UG& ug = grid.Grid();
    // grab() renders the viewport into a pixmap during the call, so the picture does not wait for
    // a pending paint event.
    const QImage all = ug.view->viewport()->grab().toImage();
    // Three pixels come off each side, which keeps lines and frames drawn along a cell's edge out
    // of the dark count.
    return all.copy(ug.CellRect(col, row).adjusted(3, 3, -3, -3));
}

// Counts pixels whose grey value is under 100, so black text registers while pale fills and the
// faint rims of smoothed letters do not.
int DarkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 100;
    return dark;
}

TEST_F(GridTest, AColourCellShowsItsBackColour) {
    grid.QuickSetCellType(1, 1, UGCT_COLOR);
    // This blue has the grey value (0 * 11 + 128 * 16 + 255 * 5) / 32 = 103, just over the limit
    // of 100 in DarkPixels. The fill therefore counts as nothing dark, and a count of 0 below
    // means that the text was not painted. A darker colour would break that reasoning.
    grid.QuickSetBackColor(1, 1, RGB(0, 128, 255));
    grid.QuickSetText(1, 1, "hidden");
    const QImage cell = CellPicture(grid, 1, 1);
    EXPECT_EQ(cell.pixel(cell.width() / 2, cell.height() / 2), qRgb(0, 128, 255));
    EXPECT_EQ(DarkPixels(cell), 0);
}

TEST_F(GridTest, ALongTextRunsIntoEmptyCellsOnlyWithOverlapOn) {
    // At 30 pixels the column is too narrow for the text, so what does not fit has to run into
    // column 1 or be cut off.
    grid.SetColWidth(0, 30);
    grid.QuickSetText(0, 3, "A long legend text");
    grid.EnableCellOverLap(TRUE);
    EXPECT_GT(DarkPixels(CellPicture(grid, 1, 3)), 0);
    grid.EnableCellOverLap(FALSE);
    EXPECT_EQ(DarkPixels(CellPicture(grid, 1, 3)), 0);
    // A text in the next cell stops it.
    grid.EnableCellOverLap(TRUE);
    // The neighbour gets no text here: being a colour cell is enough to stop the run, and its
    // white fill adds no dark pixels.
    grid.QuickSetCellType(1, 3, UGCT_COLOR);
    grid.QuickSetBackColor(1, 3, RGB(255, 255, 255));
    EXPECT_EQ(DarkPixels(CellPicture(grid, 1, 3)), 0);
}

TEST_F(GridTest, TextsWrittenWithPaintingOffShowOnceItIsBack) {
    grid.SetPaintMode(FALSE);
    grid.QuickSetText(2, 2, "WWWW");
    EXPECT_FALSE(grid.GetPaintMode());
    grid.SetPaintMode(TRUE);
    EXPECT_GT(DarkPixels(CellPicture(grid, 2, 2)), 0);
}

TEST_F(GridTest, TheCornerShowsTheSideHeadingsHeadingText) {
    grid.SetSH_Width(40);
    grid.SetTH_Height(20);
    // The corner button is looked up among the view's direct children; buttons nested deeper are
    // not considered.
    auto* corner = grid.Grid().view->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(corner, nullptr);
    // Grabs the button anew on each call, so the same check serves before and after the text is
    // set.
    const auto darkInCorner = [corner] {
        return DarkPixels(corner->grab().toImage().copy(corner->rect().adjusted(3, 3, -3, -3)));
    };
    EXPECT_EQ(darkInCorner(), 0);
    // Column -1 is the side heading and row -1 the top heading, so the corner is the cell where
    // both meet.
    grid.QuickSetText(-1, -1, "WW");
    EXPECT_GT(darkInCorner(), 0);
}

}  // namespace

namespace {

class GreyGrid : public CUGCtrl {
public:
    COLORREF OnGetDefBackColor(int section) override {
        return section == UG_GRID ? RGB(128, 128, 128) : RGB(255, 255, 255);
    }
};

TEST(GridBackground, TheAreaBeyondTheCellsTakesTheClasssColour) {
    CWnd frame;
    ASSERT_TRUE(
        frame.Create(nullptr, "grey", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 400, 300}, nullptr, 0));
    GreyGrid grid;
    ASSERT_TRUE(grid.CreateGrid(WS_CHILD | WS_VISIBLE, RECT{0, 0, 380, 280}, &frame, 1));
    grid.SetNumberCols(1);
    grid.SetNumberRows(1);
    const QImage all = grid.Grid().view->viewport()->grab().toImage();
    // One column and one row leave most of the 380 x 280 grid uncovered, so a point 5 pixels in
    // from the bottom right corner lies beyond the cells.
    EXPECT_EQ(all.pixel(all.width() - 5, all.height() - 5), qRgb(128, 128, 128));
    EXPECT_EQ(QColor(all.pixel(10, 8)).lightness(), 255);  // the one cell is white
}

}  // namespace

namespace {

// Mode 1 frames the current cell, mode 2 fills it with the highlight colours, 3 does both.
TEST_F(GridTest, TheCurrentCellIsFramedOrHighlightedAsItsModeSays) {
    grid.QuickSetText(1, 1, "x");
    grid.GotoCell(1, 1);
    tvgrid::UG& ug = grid.Grid();
    const QColor highlight = ug.view->palette().color(QPalette::Highlight);
    // Samples two points: one pixel inside the left edge, where a frame runs, and 8 pixels right
    // of the centre, clear of a letter standing in the middle.
    const auto frameAndMiddle = [&] {
        const QImage all = ug.view->viewport()->grab().toImage();
        const QRect cell = ug.CellRect(1, 1);
        return std::pair{QColor(all.pixel(cell.left() + 1, cell.center().y())),
                         QColor(all.pixel(cell.center().x() + 8, cell.center().y()))};
    };
    ASSERT_EQ(grid.GetCurrentCellMode(), 1);
    struct Case {
        int mode;
        bool framed, filled;
    };
    for (const Case c : {Case{1, true, false}, Case{2, false, true}, Case{3, true, true}}) {
        ASSERT_EQ(grid.SetCurrentCellMode(c.mode), UG_SUCCESS);
        const auto [frame, middle] = frameAndMiddle();
        // In mode 3 the edge must be black although the cell is filled, so the frame has to lie
        // over the highlight.
        EXPECT_EQ(frame == QColor(Qt::black), c.framed) << c.mode;
        EXPECT_EQ(middle == highlight, c.filled) << c.mode;
    }
    // A refused mode leaves the old one in force, here the 3 set by the loop's last case.
    EXPECT_EQ(grid.SetCurrentCellMode(0), UG_ERROR);
    EXPECT_EQ(grid.GetCurrentCellMode(), 3);
    // Another cell is neither framed nor filled.
    const QImage all = ug.view->viewport()->grab().toImage();
    const QRect other = ug.CellRect(2, 2);
    EXPECT_EQ(QColor(all.pixel(other.center())).lightness(), 255);
}

TEST_F(GridTest, AScrollBarSwitchedOffStaysHiddenWhereTheCellsOverflow) {
    // Five columns of 400 pixels make 2000, and 200 rows follow, so the cells overflow both ways.
    for (int col = 0; col < 5; ++col)
        grid.SetColWidth(col, 400);
    grid.SetNumberRows(200);
    QApplication::processEvents();
    tvgrid::UG& ug = grid.Grid();
    ASSERT_TRUE(ug.view->horizontalScrollBar()->isVisible());
    ASSERT_TRUE(ug.view->verticalScrollBar()->isVisible());
    // The vertical bar comes first and the horizontal one second, as the checks below show.
    grid.EnableScrollBars(TRUE, FALSE);
    QApplication::processEvents();
    EXPECT_FALSE(ug.view->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(ug.view->verticalScrollBar()->isVisible());
}

}  // namespace
