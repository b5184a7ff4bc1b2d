/*
 * Checks that a callback set with uiSetPaintOver draws on top of a button's own look, and that
 * setting an empty one brings the plain look back, by comparing the colour of the middle pixel.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/dialog.h"
#include "window_impl.h"

namespace {

TEST(PaintOver, AButtonIsPaintedOverAfterItsOwnLookUntilTheCallbackGoes) {
    const DlgTemplate table{
        0, "Over", {{IDOK, DlgKind::PushButton, "OK", nullptr, 1, 1, 50, 14}}, 60, 20};
    CDialog dialog(table);
    ASSERT_TRUE(dialog.Create(nullptr));
    CWnd& button = *dialog.GetDlgItem(IDOK);
    auto middle = [&] {
        // Lets pending events run first, so the grab shows the button's present state.
        QApplication::processEvents();
        const QImage look = button.Data().widget->grab().toImage();
        return look.pixelColor(look.width() / 2, look.height() / 2);
    };
    const QColor plain = middle();
    uiSetPaintOver(button, [](CDC& dc) {
        CBrush red(RGB(255, 0, 0));
        // Larger than the button, so the red covers its middle whatever its size in pixels.
        RECT r{0, 0, 1000, 1000};
        dc.FillRect(&r, &red);
    });
    EXPECT_EQ(middle(), QColor(255, 0, 0));
    uiSetPaintOver(button, {});
    EXPECT_EQ(middle(), plain);
    dialog.DestroyWindow();
}

}  // namespace
