/*
 * Paints the splash picture in code and registers it under the resource name that the splash
 * window loads. This must happen before the splash is created, and nothing is registered when the
 * painting fails.
 */
#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/dc.h"
#include "shell/modules_file.h"
#include "shell/shell_bitmaps.h"
#include "shell/splash_wnd.h"

namespace {

constexpr int kSize = 400;

// Sky over a contoured site, and the program's name and version.
void PaintPicture(CDC& dc, int width, int height) {
    for (int band = 0; band < 20; ++band) {
        const int top = height * band / 20;
        // The shade runs from 40 to 154, so the bands go from RGB(10, 20, 100) at the top to
        // RGB(10, 77, 214) at the bottom. The extra row in each band's height covers any gap left
        // by integer division.
        const int shade = 40 + band * 6;
        dc.FillSolidRect(0, top, width, height / 20 + 1, RGB(10, shade / 2, shade + 60));
    }
    CPen contour(PS_SOLID, 1, RGB(120, 190, 140));
    CPen* oldPen = dc.SelectObject(&contour);
    for (int line = 0; line < 9; ++line) {
        // At height 400 the first contour has y = 220 and passes through heights 240, 214, 230 and
        // 216; each further one starts 16 lower.
        const int y = height * 55 / 100 + line * 16;
        dc.MoveTo(0, y + 20);
        dc.LineTo(width / 3, y - 6 + line);
        dc.LineTo(width * 2 / 3, y + 10 - line);
        dc.LineTo(width, y - 4);
    }
    dc.SelectObject(oldPen);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(255, 255, 255));
    CFont title;
    // Point sizes are given in tenths, so 280 is 28 points.
    title.CreatePointFont(280, "Arial");
    CFont* oldFont = dc.SelectObject(&title);
    RECT area{0, height / 5, width, height / 5 + 60};
    dc.DrawText("Terravane", &area, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    CFont line;
    line.CreatePointFont(110, "Arial");
    dc.SelectObject(&line);
    area = RECT{0, height / 5 + 64, width, height / 5 + 90};
    dc.DrawText("Analysis and Design", &area, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    area = RECT{0, height - 40, width, height - 14};
    dc.DrawText("Version " + GetProgramVersion(), &area, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    // The old font goes back before title and line are destroyed, as a font must not be deleted
    // while selected.
    dc.SelectObject(oldFont);
}

}  // namespace

void RegisterSplashPicture() {
    CBitmap picture;
    if (tvPaintBitmap(picture, kSize, kSize, [](CDC& dc) { PaintPicture(dc, kSize, kSize); }))
        AfxRegisterBitmap(AfxResourceName(CVLSplashWnd::kPicture).c_str(), picture);
}
