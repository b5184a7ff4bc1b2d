// A long operation's pumps and its status texts, sooner than a screen shows
// another picture: the windows paint at the pump as before, but what they
// painted, and the bar's changed texts, wait to be shown.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/frame_wnd.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/win_app.h"
#include "screen_pacing.h"
#include "window_impl.h"

namespace {

tvui::ScreenPacing::Clock::time_point gScreenTestNow{};
tvui::ScreenPacing::Clock::time_point ScreenTestNow() {
    return gScreenTestNow;
}

// Counts the pictures put on the screen: the screen updates that reach the window.
class PacedShownPictures : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::UpdateRequest ? 1 : 0;
        return false;
    }
};

class PacedPaintCounter : public CWnd {
public:
    int paints = 0;
    int keys = 0;
    void OnKeyDown(UINT, UINT, UINT) override { ++keys; }
    void OnPaint() override {
        ++paints;
        CWnd::OnPaint();
    }
};

class ScreenPacingTest : public ::testing::Test {
protected:
    void SetUp() override {
        gScreenTestNow = tvui::ScreenPacing::Clock::now() + std::chrono::hours(1);
        tvui::Screen().now = &ScreenTestNow;
        ASSERT_TRUE(
            m_window.Create(nullptr, "Paced", WS_POPUP | WS_VISIBLE, RECT{0, 0, 120, 80}, nullptr, 0));
        QApplication::processEvents();
        m_window.Data().widget->window()->installEventFilter(&m_shown);
        Later(1000);  // whatever showing the window put up is long past
    }
    void TearDown() override {
        m_window.DestroyWindow();
        tvui::Screen().now = &tvui::ScreenPacing::Clock::now;
        tvui::Screen().lastShown = {};
    }
    static void Later(int milliseconds) { gScreenTestNow += std::chrono::milliseconds(milliseconds); }

    PacedPaintCounter m_window;
    PacedShownPictures m_shown;
};

TEST_F(ScreenPacingTest, APumpSoonerThanAScreenPaintsTheWindowButShowsItLater) {
    m_window.Invalidate();
    PeekAndPump();
    ASSERT_EQ(m_shown.count, 1) << "the first picture goes up at once";
    const int paints = m_window.paints;

    Later(10);
    m_window.Invalidate();
    PeekAndPump();
    EXPECT_EQ(m_window.paints, paints + 1) << "the window painted at the pump, as drawing after it expects";
    EXPECT_EQ(m_shown.count, 1);

    Later(30);
    PeekAndPump();
    EXPECT_EQ(m_shown.count, 2) << "a screen's picture after the last, it is shown";
    EXPECT_EQ(m_window.paints, paints + 1);

    Later(5);
    PeekAndPump();
    EXPECT_EQ(m_window.paints, paints + 1) << "nothing asked for a paint since";
    m_window.Invalidate();
    PeekAndPump();
    EXPECT_EQ(m_window.paints, paints + 2);
    EXPECT_EQ(m_shown.count, 2);
    QApplication::processEvents();
    EXPECT_EQ(m_shown.count, 3) << "the message loop shows what the run last painted";
}

TEST_F(ScreenPacingTest, AWindowInvalidWhileHiddenPaintsAtThePumpAfterItIsShown) {
    PacedPaintCounter child;
    ASSERT_TRUE(child.Create(nullptr, "Child", WS_CHILD | WS_VISIBLE, RECT{10, 10, 60, 50}, &m_window, 1));
    QApplication::processEvents();
    const int paints = child.paints;
    child.ShowWindow(SW_HIDE);
    Later(1000);
    PeekAndPump();
    Later(10);
    child.Invalidate();
    m_window.Invalidate();
    PeekAndPump();
    EXPECT_EQ(child.paints, paints) << "a hidden window does not paint";
    child.ShowWindow(SW_SHOW);
    Later(10);
    PeekAndPump();
    EXPECT_EQ(child.paints, paints + 1) << "held from the screen, a window shown still paints at the pump";
    child.DestroyWindow();
}

// Keeps the texts each of its paints showed.
class TextPaintingBar : public CStatusBar {
public:
    std::vector<std::string> painted;
    void OnPaint() override {
        painted.push_back(GetPaneText(0));
        CStatusBar::OnPaint();
    }
};

TEST_F(ScreenPacingTest, TextsChangedSoonerThanAScreenWaitAndTheNewestIsPainted) {
    CMDIFrameWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 400, 300},
                               nullptr, 0));
    TextPaintingBar bar;
    ASSERT_TRUE(bar.Create(&frame));
    const UINT panes[] = {ID_SEPARATOR};
    bar.SetIndicators(panes, 1);
    QApplication::processEvents();

    Later(100);
    bar.SetPaneText(0, "Extracting 10.000");
    QApplication::processEvents();
    ASSERT_FALSE(bar.painted.empty());
    EXPECT_EQ(bar.painted.back(), "Extracting 10.000");
    const std::size_t paints = bar.painted.size();

    Later(5);
    bar.SetPaneText(0, "Extracting 20.000");
    bar.SetPaneText(0, "");
    bar.SetPaneText(0, "Extracting 30.000");
    EXPECT_EQ(bar.GetPaneText(0), "Extracting 30.000") << "the text itself is taken at once";
    EXPECT_FALSE(bar.GetUpdateRect(nullptr));
    QApplication::processEvents();
    EXPECT_EQ(bar.painted.size(), paints);

    QElapsedTimer waited;
    waited.start();
    while (bar.painted.size() == paints && waited.elapsed() < 2000)
        WaitAndPump(10);
    ASSERT_EQ(bar.painted.size(), paints + 1) << "the bar's timer paints the held texts once";
    EXPECT_EQ(bar.painted.back(), "Extracting 30.000");

    Later(100);
    bar.SetPaneText(0, "Done");
    EXPECT_TRUE(bar.GetUpdateRect(nullptr)) << "a screen's picture after the last paint, at once";
    frame.DestroyWindow();
}

// A bar made again after it was destroyed with texts waiting (its timer
// went with its window) still paints the texts changed soon after a paint.
TEST_F(ScreenPacingTest, ABarMadeAgainPaintsTheTextsItHolds) {
    CMDIFrameWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 400, 300},
                               nullptr, 0));
    TextPaintingBar bar;
    const UINT panes[] = {ID_SEPARATOR};
    const auto made = [&] {
        EXPECT_TRUE(bar.Create(&frame));
        bar.SetIndicators(panes, 1);
        QApplication::processEvents();
        ASSERT_FALSE(bar.painted.empty());
        Later(5);
    };
    made();
    bar.SetPaneText(0, "Extracting 10.000");
    bar.DestroyWindow();  // the text still waits for the timer
    Later(100);

    made();
    bar.SetPaneText(0, "Extracting 20.000");
    QElapsedTimer waited;
    waited.start();
    while (bar.painted.back() != "Extracting 20.000" && waited.elapsed() < 500)
        WaitAndPump(10);
    EXPECT_EQ(bar.painted.back(), "Extracting 20.000");
    frame.DestroyWindow();
}

// A window whose paint does something to another window.
class PacedPaintReacher : public PacedPaintCounter {
public:
    std::function<void()> onPaint;
    void OnPaint() override {
        PacedPaintCounter::OnPaint();
        if (onPaint)
            std::exchange(onPaint, nullptr)();
    }
};

TEST_F(ScreenPacingTest, AWindowAPaintAtAHeldPumpInvalidatesPaintsAtTheNextPump) {
    PacedPaintCounter earlier;
    ASSERT_TRUE(
        earlier.Create(nullptr, "Earlier", WS_CHILD | WS_VISIBLE, RECT{60, 10, 100, 50}, &m_window, 1));
    PacedPaintReacher reacher;
    ASSERT_TRUE(
        reacher.Create(nullptr, "Reacher", WS_CHILD | WS_VISIBLE, RECT{10, 10, 60, 50}, &m_window, 2));
    QApplication::processEvents();
    Later(1000);
    PeekAndPump();
    Later(10);
    reacher.onPaint = [&] { earlier.Invalidate(); };
    reacher.Invalidate();
    PeekAndPump();
    ASSERT_EQ(reacher.onPaint, nullptr) << "the window painted at the held pump";
    const int paints = earlier.paints;
    Later(10);
    PeekAndPump();
    EXPECT_EQ(earlier.paints, paints + 1);
    reacher.DestroyWindow();
    earlier.DestroyWindow();
}

// Fails under the address sanitizer when the walk keeps the destroyed window.
TEST_F(ScreenPacingTest, APaintAtAHeldPumpMayDestroyTheWindowsAfterIt) {
    PacedPaintReacher destroyer;
    ASSERT_TRUE(
        destroyer.Create(nullptr, "Destroyer", WS_CHILD | WS_VISIBLE, RECT{10, 10, 60, 50}, &m_window, 1));
    auto* destroyed = new PacedPaintCounter;
    ASSERT_TRUE(
        destroyed->Create(nullptr, "Destroyed", WS_CHILD | WS_VISIBLE, RECT{60, 10, 100, 50}, &m_window, 2));
    QApplication::processEvents();
    Later(1000);
    PeekAndPump();
    Later(10);
    destroyer.onPaint = [&] {
        destroyed->DestroyWindow();
        delete std::exchange(destroyed, nullptr);
    };
    destroyer.Invalidate();
    destroyed->Invalidate();
    PeekAndPump();
    EXPECT_EQ(destroyed, nullptr);
    destroyer.DestroyWindow();
}

// A dialog's own loop, opened by work a pump runs (a timer, a posted
// message), waits on its window's key or picture: the pump's catching and
// holding are for its own pass, not for the loop within it.
bool SeenInALoopWithinThePump(const std::function<void()>& pump, const std::function<void()>& inside,
                              const std::function<bool()>& seen) {
    bool seenInside = false;
    QTimer::singleShot(0, QCoreApplication::instance(), [&] {
        inside();
        QEventLoop loop;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (seen())
                loop.quit();
        });
        look.start(1);
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        seenInside = seen();
    });
    pump();
    return seenInside;
}

TEST_F(ScreenPacingTest, ALoopOpenedWithinAHeldPumpShowsItsPictures) {
    m_window.Invalidate();
    PeekAndPump();
    Later(10);  // the next pump holds the pictures it paints
    const int shown = m_shown.count;
    EXPECT_TRUE(SeenInALoopWithinThePump([] { PeekAndPump(); }, [&] { m_window.Invalidate(); },
                                         [&] { return m_shown.count > shown; }));
}

// A frame's modal loop pumps at the pump's own loop level: opened by work
// the pump runs, its pictures still reach the screen while it runs.
TEST_F(ScreenPacingTest, AFrameModalLoopOpenedWithinAHeldPumpShowsItsPictures) {
    m_window.Invalidate();
    PeekAndPump();
    Later(10);  // the next pump holds the pictures it paints
    const int shown = m_shown.count;
    bool seen = false;
    QTimer::singleShot(0, QCoreApplication::instance(), [&] {
        CFrameWnd frame;
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "Modal", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                   RECT{0, 0, 200, 100}, nullptr, 0));
        uiQueueModalAction([&](CWnd*) {
            seen = m_shown.count > shown;
            frame.EndModalLoop(1);
        });
        frame.RunModalLoop();
        frame.DestroyWindow();
    });
    m_window.Invalidate();
    PeekAndPump();
    EXPECT_TRUE(seen);
}

TEST_F(ScreenPacingTest, ALoopOpenedWithinAPeekTakesItsKeys) {
    MSG msg{};
    const auto peek = [&] { PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE); };
    const auto press = [&] {
        QCoreApplication::postEvent(m_window.Data().client,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    };
    EXPECT_TRUE(SeenInALoopWithinThePump(peek, press, [&] { return m_window.keys > 0; }));
}

}  // namespace
