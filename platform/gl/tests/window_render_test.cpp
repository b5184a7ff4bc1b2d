// A window's context: frames shown in the client area at SwapBuffers, read
// back with glReadPixels, and a framebuffer that follows the window's size.

#include <gtest/gtest.h>

#include "gl_fixture.h"

namespace {

// A red triangle over the lower left half of a black view (GL's y upwards).
void WindowDrawLowerLeftTriangle() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // With both matrices at identity the vertices are in clip coordinates, so -1 to 1 spans
    // whatever viewport the caller has set.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor3f(1, 0, 0);
    glBegin(GL_TRIANGLES);
    // The slanted edge runs from the bottom right to the top left corner, so a point is red where
    // x + y is below 0.
    glVertex2f(-1, -1);
    glVertex2f(1, -1);
    glVertex2f(-1, 1);
    glEnd();
}

}  // namespace

TEST(WindowRender, SwapBuffersShowsTheFrameTheRightWayUp) {
    GlWindow view;
    ASSERT_TRUE(view.Open(80, 60));
    ASSERT_TRUE(view.MakeCurrent());
    EXPECT_EQ(wglGetCurrentContext(), view.context);
    EXPECT_EQ(wglGetCurrentDC(), view.dc);
    glViewport(0, 0, 80, 60);
    WindowDrawLowerLeftTriangle();
    ASSERT_TRUE(SwapBuffers(view.dc));
    // Window rows count downwards: the triangle holds the bottom left corner.
    EXPECT_EQ(view.Shown(2, 57), RGB(255, 0, 0));
    EXPECT_EQ(view.Shown(77, 2), RGB(0, 0, 0));
    // In a window 60 rows high, row 57 is GL row 2, giving x of about 0.76 and y of about -0.92:
    // the sum is below 0, so red. In an upside-down picture this point would be black.
    EXPECT_EQ(view.Shown(70, 57), RGB(255, 0, 0)) << "along the bottom";
    EXPECT_EQ(view.Shown(2, 10), RGB(255, 0, 0)) << "up the left side";
    EXPECT_EQ(view.Shown(60, 15), RGB(0, 0, 0));
}

TEST(WindowRender, GlReadPixelsRightAfterAFrameGivesTheFrame) {
    GlWindow view;
    ASSERT_TRUE(view.Open(40, 30));
    ASSERT_TRUE(view.MakeCurrent());
    glViewport(0, 0, 40, 30);
    WindowDrawLowerLeftTriangle();
    ASSERT_TRUE(SwapBuffers(view.dc));
    glFinish();
    std::vector<unsigned char> rgb(40 * 30 * 3);
    // A row takes 40 * 3 = 120 bytes, already a multiple of 4, so no padding is added and the
    // buffer of 40 * 30 * 3 bytes is enough.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, 40, 30, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // Here y counts from the bottom row, as glReadPixels delivers it, unlike the window rows that
    // Shown takes. Pixel (30, 1) starts at byte (1 * 40 + 30) * 3 = 210.
    auto at = [&](int x, int y) { return rgb.data() + (y * 40 + x) * 3; };
    EXPECT_EQ(at(1, 1)[0], 255);  // bottom left: red
    EXPECT_EQ(at(38, 28)[0], 0);  // top right: black
    EXPECT_EQ(at(30, 1)[0], 255);
    EXPECT_EQ(at(1, 20)[0], 255);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 40);
    EXPECT_EQ(viewport[3], 30);
}

TEST(WindowRender, TheFramebufferFollowsTheWindowsSizeBeforeItHearsWmSize) {
    GlWindow view;
    ASSERT_TRUE(view.Open(40, 30));
    ASSERT_TRUE(view.MakeCurrent());
    // The window grows while its context is current, and MakeCurrent is not called again before
    // drawing.
    view.window.MoveWindow(0, 0, 90, 70, TRUE);
    RECT client;
    view.window.GetClientRect(&client);
    ASSERT_EQ(client.right, 90);
    ASSERT_EQ(client.bottom, 70);
    glViewport(0, 0, 90, 70);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_TRUE(SwapBuffers(view.dc));
    // The last pixel of the new size lies outside the old 40 by 30, so it is green only if the
    // framebuffer has grown.
    EXPECT_EQ(view.Shown(89, 69), RGB(0, 255, 0));
    EXPECT_EQ(view.Shown(0, 0), RGB(0, 255, 0));
    GLint size[4] = {};
    glGetIntegerv(GL_VIEWPORT, size);
    // The viewport set by hand must outlast the swap that follows the resize.
    EXPECT_EQ(size[2], 90);
}

TEST(WindowRender, AStencilBufferIsThereWhenAskedAndMasksDrawing) {
    GlWindow view;
    ASSERT_TRUE(view.Open(40, 40, 8));
    ASSERT_TRUE(view.MakeCurrent());
    GLint stencilBits = 0;
    GLint depthBits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    EXPECT_GE(stencilBits, 8);
    PIXELFORMATDESCRIPTOR f;
    DescribePixelFormat(view.dc, view.format, sizeof f, &f);
    // The context must have exactly the bits its format describes, not merely the minimum asked
    // for.
    EXPECT_EQ(depthBits, f.cDepthBits);
    EXPECT_EQ(stencilBits, f.cStencilBits);

    glViewport(0, 0, 40, 40);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit per pixel with the origin at the bottom left, so the rectangles below are given in
    // pixels.
    glOrtho(0, 40, 0, 40, -1, 1);
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // The left half marked in the stencil only, then blue everywhere it is not.
    glEnable(GL_STENCIL_TEST);
    // With colour writes off, the first rectangle leaves its mark in the stencil and none in the
    // picture.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // The test passes everywhere and each outcome replaces the value, so the stencil becomes 1 for
    // x below 20 and stays at the cleared 0 elsewhere.
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
    glRecti(0, 0, 20, 40);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Draws only where the stencil is not 1: the marked left half fails and stays black, the right
    // half holds 0 and turns blue. Keeping the values leaves the mask unchanged while it is being
    // used.
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glColor3f(0, 0, 1);
    glRecti(0, 0, 40, 40);
    glDisable(GL_STENCIL_TEST);
    ASSERT_TRUE(SwapBuffers(view.dc));
    EXPECT_EQ(view.Shown(5, 20), RGB(0, 0, 0));
    EXPECT_EQ(view.Shown(35, 20), RGB(0, 0, 255));
}

TEST(WindowRender, AWindowWithoutHeightStillTakesItsContext) {
    GlWindow view;
    ASSERT_TRUE(view.Open(50, 40));
    // The client area has no rows when the context is made current; clearing and swapping must
    // still succeed with nothing to show.
    view.window.MoveWindow(0, 0, 50, 0, TRUE);
    ASSERT_TRUE(view.MakeCurrent());
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_TRUE(SwapBuffers(view.dc));
    view.window.MoveWindow(0, 0, 50, 40, TRUE);
    glViewport(0, 0, 50, 40);
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_TRUE(SwapBuffers(view.dc));
    // The far corner shows that the framebuffer came back to the full 50 by 40 after having no
    // height.
    EXPECT_EQ(view.Shown(49, 39), RGB(255, 0, 255));
}

TEST(WindowRender, AWindowsDeviceGoesWithTheWindowAndItsContextStopsBeingCurrent) {
    GlOnlyWindow window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "GL", WS_POPUP | WS_VISIBLE, RECT{0, 0, 20, 20}, nullptr, 0));
    HGLDC dc = tvglGetDC(&window);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(tvglGetDC(&window), dc) << "one device per window";
    const PIXELFORMATDESCRIPTOR wanted = GlRequest(PFD_DRAW_TO_WINDOW, 24, 32, 0);
    // If no format were found, the 0 from ChoosePixelFormat would be refused here and end the
    // test.
    ASSERT_TRUE(SetPixelFormat(dc, ChoosePixelFormat(dc, &wanted), &wanted));
    HGLRC context = wglCreateContext(dc);
    ASSERT_TRUE(wglMakeCurrent(dc, context));
    // Destroyed while its context is current, which is the case under test: the device goes and no
    // context is left current.
    window.DestroyWindow();
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    EXPECT_EQ(GetPixelFormat(dc), 0) << "the device is gone";
    EXPECT_FALSE(SwapBuffers(dc));
    // The context handle outlives the device it was made for and still has to be deleted, which
    // works just once.
    EXPECT_TRUE(wglDeleteContext(context));
    EXPECT_FALSE(wglDeleteContext(context));
}
