// Glyph lists: each character's bitmap drawn at the raster position, which
// moves on by the character's width.

#include <gtest/gtest.h>

#include "gl_fixture.h"

namespace {

// The bounds of the pixels that are not black. The starting values are inverted so that the first
// lit pixel sets all four sides; while count is 0 they mean nothing, which is why the tests check
// count first.
struct LitBox {
    int left = 1 << 30, bottom = 1 << 30, right = -1, top = -1;
    int count = 0;
};

LitBox FontLitPixels(const GlBitmap& bitmap) {
    LitBox box;
    // Rows are counted from the bottom, as GL counts them, so the box can be compared directly
    // with raster positions.
    for (int y = 0; y < bitmap.header.biHeight; ++y) {
        for (int x = 0; x < bitmap.header.biWidth; ++x) {
            if (bitmap.At(x, y) != RGB(0, 0, 0)) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.bottom = std::min(box.bottom, y);
                box.top = std::max(box.top, y);
                ++box.count;
            }
        }
    }
    return box;
}

// Clears to black and maps one unit to one pixel, so glRasterPos2i(40, 20) names pixel (40, 20).
// White is set here because GL takes a bitmap's colour from the moment the raster position is set:
// call this before glRasterPos2i, not after.
void FontStartFrame(int width, int height) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, 0, height, -1, 1);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 1, 1);
}

}  // namespace

TEST(FontBitmaps, AGlyphIsDrawnAtTheRasterPositionAndMovesItOn) {
    GlBitmap bitmap;
    ASSERT_TRUE(bitmap.Open(120, 60));
    ASSERT_TRUE(bitmap.MakeCurrent());
    const GLuint base = glGenLists(256);
    ASSERT_TRUE(wglUseFontBitmaps(bitmap.dc, 0, 256, base));
    FontStartFrame(120, 60);
    glRasterPos2i(40, 20);
    // glCallLists adds the base to each byte of the string, so 'H', which is 72, calls list base +
    // 72.
    glListBase(base);
    glCallLists(1, GL_UNSIGNED_BYTE, "H");
    GLfloat after[4] = {};
    // GL reports this position in window coordinates, so after[0] is 40 plus the advance of the H.
    glGetFloatv(GL_CURRENT_RASTER_POSITION, after);
    // The bitmap's bits hold the frame only once GL has finished, so this has to come before the
    // pixels are read.
    glFinish();
    const LitBox h = FontLitPixels(bitmap);
    ASSERT_GT(h.count, 0);
    EXPECT_GE(h.left, 40);
    EXPECT_LT(h.right, static_cast<int>(after[0]));
    EXPECT_GE(h.bottom, 20) << "an H stands on the baseline";
    EXPECT_LE(h.bottom, 21);
    EXPECT_GT(h.top, h.bottom + 4);
    EXPECT_GT(after[0], 40.0f);
    EXPECT_EQ(after[1], 20.0f);

    // A descender reaches below the baseline; a space draws nothing but moves on.
    FontStartFrame(120, 60);
    glRasterPos2i(10, 30);
    // The list base set for the H is still in force, as it is context state that clearing the
    // frame leaves alone.
    glCallLists(2, GL_UNSIGNED_BYTE, " g");
    glFinish();
    GLfloat afterTwo[4] = {};
    glGetFloatv(GL_CURRENT_RASTER_POSITION, afterTwo);
    const LitBox g = FontLitPixels(bitmap);
    ASSERT_GT(g.count, 0);
    EXPECT_GT(g.left, 10) << "the space came first";
    EXPECT_LT(g.bottom, 30);
    EXPECT_GT(afterTwo[0], 10.0f);
}

TEST(FontBitmaps, AFontGivenIsTheOneDrawn) {
    GlBitmap bitmap;
    ASSERT_TRUE(bitmap.Open(200, 100));
    ASSERT_TRUE(bitmap.MakeCurrent());
    CFont large;
    ASSERT_TRUE(large.CreatePointFont(360, "Arial"));
    // The same character goes into two lists, 500 with no font passed and 600 with the large one,
    // so the font is the only difference between the two frames.
    ASSERT_TRUE(wglUseFontBitmaps(bitmap.dc, 'A', 1, 500, nullptr));
    ASSERT_TRUE(wglUseFontBitmaps(bitmap.dc, 'A', 1, 600, &large));
    FontStartFrame(200, 100);
    glRasterPos2i(10, 20);
    glCallList(500);
    glFinish();
    const LitBox small = FontLitPixels(bitmap);
    FontStartFrame(200, 100);
    glRasterPos2i(10, 20);
    glCallList(600);
    glFinish();
    const LitBox big = FontLitPixels(bitmap);
    ASSERT_GT(small.count, 0);
    EXPECT_GT(big.top - big.bottom, 2 * (small.top - small.bottom));
}

TEST(FontBitmaps, NoListsWithoutACurrentContext) {
    GlBitmap bitmap;
    ASSERT_TRUE(bitmap.Open(8, 8));
    // Open makes a context but does not make it current, so a valid device alone is not enough to
    // build lists.
    EXPECT_FALSE(wglUseFontBitmaps(bitmap.dc, 0, 1, 1));
    EXPECT_FALSE(wglUseFontBitmaps(nullptr, 0, 1, 1));
}

TEST(FontBitmaps, EveryCharacterOfAByteGetsItsListWithoutAnError) {
    GlBitmap bitmap;
    ASSERT_TRUE(bitmap.Open(60, 30));
    ASSERT_TRUE(bitmap.MakeCurrent());
    const GLuint base = glGenLists(256);
    ASSERT_TRUE(wglUseFontBitmaps(bitmap.dc, 0, 256, base));
    // Line breaks and form feeds have no width.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    FontStartFrame(60, 30);
    glRasterPos2i(5, 10);
    glListBase(base);
    glCallLists(3, GL_UNSIGNED_BYTE, "\n\r\f");
    GLfloat after[4] = {};
    glGetFloatv(GL_CURRENT_RASTER_POSITION, after);
    // Three glyphs without width leave x at exactly 5.
    EXPECT_EQ(after[0], 5.0f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
