/*
 * Holds LineFormatOf and ListedDms to the text snprintf writes for the same format and values. Two
 * helper templates pass one set of arguments both ways, and the tests feed them rounding edges,
 * random numbers, whole numbers, text and lines that overrun the buffer. Further tests turn to the
 * format itself: a buffer filled again with another format, plain text of many lengths around
 * conversions, and several hundred formats in turn. The angle test also changes the module's
 * separator, which is shared, and puts it back.
 */
#include "horizontal/line_format.h"

#include "core/survey_functions.h"
#include "horizontal/listing_text.h"
#include "shell/module_values.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
template <typename... Arguments>
std::string LineFormatAsSnprintf(const char* format, Arguments... arguments) {
    // The buffer has the formatter's own size, so a line that is too long is cut at the same
    // character on both sides.
    char text[kLineFormatBuffer];
    std::snprintf(text, sizeof text, format, arguments...);
    return text;
}

// Reports a mismatch without ending the test, so the loops that call it go on to their other
// formats and values.
template <typename... Arguments>
void ExpectLineFormatAsSnprintf(const char* format, Arguments... arguments) {
    EXPECT_EQ(LineFormatOf(format, arguments...), LineFormatAsSnprintf(format, arguments...)) << "format " << format;
}
#pragma GCC diagnostic pop

// Chosen for where rounding and signs go wrong: 0.125 and 2.5 are exact ties at two and no
// decimals, nextafter gives values just beside a tie, and -0.0004999 must keep its sign as
// "-0.000". -999999.9996 carries into a new digit, giving "-1000000.000". From 4503599627370496,
// which is 2 to the 52nd, doubles have no fraction, and 1e300 has 301 digits before the point.
const double kLineFormatEdgeValues[] = {0.0,
                                        -0.0,
                                        -0.0005,
                                        0.0005,
                                        -0.0004999,
                                        std::nextafter(0.0005, 0.0),
                                        std::nextafter(2.0005, 0.0),
                                        std::nextafter(1234.5675, 0.0),
                                        std::nextafter(1234.5675, 1e9),
                                        0.125,
                                        2.5,
                                        -2.5,
                                        999.9995,
                                        -999999.9996,
                                        2813456.789,
                                        -73456.0005,
                                        1e15,
                                        4503599627370496.0,
                                        1e300,
                                        -1e300,
                                        std::numeric_limits<double>::quiet_NaN(),
                                        std::numeric_limits<double>::infinity(),
                                        -std::numeric_limits<double>::infinity()};

// The number conversions the listings write, and some they do not, which
// take the general path.
const char* const kLineFormatNumberFormats[] = {"%.3lf",  "%11.3lf", "%-12.3lf", "%13.3lf", "%.0lf", "%10.2lf",
                                                "%-9.3lf", "%24.3lf", "%f",      "%1.3f",   "%+.3f", "%08.3f",
                                                "% .2f",   "%#.0f",   "%.17f",   "%e",      "%g",    "%F"};

TEST(LineFormat, NumbersAreWrittenAsTheCLibraryWritesThem) {
    for (const char* format : kLineFormatNumberFormats)
        for (const double value : kLineFormatEdgeValues)
            ExpectLineFormatAsSnprintf(format, value);
}

TEST(LineFormat, RandomListingNumbersAreWrittenAsTheCLibraryWritesThem) {
    // The fixed seed gives the same numbers on each run with one library, so a failure can be
    // repeated.
    std::mt19937_64 random(74);
    std::uniform_real_distribution<double> exponent(-6.0, 9.0);
    for (int i = 0; i < 100000; ++i) {
        // Drawing the exponent spreads the sizes evenly from a millionth to a thousand million;
        // drawing the value itself would hardly ever give a small one.
        const double value = (random() & 1 ? -1.0 : 1.0) * std::pow(10.0, exponent(random));
        // Takes only the first eight formats, "%.3lf" to "%24.3lf", so the order of that table
        // matters: a format put in among them changes what is tested here.
        const char* format = kLineFormatNumberFormats[random() % 8];
        // Stops at the first mismatch, where going on could print thousands.
        ASSERT_EQ(LineFormatOf(format, value), LineFormatAsSnprintf(format, value))
            << "format " << format << " value " << value;
    }
}

TEST(LineFormat, WholeNumbersLettersAndTextAreWrittenAsTheCLibraryWritesThem) {
    // The smallest int has no positive counterpart in an int, so a formatter that just negates it
    // would overflow.
    const int wholes[] = {0, 7, -7, 42, -42, 1234567, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    for (const char* format : {"%d", "%3d", "%-4d", "%-3d", "%02d", "%05d", "%+d", "%.3d", "%x", "%u", "%i"})
        for (const int whole : wholes)
            ExpectLineFormatAsSnprintf(format, whole);
    // A negative width given through the star means left-justified: -6 writes "-12   |", and the
    // bar makes the trailing blanks visible.
    for (const int width : {0, 3, 5, -6})
        ExpectLineFormatAsSnprintf("%*d|", width, -12);
    ExpectLineFormatAsSnprintf("%ld %lld", -5L, 123456789012345LL);
    // The widest whole numbers fill their digits' buffer but for its end.
    for (const char* format : {"%lld", "%025lld", "%-22lld|", "%3lld"})
        for (const long long whole : {std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max()})
            ExpectLineFormatAsSnprintf(format, whole);
    // A precision cuts text, so "%.2s" writes "LE" for "LEFT", while a width smaller than the text
    // cuts nothing.
    for (const char* format : {"%s", "%11s", "%-16s", "%.2s", "%-6s|"})
        for (const char* text : {"", "LEFT", "RIGHT", "A much longer name"})
            ExpectLineFormatAsSnprintf(format, text);
    // Gives "Y X  |  -": the letter X is padded on its right and the dash on its left.
    ExpectLineFormatAsSnprintf("%c%c%-3c|%3c", 'Y', ' ', 'X', '-');
    ExpectLineFormatAsSnprintf("100%% of %d%%", 3);
}

TEST(LineFormat, AWholeListingLineIsWrittenAsTheCLibraryWritesIt) {
    ExpectLineFormatAsSnprintf("  Elements of curve No. %3d (%-16s)          Radius %.3lf", 12, "PI 12", -250.0);
    ExpectLineFormatAsSnprintf("  BTC%-3d %11.3lf %13.3lf %13.3lf", 7, 1234.5675, -2813456.789, 0.0005);
    // The width comes first among the arguments and applies to the first number only, giving "
    // 123.05.59".
    ExpectLineFormatAsSnprintf("%*d%c%02d%c%02d", 5, 123, '.', 5, '.', 59);
    ExpectLineFormatAsSnprintf("Start,%.3lf,0.000,%.3lf,%.3lf", 0.0, -0.0004, 1e7);
}

TEST(LineFormat, TextEndsWhereTheCLibraryEndsIt) {
    // A NUL letter ends the line, as it ends the buffer's text.
    EXPECT_EQ(LineFormatOf("ab%ccd", '\0'), "ab");
    const std::string longText(700, 'x');
    // The text alone fills the buffer, so neither the bar nor the number appears and one place is
    // left for the NUL.
    EXPECT_EQ(LineFormatOf("%s|%.3f", longText.c_str(), 1.0), std::string(kLineFormatBuffer - 1, 'x'));
    ExpectLineFormatAsSnprintf("%.3f %s", 2.0, longText.c_str());
    // Padded numbers that reach the buffer's end are cut there too.
    for (const std::size_t before : {kLineFormatBuffer - 20, kLineFormatBuffer - 13, kLineFormatBuffer - 9,
                                     kLineFormatBuffer - 2}) {
        // The first number is 13 wide. A lead of 20 less than the buffer leaves 19 characters and
        // cuts the second number's field; 13 less leaves 12 and takes the first number's last
        // digit; 9 less ends inside its digits; 2 less leaves room for one padding blank.
        const std::string lead(before, 'x');
        ExpectLineFormatAsSnprintf("%s%13.3lf|%-9.3lf", lead.c_str(), -1234.5, 2.0);
        ExpectLineFormatAsSnprintf("%s%-12.3lf", lead.c_str(), 7.25);
    }
    // A conversion it does not know is left to the C library whole.
    ExpectLineFormatAsSnprintf("%Lf %d", static_cast<long double>(1.5), 2);
    ExpectLineFormatAsSnprintf("%zu %.3f", static_cast<std::size_t>(9), 1.25);
}

// A format made in a buffer that is then written again with another: each
// line follows the format its buffer held when it was written.
TEST(LineFormat, AFormatBufferWrittenAgainIsReadAgain) {
    // One address serves every case, so a formatter that knew a kept format by its address alone
    // would write the line of the case before.
    char format[32];
    // The first format comes back after others have been in the buffer, and the last differs from
    // the one before it only by a character at its end.
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {{"%-4d|%.3lf", "12  |2.500"}, {"%4d|%.1lf", "  12|2.5"}, {"%d%%%.2lf", "12%2.50"},
                 {"%-4d|%.3lf", "12  |2.500"}, {"%-4d|%.3lf;", "12  |2.500;"}};
    for (const auto& c : cases) {
        std::snprintf(format, sizeof format, "%s", c.format);
        EXPECT_EQ(LineFormatOf(format, 12, 2.5), c.expected) << c.format;
    }
}

// Text of every length from none to past two blocks of copying, before,
// between and after conversions.
TEST(LineFormat, TextOfEveryLengthAroundConversionsIsCopiedWhole) {
    for (std::size_t length = 0; length <= 40; ++length) {
        // The letters run in order, so a piece left out, doubled or copied from the wrong place
        // changes the line.
        std::string text;
        for (std::size_t i = 0; i < length; ++i)
            text += static_cast<char>('a' + i % 26);
        const std::string format = text + "%d" + text + "%.2lf" + text;
        ASSERT_EQ(LineFormatOf(format.c_str(), 7, 1.5), LineFormatAsSnprintf(format.c_str(), 7, 1.5)) << length;
    }
}

// More formats than are kept, each written again after the others: each
// line follows its own format however the kept ones were replaced.
TEST(LineFormat, ManyFormatsWrittenInTurnEachReadAsItsOwn) {
    // Width and decimals come from the counter, which is also written at the end and so makes each
    // format different: 83 gives "%3.2lf|83".
    std::vector<std::string> formats;
    for (int width = 0; width < 300; ++width)
        formats.push_back("%" + std::to_string(width % 40) + "." + std::to_string(width / 40) + "lf|" +
                          std::to_string(width));
    // Later rounds take every second and then every third format, so the kept ones are asked for
    // again in another pattern.
    for (int round = 0; round < 3; ++round)
        for (std::size_t i = 0; i < formats.size(); i += 1 + static_cast<std::size_t>(round)) {
            const double value = 12.3456 * static_cast<double>(i);
            ASSERT_EQ(LineFormatOf(formats[i].c_str(), value), LineFormatAsSnprintf(formats[i].c_str(), value))
                << formats[i];
        }
}

// The listings' angles as the C library writes the degrees, minutes and
// seconds the survey functions break them into, with either separator.
TEST(LineFormat, ListedAnglesAreWrittenAsTheCLibraryWritesTheirParts) {
    const double degree = std::numbers::pi / 180.0;
    // Two angles lie on either side of the half second after 359 degrees 59 minutes 59 seconds,
    // where rounding up would carry through to the degrees; others are negative, over a full turn
    // or almost nothing.
    const double angles[] = {0.0,
                             1e-9,
                             degree * (359 + 59.0 / 60 + 59.6 / 3600),
                             degree * (359 + 59.0 / 60 + 59.4 / 3600),
                             degree * 45,
                             degree * (7 + 5.0 / 60 + 3.0 / 3600),
                             2 * std::numbers::pi,
                             degree * 12345.5,
                             -degree * 30.25,
                             -1e-9};
    // The separator is shared by the whole module. The checks below do not end the test when they
    // fail, so the last line is still reached and puts it back.
    const char kept = roadModules().horizontal.dmsSeparator;
    for (const char separator : {' ', ':'}) {
        roadModules().horizontal.dmsSeparator = separator;
        for (const int width : {0, 1, 4, 5, 20})
            for (const double angle : angles) {
                int degrees = 0, minutes = 0, seconds = 0;
                // The expected parts come from the survey function itself, so this tests how they
                // are written and not how the angle is rounded.
                coreSurvBreak(angle, degrees, minutes, seconds);
                char expected[64];
                // The width pads the degrees alone: parts 45, 0 and 0 at width 5 with a colon give
                // "   45:00:00".
                std::snprintf(expected, sizeof expected, "%*d%c%02d%c%02d", width, degrees, separator, minutes,
                              separator, seconds);
                EXPECT_EQ(ListedDms(angle, width), expected) << angle << " width " << width;
            }
    }
    roadModules().horizontal.dmsSeparator = kept;
}

}  // namespace
