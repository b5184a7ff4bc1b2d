// Angles, bearings and distances as texts: every angle format with its
// rounding and carries, seconds steps, quadrant bearings, the drawing's north
// and sense, and reading typed degrees, bearings and feet and inches back.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cad/input/cursor.h"
#include "cad/store/angle_text.h"
#include "cad/store/byte_io.h"
#include "cad/store/value_format.h"
#include "cad/window/cad_app.h"
#include "store_fixture.h"
#include "window_fixture.h"

namespace {

class AngleText : public StoreTest {
protected:
    // The defaults block holds these settings as 16-bit values, hence the cast; a wider write
    // would spill into the next field.
    void Set(std::int32_t offset, int value) {
        cadPut<std::int16_t>(Engine().GetDrawingState().GetDrawingDefaults(), offset,
                             static_cast<std::int16_t>(value));
    }
    // With the default north 0 and counter-clockwise sense, a bearing equals its angle, so a test
    // names those two just when it is about turning.
    void SetAngles(int format, int decimals, int north = 0, int counterClockwise = 1) {
        Set(AngleTextLayout::kAngleFormat, format);
        Set(AngleTextLayout::kAngleDecimals, decimals);
        Set(AngleTextLayout::kNorthOffset, north);
        Set(AngleTextLayout::kCounterClockwise, counterClockwise);
    }
};

// Degrees of d degrees, m minutes and s seconds.
constexpr double Dms(double d, double m, double s) {
    // Suits non-negative degrees: Dms(12, 30, 45) is 12.5125, but a negative d would have its
    // minutes added towards zero. The parsing case "-12 30" therefore expects a literal -12.5.
    return d + m / 60 + s / 3600;
}

// The width pads the integer part with zeros, and halves round away from zero. Rounding comes
// before the test for a whole number: 4.999 at two decimals becomes 5.00 and is written "05". A
// request for 20 decimals is cut to 15, and a negative one counts as 0.
TEST(AngleNumbers, RoundedPaddedAndWholeWithoutDecimals) {
    struct Case {
        int decimals;
        double value;
        int width;
        const char* text;
    } cases[] = {
        {2, 5.5, 2, "05.50"},
        {0, 5.5, 2, "06"},
        {2, 5.0, 2, "05"},
        {2, 4.999, 2, "05"},
        {1, -0.05, 0, "-0.1"},
        {1, 0.05, 0, "0.1"},
        {3, 1234.5678, 6, "001234.568"},
        {20, 1.5, 0, "1.500000000000000"},
        {-3, 2.4, 0, "2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cadFormatNumber(c.decimals, c.value, c.width), c.text) << c.value;
}

// Angles are first brought into one turn: 1e12 + 12.5 leaves 292.5. Quadrant texts then measure
// from north or south, so 135 gives N 45 W, 210 gives 270 - 210 = S 60 W and 300 gives S 30 E.
// Seconds that round up to 60 carry into the minutes and from there into the degrees.
TEST_F(AngleText, EveryFormatWithItsRoundingAndCarries) {
    struct Case {
        int format;
        int decimals;
        double angle;
        // A step of 0 leaves the seconds to the decimals. Otherwise half a step is added and the
        // sum is cut: with step 10, 54 becomes 59 and then 50, while 55 becomes 60 and carries.
        int step;
        // A relative angle has no quadrant, so the quadrant format writes it as plain degrees.
        bool relative;
        // The degree sign is the single byte B0 here. The literals are split after it because a
        // hex escape would otherwise swallow the digits that follow.
        const char* text;
    } cases[] = {
        {kAngleSymbols, 0, 12.5, 0, false,
         " 12\xB0"
         "30'00\""},
        {kAngleDotted, 0, 12.5, 0, false, " 12.30.00"},
        {kAngleSymbols, 2, Dms(10, 59, 59.99), 0, false,
         " 10\xB0"
         "59'59.99\""},
        {kAngleSymbols, 1, Dms(10, 59, 59.99), 0, false,
         " 11\xB0"
         "00'00\""},  // seconds carry twice
        {kAngleSymbols, 1, Dms(10, 30, 5.5), 0, false,
         " 10\xB0"
         "30'05.5\""},
        {kAngleSymbols, 0, Dms(10, 0, 54), 10, false,
         " 10\xB0"
         "00'50\""},  // cut to the step
        {kAngleSymbols, 0, Dms(10, 0, 55), 10, false,
         " 10\xB0"
         "01'00\""},  // half a step added
        {kAngleSymbols, 0, Dms(10, 59, 55), 10, false,
         " 11\xB0"
         "00'00\""},
        {kAngleSymbols, 0, 1e12 + 12.5, 0, false,
         "292\xB0"
         "30'00\""},  // far beyond an int of degrees
        {kAngleSymbols, 0, -90, 0, false,
         "270\xB0"
         "00'00\""},
        {kAngleQuadrant, 0, 45, 0, false,
         "N 45\xB0"
         "00'00\" E"},
        {kAngleQuadrant, 0, 135, 0, false,
         "N 45\xB0"
         "00'00\" W"},
        {kAngleQuadrant, 0, 210, 0, false,
         "S 60\xB0"
         "00'00\" W"},
        {kAngleQuadrant, 0, 300, 0, false,
         "S 30\xB0"
         "00'00\" E"},
        {kAngleQuadrant, 0, -60, 0, false,
         "S 30\xB0"
         "00'00\" E"},
        {kAngleQuadrant, 0, 720 + 45, 0, false,
         "N 45\xB0"
         "00'00\" E"},  // more than a turn
        {kAngleQuadrant, 0, -720 + 45, 0, false,
         "N 45\xB0"
         "00'00\" E"},
        {kAngleQuadrant, 1, Dms(45, 29, 59.96), 0, false,
         "N 44\xB0"
         "30'00\" E"},
        {kAngleQuadrant, 0, 135, 0, true,
         "135\xB0"
         "00'00\""},
        {kAngleDecimalDegrees, 3, 90, 0, false, "90\xB0"},
        {kAngleDecimalDegrees, 3, 90.1234, 0, false, "90.123\xB0"},
        {kAngleDecimalDegrees, 2, -45, 0, false, "315\xB0"},
        {kAngleRadians, 4, 180, 0, false, "3.1416"},
        {kAngleGrads, 2, 45, 0, false, "50"},
        {kAngleGrads, 2, 10, 0, false, "11.11"},
    };
    for (const Case& c : cases) {
        SetAngles(c.format, c.decimals);
        EXPECT_EQ(cadFormatAngle(Engine(), c.angle, c.step, c.relative), c.text)
            << "format " << c.format << " angle " << c.angle << " step " << c.step;
    }
}

// Clockwise, the bearing is north minus angle: 90 - 100 is -10, written as 350. Counter-clockwise
// it is angle minus north: 45 - 90 is -45, written as 315.
TEST_F(AngleText, BearingsTurnByTheNorthOffsetAndSense) {
    struct Case {
        int format;
        int north;
        int counterClockwise;
        double angle;
        const char* text;
    } cases[] = {
        {kAngleDecimalDegrees, 0, 1, 30, "30\xB0"},
        {kAngleDecimalDegrees, 90, 0, 0, "90\xB0"},  // east is 90 from north, clockwise
        {kAngleDecimalDegrees, 90, 0, 90, "0\xB0"},
        {kAngleDecimalDegrees, 90, 0, 100, "350\xB0"},
        {kAngleDecimalDegrees, 90, 1, 45, "315\xB0"},
        {kAngleQuadrant, 90, 0, 135,
         "N 45\xB0"
         "00'00\" W"},  // quadrants ignore the offset
    };
    for (const Case& c : cases) {
        SetAngles(c.format, 0, c.north, c.counterClockwise);
        EXPECT_EQ(cadFormatBearing(Engine(), c.angle, 0), c.text) << c.angle;
    }
}

// After the degrees, digits are taken in pairs as minutes and seconds and the rest as a fraction,
// so "12 345678" is 12, 34 and 56.78. A lone digit counts as units: "7.3" is 7 degrees 3 minutes.
// Degrees too large for an int stop at its maximum, and minutes or seconds above 59 are kept
// without a carry.
TEST(AngleParse, DegreesMinutesAndSeconds) {
    struct Case {
        const char* text;
        int degrees;
        int minutes;
        double seconds;
        double angle;
    } cases[] = {
        {"12.3045", 12, 30, 45, Dms(12, 30, 45)},
        {"12 30 45 5", 12, 30, 45.5, Dms(12, 30, 45.5)},
        {"12 345678", 12, 34, 56.78, Dms(12, 34, 56.78)},
        {"12\xB0"
         "30'45\"",
         12, 30, 45, Dms(12, 30, 45)},
        // The degree sign as typed in the user interface (UTF-8), where a
        // stray byte would shorten the seconds read before it.
        {"12.3045\xC2\xB0", 12, 30, 45, Dms(12, 30, 45)},
        {"12 30 45.5\xC2\xB0", 12, 30, 45.5, Dms(12, 30, 45.5)},
        {"12\xC2\xB0"
         "30'45.5\"",
         12, 30, 45.5, Dms(12, 30, 45.5)},
        {"-12 30", -12, 30, 0, -12.5},
        {"-0 30", 0, 30, 0, -0.5},  // the minus of zero degrees is kept
        {"  7", 7, 0, 0, 7},
        {"7.3", 7, 3, 0, Dms(7, 3, 0)},
        {"", 0, 0, 0, 0},
        {"99999999999 99999", 2147483647, 99, 99.9, 2147483647 + 99 / 60.0 + 99.9 / 3600.0},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that the outputs are written even for an empty text, which must
        // give zeros.
        int d = -1;
        std::int16_t m = -1;
        double s = -1;
        // Near 2147483648 neighbouring doubles lie about 4.8e-7 apart, so for the clamped case
        // this tolerance demands an exact match.
        EXPECT_NEAR(cadParseDms(c.text, d, m, s), c.angle, 1e-9) << c.text;
        EXPECT_EQ(d, c.degrees) << c.text;
        EXPECT_EQ(m, c.minutes) << c.text;
        EXPECT_NEAR(s, c.seconds, 1e-9) << c.text;
    }
}

// Reading a bearing undoes the turn made when writing it: with north 90, "30" is 90 - 30 = 60
// clockwise and 30 + 90 = 120 counter-clockwise. Quadrant texts ignore north; S 30 W is 270 - 30 =
// 240. A number after / or * can replace the letters, 2 for south-east and 3 for south-west, and
// an unknown one such as 9 reads as north-east.
TEST_F(AngleText, AnglesAndBearingsReadInTheDrawingsFormat) {
    struct Case {
        int format;
        int north;
        int counterClockwise;
        const char* text;
        // Compared for the formats other than quadrant; in quadrant rows this column is not
        // checked.
        double angle;
        double bearing;
    } cases[] = {
        {kAngleRadians, 0, 1, "3.14159265358979", 180, 180},
        {kAngleDecimalDegrees, 0, 1, "45.5", 45.5, 45.5},
        {kAngleGrads, 0, 1, "100", 90, 90},
        {kAngleSymbols, 0, 1, "45 30 00", 45.5, 45.5},
        {kAngleDotted, 90, 0, "30.0000", 30, 60},
        {kAngleDecimalDegrees, 90, 1, "30", 30, 120},
        {kAngleQuadrant, 90, 0, "S 30 00 00 W", Dms(30, 0, 0), 240},
        {kAngleQuadrant, 0, 1, "30.0000/3", 30, 240},
        {kAngleQuadrant, 0, 1, " n45e ", 45, 45},
        {kAngleQuadrant, 0, 1, "N 45 W", 45, 135},
        {kAngleQuadrant, 0, 1, "S45.1530E", Dms(45, 15, 30), 270 + Dms(45, 15, 30)},
        {kAngleQuadrant, 0, 1, "45*2", 45, 315},
        {kAngleQuadrant, 0, 1, "45", 45, 45},
        {kAngleQuadrant, 0, 1, "45/9", 45, 45},
        {kAngleSymbols, 0, 1,
         "45\xC2\xB0"
         "30'15.5\"",
         Dms(45, 30, 15.5), Dms(45, 30, 15.5)},
        {kAngleDotted, 0, 1, "45.3015\xC2\xB0", Dms(45, 30, 15), Dms(45, 30, 15)},
        {kAngleDecimalDegrees, 0, 1, "45.5\xC2\xB0", 45.5, 45.5},
        {kAngleQuadrant, 0, 1,
         "S 45\xC2\xB0"
         "15'30.5\" E",
         Dms(45, 15, 30.5), 270 + Dms(45, 15, 30.5)},
    };
    for (const Case& c : cases) {
        SetAngles(c.format, 0, c.north, c.counterClockwise);
        EXPECT_NEAR(cadParseBearing(Engine(), c.text), c.bearing, 1e-9) << c.text;
        if (c.format != kAngleQuadrant) {
            EXPECT_NEAR(cadParseAngle(Engine(), c.text), c.angle, 1e-9) << c.text;
        }
    }
}

// The angles are multiples of a quarter degree, which two decimals of a degree or of a second hold
// exactly, so no rounding error enters the round trip.
TEST_F(AngleText, FormattedBearingsReadBack) {
    for (int format : {kAngleDecimalDegrees, kAngleDotted, kAngleSymbols, kAngleQuadrant}) {
        for (int counterClockwise : {0, 1}) {
            SetAngles(format, 2, 90, counterClockwise);
            for (double angle : {0.0, 10.25, 89.5, 90.0, 135.75, 200.0, 271.25, 359.5}) {
                const std::string text = cadFormatBearing(Engine(), angle, 0);
                double back = cadParseBearing(Engine(), text.c_str());
                // fmod keeps the sign of its first operand, so two turns are added before
                // reducing. Clockwise from north 90, angle 200 is written as 250; 90 - 250 is
                // -160, and 560 reduces to 200 again.
                back = std::fmod(back + 720, 360);
                EXPECT_NEAR(back, angle, 1e-6) << format << " " << text;
            }
        }
    }
}

// A number without a mark is feet, and a leading minus covers the inches too, even after zero
// feet: "-0'6\"" is -0.5. A fraction over zero is dropped, so "1+1/0\"" is one inch.
TEST(FeetInches, TextsReadAsFeet) {
    struct Case {
        const char* text;
        double feet;
    } cases[] = {
        {"5'6+1/2\"", 5 + 6.5 / 12},
        {"-5'6\"", -5.5},
        {"7", 7},
        {"3/4\"", 0.0625},
        {"6\"", 0.5},
        {"5' 6\"", 5.5},
        {"-0'6\"", -0.5},
        {"-6+1/2\"", -6.5 / 12},
        {"1+1/0\"", 1.0 / 12},
        {"", 0},
        {"12.5'", 12.5},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(cadParseFeetInches(c.text), c.feet, 1e-12) << c.text;
    double a = -1, b = -1;
    // A run of blanks separates the two distances.
    cadParseTwoFeetInches("5'6\"   3'", a, b);
    EXPECT_DOUBLE_EQ(a, 5.5);
    EXPECT_DOUBLE_EQ(b, 3.0);
}

// With denominator 16 the half inch is 8/16 and is written reduced, as 1/2. In millimetres the
// inch denominator plays no part and the distance decimals apply, with 2.5 rounding to 3.
TEST_F(AngleText, DistanceTextsByTheDrawingsUnits) {
    Set(ValueFormatLayout::kUnits, kUnitsFeetInches);
    Set(ValueFormatLayout::kInchDenominator, 16);
    const double feet = 5 + 6.5 / 12;
    const std::string text = cadFormatDistanceText(Engine(), feet);
    EXPECT_EQ(text, "5'6+1/2\"");
    EXPECT_NEAR(cadParseFeetInches(text.c_str()), feet, 1e-12);
    Set(ValueFormatLayout::kUnits, kUnitsMillimetres);
    struct Case {
        int decimals;
        double value;
        const char* text;
    } cases[] = {{2, 3.14159, "3.14"}, {0, 2.5, "3"}, {3, -2.0006, "-2.001"}, {6, 1.0 / 3, "0.333333"}};
    for (const Case& c : cases) {
        Set(AngleTextLayout::kDistanceDecimals, c.decimals);
        EXPECT_EQ(cadFormatDistanceText(Engine(), c.value), c.text) << c.value;
    }
}

class AngleTextWindow : public WindowTest {
protected:
    void TearDown() override {
        // Undoes the test's initCadAPI before the base fixture takes its window down.
        unInitCadAPI();
        WindowTest::TearDown();
    }
};

TEST_F(AngleTextWindow, CoordinatePanesInFeetAndInchesAndTheWindowsAngleFormatter) {
    // The status window keeps the coordinate panes it is sent.
    class Status : public CWnd {
    public:
        Status() { Create(nullptr, "status", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0); }
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            // Messages 2 and 3 fill panes 0 and 1. The text is copied at once, so nothing depends
            // on how long the sender keeps its buffer.
            if (message == kCadStatusTextMessage && (wParam == 2 || wParam == 3))
                panes[wParam - 2] = reinterpret_cast<const char*>(lParam);
            return CWnd::WindowProc(message, wParam, lParam);
        }
        std::string panes[2];
    } status;
    initCadAPI(nullptr, nullptr, status.m_hWnd, 0, 0, 0, "TV");
    CCadWindow& w = Window();
    std::uint8_t* dd = w.Engine().GetDrawingState().GetDrawingDefaults();
    cadPut<std::int16_t>(dd, ValueFormatLayout::kUnits, kUnitsFeetInches);
    cadPut<std::int16_t>(dd, ValueFormatLayout::kInchDenominator, 8);
    // The cursor's coordinates (given values are shown as numbers).
    double cx = 5.5, cy = -2.25;
    // The cursor position is kept in drawing units, while the panes are expected in world units.
    w.Engine().WorldToDrawing(cx, cy);
    w.Cursor().SetPosition(cx, cy);
    // With zeros given, the panes show the cursor: 5.5 feet is 5'6", and -2.25 is -2'3" with one
    // sign for both parts.
    w.SetCoords(0, 0);
    EXPECT_EQ(status.panes[0], "5'6\"");
    EXPECT_EQ(status.panes[1], "-2'3\"");

    cadPut<std::int16_t>(dd, AngleTextLayout::kAngleFormat, kAngleQuadrant);
    cadPut<std::int16_t>(dd, AngleTextLayout::kAngleDecimals, 0);
    EXPECT_EQ(w.gsAngToMinSec(135, 0),
              "N 45\xB0"
              "00'00\" W");
    // From north this is 90 degrees less 30 degrees 0'54", or 59 degrees 59'06". Half the step
    // makes 11 seconds, cut to 10.
    EXPECT_EQ(w.gsAngToMinSec(Dms(30, 0, 54), 10),
              "N 59\xB0"
              "59'10\" E");
}

}  // namespace
