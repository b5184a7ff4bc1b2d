/*
 * Paints the dialog's explanatory section in code and registers it under the icon name the
 * template uses. coverRegisterPicture does so only when no picture of that name can be loaded, and
 * hands Paint to tvPaintBitmap as a callback. Positions are pixels with y growing downwards, so a
 * deeper level has the larger number.
 */
#include "cover_picture.h"

#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/pen_line.h"

namespace {

constexpr COLORREF kGround = RGB(140, 90, 40);
constexpr COLORREF kGrade = RGB(0, 0, 200);
constexpr COLORREF kCheck = RGB(200, 0, 0);
constexpr COLORREF kPipe = RGB(0, 0, 0);

// Screen x of A and B and the two grades' levels there.
constexpr int kA = 24, kB = 316;
constexpr int kGradeA = 44, kGradeB = 58;
constexpr int kToleranceDrop = 10;
// The pipe's upper edge; its lower edge is drawn 8 pixels further down.
constexpr int kPipeA = 86, kPipeB = 100;

void Label(CDC& dc, COLORREF colour, int x, int y, const char* text) {
    dc.SetTextColor(colour);
    dc.TextOut(x, y, text);
}

void Paint(CDC& dc) {
    dc.FillSolidRect(0, 0, kCoverPictureWidth, kCoverPictureHeight, RGB(255, 255, 255));
    dc.SetBkMode(TRANSPARENT);
    CFont font;
    font.CreatePointFont(80, "Arial");
    CFont* oldFont = dc.SelectObject(&font);

    // The ground dips to C between the nodes.
    const POINT ground[] = {{4, 30},   {kA, 28},  {90, 34}, {150, 62},
                            {172, 66}, {230, 44}, {kB, 36}, {336, 36}};
    CPen groundPen(PS_SOLID, 2, kGround);
    CPen* oldPen = dc.SelectObject(&groundPen);
    dc.Polyline(ground, static_cast<int>(std::size(ground)));
    // GDI does not delete an object that is still selected, so the old pen goes back before
    // groundPen is destroyed; the font is treated likewise at the end.
    dc.SelectObject(oldPen);
    Label(dc, kGround, 40, 14, "Ground");

    for (int x : {kA, kB})
        tvPenLine(dc, kPipe, PS_SOLID, x, x == kA ? 28 : 36, x, (x == kA ? kPipeA : kPipeB) + 8);
    Label(dc, kPipe, kA - 16, 2, "A");
    Label(dc, kPipe, kB + 8, 2, "B");

    tvPenLine(dc, kGrade, PS_DASH, kA, kGradeA, kB, kGradeB);
    Label(dc, kGrade, kA + 4, kGradeA - 12, "Min Cover");
    tvPenLine(dc, kCheck, PS_DASH, kA, kGradeA + kToleranceDrop, kB, kGradeB + kToleranceDrop);
    Label(dc, kCheck, kA + 4, kGradeA + kToleranceDrop + 2, "Check Level");

    // The tolerance between the two grades, its edit beside the label.
    const int x = 110;
    // Multiplied before dividing, as the integer slope 14 / 292 would be 0: 44 + 14 * 86 / 292
    // gives 48, and the mark runs from 48 to 58.
    const int top = kGradeA + (kGradeB - kGradeA) * (x - kA) / (kB - kA);
    tvPenLine(dc, kCheck, PS_SOLID, x, top, x, top + kToleranceDrop);
    Label(dc, kCheck, 188, 74, "Tolerance");

    tvPenLine(dc, kPipe, PS_SOLID, kA, kPipeA, kB, kPipeB);
    tvPenLine(dc, kPipe, PS_SOLID, kA, kPipeA + 8, kB, kPipeB + 8);
    Label(dc, kPipe, 60, kPipeA + 10, "Pipe");

    // C: the lowest cover, from the ground down to the pipe's top.
    const int c = 172;
    // The same interpolation along the pipe: 86 + 14 * 148 / 292 gives 93, so the line at C runs
    // from the ground at 66 to 93.
    const int pipeTop = kPipeA + (kPipeB - kPipeA) * (c - kA) / (kB - kA);
    tvPenLine(dc, kPipe, PS_SOLID, c, 66, c, pipeTop);
    Label(dc, kPipe, c + 4, 74, "C");
    dc.SelectObject(oldFont);
}

}  // namespace

void coverRegisterPicture() {
    CBitmap existing;
    if (AfxLoadIconPicture(existing, kCoverPicture))
        return;
    CBitmap picture;
    if (tvPaintBitmap(picture, kCoverPictureWidth, kCoverPictureHeight, Paint))
        AfxRegisterIcon(kCoverPicture, picture);
}
