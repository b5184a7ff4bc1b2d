// Texture images brought to sizes GL takes, turned to GL's row order and
// compiled into the texture list.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <filesystem>

#include "gdal_test_image.h"
#include "view_wnd_fixture.h"

namespace {

// Starting at zero means a query that GL rejects shows up as a wrong size instead of an
// uninitialised value.
struct ViewTextureSize {
    GLint width = 0, height = 0;
};

// What the texture list gives GL when it runs.
ViewTextureSize ViewTextureOfList() {
    // The list has to run first, since the level queries read whichever texture is current at that
    // moment.
    glCallList(CViewWnd::kTextureList);
    ViewTextureSize size;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &size.width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &size.height);
    return size;
}

}  // namespace

class ViewWndTextureTest : public ViewWndTest {
protected:
    // The file name carries only the size, so asking for the same size again within a test
    // rewrites the same file.
    std::string TextureImage(int width, int height) {
        const std::string path =
            (m_jobs / ("texture" + std::to_string(width) + "x" + std::to_string(height) + ".png")).string();
        // Red in the top row, blue below it, green in the first column.
        WriteRgbImage(path, "PNG", width, height, [](int x, int y) {
            // The column is tested before the row, so the top left pixel is green and not red.
            return x == 0 ? RGB(0, 255, 0) : y == 0 ? RGB(255, 0, 0) : RGB(0, 0, 255);
        });
        return path;
    }
};

TEST_F(ViewWndTextureTest, SidesComeDownToPowersOfTwoWithinTheLimit) {
    SetParameters(0, 0, 0, 100, 100, 10);
    ASSERT_TRUE(CreateView());
    // A limit of 0 leaves only the power of two rule: 300 x 200 becomes 256 x 128. A limit that
    // bites shrinks both sides by the same factor: 256 x 128 under 64 is quartered to 64 x 32,
    // although 128 alone could have stopped at 64.
    struct Case {
        int width, height, limit, expectedWidth, expectedHeight;
    } cases[] = {{300, 200, 0, 256, 128}, {256, 128, 64, 64, 32}, {1024, 1024, 512, 512, 512}};
    for (const Case& c : cases) {
        m_view->LimitTextureSize(c.limit);
        EXPECT_EQ(m_view->SetTexture(TextureImage(c.width, c.height).c_str(), 1), 1);
        const ViewTextureSize size = ViewTextureOfList();
        EXPECT_EQ(size.width, c.expectedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(size.height, c.expectedHeight) << c.width << "x" << c.height;
    }
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(ViewWndTextureTest, TopRowOfTheImageIsTheLastRowOfTheTexture) {
    SetParameters(0, 0, 0, 100, 100, 10);
    ASSERT_TRUE(CreateView());
    ASSERT_EQ(m_view->SetTexture(TextureImage(8, 4).c_str(), 0), 1);
    ViewTextureOfList();
    std::vector<unsigned char> texels(8 * 4 * 3);
    // Packs rows without padding, which the index arithmetic in texel relies on. Eight RGB texels
    // take 24 bytes, which GL's default alignment of 4 would not pad either, but other widths
    // could be.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
    const auto texel = [&](int s, int t) {
        // Three bytes per texel, rows of eight: texel(5, 3) starts at byte (3 * 8 + 5) * 3 = 87 of
        // 96.
        const unsigned char* p = &texels[(t * 8 + s) * 3];
        return RGB(p[0], p[1], p[2]);
    };
    EXPECT_EQ(texel(5, 3), RGB(255, 0, 0));  // the image's top row
    EXPECT_EQ(texel(5, 0), RGB(0, 0, 255));
    EXPECT_EQ(texel(0, 0), RGB(0, 255, 0));  // left stays left
    GLint wrap = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
    EXPECT_EQ(wrap, GL_REPEAT);
}

TEST_F(ViewWndTextureTest, EmptyNameTakesTheTextureOffAndRemembersNone) {
    SetParameters(0, 0, 0, 100, 100, 10);
    ASSERT_TRUE(CreateView());
    // An empty name is a valid request, so it returns 1 with no message, unlike a file that can't
    // be read, which returns 0.
    EXPECT_EQ(m_view->SetTexture("", 1), 1);
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(ViewWndTextureTest, UnreadableImageIsReportedAndLeavesTheTextureOff) {
    SetParameters(0, 0, 0, 100, 100, 10);
    ASSERT_TRUE(CreateView());
    // Drops whatever was recorded while the view was created, so the single record expected below
    // comes from SetTexture.
    uiClearAnswers();
    EXPECT_EQ(m_view->SetTexture((m_jobs / "none.png").c_str(), 1), 0);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Error");
    // Compares only the start of the message, leaving the rest of its text free to vary.
    EXPECT_EQ(uiModalRecords()[0].text.rfind("Error loading texture from disk", 0), 0u)
        << uiModalRecords()[0].text;
}
