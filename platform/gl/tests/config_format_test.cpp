/*
 * Checks how a GLX configuration becomes a pixel format descriptor, and which ones are refused.
 * ConfigRgb builds a double-buffered RGBA configuration that draws to both windows and pixmaps;
 * the tests alter it and pass it to DescribeConfig, whose empty result means the configuration is
 * left out. FormatsOf and IsSoftwareRenderer are checked on plain values, so these tests open no
 * display themselves.
 */
#include "config_format.h"

#include <gtest/gtest.h>

#include "gl_system.h"

namespace {

// Fields not set here, such as samples, stereo and the accumulation sizes, keep GlConfig's
// defaults, which the tests rely on being acceptable to DescribeConfig.
tvgl::GlConfig ConfigRgb(int red, int green, int blue, int alpha, int depth, int stencil) {
    tvgl::GlConfig c;
    c.rgba = true;
    c.drawsToWindow = true;
    c.drawsToPixmap = true;
    c.doubleBuffer = true;
    c.red = red;
    c.green = green;
    c.blue = blue;
    c.alpha = alpha;
    c.depth = depth;
    c.stencil = stencil;
    return c;
}

}  // namespace

TEST(ConfigFormat, ChannelsAreShiftedAsInABitmapsPixelBlueLowest) {
    struct Case {
        int red, green, blue, alpha;
        int colour, redShift, greenShift, alphaShift;
    };
    // Each shift is the sum of the channel widths below it. For 5, 6, 5: blue at 0, green at 5,
    // red at 5 + 6 = 11, and 16 colour bits. Alpha is not counted in the colour bits, so 8, 8, 8,
    // 8 gives 24 with alpha at 24; without alpha its shift is 0, not the colour total.
    const Case cases[] = {{8, 8, 8, 8, 24, 16, 8, 24},
                          {8, 8, 8, 0, 24, 16, 8, 0},
                          {5, 6, 5, 0, 16, 11, 5, 0},
                          {10, 10, 10, 2, 30, 20, 10, 30}};
    for (const Case& c : cases) {
        const auto f = tvgl::DescribeConfig(ConfigRgb(c.red, c.green, c.blue, c.alpha, 24, 0), false);
        ASSERT_TRUE(f.has_value()) << c.red << c.green << c.blue << c.alpha;
        EXPECT_EQ(f->cColorBits, c.colour);
        EXPECT_EQ(f->cRedShift, c.redShift);
        EXPECT_EQ(f->cGreenShift, c.greenShift);
        EXPECT_EQ(f->cBlueShift, 0);
        EXPECT_EQ(f->cAlphaShift, c.alphaShift);
        EXPECT_EQ(f->cAlphaBits, c.alpha);
    }
}

TEST(ConfigFormat, FlagsFollowTheDrawablesBufferModeAndRenderer) {
    tvgl::GlConfig c = ConfigRgb(8, 8, 8, 0, 16, 0);
    auto f = tvgl::DescribeConfig(c, true);
    ASSERT_TRUE(f.has_value());
    // The whole flag word is compared, so an extra flag fails the test as surely as a lacking one.
    // The true argument is what brings in PFD_GENERIC_FORMAT.
    EXPECT_EQ(f->dwFlags, PFD_SUPPORT_OPENGL | PFD_DRAW_TO_WINDOW | PFD_DRAW_TO_BITMAP | PFD_DOUBLEBUFFER |
                              PFD_SWAP_COPY | PFD_GENERIC_FORMAT);
    // Dropping double buffering must take PFD_SWAP_COPY away too, not just PFD_DOUBLEBUFFER.
    c.drawsToWindow = false;
    c.doubleBuffer = false;
    f = tvgl::DescribeConfig(c, false);
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->dwFlags, PFD_SUPPORT_OPENGL | PFD_DRAW_TO_BITMAP);
    EXPECT_EQ(f->cDepthBits, 16);
}

TEST(ConfigFormat, ConfigurationsTheFramebuffersCannotGiveAreLeftOut) {
    // Every case starts from the same 8, 8, 8, 8 configuration with depth 24 and stencil 8. The
    // first expectation shows that this one is accepted, so each refusal comes from the change
    // made to it.
    auto with = [](auto change) {
        tvgl::GlConfig c = ConfigRgb(8, 8, 8, 8, 24, 8);
        change(c);
        return tvgl::DescribeConfig(c, true).has_value();
    };
    EXPECT_TRUE(with([](tvgl::GlConfig&) {}));
    EXPECT_FALSE(with([](tvgl::GlConfig& c) { c.rgba = false; }));
    EXPECT_FALSE(with([](tvgl::GlConfig& c) { c.samples = 4; }));
    EXPECT_FALSE(with([](tvgl::GlConfig& c) { c.accumRed = 16; }));
    EXPECT_FALSE(with([](tvgl::GlConfig& c) { c.stereo = true; }));
    EXPECT_FALSE(with([](tvgl::GlConfig& c) { c.auxBuffers = 1; }));
    EXPECT_FALSE(with([](tvgl::GlConfig& c) { c.drawsToWindow = c.drawsToPixmap = false; }));
    EXPECT_FALSE(with([](tvgl::GlConfig& c) { c.red = c.green = c.blue = 4; }));
    EXPECT_FALSE(with([](tvgl::GlConfig& c) { c.depth = 32; }));  // 32-bit depth has no stencil beside it
    EXPECT_FALSE(with([](tvgl::GlConfig& c) { c.depth = 12; }));
}

TEST(ConfigFormat, AListDescribesEachFormatOnceInItsOrder) {
    // The third entry repeats the first with another between them, so dropping only neighbouring
    // repeats would leave three formats instead of two.
    const std::vector<tvgl::GlConfig> configs = {ConfigRgb(8, 8, 8, 0, 24, 0), ConfigRgb(8, 8, 8, 0, 16, 0),
                                                 ConfigRgb(8, 8, 8, 0, 24, 0), ConfigRgb(8, 8, 8, 0, 24, 0)};
    const auto formats = tvgl::FormatsOf(configs, true);
    ASSERT_EQ(formats.size(), 2u);
    EXPECT_EQ(formats[0].cDepthBits, 24);
    EXPECT_EQ(formats[1].cDepthBits, 16);
}

TEST(ConfigFormat, SoftwareRasterisersAreKnownByTheirRenderersName) {
    EXPECT_TRUE(tvgl::IsSoftwareRenderer("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(tvgl::IsSoftwareRenderer("softpipe"));
    EXPECT_TRUE(tvgl::IsSoftwareRenderer("Mesa X11 Software Rasterizer"));
    // This hardware driver's name contains LLVM as well, so matching on that word alone would
    // misjudge it.
    EXPECT_FALSE(tvgl::IsSoftwareRenderer("AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)"));
    // The renderer is empty when no context could be made, and that must not count as software.
    EXPECT_FALSE(tvgl::IsSoftwareRenderer(""));
}
