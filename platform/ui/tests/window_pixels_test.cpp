// A window's shown pixels read back through a device context.

#include <gtest/gtest.h>

#include "platform/gdi/dc.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_pixels.h"

namespace {

// Paints its left half blue, its right half in the button's face colour.
class HalfButton : public CButton {
public:
    // Takes only WM_DRAWITEM, whose lParam carries the DRAWITEMSTRUCT, and answers TRUE for it.
    // Other notifications go to CButton, so the cast below is not reached for them.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        if (message != WM_DRAWITEM)
            return CButton::OnChildNotify(message, wParam, lParam, result);
        auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        RECT left = item->rcItem;
        // With an item rectangle from 0 to 60 the right edge becomes 30: column 5 gets the blue,
        // column 50 is left as it was.
        left.right = (left.left + left.right) / 2;
        CDC::FromHandle(item->hDC)->FillSolidRect(&left, RGB(0, 0, 255));
        return TRUE;
    }
};

}  // namespace

TEST(WindowPixels, AWindowsPixelsAreReadAsItShowsThem) {
    CWnd parent;
    ASSERT_TRUE(parent.Create(nullptr, "Parent", WS_OVERLAPPEDWINDOW, RECT{0, 0, 200, 100}, nullptr, 0));
    HalfButton button;
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, RECT{10, 10, 70, 30}, &parent, 9040));

    CBitmap pixels;
    ASSERT_TRUE(uiCopyWindowPixels(button, pixels));
    // The size follows from the button's rectangle: 70 - 10 = 60 wide, 30 - 10 = 20 high.
    EXPECT_EQ(pixels.GetBitmapDimension(), CSize(60, 20));
    EXPECT_FALSE(uiCopyWindowPixels(button, pixels)) << "a created bitmap is not taken";
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&pixels);
    EXPECT_EQ(dc.GetPixel(5, 10), RGB(0, 0, 255));
    // OnChildNotify doesn't paint this half, so the copy must also hold the background behind the
    // owner's drawing.
    EXPECT_EQ(dc.GetPixel(50, 10), GetSysColor(COLOR_BTNFACE));

    // No Create call was made for this one. The bitmap is a fresh one too, so the refusal can't be
    // blamed on it.
    CWnd never;
    CBitmap none;
    EXPECT_FALSE(uiCopyWindowPixels(never, none));
    parent.DestroyWindow();
}
