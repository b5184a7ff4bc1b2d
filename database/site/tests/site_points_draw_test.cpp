#include "site_points_draw.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "database/points/survey_coord.h"
#include "site_points_fixture.h"

namespace {

constexpr float kSize = 10 * 3.527777778f;  // a 10-point font

SURVCOORD PointAt(const char* name, double x, double y, double z) {
    SURVCOORD point{};
    std::strcpy(point.name, name);
    point.x = x;
    point.y = y;
    point.z = z;
    return point;
}

SitePointItems AllItems(int pen) {
    SitePointItems items;
    items.marker = items.name = items.height = true;
    items.pen = pen;
    items.pointLayer = "PTS";
    items.nameLayer = "NAMES";
    items.heightLayer = "HGTS";
    return items;
}

class SitePointsDrawTest : public SitePointsTest {};

TEST_F(SitePointsDrawTest, APlottedPointHasItsHeightMarkerAndNameOnTheirLayers) {
    StartPlotting();
    SitePointSettings settings;
    settings.fontAngle = 12.37;
    settings.showSuffixes = 1;  // a plot cuts suffixes all the same
    // Survey x is up the drawing, y across it.
    SiteDrawPointItems(*m_cad, settings, PointAt("P12!A", 200.0, -50.0, 12.5), AllItems(0x1234));
    const std::vector<tPlotted> plotted = Plotted();
    ASSERT_EQ(plotted.size(), 3u);
    EXPECT_EQ(plotted[0].type, kRecText);
    EXPECT_EQ(plotted[0].text, "12.50");
    EXPECT_EQ(plotted[0].layer, "HGTS");
    EXPECT_EQ(plotted[0].justification, 0);
    EXPECT_EQ(plotted[0].angle, 123);
    EXPECT_FLOAT_EQ(plotted[0].height, kSize);
    EXPECT_EQ(plotted[0].pen, 0x1234);
    EXPECT_NEAR(plotted[0].x1, -50.0, 1e-6);
    EXPECT_NEAR(plotted[0].y1, 200.0, 1e-6);
    EXPECT_EQ(plotted[1].type, kRecLine);
    EXPECT_EQ(plotted[1].layer, "PTS");
    EXPECT_EQ(plotted[1].pen, 0x34);
    EXPECT_NEAR(plotted[1].x1, -50.0, 1e-6);
    EXPECT_NEAR(plotted[1].y2, 200.0, 1e-6);
    EXPECT_EQ(plotted[2].text, "P12");
    EXPECT_EQ(plotted[2].layer, "NAMES");
    EXPECT_EQ(plotted[2].justification, 6);
}

TEST_F(SitePointsDrawTest, SplitHeightsPutTheMarkerWhereTheDecimalPointWas) {
    const struct {
        int decimals;
        double z;
        const char* right;  // right-aligned, bottom right of the point
        const char* left;   // bottom left
    } cases[] = {{2, 12.5, "12", "50"},
                 {3, -0.25, "-0", "250"},
                 {0, 12.7, nullptr, "13"},
                 // The most decimals a label takes, and a height of many digits: neither part is cut.
                 {20, 1.5, "1", "50000000000000000000"},
                 {2, 1e18, "1000000000000000000", "00"}};
    for (const auto& c : cases) {
        StartPlotting();
        SitePointSettings settings;
        settings.decimals = c.decimals;
        settings.splitHeights = 1;
        SitePointItems items;
        items.height = true;
        items.heightLayer = "HGTS";
        SiteDrawPointItems(*m_cad, settings, PointAt("P", 1, 2, c.z), items);
        std::vector<tPlotted> plotted = Plotted();
        std::size_t i = 0;
        if (c.right) {
            ASSERT_GT(plotted.size(), i);
            EXPECT_EQ(plotted[i].text, c.right);
            EXPECT_EQ(plotted[i].justification, 7);
            ++i;
        }
        ASSERT_EQ(plotted.size(), i + 1) << c.z;
        EXPECT_EQ(plotted[i].text, c.left);
        EXPECT_EQ(plotted[i].justification, 1);
        EXPECT_EQ(plotted[i].layer, "HGTS");
    }
}

TEST_F(SitePointsDrawTest, APointAtHeightZeroKeepsItsMarkerAndNameButHasNoHeight) {
    StartPlotting();
    SiteDrawPointItems(*m_cad, SitePointSettings{}, PointAt("A1", 1, 2, 1e-13), AllItems(5));
    const std::vector<tPlotted> plotted = Plotted();
    ASSERT_EQ(plotted.size(), 2u);
    EXPECT_EQ(plotted[0].type, kRecLine);
    EXPECT_EQ(plotted[1].text, "A1");
}

TEST_F(SitePointsDrawTest, OnScreenLabelsFollowTheScreenSizeSwitchAndTheSuffixSetting) {
    const struct {
        int screenSize;
        int suffixes;
        float height;
        const char* name;
    } cases[] = {{1, 1, -kSize, "P12!A"}, {0, 0, kSize, "P12"}};
    for (const auto& c : cases) {
        SitePointSettings settings;
        settings.screenSizeText = c.screenSize;
        settings.showSuffixes = c.suffixes;
        SitePointItems items;
        items.name = true;
        SiteDrawPointItems(*m_cad, settings, PointAt("P12!A", 1, 2, 3), items);
        double x = 0, y = 0;
        char text[32] = {};
        ASSERT_GT(m_cad->gsGetText(x, y, text, sizeof text), 0);
        EXPECT_STREQ(text, c.name);
        short angle = 0;
        unsigned char justification = 0;
        float height = 0, width = 0;
        m_cad->gsGetTextDefaults(angle, justification, height, width);
        EXPECT_FLOAT_EQ(height, c.height);
        EXPECT_EQ(justification, 6);
    }
}

// Height labels read as the C library's "%.*lf" writes them, ties, signs,
// many decimals and a size past the label's room included.
TEST_F(SitePointsDrawTest, AHeightLabelReadsAsPrintfWritesIt) {
    const struct {
        int decimals;
        double z;
    } cases[] = {{2, 0.125},   {2, 0.375},         {0, 2.5},     {0, 3.5},   {2, -0.0001}, {3, -12.3456},
                 {2, 1e20},    {9, 123456.987654321}, {17, 0.1}, {1, 0.05},  {2, 99.995},  {-3, 7.25},
                 {2, 1e300}, {30, -2.0 / 3}};
    for (const auto& c : cases) {
        StartPlotting();
        SitePointSettings settings;
        settings.decimals = c.decimals;
        SitePointItems items;
        items.height = true;
        items.heightLayer = "HGTS";
        SiteDrawPointItems(*m_cad, settings, PointAt("P", 1, 2, c.z), items);
        double x = 0, y = 0;
        char drawn[80] = {};
        ASSERT_GT(m_cad->gsGetText(x, y, drawn, sizeof drawn), 0) << c.z;
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.*lf", c.decimals, c.z);
        EXPECT_STREQ(drawn, expected) << c.decimals << " " << c.z;
    }
}

}  // namespace
