// The display's pixel formats as the binding lists, describes, chooses and
// sets them.

#include <gtest/gtest.h>

#include <cstring>

#include "gl_fixture.h"

namespace {

// Checks the pixel format calls against a real display, mostly through a 4 by 4 bitmap device that
// needs no window. Formats are numbered from 1, and describing one with a null descriptor just
// gives the count, so the tests that list formats first ask for that count and then walk 1 to
// count. The bitmap device is made in the constructor and deleted in the destructor, so each test,
// or each pass of a loop, starts with a device that has no format set. That matters because a
// device keeps the first format it is given.
struct FormatsBitmap {
    FormatsBitmap() {
        header.biWidth = 4;
        header.biHeight = 4;
        dc = tvglCreateDIBSectionDC(header, &bits);
    }
    ~FormatsBitmap() { tvglDeleteDC(dc); }
    BITMAPINFOHEADER header;
    void* bits = nullptr;
    HGLDC dc = nullptr;
};

}  // namespace

TEST(PixelFormats, EveryFormatIsDescribedWithBitsAndFlagsThatAgree) {
    FormatsBitmap bitmap;
    ASSERT_NE(bitmap.dc, nullptr);
    const int count = DescribePixelFormat(bitmap.dc, 1, 0, nullptr);
    ASSERT_GT(count, 0);
    std::vector<PIXELFORMATDESCRIPTOR> formats;
    for (int n = 1; n <= count; ++n) {
        PIXELFORMATDESCRIPTOR f;
        // A successful call answers the count again, not the number asked for, so each pass also
        // shows that the count holds steady.
        ASSERT_EQ(DescribePixelFormat(bitmap.dc, n, sizeof f, &f), count);
        SCOPED_TRACE("format " + std::to_string(n));
        EXPECT_EQ(f.nSize, sizeof f);
        EXPECT_EQ(f.nVersion, 1);
        EXPECT_EQ(f.iPixelType, PFD_TYPE_RGBA);
        EXPECT_EQ(f.iLayerType, PFD_MAIN_PLANE);
        EXPECT_TRUE(f.dwFlags & PFD_SUPPORT_OPENGL);
        EXPECT_TRUE(f.dwFlags & (PFD_DRAW_TO_WINDOW | PFD_DRAW_TO_BITMAP));
        // Mesa's llvmpipe draws them all: generic, not accelerated, no palette.
        EXPECT_TRUE(f.dwFlags & PFD_GENERIC_FORMAT);
        EXPECT_FALSE(f.dwFlags & (PFD_GENERIC_ACCELERATED | PFD_NEED_PALETTE | PFD_NEED_SYSTEM_PALETTE));
        // Alpha is not counted among the colour bits: with 8 bits each of red, green and blue this
        // is 24, even if the format has 8 alpha bits too.
        EXPECT_EQ(f.cColorBits, f.cRedBits + f.cGreenBits + f.cBlueBits);
        EXPECT_EQ(f.cBlueShift, 0);
        // The channels are packed from blue upwards without gaps. With 8 bits each, blue starts at
        // bit 0, green at 8, red at 16 and alpha, if there is any, at 24.
        EXPECT_EQ(f.cGreenShift, f.cBlueBits);
        EXPECT_EQ(f.cRedShift, f.cBlueBits + f.cGreenBits);
        EXPECT_EQ(f.cAlphaShift, f.cAlphaBits > 0 ? f.cColorBits : 0);
        EXPECT_EQ(f.cAccumBits, 0);
        EXPECT_TRUE(f.cDepthBits == 0 || f.cDepthBits == 16 || f.cDepthBits == 24 || f.cDepthBits == 32);
        // The two flags must come together: a double-buffered format promises that a swap copies
        // the back buffer, and a single-buffered one makes no such promise.
        EXPECT_EQ(((f.dwFlags & PFD_DOUBLEBUFFER) != 0), ((f.dwFlags & PFD_SWAP_COPY) != 0));
        // Compares the whole descriptor with each one before it, so two numbers may not stand for
        // the same format.
        for (const auto& earlier : formats) {
            EXPECT_NE(std::memcmp(&earlier, &f, sizeof f), 0) << "a format listed twice";
        }
        formats.push_back(f);
    }
    PIXELFORMATDESCRIPTOR untouched;
    // A marker value: the refused calls below must leave the caller's descriptor unwritten, so 77
    // has to survive both numbers just outside the range, 0 and count + 1.
    untouched.cColorBits = 77;
    EXPECT_EQ(DescribePixelFormat(bitmap.dc, 0, sizeof untouched, &untouched), 0);
    EXPECT_EQ(DescribePixelFormat(bitmap.dc, count + 1, sizeof untouched, &untouched), 0);
    EXPECT_EQ(untouched.cColorBits, 77);
    EXPECT_EQ(DescribePixelFormat(nullptr, 1, sizeof untouched, &untouched), 0);
}

TEST(PixelFormats, ChoosingGivesAFormatWithTheFlagsAsked) {
    FormatsBitmap bitmap;
    GlWindow window;
    ASSERT_TRUE(window.Open(64, 48, 8));
    PIXELFORMATDESCRIPTOR f;
    ASSERT_GT(DescribePixelFormat(window.dc, window.format, sizeof f, &f), 0);
    EXPECT_TRUE(f.dwFlags & PFD_DRAW_TO_WINDOW);
    EXPECT_TRUE(f.dwFlags & PFD_DOUBLEBUFFER);
    // The 8 given to Open is a minimum for the stencil, so a format with more bits passes as well.
    EXPECT_GE(f.cStencilBits, 8);
    EXPECT_GE(f.cColorBits, 24);

    // Asks for 24 colour bits, 16 depth bits and no stencil. The checks below want exactly these,
    // where the window's format above only had to reach its minimums.
    const PIXELFORMATDESCRIPTOR toBitmap = GlRequest(PFD_DRAW_TO_BITMAP, 24, 16, 0);
    const int chosen = ChoosePixelFormat(bitmap.dc, &toBitmap);
    ASSERT_GT(chosen, 0);
    DescribePixelFormat(bitmap.dc, chosen, sizeof f, &f);
    EXPECT_TRUE(f.dwFlags & PFD_DRAW_TO_BITMAP);
    EXPECT_EQ(f.cColorBits, 24);
    EXPECT_EQ(f.cDepthBits, 16);
    EXPECT_EQ(f.cStencilBits, 0);
}

TEST(PixelFormats, ADeviceKeepsTheFirstFormatSetOnIt) {
    FormatsBitmap bitmap;
    const int count = DescribePixelFormat(bitmap.dc, 1, 0, nullptr);
    std::vector<int> forBitmaps;
    for (int n = 1; n <= count; ++n) {
        PIXELFORMATDESCRIPTOR f;
        DescribePixelFormat(bitmap.dc, n, sizeof f, &f);
        if (f.dwFlags & PFD_DRAW_TO_BITMAP) {
            forBitmaps.push_back(n);
        }
    }
    // Two formats are needed, one to set and another to be refused afterwards. Both can draw to
    // bitmaps, so the later refusal can only come from the format already set.
    ASSERT_GE(forBitmaps.size(), 2u);
    const int forBitmap = forBitmaps[0];
    const int other = forBitmaps[1];
    // 0 means no format is set, which cannot be mistaken for a format as their numbers start at 1.
    EXPECT_EQ(GetPixelFormat(bitmap.dc), 0);
    EXPECT_FALSE(SetPixelFormat(bitmap.dc, 0, nullptr));
    EXPECT_FALSE(SetPixelFormat(bitmap.dc, count + 1, nullptr));
    // A refused number must not use up the device's one choice.
    EXPECT_EQ(GetPixelFormat(bitmap.dc), 0);
    EXPECT_TRUE(SetPixelFormat(bitmap.dc, forBitmap, nullptr));
    EXPECT_EQ(GetPixelFormat(bitmap.dc), forBitmap);
    // Setting the same number again succeeds and changes nothing; only a different number is
    // refused.
    EXPECT_TRUE(SetPixelFormat(bitmap.dc, forBitmap, nullptr));
    EXPECT_FALSE(SetPixelFormat(bitmap.dc, other, nullptr));
    EXPECT_EQ(GetPixelFormat(bitmap.dc), forBitmap);
}

TEST(PixelFormats, AFormatThatCannotDrawToTheDeviceIsRefused) {
    FormatsBitmap bitmap;
    GlWindow window;
    ASSERT_TRUE(window.Open(32, 32));
    // A second device that never gets a format, so the context calls at the end meet a device
    // without one.
    HGLDC fresh = tvglCreateDIBSectionDC(bitmap.header, &bitmap.bits);
    const int count = DescribePixelFormat(bitmap.dc, 1, 0, nullptr);
    // Stays 0 when every format can draw to bitmaps; otherwise the last window-only number found
    // is kept.
    int windowOnly = 0;
    for (int n = 1; n <= count; ++n) {
        PIXELFORMATDESCRIPTOR f;
        DescribePixelFormat(bitmap.dc, n, sizeof f, &f);
        if ((f.dwFlags & PFD_DRAW_TO_BITMAP) == 0) {
            windowOnly = n;
        }
    }
    // Whether window-only formats exist depends on the display, so this check is left out when
    // there are none.
    if (windowOnly > 0) {
        EXPECT_FALSE(SetPixelFormat(fresh, windowOnly, nullptr));
    }
    // A context needs the device's format.
    EXPECT_EQ(wglCreateContext(fresh), nullptr);
    // The context itself is good, as the window opened with it; it is the device without a format
    // that makes the call fail.
    EXPECT_FALSE(wglMakeCurrent(fresh, window.context));
    tvglDeleteDC(fresh);
}

TEST(PixelFormats, StaleAndForeignHandlesAreRefused) {
    BITMAPINFOHEADER header;
    header.biWidth = 3;
    header.biHeight = 2;
    void* bits = nullptr;
    HGLDC dc = tvglCreateDIBSectionDC(header, &bits);
    ASSERT_NE(dc, nullptr);
    ASSERT_NE(bits, nullptr);
    EXPECT_TRUE(tvglDeleteDC(dc));
    // The handle is stale from here on: a second delete and each call below must answer with
    // failure instead of reaching the deleted device.
    EXPECT_FALSE(tvglDeleteDC(dc));
    EXPECT_EQ(GetPixelFormat(dc), 0);
    EXPECT_EQ(DescribePixelFormat(dc, 1, 0, nullptr), 0);
    EXPECT_FALSE(SwapBuffers(dc));
    // A device handle passed off as a context handle must be told apart from a real one.
    EXPECT_FALSE(wglDeleteContext(reinterpret_cast<HGLRC>(dc)));
    // A window object that was never created has no device to give.
    CWnd never;
    EXPECT_EQ(tvglGetDC(&never), nullptr);
    EXPECT_EQ(tvglGetDC(nullptr), nullptr);
}

TEST(PixelFormats, OnlyTwentyFourBitBottomUpBitmapsOfASizeGlCanHoldAreMade) {
    struct Case {
        LONG width, height;
        WORD bits;
        bool made;
    };
    // Each refused case departs from a good one in a single respect: no width, a negative height
    // (rows stored top down), a depth other than 24, or a side of 16385, one more than 16384.
    const Case cases[] = {{5, 3, 24, true},  {1, 1, 24, true}, {0, 3, 24, false},     {5, -3, 24, false},
                          {5, 3, 32, false}, {5, 3, 8, false}, {16385, 1, 24, false}, {1, 16385, 24, false}};
    for (const Case& c : cases) {
        BITMAPINFOHEADER header;
        header.biWidth = c.width;
        header.biHeight = c.height;
        header.biBitCount = c.bits;
        // Starts as a non-null value so that a refused call has to set the pointer to null itself;
        // one left untouched would fail the check below.
        void* bits = reinterpret_cast<void*>(1);
        HGLDC dc = tvglCreateDIBSectionDC(header, &bits);
        EXPECT_EQ(dc != nullptr, c.made) << c.width << "x" << c.height << "x" << c.bits;
        EXPECT_EQ(bits != nullptr, c.made);
        tvglDeleteDC(dc);
    }
}

TEST(PixelFormats, EachFormatsContextHasTheBitsItsDescriptionTells) {
    FormatsBitmap probe;
    const int count = DescribePixelFormat(probe.dc, 1, 0, nullptr);
    int tried = 0;
    for (int n = 1; n <= count; ++n) {
        PIXELFORMATDESCRIPTOR f;
        DescribePixelFormat(probe.dc, n, sizeof f, &f);
        // A window-only format cannot be set on a bitmap device, so it is passed over here.
        if ((f.dwFlags & PFD_DRAW_TO_BITMAP) == 0) {
            continue;
        }
        SCOPED_TRACE("format " + std::to_string(n));
        // A new device for each format, since one that already has a format would refuse the next.
        FormatsBitmap bitmap;
        ASSERT_TRUE(SetPixelFormat(bitmap.dc, n, &f));
        HGLRC context = wglCreateContext(bitmap.dc);
        ASSERT_NE(context, nullptr);
        ASSERT_TRUE(wglMakeCurrent(bitmap.dc, context));
        GLint red = 0, green = 0, blue = 0, alpha = 0, depth = 0, stencil = 0;
        glGetIntegerv(GL_RED_BITS, &red);
        glGetIntegerv(GL_GREEN_BITS, &green);
        glGetIntegerv(GL_BLUE_BITS, &blue);
        glGetIntegerv(GL_ALPHA_BITS, &alpha);
        glGetIntegerv(GL_DEPTH_BITS, &depth);
        glGetIntegerv(GL_STENCIL_BITS, &stencil);
        EXPECT_EQ(red, f.cRedBits);
        EXPECT_EQ(green, f.cGreenBits);
        EXPECT_EQ(blue, f.cBlueBits);
        EXPECT_EQ(alpha, f.cAlphaBits);
        EXPECT_EQ(depth, f.cDepthBits);
        EXPECT_EQ(stencil, f.cStencilBits);
        // The context is let go before it is deleted, and the bitmap's device goes last, at the
        // end of the pass.
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(context);
        ++tried;
    }
    // Without this the test would pass having checked nothing if no format could draw to bitmaps.
    EXPECT_GT(tried, 0);
}
