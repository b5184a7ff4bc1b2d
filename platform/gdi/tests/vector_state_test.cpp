#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gdi/bmp_file.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_file.h"
#include "platform/gdi/vector_state.h"
#include "qt_app.h"
#include "vector_state_reading.h"

namespace {

std::string VectorStateFile(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + name)).string();
}

}  // namespace

TEST(VectorState, ClearingLeavesNoUpperHalvesInUse) {
    SKIP_UNLESS_VECTOR_STATE_READABLE();
    DirtyVectorUpperHalves();
    ASSERT_TRUE(VectorUpperHalvesInUse());
    tvClearVectorState();
    EXPECT_FALSE(VectorUpperHalvesInUse());
}

TEST(VectorState, AGuardClearsWhenItsScopeEnds) {
    SKIP_UNLESS_VECTOR_STATE_READABLE();
    {
        tVectorStateGuard guard;
        DirtyVectorUpperHalves();
    }
    EXPECT_FALSE(VectorUpperHalvesInUse());
}

// The application is made once a process: a process of its own starts it.
TEST(VectorState, TheApplicationStartsWithUpperHalvesClear) {
    SKIP_UNLESS_VECTOR_STATE_READABLE();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            tvui::EnsureApplication();
            std::_Exit(VectorUpperHalvesInUse() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(VectorState, DrawingOnABitmapHandsTheRegistersBackClear) {
    SKIP_UNLESS_VECTOR_STATE_READABLE();
    CDC dc;
    CBitmap bitmap;
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, 64, 48);
    dc.SelectObject(&bitmap);
    CDC source;
    CBitmap picture;
    source.CreateCompatibleDC(nullptr);
    picture.CreateCompatibleBitmap(&source, 16, 16);
    source.SelectObject(&picture);
    CPen wide(PS_SOLID, 3, RGB(200, 0, 0));
    CBrush green(RGB(0, 160, 0));
    const POINT points[] = {{2, 3}, {40, 9}, {17, 30}};
    const std::uint8_t dib[4 * 4] = {};
    BITMAPINFO info{};
    info.bmiHeader.biWidth = 2;
    info.bmiHeader.biHeight = 2;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const RECT box{4, 5, 30, 20};
    const std::vector<VectorStateStep> steps = {
        {"LineTo thin", [&] { dc.MoveTo(1, 1), dc.LineTo(50, 30); }},
        {"LineTo wide", [&] { dc.SelectObject(&wide), dc.MoveTo(1, 1), dc.LineTo(50, 30); }},
        {"Polyline", [&] { dc.Polyline(points, 3); }},
        {"Polygon", [&] { dc.Polygon(points, 3); }},
        {"Rectangle", [&] { dc.SelectObject(&green), dc.Rectangle(3, 4, 40, 30); }},
        {"RoundRect", [&] { dc.RoundRect(3, 4, 40, 30, 6, 6); }},
        {"Ellipse", [&] { dc.Ellipse(3, 4, 40, 30); }},
        {"Arc", [&] { dc.Arc(3, 4, 40, 30, 40, 4, 3, 30); }},
        {"Pie", [&] { dc.Pie(3, 4, 40, 30, 40, 4, 3, 30); }},
        {"FillSolidRect", [&] { dc.FillSolidRect(&box, RGB(0, 0, 255)); }},
        {"FillRect", [&] { dc.FillRect(&box, &green); }},
        {"InvertRect", [&] { dc.InvertRect(&box); }},
        {"PatBlt", [&] { dc.PatBlt(2, 2, 20, 20, PATCOPY); }},
        {"TextOut", [&] { dc.SetBkMode(OPAQUE), dc.TextOut(5, 5, "12.345"); }},
        {"DrawText", [&] { RECT r = box; dc.DrawText("Chainage", &r, DT_LEFT); }},
        {"BitBlt", [&] { dc.BitBlt(10, 10, 16, 16, &source, 0, 0, SRCCOPY); }},
        {"StretchBlt", [&] { dc.StretchBlt(0, 0, 64, 48, &source, 0, 0, 16, 16, SRCINVERT); }},
        {"StretchDIBits", [&] { dc.StretchDIBits(0, 0, 8, 8, 0, 0, 2, 2, dib, &info, DIB_RGB_COLORS, SRCCOPY); }},
    };
    EXPECT_EQ(StepsLeavingUpperHalvesInUse(steps, false), std::vector<std::string>{});
}

TEST(VectorState, BitmapsMadeAndWrittenHandTheRegistersBackClear) {
    SKIP_UNLESS_VECTOR_STATE_READABLE();
    CBitmap shown;
    shown.CreateCompatibleBitmap(nullptr, 32, 24);
    const std::string png = VectorStateFile("tvgdi_vector_state.png");
    const std::string jpeg = VectorStateFile("tvgdi_vector_state.jpg");
    const std::string tiff = VectorStateFile("tvgdi_vector_state.tif");
    const std::string bmp = VectorStateFile("tvgdi_vector_state.bmp");
    const std::vector<VectorStateStep> steps = {
        {"CreateCompatibleBitmap", [] { CBitmap b; b.CreateCompatibleBitmap(nullptr, 300, 200); }},
        {"CreateBitmap", [] { CBitmap b; b.CreateBitmap(300, 200, 1, 32, nullptr); }},
        {"SaveAsPng", [&] { shown.SaveAsPng(png.c_str()); }},
        {"WriteImageFile PNG", [&] { WriteImageFile(shown, png.c_str(), tImageFileType::Png); }},
        {"WriteImageFile JPEG", [&] { WriteImageFile(shown, jpeg.c_str(), tImageFileType::Jpeg); }},
        {"WriteImageFile TIFF", [&] { WriteImageFile(shown, tiff.c_str(), tImageFileType::Tiff); }},
        {"WriteImageFile BMP", [&] { WriteImageFile(shown, bmp.c_str(), tImageFileType::Bmp); }},
        {"ReadBmpFile", [&] { CBitmap b; ReadBmpFile(bmp.c_str(), b); }},
    };
    EXPECT_EQ(StepsLeavingUpperHalvesInUse(steps, false), std::vector<std::string>{});
    for (const std::string& file : {png, jpeg, tiff, bmp})
        std::filesystem::remove(file);
}
