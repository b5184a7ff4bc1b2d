// The renderer report behind the Output page's Info button, with its
// "PixelFormats.txt".
#include <gtest/gtest.h>

#include <fstream>

#include "core/data_folders.h"
#include "view_wnd_fixture.h"

// GetRendererInfo both fills the struct and leaves PixelFormats.txt in the default folder, so the
// file is read only after that call.
TEST_F(ViewWndTest, RendererReportNamesTheSoftwareRasteriserAndWritesEveryFormat) {
    SetParameters(0, 0, 0, 100, 100, 10);
    ASSERT_TRUE(CreateView(1));
    RendererInfo info;
    m_view->GetRendererInfo(info);
    EXPECT_EQ(info.acceleration, "Not Accelerated (Software)");
    EXPECT_NE(info.renderer.find("llvmpipe"), std::string::npos) << info.renderer;
    EXPECT_FALSE(info.vendor.empty());
    EXPECT_FALSE(info.glVersion.empty());
    EXPECT_NE(info.gluVersion, "Not Available");
    // std::stoi throws on text that doesn't start with a number, so the reported size has to be
    // numeric as well as large enough.
    EXPECT_GE(std::stoi(info.maxTextureSize), 1024);

    char folder[MAX_PATH] = "";
    coreGetDefaultPath(folder);
    std::ifstream file(std::string(folder) + "PixelFormats.txt");
    ASSERT_TRUE(file.good());
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0].rfind("Selected PixelFormat = ", 0), 0u);
    // The dual view asked for a stencil and got one.
    EXPECT_EQ(lines[3].substr(0, 28), "Requested stencil bits =  8 ");
    EXPECT_NE(lines[3].substr(28), "Actual stencil bits  =  0");
    EXPECT_EQ(lines[4], "");
    int boxes = 0;
    // Everything after the blank fifth line is box drawing of one fixed width. A format's box has
    // a single row starting with "|PixelFormat ", so counting those rows counts the formats.
    for (std::size_t i = 5; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].size(), 114u) << "line " << i + 1;
        boxes += lines[i].rfind("|PixelFormat ", 0) == 0 ? 1 : 0;
    }
    int formats = 0;
    PIXELFORMATDESCRIPTOR format;
    HGLDC dc = tvglGetDC(m_view.get());
    // DescribePixelFormat returns the highest format number, whichever format is asked about, so
    // describing format 1 also gives the loop's upper bound.
    const int count = DescribePixelFormat(dc, 1, sizeof format, &format);
    for (int number = 1; number <= count; ++number)
        if (DescribePixelFormat(dc, number, sizeof format, &format) != 0 &&
            (format.dwFlags & PFD_SUPPORT_OPENGL))
            ++formats;
    EXPECT_EQ(boxes, formats);
    EXPECT_GT(boxes, 0);
}

// The setting is stored before CreateView because the format is chosen while the view is being
// created.
TEST_F(ViewWndTest, SoftwareOnlyPicksTheBestScoringSoftwareFormat) {
    coreSetDefaultInt("3DView", "SoftwareOnly", 1);
    SetParameters(0, 0, 0, 100, 100, 10);
    ASSERT_TRUE(CreateView());
    HGLDC dc = tvglGetDC(m_view.get());
    const int chosen = GetPixelFormat(dc);
    PIXELFORMATDESCRIPTOR format;
    ASSERT_NE(DescribePixelFormat(dc, chosen, sizeof format, &format), 0);
    // The winning score is taken now because the loops below reuse the same descriptor for the
    // other formats.
    const int best = ScorePixelFormat(format, false);
    const int count = DescribePixelFormat(dc, 1, sizeof format, &format);
    // Among equal scores the highest-numbered format wins.
    for (int number = chosen + 1; number <= count; ++number)
        if (DescribePixelFormat(dc, number, sizeof format, &format) != 0) {
            EXPECT_LT(ScorePixelFormat(format, false), best) << number;
        }
    // Lower-numbered formats may tie but not win. With scores 5, 9, 9, 3 the choice must be format
    // 3: format 4 scores less and format 2 only equals it.
    for (int number = 1; number < chosen; ++number)
        if (DescribePixelFormat(dc, number, sizeof format, &format) != 0) {
            EXPECT_LE(ScorePixelFormat(format, false), best) << number;
        }
    // Without this check a set of formats that all scored 0 would pass both loops.
    EXPECT_GT(best, 0);
}
