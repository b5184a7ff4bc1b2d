// A display whose GL cannot make a context: the layer falls back to Mesa's
// software rasteriser once and says so; without a display it offers nothing.
// Each case runs in a fresh process, as the GL system starts once a run.

#include <gtest/gtest.h>

#include <cstdlib>

#include "gl_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

void FallbackRenderOnce() {
    GlBitmap bitmap;
    if (!bitmap.Open(4, 4) || !bitmap.MakeCurrent()) {
        std::exit(3);
    }
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    if (bitmap.At(1, 1) != RGB(255, 0, 0)) {
        std::exit(4);
    }
}

}  // namespace

TEST(SoftwareFallback, AContextTheDisplayRefusesIsMadeBySoftwareAndTheUserIsToldOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // The X server here has no indirect rendering: every context fails.
            setenv("LIBGL_ALWAYS_INDIRECT", "1", 1);
            uiQueueAnswer(IDOK);
            FallbackRenderOnce();
            FallbackRenderOnce();
            const auto& shown = uiModalRecords();
            if (!tvglSoftwareFallback() || shown.size() != 1 || shown[0].caption != "OpenGL" ||
                shown[0].text.find("software renderer") == std::string::npos) {
                std::exit(5);
            }
            std::exit(std::getenv("LIBGL_ALWAYS_INDIRECT") == nullptr ? 0 : 6);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(SoftwareFallback, AWorkingDisplayNeedsNoFallback) {
    FallbackRenderOnce();
    EXPECT_FALSE(tvglSoftwareFallback());
}

TEST(SoftwareFallback, WithoutADisplayThereAreNoFormatsAndNoContexts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            unsetenv("DISPLAY");
            BITMAPINFOHEADER header;
            header.biWidth = 2;
            header.biHeight = 2;
            void* bits = nullptr;
            HGLDC dc = tvglCreateDIBSectionDC(header, &bits);
            const PIXELFORMATDESCRIPTOR wanted = GlRequest(PFD_DRAW_TO_BITMAP, 24, 16, 0);
            const bool none = dc != nullptr && DescribePixelFormat(dc, 1, 0, nullptr) == 0 &&
                              ChoosePixelFormat(dc, &wanted) == 0 && !SetPixelFormat(dc, 1, &wanted) &&
                              wglCreateContext(dc) == nullptr && !tvglSoftwareFallback();
            std::exit(none ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
