// The 3D view's height colours: HsvToRgb beside Python's colorsys, and the
// colour ramp the site's levels give.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "script_output.h"
#include "view_colour_ramp.h"
#include "view_wnd.h"

namespace {

// Hue in degrees, with saturation and value as fractions of one. The same triple goes to HsvToRgb
// as it stands and to colorsys with the hue divided by 360, because colorsys takes the hue as a
// fraction of a turn.
struct HsvCase {
    double h, s, v;
};

// Runs one Python script over all the cases and returns a flat list, three numbers per case in
// case order, so case i starts at i * 3. Reading stops at the first text that is not a number, so
// a script that fails gives a short list; compare the size before indexing.
std::vector<double> ColorsysRgb(const std::vector<HsvCase>& cases) {
    std::ostringstream script;
    // 17 significant digits carry a double through text unchanged, here and in the script's own
    // print, as the 1e-12 tolerance needs.
    script.precision(17);
    script << "import colorsys\nfor h, s, v in [";
    for (const HsvCase& c : cases)
        script << "(" << c.h << "," << c.s << "," << c.v << "),";
    script << "]:\n    print('%.17g %.17g %.17g' % colorsys.hsv_to_rgb(h / 360.0, s, v))\n";
    std::istringstream out(CommandOutput("/usr/bin/python3 -c \"" + script.str() + "\""));
    std::vector<double> rgb;
    for (double value; out >> value;)
        rgb.push_back(value);
    return rgb;
}

}  // namespace

TEST(View3DColours, HsvToRgbAgreesWithColorsysAcrossEverySector) {
    std::vector<HsvCase> cases;
    for (double h :
         {0.0, 17.5, 59.999, 60.0, 95.0, 120.0, 179.0, 200.25, 240.0, 299.0, 300.0, 333.3, 359.9, 360.0})
        for (double s : {1.0, 0.35})
            for (double v : {1.0, 0.6})
                cases.push_back({h, s, v});
    const std::vector<double> expected = ColorsysRgb(cases);
    ASSERT_EQ(expected.size(), cases.size() * 3);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        double r = -1, g = -1, b = -1;
        HsvToRgb(cases[i].h, cases[i].s, cases[i].v, r, g, b);
        SCOPED_TRACE("h " + std::to_string(cases[i].h) + " s " + std::to_string(cases[i].s));
        EXPECT_NEAR(r, expected[i * 3], 1e-12);
        EXPECT_NEAR(g, expected[i * 3 + 1], 1e-12);
        EXPECT_NEAR(b, expected[i * 3 + 2], 1e-12);
    }
}

TEST(View3DColours, HsvToRgbWithoutSaturationIsGreyOnlyForTheNoHueMark) {
    double r = -1, g = -1, b = -1;
    // With zero saturation a hue of 500 gives grey at the value, while an ordinary hue such as 120
    // gives black. colorsys gives grey for both, so zero saturation stays out of the comparison
    // with it.
    HsvToRgb(500, 0, 0.4, r, g, b);
    EXPECT_EQ(r, 0.4);
    EXPECT_EQ(g, 0.4);
    EXPECT_EQ(b, 0.4);
    HsvToRgb(120, 0, 0.4, r, g, b);
    EXPECT_EQ(r + g + b, 0);
}

TEST(View3DColours, HsvToRgbGivesBlackForAHueOutsideTheSectors) {
    // Hues below 0 or past 360 fall in no sector; the outputs are still set.
    for (double h : {420.0, 719.0, -70.0}) {
        // No colour component can be -1, so an output left unwritten shows up.
        double r = -1, g = -1, b = -1;
        HsvToRgb(h, 1, 1, r, g, b);
        EXPECT_EQ(r, 0) << h;
        EXPECT_EQ(g, 0) << h;
        EXPECT_EQ(b, 0) << h;
    }
}

TEST(View3DColours, ColourRampRoundsTheLevelsOutToTens) {
    struct Case {
        double minimumLevel, extent, minimum, maximum;
    } cases[] = {
        {1003.2, 43.6, 1000, 1050},  // 1003.2 to 1046.8
        {1000, 0, 1000, 1001},       // flat on a ten: widened by one
        {1003, 0, 1000, 1010},       // flat between tens
        {-12.5, 20, -20, 10},        // below datum: floor and ceiling keep their sense
        {0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        // The top is minimumLevel + extent before rounding: -12.5 + 20 = 7.5 gives 10, and -12.5
        // goes down to -20, where cutting towards zero would give -10.
        const ViewColourRamp ramp = ViewColourRampOf(c.minimumLevel, c.extent);
        EXPECT_DOUBLE_EQ(ramp.minimum, c.minimum) << c.minimumLevel;
        EXPECT_DOUBLE_EQ(ramp.maximum, c.maximum) << c.minimumLevel;
    }
}

TEST(View3DColours, RampHueRunsFromTheStartHueToTheEndHue) {
    const ViewColourRamp ramp = ViewColourRampOf(1003.2, 43.6);
    EXPECT_DOUBLE_EQ(ViewRampHue(ramp, 1000, 80, 20), 80);
    EXPECT_DOUBLE_EQ(ViewRampHue(ramp, 1050, 80, 20), 20);
    // 1012.5 lies a quarter of the way from 1000 to 1050, so the hue is 80 + 0.25 * (20 - 80) =
    // 65.
    EXPECT_DOUBLE_EQ(ViewRampHue(ramp, 1012.5, 80, 20), 65);
    EXPECT_DOUBLE_EQ(ViewRampHue(ramp, 1025, 0, 240), 120);
    float colour[3];
    ViewRampColour(ramp, 1025, 0, 240, colour);  // hue 120: pure green
    EXPECT_FLOAT_EQ(colour[0], 0);
    EXPECT_FLOAT_EQ(colour[1], 1);
    EXPECT_FLOAT_EQ(colour[2], 0);
}
