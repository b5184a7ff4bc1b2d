/*
 * Saves and restores a window's placement through the settings of the process's paths object,
 * using a live window and a temporary folder for each test. The fixture installs the paths, takes
 * the settings from them and creates the window. Tests then either save the window or store keys
 * by hand, and compare the window's rectangle after a restore.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "cad/base/window_placement.h"
#include "core/ini_list.h"
#include "platform/ui/wnd.h"
#include "test_paths.h"

namespace {

namespace fs = std::filesystem;

class WindowPlacementIni : public ::testing::Test {
public:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        folder = fs::temp_directory_path() / ("cad_base_placement_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        UseTestPaths(folder, "");
        // Has to follow UseTestPaths, since the settings belong to the paths object installed
        // there.
        settings = cadFindAllPaths()->Settings();
        ASSERT_TRUE(window.Create(nullptr, "Done", WS_OVERLAPPEDWINDOW, RECT{50, 60, 250, 160}, nullptr, 0));
        window.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        window.DestroyWindow();
        cadForgetAllPaths();
        fs::remove_all(folder);
    }
    int Key(const char* key) { return settings->GetInt("DoneButton", key); }
    // Leaves out the Flags, Min and Max keys that a save also writes, so the restores below show
    // that they are not required.
    void Store(int sizing, int showCmd, RECT r) {
        settings->SetInt("DoneButton", "Sizing", sizing);
        settings->SetInt("DoneButton", "ShowCmd", showCmd);
        settings->SetInt("DoneButton", "RectL", r.left);
        settings->SetInt("DoneButton", "RectR", r.right);
        settings->SetInt("DoneButton", "RectT", r.top);
        settings->SetInt("DoneButton", "RectB", r.bottom);
    }
    RECT Where() {
        RECT r{};
        window.GetWindowRect(&r);
        return r;
    }
    fs::path folder;
    // Not owned by the fixture, and not to be used once TearDown has called cadForgetAllPaths.
    INI_LIST* settings = nullptr;  // the paths object's CAD.INI
    CWnd window;
};

void ExpectRect(const RECT& actual, const RECT& expected) {
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.top, expected.top);
    EXPECT_EQ(actual.right, expected.right);
    EXPECT_EQ(actual.bottom, expected.bottom);
}

TEST_F(WindowPlacementIni, ANormalWindowIsWrittenWholeAndComesBack) {
    window.MoveWindow(30, 40, 300, 200);
    // Read from the window because MoveWindow takes a width and a height, while the keys hold the
    // right and bottom edges.
    const RECT placed = Where();
    cadSaveWindowPlacement(&window, "DoneButton");
    EXPECT_EQ(Key("Sizing"), 1);
    EXPECT_EQ(Key("ShowCmd"), SW_SHOWNORMAL);
    EXPECT_EQ(Key("Flags"), 0);
    EXPECT_EQ(Key("RectL"), placed.left);
    EXPECT_EQ(Key("RectR"), placed.right);
    EXPECT_EQ(Key("RectT"), placed.top);
    EXPECT_EQ(Key("RectB"), placed.bottom);
    // Only the presence of these keys is checked, not their values.
    for (const char* key : {"MinX", "MinY", "MaxX", "MaxY"})
        EXPECT_NE(Key(key), INI_LIST::kMissingInt) << key;

    // Moves the window elsewhere first; otherwise a restore that did nothing would pass.
    window.MoveWindow(400, 300, 120, 90);
    cadRestoreWindowPlacement(&window, "DoneButton");
    ExpectRect(Where(), placed);
}

TEST_F(WindowPlacementIni, AMaximisedWindowWritesOnlySizingZero) {
    window.ShowWindow(SW_SHOWMAXIMIZED);
    ASSERT_TRUE(window.IsZoomed());
    cadSaveWindowPlacement(&window, "DoneButton");
    EXPECT_EQ(Key("Sizing"), 0);
    EXPECT_EQ(Key("ShowCmd"), INI_LIST::kMissingInt);
    EXPECT_EQ(Key("RectL"), INI_LIST::kMissingInt);
    // A null window is accepted and recorded like a maximised one, with Sizing 0.
    cadSaveWindowPlacement(nullptr, "NoWindow");
    EXPECT_EQ(settings->GetInt("NoWindow", "Sizing"), 0);
}

TEST_F(WindowPlacementIni, OnlyAStoredNormalOrHiddenWindowIsRestored) {
    const RECT start = Where();
    const RECT stored{20, 30, 220, 130};
    // A maximised state is refused as a whole: neither the rectangle nor the state is applied,
    // although Sizing is 1.
    Store(1, SW_SHOWMAXIMIZED, stored);
    cadRestoreWindowPlacement(&window, "DoneButton");
    ExpectRect(Where(), start);
    EXPECT_FALSE(window.IsZoomed());

    // Sizing 0 rules out the restore even when the state and rectangle are usable.
    Store(0, SW_SHOWNORMAL, stored);
    cadRestoreWindowPlacement(&window, "DoneButton");
    ExpectRect(Where(), start);

    cadRestoreWindowPlacement(&window, "NeverSaved");
    ExpectRect(Where(), start);

    // A hidden record is applied in full: the window disappears and still takes the stored
    // rectangle.
    Store(1, SW_HIDE, stored);
    cadRestoreWindowPlacement(&window, "DoneButton");
    EXPECT_FALSE(window.IsWindowVisible());
    ExpectRect(Where(), stored);
}

// RectL and RectT are absent here, so the restore must turn kMissingInt into 0 and not use it as a
// coordinate.
TEST_F(WindowPlacementIni, MissingRectangleKeysCountAsZero) {
    settings->SetInt("Partial", "Sizing", 1);
    settings->SetInt("Partial", "ShowCmd", SW_SHOWNORMAL);
    settings->SetInt("Partial", "RectR", 180);
    settings->SetInt("Partial", "RectB", 90);
    cadRestoreWindowPlacement(&window, "Partial");
    ExpectRect(Where(), RECT{0, 0, 180, 90});
}

}  // namespace
