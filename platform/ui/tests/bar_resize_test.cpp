#include <gtest/gtest.h>

#include <QDockWidget>
#include <QMainWindow>
#include <QTest>
#include <QWindow>

#include "bar_test_support.h"
#include "platform/ui/sizing_control_bar.h"
#include "window_impl.h"

using bartest::FrameTest;
using bartest::Settle;

namespace {

struct BarResizeTest : FrameTest {
    // A resizable output bar of the given size docked along the frame's foot.
    void DockOutputBar(CSizingControlBar& output, CSize size) {
        ASSERT_TRUE(output.Create("Output", frame.get(), size, TRUE, 0xE822,
                                  WS_CHILD | WS_VISIBLE | CBRS_BOTTOM));
        output.SetBarStyle(output.GetBarStyle() | CBRS_SIZE_DYNAMIC);
        output.EnableDocking(CBRS_ALIGN_ANY);
        frame->DockControlBar(&output, AFX_IDW_DOCKBAR_BOTTOM, nullptr);
    }
};

TEST_F(BarResizeTest, TheSizeTheUserDragsABarToIsKeptAndSaved) {
    CSizingControlBar output;
    ASSERT_NO_FATAL_FAILURE(DockOutputBar(output, CSize(400, 80)));
    Settle();

    // The user drags the splitter above the bar 40 pixels up.
    auto* window = qobject_cast<QMainWindow*>(frame->Data().widget.data());
    auto* holder = qobject_cast<QDockWidget*>(output.Data().widget->parentWidget());
    ASSERT_NE(window, nullptr);
    ASSERT_NE(holder, nullptr);
    const int centralBottom = window->centralWidget()->geometry().bottom();
    const QPoint grip(window->width() / 2, (centralBottom + holder->geometry().top()) / 2 + 1);
    QWindow* handle = window->windowHandle();
    ASSERT_NE(handle, nullptr);
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip - QPoint(0, 20));
    QTest::mouseMove(handle, grip - QPoint(0, 40));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip - QPoint(0, 40));
    Settle();

    CRect client;
    output.GetClientRect(&client);
    EXPECT_EQ(client.Height(), 120);
    EXPECT_EQ(output.GetHorzSize().cy, 120);
    frame->RecalcLayout();
    Settle();
    output.GetClientRect(&client);
    EXPECT_EQ(client.Height(), 120) << "the layer keeps the user's size";

    ASSERT_TRUE(output.SaveState("OutputBar65"));
    CSizingControlBar again;
    ASSERT_TRUE(again.Create("Output", frame.get(), CSize(400, 80), TRUE, 0xE822));
    ASSERT_TRUE(again.LoadState("OutputBar65"));
    EXPECT_EQ(again.GetHorzSize().cy, 120);
}

// A frame without room for the height a bar asks keeps its dock smaller:
// the bar then takes the dock's room, so its foot (the output bar's tabs)
// is not cut off below the dock.
TEST_F(BarResizeTest, ABarAskingMoreRoomThanTheFrameHasFitsItsDock) {
    frame = MakeFrame(CRect(40, 40, 640, 240));
    bartest::LabelBar tall(40, 60);
    ASSERT_TRUE(tall.Create(frame.get(), 0xE900, WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    frame->DockControlBar(&tall.bar, AFX_IDW_DOCKBAR_LEFT, nullptr);
    CSizingControlBar output;
    ASSERT_NO_FATAL_FAILURE(DockOutputBar(output, CSize(300, 120)));
    Settle();
    frame->RecalcLayout();  // as the frame does once its bars are placed
    Settle();

    QWidget* bar = output.Data().widget;
    auto* holder = qobject_cast<QDockWidget*>(bar->parentWidget());
    ASSERT_NE(holder, nullptr);
    ASSERT_LT(holder->height(), 120) << "the frame must be too small for the case to show";
    EXPECT_TRUE(holder->rect().contains(bar->geometry())) << "bar " << bar->geometry().height();
    EXPECT_EQ(bar->width(), holder->width());
}

}  // namespace
