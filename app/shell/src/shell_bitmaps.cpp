/*
 * Draws the shell's small pictures in memory at start-up and registers them by name, so that later
 * code can load them like resources. RegisterShellBitmaps is the entry: it makes two colourings of
 * each arrow, has the splash picture made, then paints the icons. It has to run before anything
 * asks for one of these names.
 */
#include "shell/shell_bitmaps.h"

#include <string>

#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/dc.h"
#include "shell/new_bitmap_button.h"

namespace {

constexpr int kWidth = 16;
constexpr int kHeight = 15;

struct tArrow {
    const char* name;
    POINT corners[3];
};

// Triangles pointing each way, centred on the picture.
constexpr tArrow kArrows[] = {
    {"LEFT", {{4, 7}, {10, 1}, {10, 13}}},
    {"RIGHT", {{11, 7}, {5, 1}, {5, 13}}},
    {"UP", {{8, 3}, {2, 9}, {14, 9}}},
    {"DOWN", {{8, 10}, {2, 4}, {14, 4}}},
};

// The suffix is joined to the arrow's name, so "LEFT" with "U" is registered as "LEFTU".
void RegisterArrow(const tArrow& arrow, const char* suffix, COLORREF colour) {
    CBitmap picture;
    picture.CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap* old = dc.SelectObject(&picture);
        // The background is filled with the button class's transparent colour, so an arrow must
        // not be drawn in that same colour.
        dc.FillSolidRect(0, 0, kWidth, kHeight, CNewBitmapButton::kTransparent);
        // Polygon outlines with the pen and fills with the brush; giving both one colour makes a
        // solid triangle.
        CPen pen(PS_SOLID, 1, colour);
        CBrush brush(colour);
        CPen* oldPen = dc.SelectObject(&pen);
        CBrush* oldBrush = dc.SelectObject(&brush);
        dc.Polygon(arrow.corners, 3);
        dc.SelectObject(oldPen);
        dc.SelectObject(oldBrush);
        // The picture is taken out of the device context before that context ends with this block,
        // so it is free when it is registered below.
        dc.SelectObject(old);
    }
    AfxRegisterBitmap((std::string(arrow.name) + suffix).c_str(), picture);
}

struct tIcon {
    const char* name;
    COLORREF sky;
    COLORREF ground;
};

// The program's (10), a drawing window's (13) and the design environment's (14):
// a contoured hill under a sky, in their own colours.
constexpr tIcon kIcons[] = {
    {kProgramIcon, RGB(40, 90, 160), RGB(60, 130, 70)},
    {"#13", RGB(255, 255, 255), RGB(200, 200, 200)},
    {"#14", RGB(90, 40, 120), RGB(150, 110, 50)},
};

void RegisterIcon(const tIcon& icon) {
    constexpr int kIconSize = 32;
    CBitmap picture;
    picture.CreateBitmap(kIconSize, kIconSize, 1, 32, nullptr);
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap* old = dc.SelectObject(&picture);
        dc.FillSolidRect(0, 0, kIconSize, kIconSize, icon.sky);
        // The ground covers rows 18 to 31, over the lower part of the sky.
        dc.FillSolidRect(0, 18, kIconSize, kIconSize - 18, icon.ground);
        CPen contour(PS_SOLID, 1, RGB(230, 230, 150));
        CPen* oldPen = dc.SelectObject(&contour);
        // Each ring is a peak nested in the one before: ring 0 runs from (2,30) over (16,8) to
        // (30,30), ring 2 from (12,30) over (16,20) to (20,30).
        for (int ring = 0; ring < 3; ++ring) {
            dc.MoveTo(2 + ring * 5, 30);
            dc.LineTo(16, 8 + ring * 6);
            dc.LineTo(30 - ring * 5, 30);
        }
        dc.SelectObject(oldPen);
        dc.SelectObject(old);
    }
    AfxRegisterIcon(icon.name, picture);
}

}  // namespace

void RegisterShellBitmaps() {
    for (const tArrow& arrow : kArrows) {
        RegisterArrow(arrow, "U", RGB(0, 0, 0));
        RegisterArrow(arrow, "X", RGB(128, 128, 128));
    }
    RegisterSplashPicture();
    for (const tIcon& icon : kIcons)
        RegisterIcon(icon);
}
