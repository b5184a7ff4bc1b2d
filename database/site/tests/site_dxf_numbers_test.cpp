// The export's own number formatting beside printf's "%.3lf" and the
// library's std::to_chars, which it replaced: every byte of a written file
// stays as it was.

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "database/site/site_dxf_writer.h"
#include "site_dxf_written.h"

namespace {

std::string OursFixed3(double value) {
    char text[400];
    return std::string(text, dbfDxfFixed3(value, text));
}

std::string PrintfFixed3(double value) {
    char text[400];
    std::snprintf(text, sizeof text, "%.3lf", value);
    return text;
}

std::string ToCharsFixed3(double value) {
    char text[400];
    return std::string(text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3).ptr);
}


void ExpectAsPrintf(double value) {
    const std::string ours = OursFixed3(value);
    ASSERT_EQ(ours, ToCharsFixed3(value)) << std::hexfloat << value;
    if (!std::isnan(value)) {
        ASSERT_EQ(ours, PrintfFixed3(value)) << std::hexfloat << value;
    }
}

TEST(SiteDxfNumbers, EdgeValuesAreWrittenAsBefore) {
    const double huge = std::ldexp(1.0, 52);
    const std::vector<double> values = {0.0,
                                        -0.0,
                                        0.0004,
                                        -0.0004,
                                        0.0005,
                                        -0.0005,
                                        0.0015,
                                        0.0625,
                                        -0.0625,
                                        0.1875,
                                        1.0625,
                                        -2.9375,
                                        2.675,
                                        1.0005,
                                        999.9995,
                                        -999.9995,
                                        0.9999,
                                        -0.9999,
                                        123456.7895,
                                        -1234567.8915,
                                        1e-9,
                                        -1e-9,
                                        std::numeric_limits<double>::denorm_min(),
                                        -std::numeric_limits<double>::denorm_min(),
                                        DBL_MIN,
                                        -DBL_MIN,
                                        1e-300,
                                        huge,
                                        -huge,
                                        std::nextafter(huge, 0.0),
                                        std::nextafter(-huge, 0.0),
                                        huge + 0.5 * 2,
                                        std::ldexp(1.0, 53),
                                        1e15 + 0.5,
                                        4503599627370495.5,
                                        1e17,
                                        -1e17,
                                        1e300,
                                        DBL_MAX,
                                        -DBL_MAX,
                                        std::numeric_limits<double>::infinity(),
                                        -std::numeric_limits<double>::infinity(),
                                        std::numeric_limits<double>::quiet_NaN(),
                                        -std::numeric_limits<double>::quiet_NaN()};
    for (const double v : values)
        ExpectAsPrintf(v);
    EXPECT_EQ(OursFixed3(-0.0), "-0.000");
    EXPECT_EQ(OursFixed3(-0.0004), "-0.000");
    // The exact ties go to the even thousandth.
    EXPECT_EQ(OursFixed3(0.0625), "0.062");
    EXPECT_EQ(OursFixed3(0.1875), "0.188");
    EXPECT_EQ(OursFixed3(-1.0625), "-1.062");
}

// The only exact ties are the odd sixteenths; beside them and beside each
// half thousandth the nearest doubles fall either way.
TEST(SiteDxfNumbers, TiesAndTheirNeighboursRoundAsPrintfRounds) {
    std::mt19937_64 random(20261221);
    std::uniform_int_distribution<std::int64_t> sixteenths(-(std::int64_t{1} << 40), std::int64_t{1} << 40);
    std::uniform_int_distribution<std::int64_t> halves(-4000000000000, 4000000000000);
    for (int i = 0; i < 100000; ++i) {
        const double tie = static_cast<double>(2 * sixteenths(random) + 1) / 16;
        const double half = (static_cast<double>(halves(random)) + 0.5) / 1000;
        for (const double v : {tie, half}) {
            ExpectAsPrintf(v);
            ExpectAsPrintf(std::nextafter(v, -INFINITY));
            ExpectAsPrintf(std::nextafter(v, INFINITY));
        }
    }
}

TEST(SiteDxfNumbers, RandomValuesOfEveryMagnitudeAreWrittenAsBefore) {
    std::mt19937_64 random(67);
    std::uniform_real_distribution<double> site(-2e7, 2e7), unit(-1, 1);
    std::uniform_int_distribution<int> exponent(-80, 70);
    for (int i = 0; i < 100000; ++i) {
        // Any bit pattern: NaNs, infinities and subnormals among them.
        ExpectAsPrintf(std::bit_cast<double>(random()));
        ExpectAsPrintf(site(random));
        ExpectAsPrintf(std::ldexp(unit(random), exponent(random)));
    }
}

TEST(SiteDxfNumbers, CodeLinesAreRightAlignedAsPrintfAlignsThem) {
    std::vector<int> codes;
    for (int code = -120; code <= 1100; ++code)
        codes.push_back(code);
    codes.push_back(std::numeric_limits<int>::max());
    codes.push_back(std::numeric_limits<int>::min());
    const std::string ours = WrittenBy([&](tSiteDxfWriter& out) {
        for (const int code : codes)
            out.Code(code);
    });
    std::string expected;
    for (const int code : codes) {
        char line[32];
        std::snprintf(line, sizeof line, "%3d\r\n", code);
        expected += line;
    }
    EXPECT_EQ(ours, expected);
}

// Values longer than the writer's buffer pass through it in pieces, each
// line break inside still made "_", and a flush may fall anywhere.
TEST(SiteDxfNumbers, ValuesOfAnyLengthCrossTheBufferWhole) {
    std::string longText(300000, 'x');
    for (std::size_t at = 0; at < longText.size(); at += 65537)
        longText[at] = '\n';
    longText.back() = '\r';
    std::string cleaned = longText;
    for (char& c : cleaned)
        c = c == '\r' || c == '\n' ? '_' : c;
    const std::string lines = tSiteDxfWriter::PairLines(8, "A\r\nB");
    EXPECT_EQ(lines, "  8\r\nA__B\r\n");
    std::string expected;
    const std::string ours = WrittenBy([&](tSiteDxfWriter& out) {
        for (int i = 0; i < 40000; ++i) {
            out.PairReal(10, i * 0.0625);
            out.Lines(lines);
            out.Pair(1, std::string_view(longText).substr(0, static_cast<std::size_t>(i % 7) * 10));
            if (i % 9999 == 0)
                out.Pair(1, longText);
        }
    });
    for (int i = 0; i < 40000; ++i) {
        expected += " 10\r\n" + PrintfFixed3(i * 0.0625) + "\r\n" + lines;
        expected += "  1\r\n" + cleaned.substr(0, static_cast<std::size_t>(i % 7) * 10) + "\r\n";
        if (i % 9999 == 0)
            expected += "  1\r\n" + cleaned + "\r\n";
    }
    EXPECT_EQ(ours.size(), expected.size());
    EXPECT_TRUE(ours == expected);
}

}  // namespace
