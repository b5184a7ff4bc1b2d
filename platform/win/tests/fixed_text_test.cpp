#include "platform/win/fixed_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::string CLibraryFixed(double value, int decimals) {
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The fast text when it answers, the C library's otherwise: either way the
// C library's digits.
void ExpectFixedTextAsCLibrary(double value, int decimals) {
    char text[kWinFixedTextMost];
    const int size = winFixedText(value, decimals, text);
    if (size >= 0) {
        EXPECT_EQ(std::string(text, static_cast<std::size_t>(size)), CLibraryFixed(value, decimals))
            << "value " << value << " decimals " << decimals;
    }
}

TEST(FixedText, EdgeValuesReadAsTheCLibraryWritesThem) {
    const double tie = 2.0005;  // not exactly a tie as a double
    const double cases[] = {0.0,
                            -0.0,
                            -0.0005,
                            0.0005,
                            -0.0004999,
                            1.0005,
                            std::nextafter(0.0005, 0.0),
                            std::nextafter(tie, 0.0),
                            std::nextafter(tie, 10.0),
                            2.5,
                            -2.5,
                            0.125,
                            999.9995,
                            -999.9995,
                            123456789.0125,
                            4503599627.370495,
                            1e-300,
                            -123.456,
                            9.9999999999999995e-4};
    for (const double value : cases)
        for (int decimals = 0; decimals <= 15; ++decimals)
            ExpectFixedTextAsCLibrary(value, decimals);
}

TEST(FixedText, RandomValuesOfEveryMagnitudeReadAsTheCLibraryWritesThem) {
    std::mt19937_64 random(20261220);
    std::uniform_real_distribution<double> exponent(-8.0, 16.0);
    std::uniform_int_distribution<int> decimals(0, 15);
    int answered = 0;
    for (int i = 0; i < 200000; ++i) {
        const double magnitude = std::pow(10.0, exponent(random));
        const double value = (random() & 1 ? -1.0 : 1.0) * magnitude;
        const int places = decimals(random);
        char text[kWinFixedTextMost];
        const int size = winFixedText(value, places, text);
        if (size < 0)
            continue;
        ++answered;
        ASSERT_EQ(std::string(text, static_cast<std::size_t>(size)), CLibraryFixed(value, places))
            << "value " << value << " decimals " << places;
    }
    // The fast path is what makes the text cheap: most short numbers take it.
    EXPECT_GT(answered, 100000);
}

TEST(FixedText, LeavesToTheGeneralConversionWhatItCannotBeSureOf) {
    char text[kWinFixedTextMost];
    const struct {
        double value;
        int decimals;
    } refused[] = {{std::numeric_limits<double>::quiet_NaN(), 3},
                   {std::numeric_limits<double>::infinity(), 3},
                   {-std::numeric_limits<double>::infinity(), 0},
                   {1e300, 3},
                   {4503599627370496.0, 0},
                   {0.5, 0},  // exact ties round to even there
                   {0.125, 2},
                   {1.0, -1},
                   {1.0, 16}};
    for (const auto& c : refused)
        EXPECT_EQ(winFixedText(c.value, c.decimals, text), -1) << c.value << " " << c.decimals;
}

// Every quarter below 10^4 in each place of the eight, where a wrong
// reciprocal would be off by one first.
TEST(FixedText, EightDigitsAreTheNumbersDecimalTextWithItsLeadingZeros) {
    for (std::uint32_t quarter = 0; quarter < 10000; ++quarter)
        for (const std::uint32_t eight : {quarter, quarter * 10000, quarter * 10000 + 9999 - quarter}) {
            const std::uint64_t text = winEightDigits(eight);
            char expected[16];
            std::snprintf(expected, sizeof expected, "%08u", eight);
            ASSERT_EQ(std::string(reinterpret_cast<const char*>(&text), 8), expected) << eight;
        }
}

// Counted at every power of ten and of two and beside them, where a count
// from the bit width is one off if anywhere.
TEST(FixedText, ADigitCountIsTheLengthOfTheNumbersDecimalText) {
    std::vector<std::uint64_t> wholes = {0, std::numeric_limits<std::uint64_t>::max()};
    std::uint64_t ten = 1;
    for (int power = 0; power < 20; ++power, ten *= 10)
        wholes.insert(wholes.end(), {ten - 1, ten, ten + 1});
    for (int bit = 1; bit < 64; ++bit) {
        const std::uint64_t two = std::uint64_t{1} << bit;
        wholes.insert(wholes.end(), {two - 1, two, two + 1});
    }
    for (std::uint64_t whole : wholes)
        EXPECT_EQ(winDigitCount(whole), static_cast<int>(std::to_string(whole).size())) << whole;
}

}  // namespace
