// The pump a loop waiting on the user calls: it sleeps until a message comes
// or its bound passes, handles what came, and leaves a posted quit alone.
#include <gtest/gtest.h>
#include <time.h>

#include <QCoreApplication>
#include <QTimer>
#include <chrono>

#include "platform/ui/win_app.h"

namespace {

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(WaitAndPump, ALoopWaitingForAMessageSleepsAndSeesItWhenItComes) {
    PeekAndPump();
    bool arrived = false;
    QTimer::singleShot(300, QCoreApplication::instance(), [&arrived] { arrived = true; });
    const auto start = std::chrono::steady_clock::now();
    const double cpuBefore = ThreadCpuSeconds();
    while (!arrived && SecondsSince(start) < 5)
        ASSERT_TRUE(WaitAndPump(50));
    const double cpu = ThreadCpuSeconds() - cpuBefore;
    EXPECT_TRUE(arrived);
    EXPECT_GE(SecondsSince(start), 0.25);
    // A spinning pump takes the whole of the wait.
    EXPECT_LT(cpu, 0.1) << "the wait spun";
}

TEST(WaitAndPump, WithNothingComingItReturnsOnceTheBoundPasses) {
    PeekAndPump();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(WaitAndPump(40));
    const double waited = SecondsSince(start);
    EXPECT_GE(waited, 0.03);
    EXPECT_LT(waited, 2.0);
}

TEST(WaitAndPump, APostedQuitIsNotWaitedOnAndStaysForTheMainLoop) {
    PostQuitMessage(0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(WaitAndPump(-1));
    EXPECT_LT(SecondsSince(start), 1.0);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_TRUE(PeekAndPump());
}

}  // namespace
