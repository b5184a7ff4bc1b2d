// The colour ramp over a legend's class entries: fills and outlines of region
// themes, lines and symbols of the others, and legends too small to ramp.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "command_output.h"
#include "core/colour_functions.h"
#include "map/legends/colour_ramp_gen.h"
#include "map/themes/legend.h"
#include "map/themes/legend_colours.h"
#include "map/themes/theme.h"
#include "theme_fixture.h"

namespace {

// A theme whose legend holds the default entry and classes classes, each
// made grey by CreateColour so that a ramp shows where it went.
std::unique_ptr<CTheme> RampThemeWithClasses(int type, int classes) {
    // The seed is set before NewTheme runs, so any legend colour drawn from the seeded sequence
    // while the theme is built repeats from run to run.
    mapSeedLegendColours(11);
    auto theme = NewTheme(type, "Parcels");
    for (int i = 0; i < classes; ++i) {
        // Each call appends one entry behind the default entry, so class i ends up at Entries[i].
        // Lightness 0.5 without saturation gives 127.5 per channel, cut to RGB(127, 127, 127), the
        // grey the replacing test looks for.
        theme->Legend->CreateColour(0, 0, 0.5);
    }
    return theme;
}

double RampHueOf(COLORREF colour) {
    double hue = 0, saturation = 0, lightness = 0;
    coreRGBtoHSL(colour, hue, saturation, lightness);
    return hue;
}

}  // namespace

TEST(LegendColourRamp, FiveRegionClassesTakeTheHuesOfTheDefaultEndsWithInverseOutlines) {
    const auto theme = RampThemeWithClasses(kRegionTheme, 5);
    CLegend& legend = *theme->Legend;
    // A COLORREF holds blue in its high byte and red in its low one: 0x9595E8 is red 232, green
    // 149, blue 149, hue 0. 0xE895BF is red 191, green 149, blue 232, so its hue is 240 + 60 x 42
    // / 83 = 270.36. The hues expected below hold for these two defaults and no others, hence the
    // assertions.
    ASSERT_EQ(legend.RampStartColour, 0x9595E8u);
    ASSERT_EQ(legend.RampEndColour, 0xE895BFu);
    const COLORREF defaultFill = legend.Entries[0]->BrushColor;
    legend.GenerateColourRamp(legend.RampStartColour, legend.RampEndColour, 1, 1, RGB(1, 2, 3));
    // The ends read back with saturation 0.643 and lightness 0.747.
    double hue = 0, saturation = 0, lightness = 0;
    coreRGBtoHSL(legend.RampStartColour, hue, saturation, lightness);
    // Five classes make four steps of 270.36 / 4 = 67.59 degrees. Both ends have the same
    // saturation and lightness, so the hue is all that changes between classes.
    const double hues[] = {0, 67.59, 135.18, 202.77, 270.36};
    for (int i = 1; i <= 5; ++i) {
        const CLegendSettings& entry = *legend.Entries[i];
        EXPECT_EQ(entry.BrushColor, coreHSLtoRGB(hues[i - 1], saturation, lightness)) << i;
        EXPECT_EQ(entry.PenColor, mapInverseColour(entry.BrushColor)) << i;
        ASSERT_NE(entry.pBrush, nullptr);
        ASSERT_NE(entry.pPen, nullptr);
        EXPECT_EQ(entry.pPen->Description().lopnColor, entry.PenColor) << i;
        EXPECT_EQ(entry.Initialised, 1);
    }
    // The hue ran through yellow, green and blue, not across red.
    EXPECT_NEAR(RampHueOf(legend.Entries[3]->BrushColor), 135, 1.5);
    EXPECT_EQ(legend.Entries[0]->BrushColor, defaultFill);
    EXPECT_EQ(legend.Modified, 1);
}

TEST(LegendColourRamp, ARegionRampWithoutTheInverseSwitchOutlinesInTheFixedColour) {
    const auto theme = RampThemeWithClasses(kRegionTheme, 3);
    CLegend& legend = *theme->Legend;
    // The middle class gets no outline, no fill and a dashed pen, so the loop below can tell that
    // the ramp sets all three itself and does not just keep what the entries had.
    legend.Entries[2]->PenDrawOn = 0;
    legend.Entries[2]->BrushFillOn = 0;
    legend.Entries[2]->PenStyle = PS_DASH;
    legend.GenerateColourRamp(RGB(0, 0, 255), RGB(255, 0, 0), 0, 0, RGB(10, 20, 30));
    for (int i = 1; i <= 3; ++i) {
        const CLegendSettings& entry = *legend.Entries[i];
        EXPECT_EQ(entry.PenColor, RGB(10, 20, 30)) << i;
        EXPECT_EQ(entry.PenStyle, PS_SOLID) << i;
        EXPECT_EQ(entry.PenDrawOn, 1) << i;
        EXPECT_EQ(entry.BrushFillOn, 1) << i;
    }
    // RGB mode: the middle class is the straight run's middle, cut.
    EXPECT_EQ(legend.Entries[1]->BrushColor, RGB(0, 0, 255));
    // Half way from blue to red is 127.5 in both channels, cut to 127. The expected value goes
    // through HSL and back as the fill does, since that trip can shift a channel by one and a
    // comparison with RGB(127, 0, 127) itself might then fail.
    double hue = 0, saturation = 0, lightness = 0;
    coreRGBtoHSL(RGB(127, 0, 127), hue, saturation, lightness);
    EXPECT_EQ(legend.Entries[2]->BrushColor, coreHSLtoRGB(hue, saturation, lightness));
    EXPECT_EQ(legend.Entries[3]->BrushColor, RGB(255, 0, 0));
}

TEST(LegendColourRamp, LineAndPointThemesTakeTheColourInTheirPensWithAWhiteUnfilledBrush) {
    for (const int type : {kLineTheme, kPointTheme}) {
        const auto theme = RampThemeWithClasses(type, 4);
        CLegend& legend = *theme->Legend;
        // A chart legend on such a theme is recoloured the same way.
        legend.LegendType = "PieChart";
        legend.GenerateColourRamp(RGB(0, 255, 0), RGB(0, 0, 255), 1, 1, RGB(9, 9, 9));
        // A second generator with the same ends and mode supplies the expected colours. Class i of
        // four stands at (i - 1) / 3, so the first and last classes get the ends themselves.
        const CColourRampGen ramp(RGB(0, 255, 0), RGB(0, 0, 255), 1);
        for (int i = 1; i <= 4; ++i) {
            const CLegendSettings& entry = *legend.Entries[i];
            double hue = 0, saturation = 0, lightness = 0;
            ramp.GetRampColour((i - 1) / 3.0, hue, saturation, lightness);
            // The inverse switch is on and a fixed outline colour is passed, yet neither shows
            // here: on lines and points the pen carries the ramp colour.
            EXPECT_EQ(entry.PenColor, coreHSLtoRGB(hue, saturation, lightness)) << type << " " << i;
            EXPECT_EQ(entry.BrushColor, 0xFFFFFFu);
            EXPECT_EQ(entry.pBrush, nullptr);
            ASSERT_NE(entry.pPen, nullptr);
            EXPECT_EQ(entry.pPen->Description().lopnColor, entry.PenColor);
        }
    }
}

TEST(LegendColourRamp, OneClassOrNoneKeepsItsColoursButTheLegendIsModified) {
    // With no class, Entries.back() is the default entry; with one, it is class 1. A position of
    // (i - 1) / (classes - 1) would have no meaning for a single class, so nothing is recoloured.
    for (const int classes : {0, 1}) {
        const auto theme = RampThemeWithClasses(kRegionTheme, classes);
        CLegend& legend = *theme->Legend;
        const COLORREF fill = legend.Entries.back()->BrushColor;
        const COLORREF pen = legend.Entries.back()->PenColor;
        legend.GenerateColourRamp(RGB(255, 0, 0), RGB(0, 0, 255), 1, 0, 0);
        EXPECT_EQ(legend.Entries.back()->BrushColor, fill) << classes;
        EXPECT_EQ(legend.Entries.back()->PenColor, pen) << classes;
        EXPECT_EQ(legend.Modified, 1) << classes;
    }
}

TEST(LegendColourRamp, ReplacingTouchesOnlyAClassEntryThatExists) {
    const auto theme = RampThemeWithClasses(kRegionTheme, 2);
    CLegend& legend = *theme->Legend;
    const COLORREF defaultFill = legend.Entries[0]->BrushColor;
    // With two classes the entries run from 0 to 2. The indexes tried are the default entry, one
    // below the range, the first past the end and one far past it; each call must leave all
    // entries as they were.
    for (const int i : {0, -1, 3, 40}) {
        legend.ReplaceColour(i, 120, 1, 0.5, 1, 0);
    }
    EXPECT_EQ(legend.Entries[0]->BrushColor, defaultFill);
    EXPECT_EQ(legend.Entries[1]->BrushColor, RGB(127, 127, 127));
    EXPECT_EQ(legend.Entries[2]->BrushColor, RGB(127, 127, 127));
    // Hue 120 at full saturation and lightness 0.5 is pure green, and with the inverse switch on
    // the outline becomes its complement, magenta.
    legend.ReplaceColour(2, 120, 1, 0.5, 1, 0);
    EXPECT_EQ(legend.Entries[2]->BrushColor, RGB(0, 255, 0));
    EXPECT_EQ(legend.Entries[2]->PenColor, RGB(255, 0, 255));
}

TEST(LegendColourRamp, TheClassesFillsAgreeWithColorsysOnEndsRunningEitherWay) {
    // colorsys interpolates the ends' hue, lightness and saturation (HSL) or
    // their channels cut to whole values (RGB) and turns the result back into
    // channels, the hue at a whole degree as the conversion takes it.
    const struct {
        COLORREF start;
        COLORREF end;
    } ends[] = {{RGB(0x20, 0x40, 0xC0), RGB(0xE0, 0xA0, 0x10)}, {RGB(0xE0, 0xA0, 0x10), RGB(0x20, 0x40, 0xC0)}};
    // The two hues are about 228 and 41.5 degrees, more than half a circle apart. The ramp must
    // run straight between the two numbers in both directions; taking the shorter way across red
    // would give other middle classes.
    for (const auto& end : ends) {
        for (const int hsl : {1, 0}) {
            const auto theme = RampThemeWithClasses(kRegionTheme, 5);
            CLegend& legend = *theme->Legend;
            legend.GenerateColourRamp(end.start, end.end, hsl, 1, 0);
            std::ostringstream script;
            // The script prints one line of three channels per class, with t at 0, 1/4, 1/2, 3/4
            // and 1. The modulo turns a hue rounded up to 360 back into 0.
            script << "import colorsys\n"
                   << "s=(" << int(GetRValue(end.start)) << "," << int(GetGValue(end.start)) << ","
                   << int(GetBValue(end.start)) << ")\n"
                   << "e=(" << int(GetRValue(end.end)) << "," << int(GetGValue(end.end)) << ","
                   << int(GetBValue(end.end)) << ")\n"
                   << "for i in range(5):\n t=i/4\n"
                   << (hsl != 0 ? " a=colorsys.rgb_to_hls(*[v/255 for v in s])\n"
                                  " b=colorsys.rgb_to_hls(*[v/255 for v in e])\n"
                                  " h,l,c=[a[k]+t*(b[k]-a[k]) for k in range(3)]\n"
                                : " h,l,c=colorsys.rgb_to_hls(*[int(s[k]+t*(e[k]-s[k]))/255 for k in range(3)])\n")
                   << " r,g,b=colorsys.hls_to_rgb(round(h*360)%360/360,l,c)\n"
                   << " print(int(r*255),int(g*255),int(b*255))\n";
            // The script reaches the shell inside double quotes, so its text must hold no double
            // quote, dollar sign or backquote.
            std::istringstream lines(CommandOutput("/usr/bin/python3 -c \"" + script.str() + "\""));
            for (int i = 1; i <= 5; ++i) {
                int red = -1, green = -1, blue = -1;
                // If python gives no answer the read fails and the test stops here, before the
                // placeholders of -1 are compared with a fill.
                ASSERT_TRUE(lines >> red >> green >> blue) << hsl;
                const COLORREF fill = legend.Entries[i]->BrushColor;
                // One step of difference per channel is allowed, because the two conversions may
                // cut the last fraction differently.
                EXPECT_NEAR(GetRValue(fill), red, 1) << hsl << " class " << i;
                EXPECT_NEAR(GetGValue(fill), green, 1) << hsl << " class " << i;
                EXPECT_NEAR(GetBValue(fill), blue, 1) << hsl << " class " << i;
                EXPECT_EQ(legend.Entries[i]->PenColor, mapInverseColour(fill));
            }
        }
    }
}

TEST(LegendColourRamp, RgbChannelsThatComeOutWholeAreNotCutBelowThemselves) {
    // Eleven classes: class 8 stands at 7 / 10, where 0 to 90, 170 and 180
    // reach exactly 63, 119 and 126.
    const auto theme = RampThemeWithClasses(kRegionTheme, 11);
    CLegend& legend = *theme->Legend;
    // In binary 0.7 lies slightly below seven tenths, so a product such as 0.7 x 90 can land just
    // under 63, and a plain cut would then give 62. The ramp has to absorb that error before it
    // cuts.
    legend.GenerateColourRamp(RGB(0, 0, 0), RGB(90, 170, 180), 0, 1, 0);
    double hue = 0, saturation = 0, lightness = 0;
    coreRGBtoHSL(RGB(63, 119, 126), hue, saturation, lightness);
    EXPECT_EQ(legend.Entries[8]->BrushColor, coreHSLtoRGB(hue, saturation, lightness));
}
