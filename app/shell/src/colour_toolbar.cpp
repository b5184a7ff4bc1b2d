/*
 * Lays out, hit-tests and paints a bar of 32 pen cells in two rows with a strip at the end that
 * opens the pen command. Painting and hit-testing share the same geometry functions, so a click
 * lands on the cell that is seen there. No layout is stored: the cells are worked out from the
 * client rectangle on each call, and a bar taller than wide is laid out downwards.
 */
#include "colour_toolbar.h"

#include "cad/window/cad_window.h"
#include "platform/gdi/dc.h"

namespace {

constexpr int kCellsPerRow = 16;
constexpr int kStrip = 16;
constexpr int kCellDepth = 18;
constexpr int kSecondRow = 20;
constexpr COLORREF kLightGrey = RGB(192, 192, 192);

bool Upright(const CRect& client) {
    return client.Height() > client.Width();
}

CRect Strip(const CRect& client) {
    // The strip takes the last 16 pixels of the long side: the bottom of an upright bar, the right
    // end of a flat one.
    return Upright(client) ? CRect(client.left, client.bottom - kStrip, client.right, client.bottom)
                           : CRect(client.right - kStrip, client.top, client.right, client.bottom);
}

// Cell n (1 to 32, row by row); the 32nd stands for the pens by layer.
CRect Cell(const CRect& client, int n) {
    const bool upright = Upright(client);
    const int length = (upright ? client.Height() : client.Width()) - kStrip;
    // Whole-number division leaves a remainder before the strip. A width of 340 gives (340 - 16) /
    // 16 = 20 per cell, so the cells end at 320 and the strip begins at 324.
    const int cellLength = length / kCellsPerRow;
    const int along = ((n - 1) % kCellsPerRow) * cellLength;
    // Cells 1 to 16 are in the first row. Cell 17 starts the second at 20, two pixels past the
    // depth of 18.
    const int across = (n - 1) / kCellsPerRow == 0 ? 0 : kSecondRow;
    if (upright)
        return CRect(client.left + across, client.top + along, client.left + across + kCellDepth,
                     client.top + along + cellLength);
    return CRect(client.left + along, client.top + across, client.left + along + cellLength,
                 client.top + across + kCellDepth);
}

int PenOfCell(int n) {
    return n == 2 * kCellsPerRow ? kPenByLayer : n;
}

void PaintStrip(CDC& dc, const CRect& strip, bool upright) {
    dc.FillSolidRect(&strip, RGB(255, 255, 255));
    dc.SetTextColor(RGB(0, 0, 0));
    if (!upright) {
        CRect r = strip;
        dc.DrawText("Pen", &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    // The word down the strip, a letter below the other.
    const int step = strip.Height() / 3;
    // The three letters share the height evenly, and a remainder stays blank at the bottom.
    for (int i = 0; i < 3; ++i) {
        CRect r(strip.left, strip.top + i * step, strip.right, strip.top + (i + 1) * step);
        dc.DrawText(std::string(1, "Pen"[i]), &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

}  // namespace

// Returns 0 for the strip, the pen for a cell and -1 for a point in neither, such as the gap
// between the rows.
int ColourToolbarPenAt(const CRect& client, CPoint point) {
    if (Strip(client).PtInRect(point))
        return 0;
    for (int n = 1; n <= 2 * kCellsPerRow; ++n)
        if (Cell(client, n).PtInRect(point))
            return PenOfCell(n);
    return -1;
}

// The strip gives "#PEN" without a number, cell 7 gives "#Pen 7", and a negative result gives an
// empty string.
std::string ColourToolbarCommand(const CRect& client, CPoint point) {
    const int pen = ColourToolbarPenAt(client, point);
    if (pen < 0)
        return {};
    return pen == 0 ? "#PEN" : "#Pen " + std::to_string(pen);
}

void PaintColourToolbar(CDC& dc, const CRect& client, CCadWindow& window) {
    CFont font;
    // The size is in tenths of a point, so this is 9 point.
    font.CreatePointFont(90, "Arial", &dc);
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    const long current = window.gsGetCurrPen();
    for (int n = 1; n <= 2 * kCellsPerRow; ++n) {
        CRect cell = Cell(client, n);
        const int pen = PenOfCell(n);
        if (pen == kPenByLayer) {
            dc.FillSolidRect(&cell, kLightGrey);
        } else {
            const COLORREF colour = window.gsGetPenColor(pen);
            dc.FillSolidRect(&cell, colour);
            // Red and green decide whether the number is black or white, and blue is left out:
            // pure blue adds up to 0 and gets white, yellow adds up to 510 and gets black.
            dc.SetTextColor(GetRValue(colour) + GetGValue(colour) > 254 ? RGB(0, 0, 0) : RGB(255, 255, 255));
            dc.DrawText(std::to_string(pen), &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
        if (pen == current) {
            // A black frame with a white one inside it stands out on light and dark cells alike.
            CBrush black(RGB(0, 0, 0)), white(RGB(255, 255, 255));
            dc.FrameRect(&cell, &black);
            CRect inner = cell;
            inner.DeflateRect(1, 1);
            dc.FrameRect(&inner, &white);
        }
    }
    PaintStrip(dc, Strip(client), Upright(client));
    // The font must be out of the device context before it is destroyed at the end of this
    // function.
    dc.SelectObject(oldFont);
}
