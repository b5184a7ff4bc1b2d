// Frames of the 3D view: a lit terrain beside its reference picture, the
// second surface drawn over the first through the stencil, GL errors met
// while drawing, and a window without height.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "gdal_test_image.h"
#include "platform/imaging/kit_file.h"
#include "pump_messages.h"
#include "view_wnd_fixture.h"

namespace {

// A 100 by 100 site on a 3 x 3 grid of heights, split into eight triangles.
std::vector<ViewWndTriangle> ViewDrawHills() {
    // The first index steps the first coordinate from 2000 and the second index the second from
    // 1000, 50 a step. The levels run from 1000 to 1040, the extent the test passes to
    // SetParameters.
    const double heights[3][3] = {{1000, 1010, 1004}, {1012, 1030, 1016}, {1002, 1020, 1040}};
    std::vector<ViewWndTriangle> triangles;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            const auto at = [&](int di, int dj) {
                return std::array<double, 3>{2000 + 50.0 * (i + di), 1000 + 50.0 * (j + dj),
                                             heights[i + di][j + dj]};
            };
            // The corners go round the cell, and both triangles share the diagonal a to c and turn
            // the same way. The first cell has levels 1000, 1010, 1030 and 1012 at a, b, c and d.
            const auto a = at(0, 0), b = at(0, 1), c = at(1, 1), d = at(1, 0);
            triangles.push_back({1, {{a[0], a[1], a[2]}, {b[0], b[1], b[2]}, {c[0], c[1], c[2]}}});
            triangles.push_back({1, {{a[0], a[1], a[2]}, {c[0], c[1], c[2]}, {d[0], d[1], d[2]}}});
        }
    return triangles;
}

// The square of (x, y) from..to at level, as two triangles of surface.
std::vector<ViewWndTriangle> ViewDrawSquare(int surface, double from, double to, double level) {
    // Both triangles start at the same corner and turn the same way round, so the square has one
    // facing.
    return {{surface, {{from, from, level}, {from, to, level}, {to, to, level}}},
            {surface, {{from, from, level}, {to, to, level}, {to, from, level}}}};
}

int ViewDrawChannelDifference(COLORREF a, COLORREF b) {
    // The channels are bytes promoted to int, so a difference may be negative before abs. (200,
    // 100, 0) against (190, 130, 0) gives 30, the largest of 10, 30 and 0.
    return std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                     std::abs(GetBValue(a) - GetBValue(b))});
}

}  // namespace

TEST_F(ViewWndTest, LitTerrainFrameMatchesItsReferencePicture) {
    SetParameters(1000, 2000, 1000, 100, 100, 40);
    // The file and the settings are in place before CreateView; a file changed later needs
    // RebuildScene, as in the next test.
    WriteViewFile(ViewDrawHills());
    m_viewParams.inclination = 40;
    m_viewParams.rotation = 30;
    m_viewParams.eyeZ = -4.5;
    m_viewParams.axesMode = 2;
    m_viewParams.zScale = 4;
    // The direction 1, -1, 1 points towards the sun: east, south and up.
    m_lighting.lights[1] = {1, 0, 50, 0, 1, -1, 1, 0};  // a sun from the south-east
    ASSERT_TRUE(CreateView());
    const std::vector<unsigned char> pixels = FramePixels();
    const std::string reference = TV_SOURCE_DIR "/terrain/view3d/tests/data/view3d_lit_terrain.png";
    // Setting this variable overwrites the picture in the source tree with the current frame,
    // which is then compared with itself. Such a run cannot show a change in the drawing, so look
    // at the new picture before keeping it.
    if (std::getenv("TV_UPDATE_REFERENCES") != nullptr)
        WriteRgbImage(reference, "PNG", m_frameWidth, m_frameHeight,
                      [&](int x, int y) { return PixelAt(pixels, x, y); });
    BITMAPHANDLE expected;
    ASSERT_EQ(L_LoadBitmap(reference.c_str(), &expected, nullptr), SUCCESS);
    // The sizes are asserted because the loop walks the reference by the frame's width and height
    // and would run past the end of a smaller picture.
    ASSERT_EQ(expected.Width, m_frameWidth);
    ASSERT_EQ(expected.Height, m_frameHeight);
    int differing = 0, lit = 0;
    for (int y = 0; y < m_frameHeight; ++y)
        for (int x = 0; x < m_frameWidth; ++x) {
            // The loaded picture has three bytes a pixel, blue first.
            const std::uint8_t* bgr = expected.Row(y) + x * 3;
            const COLORREF want = RGB(bgr[2], bgr[1], bgr[0]);
            lit += want != 0 ? 1 : 0;
            // A pixel counts as different when a channel is off by more than 12, so small rounding
            // differences between renderers pass.
            differing += ViewDrawChannelDifference(PixelAt(pixels, x, y), want) > 12 ? 1 : 0;
        }
    L_FreeBitmap(&expected);
    EXPECT_GT(lit, m_frameWidth * m_frameHeight / 5) << "the reference shows the terrain";
    // One pixel in 200 may differ: a frame of 400 by 300, for example, would allow 600 of its
    // 120000. The check before it stops a nearly black reference from matching a nearly black
    // frame.
    EXPECT_LE(differing, m_frameWidth * m_frameHeight / 200) << "pixels away from the reference";
}

TEST_F(ViewWndTest, SecondSurfaceShowsThroughTheFirstWithinItsFootprint) {
    SetParameters(0, 0, 90, 100, 100, 20);
    // The working surface lies below the ground: depth alone would hide it.
    std::vector<ViewWndTriangle> triangles = ViewDrawSquare(1, 0, 100, 110);
    // The second surface covers 30 to 70 of the site at level 90, under ground that covers 0 to
    // 100 at level 110.
    for (const ViewWndTriangle& t : ViewDrawSquare(2, 30, 70, 90))
        triangles.push_back(t);
    WriteViewFile(triangles);
    m_material.colourByHeight = 0;
    m_material.baseColour = RGB(255, 0, 0);
    m_material.terraceColour = RGB(0, 0, 255);
    m_lighting.lights[0] = {1, 100, 0, 0, 0, 0, 1, 0};  // full ambient: the plain colours
    ASSERT_TRUE(CreateView(1));
    std::vector<unsigned char> pixels = FramePixels();
    const COLORREF centre = PixelAt(pixels, m_frameWidth / 2, m_frameHeight / 2);
    // The centre lies within the second surface's square; 60 pixels to the left is outside it but
    // still on the ground, which must keep its own red.
    const COLORREF ground = PixelAt(pixels, m_frameWidth / 2 - 60, m_frameHeight / 2);
    EXPECT_GT(GetBValue(centre), 200);
    EXPECT_LT(GetRValue(centre), 40);
    EXPECT_GT(GetRValue(ground), 200);
    EXPECT_LT(GetBValue(ground), 40);

    // Only surface 1 in the file: drawn alone, even with the dual flag.
    WriteViewFile(ViewDrawSquare(1, 0, 100, 110));
    // The view has built its scene from the earlier file, so it is told to build it again from the
    // new one.
    m_view->RebuildScene();
    pixels = FramePixels();
    EXPECT_GT(GetRValue(PixelAt(pixels, m_frameWidth / 2, m_frameHeight / 2)), 200);
}

TEST_F(ViewWndTest, GLErrorWhileDrawingIsShownAndCancelStillEndsTheFrame) {
    SetParameters(0, 0, 90, 100, 100, 20);
    WriteViewFile(ViewDrawSquare(1, 0, 100, 100));
    m_material.colourByHeight = 0;
    m_material.baseColour = RGB(255, 0, 0);
    m_lighting.lights[0] = {1, 100, 0, 0, 0, 0, 1, 0};
    ASSERT_TRUE(CreateView());
    // The paint of the window's showing first: what it draws takes no answer.
    PumpMessages();
    uiClearAnswers();
    // GL keeps the error until glGetError reads it, so the view finds it while drawing the next
    // frame. The call itself changes no GL state.
    glEnable(0x1234);  // no such capability
    uiQueueAnswer(IDOK);
    m_view->Redraw();
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "DrawScene");
    // 1280 is GL_INVALID_ENUM, 0x500, in decimal.
    EXPECT_EQ(uiModalRecords()[0].text, "OpenGL Error 1280: invalid enumerant");
    EXPECT_GT(GetRValue(PixelAt(FramePixels(), m_frameWidth / 2, m_frameHeight / 2)), 200);

    // Cancel skips the surfaces of this frame; the frame is still cleared and ended.
    PumpMessages();
    uiClearAnswers();
    glEnable(0x1234);
    uiQueueAnswer(IDCANCEL);
    m_view->Redraw();
    EXPECT_EQ(uiModalRecords().size(), 1u);
    // Black at the centre shows that the clear took place and the red square was left out.
    EXPECT_EQ(PixelAt(FramePixels(), m_frameWidth / 2, m_frameHeight / 2), RGB(0, 0, 0));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ViewWndTest, WindowWithoutHeightKeepsItsLastProjection) {
    SetParameters(0, 0, 90, 100, 100, 20);
    ASSERT_TRUE(CreateView());
    GLdouble before[16], after[16];
    glGetDoublev(GL_PROJECTION_MATRIX, before);
    m_view->MoveWindow(0, 0, kWidth, 0);
    // The size is sent by hand as well: width in the low word, height in the high word. An aspect
    // worked out from height 0 would divide by zero.
    m_view->SendMessage(WM_SIZE, 0, MAKELPARAM(kWidth, 0));
    glGetDoublev(GL_PROJECTION_MATRIX, after);
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(std::isfinite(after[i])) << i;
        // Exact equality is meant: the matrix must be left alone, not worked out again to nearly
        // the same values.
        EXPECT_EQ(after[i], before[i]) << i;
    }
    m_view->SendMessage(WM_SIZE, 0, MAKELPARAM(kWidth, kHeight / 2));
    glGetDoublev(GL_PROJECTION_MATRIX, after);
    // Element 0 is the x scale, which falls as the aspect rises: the same width over half the
    // height doubles the aspect.
    EXPECT_NEAR(after[0], before[0] / 2, 1e-9) << "twice the aspect halves the x scale";
}

TEST_F(ViewWndTest, SunFromAboveLightsTheGroundWhicheverWayItsTrianglesTurn) {
    SetParameters(0, 0, 90, 100, 100, 20);
    // The west half turns one way round, the east half the other; the file
    // guarantees no order of a triangle's corners.
    WriteViewFile({
        {1, {{0, 0, 100}, {0, 50, 100}, {100, 50, 100}}},
        {1, {{0, 0, 100}, {100, 50, 100}, {100, 0, 100}}},
        {1, {{0, 50, 100}, {100, 100, 100}, {0, 100, 100}}},
        {1, {{0, 50, 100}, {100, 50, 100}, {100, 100, 100}}},
    });
    m_material.colourByHeight = 0;
    m_material.baseColour = RGB(255, 255, 255);
    // Without ambient light, a triangle whose normal is taken to point down would come out black,
    // so both halves are bright only if the normals face up for either turn.
    m_lighting.lights[0] = {1, 0, 100, 0, 0, 0, 1, 0};  // straight down, no ambient
    ASSERT_TRUE(CreateView());
    const std::vector<unsigned char> pixels = FramePixels();
    // The halves meet at 50 in the second coordinate, the middle of the picture, so 20 pixels to
    // either side reads one of each.
    const COLORREF west = PixelAt(pixels, m_frameWidth / 2 - 20, m_frameHeight / 2);
    const COLORREF eastSide = PixelAt(pixels, m_frameWidth / 2 + 20, m_frameHeight / 2);
    EXPECT_GT(GetRValue(west), 200);
    EXPECT_GT(GetRValue(eastSide), 200);
}

TEST_F(ViewWndTest, WindowShrunkToNothingAndBackDrawsTheWholeSiteAgain) {
    SetParameters(0, 0, 90, 100, 100, 20);
    WriteViewFile(ViewDrawSquare(1, 0, 100, 100));
    m_material.colourByHeight = 0;
    m_material.baseColour = RGB(255, 0, 0);
    m_lighting.lights[0] = {1, 100, 0, 0, 0, 0, 1, 0};
    ASSERT_TRUE(CreateView());
    m_view->MoveWindow(0, 0, 0, 0);
    // The messages of the shrinking are handled and a frame is drawn at zero size before the
    // window grows again, so whatever that state leaves behind would show in the last frame.
    PumpMessages();
    m_view->Redraw();
    m_view->MoveWindow(0, 0, kWidth, kHeight);
    PumpMessages();
    m_view->Redraw();
    const std::vector<unsigned char> pixels = FramePixels();
    EXPECT_EQ(m_frameWidth, kWidth);
    EXPECT_GT(GetRValue(PixelAt(pixels, m_frameWidth / 2, m_frameHeight / 2)), 200);
    // A point away from the centre is read too: a viewport still set for the tiny window could
    // leave it black.
    EXPECT_GT(GetRValue(PixelAt(pixels, m_frameWidth / 2 + 50, m_frameHeight / 2 + 50)), 200);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
