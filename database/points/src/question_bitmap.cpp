#include "question_bitmap.h"

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/wnd.h"

namespace {
constexpr int kSide = 32;
constexpr COLORREF kBalloon = RGB(0, 0, 160);
constexpr COLORREF kMark = RGB(255, 255, 255);
}  // namespace

void dbfMakeQuestionBitmap(CBitmap& bitmap) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, kSide, kSide);
    CBitmap* oldBitmap = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, kSide, kSide, GetSysColor(COLOR_BTNFACE));

    CPen outline(PS_SOLID, 1, kBalloon);
    CBrush fill(kBalloon);
    CPen* oldPen = dc.SelectObject(&outline);
    CBrush* oldBrush = dc.SelectObject(&fill);
    dc.Ellipse(1, 1, kSide - 1, kSide - 1);

    CFont font;
    font.CreateFont(-24, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetTextColor(kMark);
    dc.SetBkMode(TRANSPARENT);
    RECT area{0, 0, kSide, kSide};
    dc.DrawText("?", &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

    dc.SelectObject(oldFont);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBitmap);
}
