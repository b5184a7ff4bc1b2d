// A bitmap's context: the frame's pixels in the bitmap's bits once GL has
// finished (glFinish, glFlush, SwapBuffers, the context leaving), bottom
// row first in blue, green, red, read back by Pillow as well.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "gl_fixture.h"

namespace {

// Blue all over, a red pixel at the bottom left, a green one at the top
// right and a white one just right of the red, in pixel coordinates.
void BitmapDrawCorners(int width, int height) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 0, 0);
    glRecti(0, 0, 1, 1);
    glColor3f(1, 1, 1);
    glRecti(1, 0, 2, 1);
    glColor3f(0, 1, 0);
    glRecti(width - 1, height - 1, width, height);
}

void WriteBitmapFile(const std::string& path, const GlBitmap& bitmap) {
    const std::uint32_t image = bitmap.header.biSizeImage != 0
                                    ? bitmap.header.biSizeImage
                                    : static_cast<std::uint32_t>(bitmap.Stride() * bitmap.header.biHeight);
    std::ofstream out(path, std::ios::binary);
    auto put16 = [&](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xFF)).put(static_cast<char>(v >> 8));
    };
    auto put32 = [&](std::uint32_t v) {
        put16(static_cast<std::uint16_t>(v & 0xFFFF));
        put16(static_cast<std::uint16_t>(v >> 16));
    };
    out.put('B').put('M');
    put32(14 + 40 + image);
    put32(0);
    put32(14 + 40);
    put32(40);
    put32(static_cast<std::uint32_t>(bitmap.header.biWidth));
    put32(static_cast<std::uint32_t>(bitmap.header.biHeight));
    put16(1);
    put16(24);
    for (int i = 0; i < 6; ++i) {
        put32(0);
    }
    out.write(static_cast<const char*>(bitmap.bits), image);
}

// "r,g,b" of each (x, y) asked, y counted from the top as Pillow reads.
std::string PillowPixels(const std::string& path, const std::string& points) {
    const std::string command =
        "/usr/bin/python3 -c \"from PIL import Image; im = Image.open('" + path +
        "').convert('RGB'); print(im.size, ' '.join('%d,%d,%d' % im.getpixel(p) for p in " + points + "))\"";
    std::string result;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char line[512];
        while (fgets(line, sizeof line, pipe) != nullptr) {
            result += line;
        }
        pclose(pipe);
    }
    return result;
}

}  // namespace

TEST(BitmapRender, GlFinishFillsTheBitsBottomRowFirstInBlueGreenRed) {
    GlBitmap bitmap;
    // An odd width: each 21-byte row padded to 24.
    ASSERT_TRUE(bitmap.Open(7, 5));
    ASSERT_TRUE(bitmap.MakeCurrent());
    BitmapDrawCorners(7, 5);
    glFinish();
    const unsigned char* first = static_cast<const unsigned char*>(bitmap.bits);
    EXPECT_EQ(first[0], 0);
    EXPECT_EQ(first[1], 0);
    EXPECT_EQ(first[2], 255) << "red in the third byte of the first pixel";
    EXPECT_EQ(bitmap.At(1, 0), RGB(255, 255, 255));
    EXPECT_EQ(bitmap.At(6, 4), RGB(0, 255, 0));
    EXPECT_EQ(bitmap.At(6, 0), RGB(0, 0, 255));
    EXPECT_EQ(bitmap.At(0, 4), RGB(0, 0, 255));
    EXPECT_EQ(bitmap.Stride(), 24);
    EXPECT_EQ(bitmap.Pixel(0, 1), first + 24);
}

TEST(BitmapRender, PillowReadsTheBitsAsTheFrameDrawn) {
    GlBitmap bitmap;
    ASSERT_TRUE(bitmap.Open(9, 6));
    ASSERT_TRUE(bitmap.MakeCurrent());
    BitmapDrawCorners(9, 6);
    glFlush();
    const std::string path = (std::filesystem::temp_directory_path() / "tvgl_bitmap_render.bmp").string();
    WriteBitmapFile(path, bitmap);
    // Pillow's rows count from the top: the red pixel is on its last row.
    EXPECT_EQ(PillowPixels(path, "[(0, 5), (1, 5), (8, 0), (8, 5), (0, 0)]"),
              "(9, 6) 255,0,0 255,255,255 0,255,0 0,0,255 0,0,255\n");
    std::filesystem::remove(path);
}

TEST(BitmapRender, TheBitsArriveWhenTheContextLeavesOrTheBuffersSwap) {
    GlBitmap bitmap;
    ASSERT_TRUE(bitmap.Open(4, 4));
    ASSERT_TRUE(bitmap.MakeCurrent());
    BitmapDrawCorners(4, 4);
    EXPECT_EQ(bitmap.At(0, 0), RGB(0, 0, 0)) << "nothing before GL is done";
    ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    EXPECT_EQ(bitmap.At(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(bitmap.At(3, 3), RGB(0, 255, 0));

    ASSERT_TRUE(bitmap.MakeCurrent());
    glClearColor(1, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_TRUE(SwapBuffers(bitmap.dc));
    EXPECT_EQ(bitmap.At(0, 0), RGB(255, 255, 0));
    EXPECT_EQ(bitmap.At(3, 3), RGB(255, 255, 0));
}

TEST(BitmapRender, TheCopyKeepsTheCallersPixelStoreAndReadState) {
    GlBitmap bitmap;
    ASSERT_TRUE(bitmap.Open(5, 3));
    ASSERT_TRUE(bitmap.MakeCurrent());
    BitmapDrawCorners(5, 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 2);
    glPixelTransferf(GL_RED_SCALE, 0.0f);
    glFinish();
    EXPECT_EQ(bitmap.At(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(bitmap.At(4, 2), RGB(0, 255, 0));
    GLint alignment = 0;
    GLint skip = 0;
    GLfloat scale = 1;
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    glGetIntegerv(GL_PACK_SKIP_PIXELS, &skip);
    glGetFloatv(GL_RED_SCALE, &scale);
    EXPECT_EQ(alignment, 1);
    EXPECT_EQ(skip, 2);
    EXPECT_EQ(scale, 0.0f);
}
