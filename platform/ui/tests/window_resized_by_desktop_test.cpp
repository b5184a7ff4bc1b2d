#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>
#include <QtGlobal>

#include <string>
#include <vector>

#include "paint_test_support.h"
#include "platform/gdi/dc.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"
#include "window_impl.h"

namespace window_resized_by_desktop {

using painttest::PumpUntil;

// Its first paint has the desktop resize its window (the user dragging its
// edge, a window manager placing it) and then pumps, as drawing that polls
// for Escape does; the size reaches the window's own widget only through
// that pump, as the desktop's does.
class ResizedByDesktopWnd : public CWnd {
public:
    void OnPaint() override {
        CPaintDC dc(this);
        RECT all;
        GetClientRect(&all);
        dc.FillSolidRect(&all, RGB(0, 160, 0));
        if (!resized) {
            resized = true;
            QWindow* window = Data().widget->windowHandle();
            window->resize(window->size() + QSize(120, 90));
            for (int i = 0; i < 20; ++i)
                PeekAndPump();
        }
        dc.FillSolidRect(10, 10, 20, 20, RGB(0, 0, 255));
    }
    bool resized = false;
};

std::vector<std::string>* g_warnings = nullptr;
void NoteWarning(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (g_warnings)
        g_warnings->push_back(text.toStdString());
}

// Qt paints a window it resizes at once: a resize the pump took within the
// window's paint would paint the window again inside that paint, which
// loses the outer paint and leaves Qt's painting state broken.
TEST(WindowResizedByDesktop, AResizeAPumpTakesWhileTheWindowPaintsWaitsForThePaintToEnd) {
    ResizedByDesktopWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, "Resized", WS_OVERLAPPEDWINDOW, RECT{0, 0, 200, 120}, nullptr, 0));
    // What Qt says from the first paint on.
    std::vector<std::string> warnings;
    g_warnings = &warnings;
    const QtMessageHandler old = qInstallMessageHandler(NoteWarning);
    wnd.ShowWindow(SW_SHOW);
    RECT before;
    wnd.GetClientRect(&before);
    const bool resized = PumpUntil([&] {
        RECT now;
        wnd.GetClientRect(&now);
        return wnd.resized && now.right > before.right;
    });
    for (int i = 0; i < 20; ++i)
        PeekAndPump();
    qInstallMessageHandler(old);
    g_warnings = nullptr;
    EXPECT_TRUE(resized) << "the desktop's size never reached the window";
    for (const std::string& w : warnings)
        ADD_FAILURE() << w;
    RECT client;
    wnd.GetClientRect(&client);
    EXPECT_EQ(wnd.Data().surface.width(), client.right);
    EXPECT_EQ(wnd.Data().surface.pixel(client.right - 5, client.bottom - 5), qRgb(0, 160, 0))
        << "the area the resize added was not painted";
    EXPECT_EQ(wnd.Data().surface.pixel(15, 15), qRgb(0, 0, 255));
    wnd.DestroyWindow();
}

}  // namespace window_resized_by_desktop
