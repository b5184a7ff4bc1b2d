/*
 * Checks CWindowPlacement by passing text records through the defaults store and a real window. A
 * record goes in with coreSetDefault, Restore moves the window by it, Save writes the window's
 * state back, and the tests read the outcome from the store or from the window itself. The last
 * four fields of a record are left, right, top and bottom, which is not RECT's own order. The
 * fixture gives each test a new window, so a test first brings it to the state it needs.
 */
#include "core/window_placement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/defaults.h"
#include "core_environment.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/wnd.h"

namespace {

struct WindowPlacement : ::testing::Test {
    // A failed ASSERT here keeps the test body from running, so no test works on a window that was
    // not created. The environment must be started before its base folder is asked for.
    void SetUp() override {
        uiClearAnswers();
        env.Start();
        std::filesystem::create_directories(env.Base() + "Users/Guest");
        ASSERT_TRUE(wnd.Create(nullptr, "Placed", WS_OVERLAPPEDWINDOW, RECT{0, 0, 200, 100}, nullptr, 0));
    }
    std::string Stored(const char* name) {
        char text[256];
        coreGetDefault(name, "WindowPlacement", "", text, sizeof text);
        return text;
    }
    RECT WindowRect() {
        RECT r{};
        wnd.GetWindowRect(&r);
        return r;
    }
    // Declared before the window, so it is destroyed after it.
    CoreEnvironment env;
    CWnd wnd;
};

// 44 bytes is a WINDOWPLACEMENT: three 4-byte numbers, two 8-byte points and a 16-byte rectangle.
TEST_F(WindowPlacement, FreshRecordHoldsOnlyItsLength) {
    CWindowPlacement placement;
    EXPECT_EQ(placement.length, 44);
    EXPECT_EQ(placement.showCmd, 0);
    EXPECT_EQ(placement.rcNormalPosition.right, 0);
}

TEST_F(WindowPlacement, SaveWritesTheRectangleAsLeftRightTopBottom) {
    coreSetDefault("Frame", "WindowPlacement", "1,0,0,0,0,0,10,810,20,620");
    ASSERT_EQ(CWindowPlacement().Restore("Frame", &wnd), 1);
    // Emptied so that the text read back can only be what Save wrote. Save also runs on a new
    // object, which has nothing from Restore, and writes -1 for the four position fields that were
    // stored as 0.
    coreSetDefault("Frame", "WindowPlacement", "");
    CWindowPlacement().Save("Frame", &wnd);
    EXPECT_EQ(Stored("Frame"), "1,0,-1,-1,-1,-1,10,810,20,620");
    // As on Windows, the placement keeps no visibility: a hidden window comes back shown.
    wnd.ShowWindow(SW_HIDE);
    CWindowPlacement().Save("Frame", &wnd);
    EXPECT_EQ(Stored("Frame"), "1,0,-1,-1,-1,-1,10,810,20,620");
}

TEST_F(WindowPlacement, MaximisedAndMinimisedWindowsKeepTheirNormalRectangle) {
    const struct {
        const char* stored;
        BOOL zoomed;
        BOOL iconic;
    } cases[] = {
        {"3,0,-1,-1,-1,-1,30,430,40,340", TRUE, FALSE},
        {"2,0,-1,-1,-1,-1,30,430,40,340", FALSE, TRUE},
        {"1,0,-1,-1,-1,-1,30,430,40,340", FALSE, FALSE},
    };
    // Show command 3 is maximised, 2 minimised and 1 normal. In all three the rectangle saved is
    // the normal one, 400 by 300, not the one the window has on the screen at that moment.
    for (const auto& c : cases) {
        coreSetDefault("Frame", "WindowPlacement", c.stored);
        ASSERT_EQ(CWindowPlacement().Restore("Frame", &wnd), 1) << c.stored;
        EXPECT_EQ(wnd.IsZoomed(), c.zoomed) << c.stored;
        EXPECT_EQ(wnd.IsIconic(), c.iconic) << c.stored;
        coreSetDefault("Frame", "WindowPlacement", "");
        CWindowPlacement().Save("Frame", &wnd);
        EXPECT_EQ(Stored("Frame"), c.stored);
    }
}

TEST_F(WindowPlacement, RestoreAppliesAStoredPlacement) {
    coreSetDefault("Frame", "WindowPlacement", "1,0,0,0,0,0,30,430,40,340");
    CWindowPlacement placement;
    EXPECT_EQ(placement.Restore("Frame", &wnd), 1);
    EXPECT_EQ(placement.rcNormalPosition.left, 30);
    EXPECT_EQ(placement.rcNormalPosition.top, 40);
    const RECT r = WindowRect();
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.top, 40);
    EXPECT_EQ(r.right, 430);
    EXPECT_EQ(r.bottom, 340);
    EXPECT_TRUE(wnd.IsWindowVisible());
}

TEST_F(WindowPlacement, RestoreRefusesPlacementsOffTheScreen) {
    // Puts the window at a known place, 5,6 to 205,106, that a refused record must leave as it is.
    coreSetDefault("Here", "WindowPlacement", "0,0,0,0,0,0,5,205,6,106");
    ASSERT_EQ(CWindowPlacement().Restore("Here", &wnd), 1);
    const struct {
        const char* stored;
    } cases[] = {
        {nullptr},                             // never saved
        {"1,0,0,0,0,0"},                       // only six fields: empty rectangle
        {"1,0,0,0,0,0,-900,-100,20,620"},      // left of the screen
        {"1,0,0,0,0,0,100000,100800,20,620"},  // right of the screen
        {"1,0,0,0,0,0,10,810,-700,-20"},       // above the screen
    };
    // The cases share one entry, so the null case has to stay first: after it the entry exists.
    for (const auto& c : cases) {
        if (c.stored != nullptr)
            coreSetDefault("Gone", "WindowPlacement", c.stored);
        CWindowPlacement placement;
        EXPECT_EQ(placement.Restore("Gone", &wnd), 0) << (c.stored ? c.stored : "never saved");
        const RECT r = WindowRect();
        EXPECT_EQ(r.left, 5);
        EXPECT_EQ(r.top, 6);
        EXPECT_EQ(r.right, 205);
    }
}

// A damaged or hand-edited record must not make a window the size of its
// numbers: every window keeps a picture of its whole client area.
TEST_F(WindowPlacement, RestoreCutsARectangleLargerThanTheScreenToItsSize) {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    ASSERT_GT(width, 0);
    // On a screen 1000 wide the record runs from -10 to 3000; the left edge stays at -10 and the
    // width is cut from 3010 to 1000, which puts the right edge at 990.
    const std::string stored = "1,0,0,0,0,0,-10," + std::to_string(3 * width) + ",20," + std::to_string(3 * height);
    coreSetDefault("Huge", "WindowPlacement", stored.c_str());
    CWindowPlacement placement;
    ASSERT_EQ(placement.Restore("Huge", &wnd), 1);
    const RECT r = WindowRect();
    EXPECT_EQ(r.left, -10);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.right - r.left, width);
    EXPECT_EQ(r.bottom - r.top, height);
}

}  // namespace
