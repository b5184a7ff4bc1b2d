// A window's and a bitmap's contexts made current in turn, each with its own
// display lists and its own picture.

#include <gtest/gtest.h>

#include <vector>

#include "gl_fixture.h"

namespace {

// List 1 fills the view with the colour.
void ContextsCompileFill(float red, float green, float blue) {
    glNewList(1, GL_COMPILE);
    glColor3f(red, green, blue);
    glRecti(-1, -1, 1, 1);
    glEndList();
}

void ContextsDrawFill(int width, int height) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glCallList(1);
}

}  // namespace

TEST(TwoContexts, EachKeepsItsOwnListsAndPictureWhenMadeCurrentInTurn) {
    GlWindow view;
    ASSERT_TRUE(view.Open(30, 20));
    GlBitmap bar;
    ASSERT_TRUE(bar.Open(6, 8));

    ASSERT_TRUE(view.MakeCurrent());
    ContextsCompileFill(1, 0, 0);
    ASSERT_TRUE(bar.MakeCurrent());
    EXPECT_FALSE(glIsList(1)) << "a fresh context has no lists";
    ContextsCompileFill(0, 0, 1);
    ContextsDrawFill(6, 8);
    glFinish();
    EXPECT_EQ(bar.At(3, 4), RGB(0, 0, 255));

    ASSERT_TRUE(view.MakeCurrent());
    EXPECT_TRUE(glIsList(1));
    ContextsDrawFill(30, 20);
    ASSERT_TRUE(SwapBuffers(view.dc));
    EXPECT_EQ(view.Shown(15, 10), RGB(255, 0, 0));

    // The bitmap's context again: its own list, drawn over its own picture.
    ASSERT_TRUE(bar.MakeCurrent());
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 3, 8);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    ASSERT_TRUE(view.MakeCurrent());
    EXPECT_EQ(bar.At(0, 0), RGB(0, 255, 0));
    EXPECT_EQ(bar.At(5, 7), RGB(0, 0, 255)) << "the first frame kept where not drawn over";

    // Deleting the bitmap's context leaves the window's current and drawing.
    bar.Release();
    EXPECT_EQ(wglGetCurrentContext(), view.context);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_TRUE(SwapBuffers(view.dc));
    EXPECT_EQ(view.Shown(1, 1), RGB(255, 255, 255));
}

TEST(TwoContexts, SwapBuffersOnAWindowWhoseContextIsNotCurrentShowsItsLastFrame) {
    GlWindow view;
    ASSERT_TRUE(view.Open(20, 20));
    GlBitmap other;
    ASSERT_TRUE(other.Open(4, 4));
    ASSERT_TRUE(view.MakeCurrent());
    glClearColor(0, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_TRUE(other.MakeCurrent());
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_TRUE(SwapBuffers(view.dc));
    EXPECT_EQ(view.Shown(10, 10), RGB(0, 255, 255));
    EXPECT_EQ(wglGetCurrentContext(), other.context) << "the current context stays";
    glFinish();
    EXPECT_EQ(other.At(2, 2), RGB(255, 0, 0));
}

// As on Windows, a context keeps its viewport while another is current, and
// is first made current with its whole device as the viewport.
TEST(TwoContexts, EachKeepsItsViewportWhenTheOtherWasCurrentBetween) {
    GlWindow view;
    ASSERT_TRUE(view.Open(30, 20));
    GlBitmap bar;
    ASSERT_TRUE(bar.Open(6, 8));
    auto viewport = [] {
        GLint v[4] = {};
        glGetIntegerv(GL_VIEWPORT, v);
        return std::vector<GLint>(v, v + 4);
    };
    ASSERT_TRUE(view.MakeCurrent());
    EXPECT_EQ(viewport(), (std::vector<GLint>{0, 0, 30, 20}));
    glViewport(2, 3, 25, 15);
    ASSERT_TRUE(bar.MakeCurrent());
    EXPECT_EQ(viewport(), (std::vector<GLint>{0, 0, 6, 8}));
    glViewport(1, 1, 4, 4);
    ASSERT_TRUE(view.MakeCurrent());
    EXPECT_EQ(viewport(), (std::vector<GLint>{2, 3, 25, 15}));
    // Another context gone while this one is current leaves it as it was.
    bar.Release();
    EXPECT_EQ(viewport(), (std::vector<GLint>{2, 3, 25, 15}));
    // The window shown while the bitmap's context is current.
    GlBitmap other;
    ASSERT_TRUE(other.Open(5, 5));
    ASSERT_TRUE(other.MakeCurrent());
    ASSERT_TRUE(SwapBuffers(view.dc));
    EXPECT_EQ(viewport(), (std::vector<GLint>{0, 0, 5, 5}));
    ASSERT_TRUE(view.MakeCurrent());
    EXPECT_EQ(viewport(), (std::vector<GLint>{2, 3, 25, 15}));
}
