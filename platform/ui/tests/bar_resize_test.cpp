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

using BarResizeTest = FrameTest;

TEST_F(BarResizeTest, TheSizeTheUserDragsABarToIsKeptAndSaved) {
    CSizingControlBar output;
    ASSERT_TRUE(output.Create("Output", frame.get(), CSize(400, 80), TRUE, 0xE822,
                              WS_CHILD | WS_VISIBLE | CBRS_BOTTOM));
    output.SetBarStyle(output.GetBarStyle() | CBRS_SIZE_DYNAMIC);
    output.EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(&output, AFX_IDW_DOCKBAR_BOTTOM, nullptr);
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

}  // namespace
