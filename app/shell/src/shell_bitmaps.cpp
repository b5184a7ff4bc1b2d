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

void RegisterArrow(const tArrow& arrow, const char* suffix, COLORREF colour) {
    CBitmap picture;
    picture.CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap* old = dc.SelectObject(&picture);
        dc.FillSolidRect(0, 0, kWidth, kHeight, CNewBitmapButton::kTransparent);
        CPen pen(PS_SOLID, 1, colour);
        CBrush brush(colour);
        CPen* oldPen = dc.SelectObject(&pen);
        CBrush* oldBrush = dc.SelectObject(&brush);
        dc.Polygon(arrow.corners, 3);
        dc.SelectObject(oldPen);
        dc.SelectObject(oldBrush);
        dc.SelectObject(old);
    }
    AfxRegisterBitmap((std::string(arrow.name) + suffix).c_str(), picture);
}

}  // namespace

void RegisterShellBitmaps() {
    for (const tArrow& arrow : kArrows) {
        RegisterArrow(arrow, "U", RGB(0, 0, 0));
        RegisterArrow(arrow, "X", RGB(128, 128, 128));
    }
}
