/*
 * Checks the pen cells of the colour toolbar in two ways: which pen number and command a point
 * stands for, and what is painted there. Both are tried with the bar lying across and standing
 * upright, where the layout is the same with x and y exchanged. Painting takes the pen colours and
 * the current pen from a CAD window, so those tests use the window fixture.
 */
#include "colour_toolbar.h"

#include <gtest/gtest.h>

#include "cad_window_fixture.h"
#include "platform/gdi/dc.h"

namespace {

// Of the 288 pixels 272 hold the sixteen cells of a row, and the last 16 are the strip that
// answers pen 0. Across the bar the rows cover 0 to 17 and 20 to 37.
const CRect kAcross(0, 0, 288, 42);
const CRect kUpright(0, 0, 42, 288);

struct Canvas {
    CBitmap bitmap;
    CDC dc;
    explicit Canvas(const CRect& area) {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, area.Width(), area.Height());
        dc.SelectObject(&bitmap);
        // A colour the tests never expect, so a pixel that was not painted cannot pass for white,
        // grey or black.
        dc.FillSolidRect(&area, RGB(1, 2, 3));
    }
};

}  // namespace

TEST(ColourToolbar, PointsMapToPensRowByRowAndTheLastCellIsByLayer) {
    // Cells are 272 / 16 = 17 pixels long and 18 deep; the second row starts 20 pixels in.
    struct Case {
        const CRect& client;
        CPoint point;
        int pen;
        const char* command;
    } cases[] = {
        {kAcross, {0, 0}, 1, "#Pen 1"},
        {kAcross, {16, 17}, 1, "#Pen 1"},
        {kAcross, {17, 0}, 2, "#Pen 2"},
        {kAcross, {271, 5}, 16, "#Pen 16"},
        {kAcross, {0, 20}, 17, "#Pen 17"},
        {kAcross, {260, 30}, 256, "#Pen 256"},
        {kAcross, {5, 19}, -1, ""},
        {kAcross, {5, 39}, -1, ""},
        {kAcross, {275, 10}, 0, "#PEN"},
        {kUpright, {5, 0}, 1, "#Pen 1"},
        {kUpright, {5, 17}, 2, "#Pen 2"},
        {kUpright, {25, 0}, 17, "#Pen 17"},
        {kUpright, {25, 270}, 256, "#Pen 256"},
        {kUpright, {10, 280}, 0, "#PEN"},
    };
    // Point 260,30 lies in cell 260 / 17 = 15 of the second row, counted from 0. That is the 32nd
    // cell, which answers 256 and not 32. Depths 19 and 39 fall in the gap and below the second
    // row, giving -1 and no command, while 275 is past the cells and gives "#PEN" without a
    // number.
    for (const Case& c : cases) {
        EXPECT_EQ(ColourToolbarPenAt(c.client, c.point), c.pen) << c.point.x << "," << c.point.y;
        EXPECT_EQ(ColourToolbarCommand(c.client, c.point), c.command) << c.point.x << "," << c.point.y;
    }
}

class ColourToolbarPaint : public CadWindowTest {};

TEST_F(ColourToolbarPaint, CellsShowThePenColoursWithReadableNumbersAndTheCurrentPenFramed) {
    CCadWindow& window = Window();
    // Set before painting, since the frame is drawn round the pen that is current at that moment.
    window.gsSetCurrPen(3);
    for (const CRect* client : {&kAcross, &kUpright}) {
        Canvas canvas(*client);
        PaintColourToolbar(canvas.dc, *client, window);
        const bool upright = client == &kUpright;
        // Stops at 31 because the 32nd cell stands for 256 and is checked separately as grey.
        for (int n = 1; n <= 31; ++n) {
            if (n == 3)
                continue;  // framed, below
            // A pixel of the cell's bottom-left corner, where its number does not reach.
            const int along = ((n - 1) % 16) * 17 + 1, across = (n - 1) / 16 * 20 + 16;
            // For pen 18 along is 18 and across is 36, near the bottom of the second row.
            const CPoint at = upright ? CPoint(across, along) : CPoint(along, across);
            EXPECT_EQ(canvas.dc.GetPixel(at.x, at.y), window.gsGetPenColor(n)) << n;
        }
        const CPoint last = upright ? CPoint(22, 15 * 17 + 2) : CPoint(15 * 17 + 2, 22);
        EXPECT_EQ(canvas.dc.GetPixel(last.x, last.y), RGB(192, 192, 192));
        const CPoint strip = upright ? CPoint(1, 273) : CPoint(273, 1);
        EXPECT_EQ(canvas.dc.GetPixel(strip.x, strip.y), RGB(255, 255, 255));
        // The frame of pen 3's cell.
        const CPoint frame = upright ? CPoint(0, 2 * 17) : CPoint(2 * 17, 0);
        // The frame is a black line on the cell's edge with a white one just inside it.
        EXPECT_EQ(canvas.dc.GetPixel(frame.x, frame.y), RGB(0, 0, 0));
        EXPECT_EQ(canvas.dc.GetPixel(frame.x + 1, frame.y + 1), RGB(255, 255, 255));
        // Cell 4 is unframed: its corner keeps the pen colour.
        const CPoint plain = upright ? CPoint(0, 3 * 17) : CPoint(3 * 17, 0);
        EXPECT_EQ(canvas.dc.GetPixel(plain.x, plain.y), window.gsGetPenColor(4));
    }
}

TEST_F(ColourToolbarPaint, NumbersAreBlackOnLightPensAndWhiteOnDarkOnes) {
    CCadWindow& window = Window();
    Canvas canvas(kAcross);
    PaintColourToolbar(canvas.dc, kAcross, window);
    for (int n = 1; n <= 16; ++n) {
        const COLORREF colour = window.gsGetPenColor(n);
        // Only red and green are weighed: pure blue sums to 0 and takes white text, pure red sums
        // to 255 and takes black.
        const COLORREF text = GetRValue(colour) + GetGValue(colour) > 254 ? RGB(0, 0, 0) : RGB(255, 255, 255);
        if (text == colour)
            continue;
        int textPixels = 0;
        // Counts text-coloured pixels over the whole cell of 17 by 18; pen 2's cell runs from x 17
        // to 33.
        for (int x = (n - 1) * 17; x < n * 17; ++x)
            for (int y = 0; y < 18; ++y)
                textPixels += canvas.dc.GetPixel(x, y) == text;
        EXPECT_GT(textPixels, 3) << "pen " << n;
    }
}
