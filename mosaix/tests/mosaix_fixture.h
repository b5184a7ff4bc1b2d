#pragma once
// What the Mosaix tests share: Core's folders in a folder of the test run,
// images written by GDAL, and a memory device to draw on.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "core/data_folders.h"
#include "gdal_test_image.h"
#include "platform/gdi/dc.h"
#include "platform/ui/modal_answers.h"

namespace mosaixtest {

namespace fs = std::filesystem;

// The colour of image pixel (x, y) in the test images.
inline COLORREF PixelColour(int x, int y) {
    return RGB(x % 251, y % 241, (x / 64 + y / 64) % 2 ? 200 : 40);
}

// An RGB image of the test pattern in a format GDAL writes (driver), with an optional geotransform.
inline void WriteImage(const std::string& path, const char* driver, int width, int height,
                       const double* geo = nullptr) {
    WriteRgbImage(path, driver, width, height, PixelColour, geo);
}

// A memory device of width x height, white.
struct MemoryDevice {
    MemoryDevice(int width, int height) {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    }
    CDC dc;
    CBitmap bitmap;
};

// A folder of its own for each test; Core's folders point into the run's folder.
class MosaixTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        static const fs::path run =
            fs::temp_directory_path() / ("mosaix_tests_" + std::to_string(::getpid()));
        static bool once = [] {
            fs::create_directories(run / "data");
            fs::create_directories(run / "config");
            ::setenv("XDG_DATA_HOME", (run / "data").c_str(), 1);
            ::setenv("XDG_CONFIG_HOME", (run / "config").c_str(), 1);
            coreApp().InitInstance();
            char users[4096] = {};
            coreGetVLUserPath(users);
            fs::create_directories(users);
            return true;
        }();
        (void)once;
    }
    void SetUp() override {
        uiClearAnswers();
        dir = fs::temp_directory_path() / ("mosaix_" + std::to_string(::getpid()) + "_" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    fs::path dir;
};

}  // namespace mosaixtest
