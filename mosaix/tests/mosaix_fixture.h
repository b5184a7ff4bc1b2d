#pragma once
// What the Mosaix tests share: Core's folders in a folder of the test run,
// images written by GDAL, and a memory device to draw on.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data_folders.h"
#include "platform/gdi/dc.h"
#include "platform/ui/modal_answers.h"
// After the layer's own TRUE and FALSE, which GDAL defines as macros.
#include <gdal.h>
#include <gtest/gtest.h>

namespace mosaixtest {

namespace fs = std::filesystem;

// The colour of image pixel (x, y) in the test images.
inline COLORREF PixelColour(int x, int y) {
    return RGB(x % 251, y % 241, (x / 64 + y / 64) % 2 ? 200 : 40);
}

// An RGB image of the test pattern in a format GDAL writes (driver), with an optional geotransform.
inline void WriteImage(const std::string& path, const char* driver, int width, int height,
                       const double* geo = nullptr) {
    GDALAllRegister();
    GDALDatasetH mem = GDALCreate(GDALGetDriverByName("MEM"), "", width, height, 3, GDT_Byte, nullptr);
    std::vector<std::uint8_t> band(static_cast<std::size_t>(width) * height);
    for (int b = 0; b < 3; ++b) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                band[static_cast<std::size_t>(y) * width + x] =
                    static_cast<std::uint8_t>((PixelColour(x, y) >> (8 * b)) & 0xFF);
        GDALRasterIO(GDALGetRasterBand(mem, b + 1), GF_Write, 0, 0, width, height, band.data(), width, height,
                     GDT_Byte, 0, 0);
    }
    if (geo != nullptr)
        GDALSetGeoTransform(mem, const_cast<double*>(geo));
    GDALDatasetH out =
        GDALCreateCopy(GDALGetDriverByName(driver), path.c_str(), mem, FALSE, nullptr, nullptr, nullptr);
    ASSERT_NE(out, nullptr) << path;
    GDALClose(out);
    GDALClose(mem);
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
