/*
 * Turns lengths into the text shown for dimensions and distances. The overloads that take a
 * document read a tValueFormat out of the drawing's records and pass it on; the others depend on
 * that struct alone. Fractions are rounded to an integer count of their smallest part, so one that
 * rounds up to a full unit has to be carried into the whole part by hand.
 */
#include "cad/store/value_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"

namespace {

// Beyond 15 decimals a double has no digits left; the bound also keeps the
// scaled fraction inside a 64-bit integer.
constexpr int kMostDecimals = 15;

std::string Printf(const char* format, auto... args) {
    char text[128];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// Feet, inches and a fraction or decimal part of an inch; b in feet, not negative.
std::string FeetInches(const tValueFormat& f, double b, int d, double p) {
    // With 16 as denominator, 5.53125 feet leave 6.375 inches, which become 6 and 6/16, cancelled
    // to 3/8 and shown as 5'6+3/8".
    double whole = std::floor(b);
    const double inches = (b - whole) * 12;
    int inch = static_cast<int>(std::floor(inches));
    const long long denominator =
        f.inchDenominator > 0 ? f.inchDenominator : static_cast<long long>(std::llround(p));
    long long part =
        static_cast<long long>(std::floor((inches - inch) * static_cast<double>(denominator) + 0.5));
    // Rounding can fill the inch and the inch can fill the foot: 5.999 feet in sixteenths give 11
    // and 16/16, then 12 inches, then 6'.
    if (part >= denominator) {
        ++inch;
        part = 0;
    }
    if (inch >= 12) {
        whole += 1;
        inch = 0;
    }
    std::string text = whole != 0 ? Printf("%.0f'", whole) : std::string();
    if (inch != 0 || part != 0) {
        text += Printf("%d", inch);
        if (part != 0) {
            if (f.inchDenominator > 0) {
                long long n = part, m = denominator;
                while (n % 2 == 0 && m % 2 == 0) {
                    n /= 2;
                    m /= 2;
                }
                text += Printf("+%lld/%lld", n, m);
            } else {
                // The padding keeps leading zeros: with two decimals a part of 5 must read .05,
                // not .5.
                text += Printf(".%0*lld", d, part);
            }
        }
        text += '"';
    }
    return text.empty() ? std::string("0\"") : text;
}

}  // namespace

tValueFormat cadValueFormatOf(const tDrawingState& state) {
    using L = ValueFormatLayout;
    tValueFormat f;
    const std::uint8_t* dd = state.GetDrawingDefaults();
    const std::uint8_t* dim = state.GetRecord(kRecDimDefault);
    f.units = cadGet<std::int16_t>(dd, L::kUnits);
    f.inchDenominator = cadGet<std::int16_t>(dd, L::kInchDenominator);
    f.unitSymbol.assign(cadTextField(dd, L::kUnitSymbol),
                        cadTextFieldLength(dd, L::kUnitSymbol, L::kUnitSymbolSize));
    f.decimals = cadGet<std::int16_t>(dim, L::kDecimals);
    f.separator = static_cast<char>(cadGet<std::int16_t>(dim, L::kSeparator));
    f.alwaysDecimals = (cadGet<std::int16_t>(dim, L::kFlags) >> L::kAlwaysDecimalsBit) & 1;
    return f;
}

std::string cadFormatDimensionValue(const tValueFormat& f, double v) {
    // Infinity and NaN cannot be converted to integers, so they leave before the arithmetic below.
    if (!std::isfinite(v))
        return Printf("%g", v);
    const bool negative = v < 0;
    const double b = std::fabs(v);
    const int d = std::clamp(f.decimals, -kMostDecimals, kMostDecimals);
    const double p = std::pow(10.0, d);
    std::string text;
    // Negative decimals round to tens, hundreds and so on: with -2, p is 0.01 and 1234 becomes 12,
    // then 1200.
    if (d <= 0) {
        // The half is added before the floor, so a value a hair below a half
        // (0.7 - 0.2) shows as the half it stands for.
        text = Printf("%.0f", std::floor(b * p + 0.5) / p);
    } else if (f.units == kUnitsFeetInches) {
        text = FeetInches(f, b, d, p);
    } else {
        double whole = std::floor(b);
        long long part = static_cast<long long>(std::floor(p * (b - whole) + 0.5));
        // 1.999 with two decimals gives a part of 100, which must become 2 and 0 instead of 1.100.
        if (part >= static_cast<long long>(std::llround(p))) {
            whole += 1;
            part = 0;
        }
        // A zero separator would end the text early.
        const char separator = f.separator != '\0' ? f.separator : '.';
        // A whole number of metres loses its zeros unless alwaysDecimals is set; other units keep
        // them.
        if (part != 0 || f.alwaysDecimals || f.units != kUnitsMetres)
            text = Printf("%.0f%c%0*lld", whole, separator, d, part);
        else
            text = Printf("%.0f", whole);
    }
    return negative ? "-" + text : text;
}

std::string cadFormatDimensionValue(tDrawingDocument& engine, double value) {
    return cadFormatDimensionValue(cadValueFormatOf(engine.GetDrawingState()), value);
}

std::string cadFormatDistance(tValueFormat f, double value) {
    // Below one metre either way: whole millimetres.
    if (f.units == kUnitsMetres && std::fabs(value) < 1) {
        // The format is a copy, so these changes do not reach the caller: 0.45 comes out as 450
        // without a symbol.
        f.decimals = 0;
        f.alwaysDecimals = false;
        return cadFormatDimensionValue(f, value * 1000);
    }
    std::string text = cadFormatDimensionValue(f, value);
    // Text in feet and inches already carries its own marks.
    if (f.units != kUnitsFeetInches)
        text += f.unitSymbol;
    return text;
}

std::string cadFormatValuePrecise(tValueFormat f, double value) {
    f.decimals = 7;
    f.alwaysDecimals = false;
    return cadFormatDimensionValue(f, value);
}

std::string cadFormatDistance(tDrawingDocument& engine, double value) {
    return cadFormatDistance(cadValueFormatOf(engine.GetDrawingState()), value);
}

std::string cadFormatValuePrecise(tDrawingDocument& engine, double value) {
    return cadFormatValuePrecise(cadValueFormatOf(engine.GetDrawingState()), value);
}
