/*
 * Gives each spreadsheet test a running main window, an open project and the spread interface, and
 * takes them down afterwards. SetUp clears the queued answers and hook counters first, since both
 * outlive a single test. Tests call Frame for a child window and Pump or PumpUntil to let its
 * messages through.
 */
#pragma once
// A main frame with the spreadsheet interface started on it, the Core folders
// in a temporary folder and a project open for job defaults; hooks that count
// their calls.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "../../core/tests/core_environment.h"
#include "core/defaults.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/win_app.h"
#include "spread/spread_frame.h"

// Hooks are plain function pointers without a context argument, so the counts have to be static
// and are shared by all frames of a test.
struct HookCalls {
    static inline int edits = 0;
    static inline int closes = 0;
    static inline int kerbRow = 0;
    static inline int kerbColumn = 0;
    static void Edit() { ++edits; }
    static void Close() { ++closes; }
    static void Kerb(int row, int column) {
        kerbRow = row;
        kerbColumn = column;
    }
    static void Reset() { edits = closes = kerbRow = kerbColumn = 0; }
};

struct SpreadTest : ::testing::Test {
    void SetUp() override {
        uiClearAnswers();
        HookCalls::Reset();
        env.Start();
        std::filesystem::create_directories(env.Base() + "Users/Guest");
        coreSetDefault("Main", "JobPath", Path("job.tvp").c_str());
        coreStartProject();
        ASSERT_TRUE(main.CreateEx(0, nullptr, "Terravane", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                  RECT{0, 0, 1000, 760}, nullptr, 0));
        initSpreadAPI(&main);
    }
    void TearDown() override {
        // Child frames go down with the main window and may still call their close hooks, so the
        // interface is detached only after this.
        main.DestroyWindow();
        Pump();
        initSpreadAPI(nullptr);
        coreEndProject();
        uiClearAnswers();
    }
    CSpreadFrame& Frame(const char* title = "Levelling Field Book") {
        CSpreadFrame* frame = createSpreadFrame(title, "Tevan6", "Survey/Reductions_Menu/Levelling_Menu.htm");
        EXPECT_NE(frame, nullptr);
        Pump();
        return *frame;
    }
    static void Pump() {
        for (int i = 0; i < 5; ++i) {
            PeekAndPump();
        }
    }
    // Pumps until done() or two seconds pass.
    static bool PumpUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!done() && std::chrono::steady_clock::now() < end) {
            PeekAndPump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so a condition met just at the deadline still counts.
        return done();
    }
    std::string Path(const std::string& name) const { return env.folder.Path(name); }

    // Declared before main and therefore destroyed after it.
    CoreEnvironment env;
    CMDIFrameWnd main;
};
