// The default entry every new theme's legend draws with: its colours from the
// seeded generator, checked against Python's colorsys, its sizes, symbol and
// CAD layer.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

#include "command_output.h"
#include "core/colour_functions.h"
#include "map/themes/legend.h"
#include "map/themes/legend_colours.h"
#include "map/themes/theme.h"
#include "theme_fixture.h"

namespace {

// One colour to check: what the legend holds and the hue (degrees),
// saturation and lightness it was made from.
struct HslCase {
    // Hue runs from 0 to 360 and is divided by 360 before colorsys sees it; saturation and
    // lightness are already fractions from 0 to 1 and go through unscaled.
    double hue, saturation, lightness;
    COLORREF actual;
    std::string what;
};

// Python's colorsys for each case, channels truncated to bytes as colour
// values are; one run for the table.
std::vector<COLORREF> ColorsysColours(const std::vector<HslCase>& cases) {
    // The script and its input share one base name in the test's temporary folder. The stream that
    // writes the script is a temporary, so the file is flushed and closed at the end of that
    // statement, before Python opens it.
    const std::string folder = ::testing::TempDir() + "legend_hsl";
    std::ofstream(folder + ".py") << "import colorsys, sys\n"
                                     "for line in open(sys.argv[1]):\n"
                                     "    h, s, l = map(float, line.split())\n"
                                     "    c = colorsys.hls_to_rgb(h / 360.0, l, s)\n"
                                     "    print(*[int(min(max(v, 0.0), 1.0) * 255) for v in c])\n";
    {
        // The inner block closes the input file. Without it the last buffered cases could still be
        // in memory when Python runs.
        std::ofstream in(folder + ".txt");
        // Seventeen significant digits carry a double through text unchanged, so Python computes
        // from the same hue, saturation and lightness as the legend did.
        in.precision(17);
        for (const HslCase& c : cases) {
            in << c.hue << ' ' << c.saturation << ' ' << c.lightness << '\n';
        }
    }
    const std::string out = CommandOutput("/usr/bin/python3 " + folder + ".py " + folder + ".txt");
    std::vector<COLORREF> colours;
    std::istringstream lines(out);
    int r = 0, g = 0, b = 0;
    // Reading stops at the first line that is not three numbers. A script that fails part way
    // therefore gives a shorter list, not an error here, and the caller has to compare the sizes.
    while (lines >> r >> g >> b) {
        colours.push_back(RGB(static_cast<BYTE>(r), static_cast<BYTE>(g), static_cast<BYTE>(b)));
    }
    return colours;
}

// Callers gather all their cases first and call this once, because each call starts a Python
// process.
void ExpectColorsysAgrees(const std::vector<HslCase>& cases) {
    const std::vector<COLORREF> expected = ColorsysColours(cases);
    // This has to stop the function: with fewer answers than cases the loop below would read past
    // the end of expected.
    ASSERT_EQ(expected.size(), cases.size()) << "colorsys did not answer for every case";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // A channel exactly on a byte boundary may truncate either way in
        // two floating-point orders.
        const auto near = [](BYTE a, BYTE b) { return std::abs(int(a) - int(b)) <= 1; };
        // A COLORREF keeps red in its lowest byte, so the hexadecimal value in a failure message
        // reads blue, green, red from left to right.
        const COLORREF a = cases[i].actual;
        const COLORREF e = expected[i];
        EXPECT_TRUE(near(GetRValue(a), GetRValue(e)) && near(GetGValue(a), GetGValue(e)) &&
                    near(GetBValue(a), GetBValue(e)))
            << cases[i].what << ": " << std::hex << a << " against colorsys " << e;
    }
}

}  // namespace

// The test replays the legend's random draws on a generator of its own with the same seed. Each
// call of next below must match one draw in the legend, in the same order and with the same range;
// one draw added, dropped or moved shifts everything after it.
TEST(LegendDefaultColours, EachKindsDefaultEntryTakesTheSeededDrawsInOrderAndColorsysColours) {
    std::vector<HslCase> colours;
    for (const unsigned seed : {1u, 7u, 4242u, 99991u}) {
        for (const int type : {kPointTheme, kLineTheme, kRegionTheme}) {
            // The draws in the order the legend takes them, from the same generator.
            std::mt19937 draws(seed);
            // Gives 0 to n - 1 and uses up exactly one generator value whatever n is, so a wrong
            // range spoils one value but a missing call spoils all the later ones.
            const auto next = [&draws](int n) {
                return static_cast<int>(draws() % static_cast<unsigned>(n));
            };
            // Seeding has to come before the theme is made, because the legend takes its draws
            // while NewTheme builds it.
            mapSeedLegendColours(seed);
            const auto theme = NewTheme(type, "Theme " + std::to_string(seed));
            ASSERT_NE(theme->Legend, nullptr);
            CLegend& legend = *theme->Legend;
            ASSERT_EQ(legend.GetColourArraySize(), 1);
            const CLegendSettings& entry = *legend.GetDefaultColour();
            const std::string what = "seed " + std::to_string(seed) + " kind " + std::to_string(type);
            EXPECT_EQ(entry.PenStyle, PS_SOLID);
            ASSERT_NE(entry.pPen, nullptr);
            EXPECT_EQ(entry.pPen->Description().lopnColor, entry.PenColor);
            // A GDI pen of width 0 is drawn one pixel wide at any scale; the entry's own size is
            // kept apart from it in Width_Size.
            EXPECT_EQ(entry.pPen->Description().lopnWidth.x, 0);
            EXPECT_EQ(entry.BrushFillOn, 1);
            EXPECT_EQ(entry.PenDrawOn, 1);
            EXPECT_EQ(entry.Initialised, 1);
            if (type == kRegionTheme) {
                // A region takes three draws: lightness, saturation, hue. A lightness draw of 0 to
                // 59 gives 120/240 = 0.5 up to 179/240 = 0.746, and a saturation draw gives 60/240
                // = 0.25 up to 119/240 = 0.496, which makes a pale fill.
                const double lightness = (next(60) + 120) / 240.0;
                const double saturation = (next(60) + 60) / 240.0;
                const double hue = next(360);
                colours.push_back({hue, saturation, lightness, entry.BrushColor, what + " fill"});
                // The outline is the fill's complement, channel by channel: a fill of (200, 150,
                // 170) takes a pen of (55, 105, 85).
                EXPECT_EQ(entry.PenColor,
                          RGB(255 - GetRValue(entry.BrushColor), 255 - GetGValue(entry.BrushColor),
                              255 - GetBValue(entry.BrushColor)))
                    << what;
                ASSERT_NE(entry.pBrush, nullptr);
                EXPECT_EQ(entry.pBrush->Description().lbColor, entry.BrushColor);
                EXPECT_EQ(entry.Width_Size, 0);
                EXPECT_EQ(legend.SizeRampEnd, 0);
            } else {
                // Points and lines take only two colour draws, since their saturation is fixed at
                // 1. Lightness runs from 60/240 = 0.25 to 119/240 = 0.496, darker than a region's
                // fill.
                const double lightness = (next(60) + 60) / 240.0;
                const double hue = next(360);
                colours.push_back({hue, 1.0, lightness, entry.PenColor, what + " line"});
                EXPECT_EQ(entry.BrushColor, 0xFFFFFFu);
                EXPECT_EQ(entry.pBrush, nullptr);
                // The ramp ends use up no draws. Hue 0 at full saturation and half lightness is
                // pure red, and hue 270 is a violet with about half red and full blue.
                colours.push_back({0, 1.0, 0.5, legend.RampStartColour, what + " ramp start"});
                colours.push_back({270, 1.0, 0.5, legend.RampEndColour, what + " ramp end"});
            }
            if (type == kPointTheme) {
                // Size and symbol are drawn after the colour. The size falls in 70 to 139 and the
                // symbol in 168 to 181, so the size stays within the ramp of 70 to 140 checked
                // below.
                EXPECT_EQ(entry.Width_Size, next(70) + 70) << what;
                EXPECT_EQ(entry.SymChar, next(14) + 168) << what;
                std::string face;
                BYTE charset = 0;
                entry.GetSymFontNameAndCharset(face, charset);
                EXPECT_EQ(face, "WingDings");
                EXPECT_EQ(legend.SizeRampStart, 70);
                EXPECT_EQ(legend.SizeRampEnd, 140);
            } else if (type == kLineTheme) {
                // A line takes one more draw, a width from 2 to 11, which may be one above the
                // ramp's end of 10.
                EXPECT_EQ(entry.Width_Size, next(10) + 2) << what;
                EXPECT_EQ(legend.SizeRampEnd, 10);
            }
            // The next draw after the theme's own is the generator's next value.
            EXPECT_EQ(mapLegendRandom(1000), next(1000)) << what;
        }
    }
    // Each seed adds three cases for points, three for lines and one for regions, so four seeds
    // give 28 cases in a single Python run.
    ExpectColorsysAgrees(colours);
}

// Here the legend is constructed directly and its default entry is not made, so these are the
// values the constructor alone chooses from the theme's kind. Some change later: a line's ramp
// ends at size 5 here, but at 10 once a new theme has its default entry.
TEST(LegendDefaultColours, EachKindsRampEndsBeforeTheDefaultEntryAreColorsysColours) {
    CTheme bare;
    std::vector<HslCase> colours;
    const struct {
        int type;
        double saturation, lightness;
    } kinds[] = {
        {kLineTheme, 1.0, 0.45}, {kRegionTheme, 0.65, 0.75}, {kPointTheme, 1.0, 0.37}, {7, 1.0, 0.37}};
    for (const auto& kind : kinds) {
        // The kind must be set before the legend is constructed, as the constructor reads it. One
        // theme serves all the rounds because each legend is gone before the next kind is set.
        bare.Type = kind.type;
        const CLegend legend(&bare);
        const std::string what = "kind " + std::to_string(kind.type);
        EXPECT_EQ(legend.GetColourArraySize(), 0);
        colours.push_back({0, kind.saturation, kind.lightness, legend.RampStartColour, what + " start"});
        colours.push_back({270, kind.saturation, kind.lightness, legend.RampEndColour, what + " end"});
        // Any kind that is neither line nor region is treated as points, which is why kind 7
        // expects the same colours, sizes and symbols as the point theme.
        const bool points = kind.type != kLineTheme && kind.type != kRegionTheme;
        EXPECT_EQ(legend.SizeRampStart, points ? 70 : 0) << what;
        EXPECT_EQ(legend.SizeRampEnd, points ? 140 : kind.type == kLineTheme ? 5 : 0) << what;
        EXPECT_EQ(legend.SymbolRampStart, points ? 168 : 0) << what;
        EXPECT_EQ(legend.SymbolRampEnd, points ? 182 : 0) << what;
        EXPECT_EQ(legend.Visible, 1);
        EXPECT_EQ(legend.AttributeActive, 0);
        EXPECT_EQ(legend.TextFontSize, 10);
        EXPECT_EQ(legend.SymbolFontName, "WingDings");
        EXPECT_EQ(legend.Highlight.PenColor, RGB(200, 200, 100));
        EXPECT_EQ(legend.Highlight.pPen->Description().lopnWidth.x, 2);
        EXPECT_EQ(legend.Highlight.BrushColor, RGB(255, 255, 0));
    }
    ExpectColorsysAgrees(colours);
}

TEST(LegendDefaultColours, RegionDefaultsStayWithinTheirSaturationAndLightnessOverManySeeds) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        mapSeedLegendColours(seed);
        // Each seed starts the generator afresh, so every round checks the first region made after
        // seeding. The limits below are the ends of the drawn ranges, 60/240 to 119/240 for
        // saturation and 120/240 to 179/240 for lightness, each with a little slack.
        const auto region = NewTheme(kRegionTheme, "Lots");
        double hue = 0, saturation = 0, lightness = 0;
        coreRGBtoHSL(region->Legend->GetDefaultColour()->BrushColor, hue, saturation, lightness);
        // Bytes truncate each channel, so the measured values sit a little
        // inside or outside the drawn ones.
        EXPECT_GE(saturation, 0.25 - 0.02) << seed;
        EXPECT_LE(saturation, 0.496 + 0.02) << seed;
        EXPECT_GE(lightness, 0.5 - 0.01) << seed;
        EXPECT_LE(lightness, 0.746 + 0.01) << seed;
    }
}

// Each blank becomes one underscore: runs are not merged and the ends are not trimmed, so " two
// blanks " gives "Theme_" followed by "_two__blanks_". An empty name gets a fixed layer name
// instead of a bare prefix.
TEST(LegendDefaultColours, TheCadLayerIsNamedAfterTheThemeWithBlanksAsUnderscores) {
    const struct {
        std::string name, layer;
    } cases[] = {{"Main roads", "Theme_Main_roads"},
                 {"", "Map_Themes"},
                 {" two  blanks ", "Theme__two__blanks_"},
                 {"Wells", "Theme_Wells"}};
    for (const auto& c : cases) {
        for (const int type : {kPointTheme, kLineTheme, kRegionTheme}) {
            // The theme is a temporary that lives until the end of the whole statement, so its
            // entry is still there while the layer is compared.
            EXPECT_EQ(NewTheme(type, c.name)->Legend->GetDefaultColour()->CadLayer, c.layer) << c.name;
        }
    }
    // An entry made outside a legend has no theme to be named after and keeps the plain defaults.
    CLegendSettings plain;
    EXPECT_EQ(plain.CadLayer, "0");
    EXPECT_EQ(plain.HatchName, "No Hatch");
}
