// The colour between a ramp's ends, checked against Python's colorsys on
// ends whose hues run up and down, with light and dark ends.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "command_output.h"
#include "core/colour_functions.h"
#include "map/legends/colour_ramp_gen.h"

namespace {

// Hue is in degrees, saturation and lightness run from 0 to 1; the Python scripts print the same
// units.
struct RampHsl {
    double hue = 0;
    double saturation = 0;
    double lightness = 0;
};

// The position t runs from 0 at the start colour to 1 at the end colour.
RampHsl RampAt(const CColourRampGen& ramp, double t) {
    RampHsl colour;
    ramp.GetRampColour(t, colour.hue, colour.saturation, colour.lightness);
    return colour;
}

// Ends whose hues rise and fall, with a grey at either end (hue 0, no
// saturation).
struct RampEnds {
    COLORREF start;
    COLORREF end;
};
// The first two pairs are each other's reverse, and so are the last two. In the third the hue
// falls from about 338 to 140 although the way over 360 is shorter, so a ramp that took the
// shorter way would fail.
const RampEnds kRampAsymmetricEnds[] = {
    {RGB(0x20, 0x40, 0xC0), RGB(0xE0, 0xA0, 0x10)},
    {RGB(0xE0, 0xA0, 0x10), RGB(0x20, 0x40, 0xC0)},
    {RGB(0xF5, 0x10, 0x63), RGB(0x0C, 0x7D, 0x31)},
    {RGB(0x80, 0x80, 0x80), RGB(0x33, 0xCC, 0xF0)},
    {RGB(0x33, 0xCC, 0xF0), RGB(0x80, 0x80, 0x80)},
};
// These must stay equal, in number and order, to the positions written in ColorsysRamp's script,
// as results are matched by index.
const double kRampPositions[] = {0.0, 0.2, 0.37, 0.5, 0.81, 1.0};

// colorsys's hue, saturation and lightness of the ramp at each position, one
// line per position: HSL mode interpolates the ends' values, RGB mode the
// channels (cut towards zero) before converting.
std::vector<RampHsl> ColorsysRamp(COLORREF start, COLORREF end, bool hsl) {
    // The command wraps the script in double quotes, so its own strings take single ones. colorsys
    // returns hue, lightness, saturation with the hue from 0 to 1; the script's hsl turns that
    // into degrees and puts saturation second.
    std::ostringstream script;
    script << "import colorsys\n"
           << "s=(" << int(GetRValue(start)) << "," << int(GetGValue(start)) << "," << int(GetBValue(start)) << ")\n"
           << "e=(" << int(GetRValue(end)) << "," << int(GetGValue(end)) << "," << int(GetBValue(end)) << ")\n"
           << "def hsl(c):\n h,l,s=colorsys.rgb_to_hls(*[v/255 for v in c])\n return (h*360,s,l)\n"
           << "for t in (0.0,0.2,0.37,0.5,0.81,1.0):\n"
           << (hsl ? " a,b=hsl(s),hsl(e)\n c=[a[k]+t*(b[k]-a[k]) for k in range(3)]\n"
                   : " c=hsl([int(s[k]+t*(e[k]-s[k])) for k in range(3)])\n")
           << " print('%.12f %.12f %.12f'%tuple(c))\n";
    const std::string out = CommandOutput("/usr/bin/python3 -c \"" + script.str() + "\"");
    std::istringstream lines(out);
    std::vector<RampHsl> colours;
    RampHsl colour;
    // Stops at the first text that is not a number, so an error message from Python gives too few
    // colours.
    while (lines >> colour.hue >> colour.saturation >> colour.lightness) {
        colours.push_back(colour);
    }
    // Without this check a run that printed nothing would leave the caller's loop with nothing to
    // compare, and the test would pass.
    EXPECT_EQ(colours.size(), std::size(kRampPositions)) << out;
    return colours;
}

}  // namespace

TEST(ColourRampGen, TheRegionDefaultsInHslModeRunTheHueStraightFromZeroTo270) {
    // HSL(0, 0.65, 0.75) and HSL(270, 0.65, 0.75) as the legend holds them.
    const COLORREF start = coreHSLtoRGB(0, 0.65, 0.75);
    const COLORREF end = coreHSLtoRGB(270, 0.65, 0.75);
    // COLORREF keeps red in the low byte, so this is red 232, green 149, blue 149. The highest
    // channel is 0.9125 * 255 = 232.69, cut to 232, and the lowest 0.5875 * 255 = 149.81, cut to
    // 149.
    ASSERT_EQ(start, 0x9595E8u);
    ASSERT_EQ(end, 0xE895BFu);
    const CColourRampGen ramp(start, end, 1);
    // The end's hue is not quite 270, because its channels were cut to whole numbers: 60 * (4 +
    // (191 - 149) / 83) = 270.36. Each step is a quarter of that, 67.59.
    const double hues[] = {0, 67.59, 135.18, 202.77, 270.36};
    for (int i = 0; i < 5; ++i) {
        const RampHsl colour = RampAt(ramp, i / 4.0);
        EXPECT_NEAR(colour.hue, hues[i], 0.005) << i;
        EXPECT_NEAR(colour.saturation, 0.643, 0.0005) << i;
        EXPECT_NEAR(colour.lightness, 0.747, 0.0005) << i;
    }
}

TEST(ColourRampGen, RgbModeRunsEachChannelLinearlyCutTowardsZero) {
    const COLORREF start = 0x9595E8;  // red 232, green 149, blue 149
    const COLORREF end = 0xE895BF;    // red 191, green 149, blue 232
    const CColourRampGen ramp(start, end, 0);
    // Red 232 - 41t and blue 149 + 83t, each cut, green held: t 0.25 gives
    // 221.75 and 169.75, taken as 221 and 169.
    const struct {
        double t;
        COLORREF channels;
    } runs[] = {{0.0, RGB(232, 149, 149)}, {0.25, RGB(221, 149, 169)}, {0.5, RGB(211, 149, 190)},
                {0.75, RGB(201, 149, 211)}, {1.0, RGB(191, 149, 232)}};
    for (const auto& run : runs) {
        RampHsl expected;
        // Expected values go through the library's own conversion, so this test is about the
        // channels alone; the conversion is checked against colorsys further down.
        coreRGBtoHSL(run.channels, expected.hue, expected.saturation, expected.lightness);
        const RampHsl colour = RampAt(ramp, run.t);
        EXPECT_DOUBLE_EQ(colour.hue, expected.hue) << run.t;
        EXPECT_DOUBLE_EQ(colour.saturation, expected.saturation) << run.t;
        EXPECT_DOUBLE_EQ(colour.lightness, expected.lightness) << run.t;
    }
}

TEST(ColourRampGen, BothModesAgreeWithColorsysOnEndsRunningEitherWay) {
    for (const RampEnds& ends : kRampAsymmetricEnds) {
        // 1 is HSL mode and 0 is RGB mode: five pairs in two modes at six positions make 60
        // colours.
        for (const int hsl : {1, 0}) {
            const CColourRampGen ramp(ends.start, ends.end, hsl);
            const std::vector<RampHsl> expected = ColorsysRamp(ends.start, ends.end, hsl != 0);
            for (std::size_t i = 0; i < expected.size(); ++i) {
                const RampHsl colour = RampAt(ramp, kRampPositions[i]);
                char where[64];
                // The colours print as COLORREF numbers with blue first: RGB(0x20, 0x40, 0xC0)
                // shows as C04020.
                std::snprintf(where, sizeof where, "%06X to %06X hsl %d t %.2f", unsigned(ends.start),
                              unsigned(ends.end), hsl, kRampPositions[i]);
                // The script prints 12 decimals, so its rounding stays far below this tolerance.
                EXPECT_NEAR(colour.hue, expected[i].hue, 1e-9) << where;
                EXPECT_NEAR(colour.saturation, expected[i].saturation, 1e-9) << where;
                EXPECT_NEAR(colour.lightness, expected[i].lightness, 1e-9) << where;
            }
        }
    }
}

TEST(ColourRampGen, TheHslAndRgbConversionsMatchColorsys) {
    // Both directions of the conversion the ramps rest on, at whole degrees
    // (coreHSLtoRGB takes the hue to the nearest degree).
    const std::string out = CommandOutput(
        "/usr/bin/python3 -c \"import colorsys\n"
        "for h,s,l in ((0,0.65,0.75),(67,0.643,0.747),(203,0.9,0.2),(301,0.3,0.55),(120,1,0.45),(359,0.5,0.5)):\n"
        " r,g,b=colorsys.hls_to_rgb(h/360,l,s)\n"
        " print(h,s,l,int(r*255),int(g*255),int(b*255))\n\"");
    std::istringstream lines(out);
    double hue = 0, saturation = 0, lightness = 0;
    int red = 0, green = 0, blue = 0;
    int count = 0;
    while (lines >> hue >> saturation >> lightness >> red >> green >> blue) {
        ++count;
        const COLORREF colour = coreHSLtoRGB(hue, saturation, lightness);
        // Both sides cut to whole channels, so a tiny rounding difference next to a whole number
        // can move one by 1.
        EXPECT_NEAR(GetRValue(colour), red, 1) << hue;
        EXPECT_NEAR(GetGValue(colour), green, 1) << hue;
        EXPECT_NEAR(GetBValue(colour), blue, 1) << hue;
        double h = 0, s = 0, l = 0;
        // Starts from Python's channels and not from colour, so a difference of 1 allowed above
        // does not reach the close comparison below.
        coreRGBtoHSL(RGB(red, green, blue), h, s, l);
        const std::string back = CommandOutput("/usr/bin/python3 -c \"import colorsys\nh,l,s=colorsys.rgb_to_hls(" +
                                               std::to_string(red) + "/255," + std::to_string(green) + "/255," +
                                               std::to_string(blue) + "/255)\nprint('%.12f %.12f %.12f'%(h*360,s,l))\"");
        std::istringstream backLine(back);
        double eh = 0, es = 0, el = 0;
        // Ends the test when Python's line cannot be read, as the zeros would otherwise be
        // compared as if they were results.
        ASSERT_TRUE(backLine >> eh >> es >> el) << back;
        EXPECT_NEAR(h, eh, 1e-9) << red << " " << green << " " << blue;
        EXPECT_NEAR(s, es, 1e-9) << red << " " << green << " " << blue;
        EXPECT_NEAR(l, el, 1e-9) << red << " " << green << " " << blue;
    }
    // Six colours go into the script and six must come back; with no output the loop would check
    // nothing.
    EXPECT_EQ(count, 6) << out;
}
