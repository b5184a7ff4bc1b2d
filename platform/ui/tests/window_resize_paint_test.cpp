/*
 * Resizes a window from inside its own first paint and checks that the drawing after the resize
 * still lands on a surface of the new size. The same window class serves both tests: with no pumps
 * the resize stands alone, with twenty the paint also runs the message loop before it draws on.
 * The second test collects what Qt logs meanwhile, and each message counts as a failure.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QtGlobal>

#include <string>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"
#include "window_impl.h"

namespace window_resize_paint {

// Draws, has its window resized in the middle of its first paint (as a pump
// run by the drawing may take a resize the user made), pumps as many times
// as told (as drawing that shows its progress does), then draws on.
class ResizedWhilePaintingWnd : public CWnd {
public:
    explicit ResizedWhilePaintingWnd(int pumps) : m_pumps(pumps) {}
    void OnPaint() override {
        CPaintDC dc(this);
        dc.FillSolidRect(0, 0, 40, 40, RGB(255, 0, 0));
        if (!resized) {
            // Set before the resize, so that a paint the resize or the pumps bring about doesn't
            // resize again and start the cycle over.
            resized = true;
            // The last argument asks for a repaint only when the paint is going to pump.
            MoveWindow(0, 0, 400, 300, m_pumps > 0);
            for (int i = 0; i < m_pumps; ++i)
                PeekAndPump();
        }
        // Drawn after the resize. The tests read pixel (60, 60), which lies inside this square
        // from 50 to 90.
        dc.FillSolidRect(50, 50, 40, 40, RGB(0, 0, 255));
    }
    bool resized = false;

private:
    int m_pumps;
};

TEST(WindowResize, AResizeWhilePaintingLeavesThePaintDrawingOnAWholeSurface) {
    ResizedWhilePaintingWnd wnd(0);
    ASSERT_TRUE(wnd.Create(nullptr, "Resized", WS_OVERLAPPEDWINDOW, RECT{0, 0, 200, 120}, nullptr, 0));
    wnd.ShowWindow(SW_SHOW);
    wnd.UpdateWindow();
    ASSERT_TRUE(wnd.resized);
    for (int i = 0; i < 5; ++i)
        PeekAndPump();
    // Runs a paint that is still due after the pumps, so that the surface is looked at in its
    // final state.
    wnd.UpdateWindow();
    RECT client;
    wnd.GetClientRect(&client);
    // The window started 200 wide, so a client area wider than that shows the resize to 400 took
    // effect.
    EXPECT_GT(client.right, 200);
    EXPECT_EQ(wnd.Data().surface.width(), client.right);
    EXPECT_EQ(wnd.Data().surface.pixel(60, 60), qRgb(0, 0, 255));
    wnd.DestroyWindow();
}

// Qt's message handler is a plain function that can't capture anything, so the test's list reaches
// it through this pointer. While it is null, messages are dropped.
std::vector<std::string>* g_warnings = nullptr;
void NoteWarning(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (g_warnings)
        g_warnings->push_back(text.toStdString());
}

TEST(WindowResize, APumpWhilePaintingDoesNotPaintTheWindowAgainWithinItsPaint) {
    std::vector<std::string> warnings;
    g_warnings = &warnings;
    const QtMessageHandler old = qInstallMessageHandler(NoteWarning);
    ResizedWhilePaintingWnd wnd(20);
    ASSERT_TRUE(wnd.Create(nullptr, "Pumps", WS_OVERLAPPEDWINDOW, RECT{0, 0, 200, 120}, nullptr, 0));
    wnd.ShowWindow(SW_SHOW);
    for (int i = 0; i < 50 && !wnd.resized; ++i)
        PeekAndPump();
    for (int i = 0; i < 20; ++i)
        PeekAndPump();
    // The old handler goes back and the pointer is cleared before the list they lead to goes out
    // of scope.
    qInstallMessageHandler(old);
    g_warnings = nullptr;
    EXPECT_TRUE(wnd.resized);
    for (const std::string& w : warnings)
        ADD_FAILURE() << w;
    EXPECT_EQ(wnd.Data().surface.pixel(60, 60), qRgb(0, 0, 255));
    wnd.DestroyWindow();
}

}  // namespace window_resize_paint
