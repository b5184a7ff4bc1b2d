/*
 * Turns angles, bearings, numbers and feet-and-inches lengths into text and back, reading the
 * format, decimals and north settings from the drawing defaults on each call. The bearing
 * functions sit around the plain angle ones: formatting first turns the drawing angle into a
 * bearing, while parsing applies the north offset and direction to the number it has read.
 * Quadrant form bypasses those two settings in both directions, with angles counted
 * counterclockwise from east. The numbers are read with strtol and atof, so a text without digits
 * gives zero instead of an error.
 */
#include "cad/store/angle_text.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/value_format.h"

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr int kMostDecimals = 15;
constexpr int kWidestNumber = 64;
constexpr char kDegreeSign = '\xB0';
constexpr double kStepTolerance = 1e-9;
constexpr double kLargestDegrees = 1e9;

std::int16_t Setting(tDrawingDocument& engine, std::int32_t offset) {
    return cadGet<std::int16_t>(engine.GetDrawingState().GetDrawingDefaults(), offset);
}

// A text longer than 255 characters is cut, because snprintf is given the size of the buffer.
std::string Printf(const char* format, auto... args) {
    char text[256];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// Scaled values past 2^52 are divided back too: texts of 13 to 15 decimals
// keep the last digits they have always shown.
double RoundTo(double value, int decimals) {
    // With 2 decimals 2.346 becomes 234.6, then 235, then 2.35. When the scaling overflows to
    // infinity the value is returned unrounded.
    const double p = std::pow(10.0, std::clamp(decimals, 0, kMostDecimals));
    const double scaled = value * p;
    return std::isfinite(scaled) ? std::round(scaled) / p : value;
}

// Minutes and seconds of 60 or more carried upwards.
void Carry(int& degrees, int& minutes, double& seconds) {
    // Seconds go first, since their carry can lift the minutes to 60: 12 degrees 59 minutes 60
    // seconds ends as 13 0 0. Each part is reduced once without a loop, so the input has to stay
    // below 120.
    if (seconds >= 60) {
        seconds -= 60;
        ++minutes;
    }
    if (minutes >= 60) {
        minutes -= 60;
        ++degrees;
    }
}

// Words of a text split at any of the separators.
class tWords {
public:
    // The text is copied, so a caller may pass the characters of a temporary string.
    explicit tWords(const char* text) : m_text(text != nullptr ? text : "") {}
    // Separators in a row count as one, so there are no empty words. The separators can differ
    // from call to call, and word keeps its old value when the result is false.
    bool Next(std::string_view separators, std::string& word) {
        while (m_pos < m_text.size() && separators.find(m_text[m_pos]) != std::string_view::npos)
            ++m_pos;
        if (m_pos >= m_text.size())
            return false;
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && separators.find(m_text[m_pos]) == std::string_view::npos)
            ++m_pos;
        word.assign(m_text, start, m_pos - start);
        return true;
    }

private:
    std::string m_text;
    std::size_t m_pos = 0;
};

// The user interface hands typed text over as UTF-8, where the degree sign
// is two bytes; drawing texts hold the single Latin-1 byte.
std::string WithLatinDegreeSigns(const char* text) {
    std::string t = text != nullptr ? text : "";
    // Only the first byte of the pair is erased; the second is already the Latin-1 degree sign.
    // The search goes on from the same position, where that byte now stands.
    for (std::size_t at = t.find("\xC2\xB0"); at != std::string::npos; at = t.find("\xC2\xB0", at))
        t.erase(at, 1);
    return t;
}

long Whole(const std::string& word, long low, long high) {
    return std::clamp(std::strtol(word.c_str(), nullptr, 10), low, high);
}

const char* SkipBlanks(const char* p) {
    while (*p == ' ' || *p == '\t')
        ++p;
    return p;
}

}  // namespace

// The width counts the places before the decimal point, filled with zeros, and a minus sign takes
// one of them. A value that is whole after rounding loses its decimals: with 2 decimals and width
// 2, 5.5 gives 05.50 but 5 gives 05.
std::string cadFormatNumber(int decimals, double value, int width) {
    const int d = std::clamp(decimals > 14 ? kMostDecimals : decimals, 0, kMostDecimals);
    const int w = std::clamp(width, 0, kWidestNumber);
    const double rounded = RoundTo(value, d);
    if (!std::isfinite(rounded))
        return Printf("%g", rounded);
    if (rounded == std::trunc(rounded))
        return Printf("%0*.0f", w, rounded);
    return Printf("%0*.*f", w + d + 1, d, rounded);
}

std::string cadFormatAngle(tDrawingDocument& engine, double angle, int step, bool relative) {
    if (!std::isfinite(angle))
        return Printf("%g", angle);
    int format = Setting(engine, AngleTextLayout::kAngleFormat);
    const int decimals = Setting(engine, AngleTextLayout::kAngleDecimals);
    if (relative && format == kAngleQuadrant)
        format = kAngleSymbols;
    if (angle < 0)
        angle += 360;
    // Still below zero, or a full turn and more as a bearing: no quadrant or
    // minute would fit, so the angle is brought into one turn.
    if (angle < 0 || (format == kAngleQuadrant && angle >= 360)) {
        // An angle of -400 is -40 after the first addition; fmod keeps the sign, and the addition
        // below makes it 320.
        angle = std::fmod(angle, 360.0);
        if (angle < 0)
            angle += 360;
    }
    char first = 'N', second = 'E';
    if (format == kAngleQuadrant) {
        // Each quarter turn is measured from north or south: 30 gives N 60 E, 120 gives N 30 W,
        // 200 gives S 70 W and 300 gives S 30 E.
        switch (static_cast<int>(angle / 90)) {
            case 0:
                angle = 90 - angle;
                break;
            case 1:
                second = 'W';
                angle -= 90;
                break;
            case 2:
                first = 'S';
                second = 'W';
                angle = 270 - angle;
                break;
            default:
                first = 'S';
                angle -= 270;
                break;
        }
    }
    if (step < 0)
        step = 0;
    // Forms without seconds show the angle itself: the half step only serves
    // seconds cut to a step (an angle written and read again would otherwise creep).
    // (Adding 0 makes a negative zero positive.)
    const double shown = (angle > 360 ? angle - 360 : angle) + 0.0;
    // The step is in seconds, and the half step turns the cut below into rounding to the nearest
    // step: with step 10, 14 seconds become 19 and show as 10, while 16 become 21 and show as 20.
    double value = angle + step * 0.5 / 3600;
    // One turn at most is taken off here, and exactly 360 stays 360.
    if (value > 360)
        value -= 360;
    // Whole degrees are counted in an int.
    if (value > kLargestDegrees)
        value = std::fmod(value, 360.0);

    int degrees = static_cast<int>(value);
    const double fraction = value - degrees;
    int minutes = static_cast<int>(fraction * 60);
    double seconds = (fraction - minutes / 60.0) * 3600;
    Carry(degrees, minutes, seconds);
    // The tolerance keeps a value just under a step boundary (59.9999999 for
    // 60 seconds) from falling a whole step short.
    seconds = step > 0 ? step * std::floor(seconds / step + kStepTolerance) : RoundTo(seconds, decimals);
    // A second carry is needed because rounding can reach 60 again: 59.999 with 2 decimals is 60,
    // which has to show as one more minute.
    Carry(degrees, minutes, seconds);
    const std::string secondsText = cadFormatNumber(decimals, seconds, 2);

    switch (format) {
        case kAngleRadians:
            return cadFormatNumber(decimals, shown / kDegreesPerRadian, 0);
        case kAngleDotted:
            return Printf("%3d.%02d.%s", degrees, minutes, secondsText.c_str());
        case kAngleSymbols:
            return Printf("%3d%c%02d'%s\"", degrees, kDegreeSign, minutes, secondsText.c_str());
        case kAngleQuadrant:
            return Printf("%c %d%c%02d'%s\" %c", first, degrees, kDegreeSign, minutes, secondsText.c_str(),
                          second);
        case kAngleGrads:
            return cadFormatNumber(decimals, shown * 100 / 90, 0);
        // Decimal degrees, and also the form for a setting that matches none of the cases.
        default:
            return cadFormatNumber(decimals, shown, 0) + kDegreeSign;
    }
}

std::string cadFormatBearing(tDrawingDocument& engine, double angle, int step) {
    // Quadrant texts measure from north and south themselves, so they take the drawing angle as it
    // is. Otherwise, with north at 90 and clockwise counting, angle 30 becomes -60 and then
    // bearing 60.
    if (Setting(engine, AngleTextLayout::kAngleFormat) != kAngleQuadrant) {
        angle -= Setting(engine, AngleTextLayout::kNorthOffset);
        if (Setting(engine, AngleTextLayout::kCounterClockwise) == 0)
            angle = -angle;
        if (angle < 0)
            angle += 360;
    }
    return cadFormatAngle(engine, angle, step, false);
}

// Accepts separate words or packed digits after the degrees. "12 30 45.5" splits into four words,
// the last being the decimals of the seconds; "12.304567" has two words and gives 30 minutes and
// 45.67 seconds.
double cadParseDms(const char* text, int& degrees, std::int16_t& minutes, double& seconds) {
    static constexpr std::string_view kSeparators(" ,.\"':\t;\xB0", 10);
    // The minus belongs to the first word as its sign. In later words it only separates, so
    // minutes and seconds come out without a sign.
    static constexpr std::string_view kSeparatorsAndMinus(" ,.\"':\t;\xB0-", 11);
    degrees = 0;
    minutes = 0;
    seconds = 0;
    tWords words(WithLatinDegreeSigns(text).c_str());
    std::string first, second, third, fourth;
    if (!words.Next(kSeparators, first))
        return 0;
    degrees = static_cast<int>(Whole(first, INT_MIN, INT_MAX));
    // The sign is the word's, so minus zero degrees keeps it.
    const double sign = first[0] == '-' ? -1 : 1;
    if (words.Next(kSeparatorsAndMinus, second)) {
        if (words.Next(kSeparatorsAndMinus, third)) {
            minutes = static_cast<std::int16_t>(Whole(second, SHRT_MIN, SHRT_MAX));
            seconds = std::atof(third.c_str());
            // The point is a separator, so the decimals arrive as a word of their own and are
            // scaled by their length: 05 adds 0.05.
            if (words.Next(kSeparatorsAndMinus, fourth))
                seconds += std::atof(fourth.c_str()) / std::pow(10.0, static_cast<double>(fourth.size()));
        } else {
            // Two digits are minutes, the next two are whole seconds and the rest are decimals:
            // 304567 leaves 4567, divided by 100 to give 45.67.
            minutes = static_cast<std::int16_t>(Whole(second.substr(0, 2), SHRT_MIN, SHRT_MAX));
            const std::string rest = second.size() > 2 ? second.substr(2) : std::string();
            seconds = std::atof(rest.c_str());
            if (rest.size() > 2)
                seconds /= std::pow(10.0, static_cast<double>(rest.size() - 2));
        }
    }
    // Degrees already carry the sign while the other parts do not: "-12 30" gives -12 - 0.5 =
    // -12.5.
    return degrees + sign * minutes / 60.0 + sign * seconds / 3600.0;
}

double cadParseAngle(tDrawingDocument& engine, const char* text) {
    if (text == nullptr)
        text = "";
    switch (Setting(engine, AngleTextLayout::kAngleFormat)) {
        case kAngleRadians:
            return std::atof(text) * kDegreesPerRadian;
        case kAngleDecimalDegrees:
            return std::atof(text);
        case kAngleGrads:
            return std::atof(text) * 0.9;
        default: {
            int d = 0;
            std::int16_t m = 0;
            double s = 0;
            return cadParseDms(text, d, m, s);
        }
    }
}

double cadParseBearing(tDrawingDocument& engine, const char* text) {
    if (text == nullptr)
        text = "";
    int d = 0;
    std::int16_t m = 0;
    double s = 0;
    const int format = Setting(engine, AngleTextLayout::kAngleFormat);
    if (format != kAngleQuadrant) {
        const double b = format == kAngleDotted || format == kAngleSymbols ? cadParseDms(text, d, m, s)
                                                                           : cadParseAngle(engine, text);
        const double north = Setting(engine, AngleTextLayout::kNorthOffset);
        // Reverses cadFormatBearing except for whole turns: with north at 90 and clockwise
        // counting, text 60 gives 30. The result is not brought into one turn and can be negative.
        return Setting(engine, AngleTextLayout::kCounterClockwise) != 0 ? north + b : north - b;
    }
    std::string t(SkipBlanks(text));
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back())))
        t.pop_back();
    for (char& c : t)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    bool north = true, east = true;
    if (t.find_first_of("NSWE") == std::string::npos) {
        // Without compass letters a number after a slash or star picks the quadrant, clockwise
        // from north-east: "30*3" means S 30 W. A missing or out-of-range number counts as 1.
        int quadrant = 1;
        const std::size_t cut = t.find_first_of("/*");
        if (cut != std::string::npos) {
            quadrant = std::atoi(t.c_str() + cut + 1);
            t.resize(cut);
        }
        if (quadrant < 1 || quadrant > 4)
            quadrant = 1;
        north = quadrant == 1 || quadrant == 4;
        east = quadrant == 1 || quadrant == 2;
    } else {
        // A letter was found, so the text has a first and a last character. Erasing at position 0
        // stays valid even if the last letter was the only one.
        north = t.front() == 'N';
        east = t.back() == 'E';
        if (t.back() == 'E' || t.back() == 'W')
            t.pop_back();
        t.erase(0, 1);
    }
    const double b = cadParseDms(t.c_str(), d, m, s);
    // Undoes the quadrant switch of cadFormatAngle: for 30 degrees NE gives 60, NW gives 120, SE
    // gives 300 and SW gives 240.
    if (north)
        return east ? 90 - b : 90 + b;
    return east ? 270 + b : 270 - b;
}

// The result is in feet: 5'6" gives 5.5, and 5'6+1/2" adds another half inch, 0.5 / 12. Null or
// empty text gives 0.
double cadParseFeetInches(const char* text) {
    if (text == nullptr || *text == '\0')
        return 0;
    const char* feetMark = std::strchr(text, '\'');
    // With neither mark the whole text counts as feet. The mark is then put on the last character,
    // so the inches start at the terminator and read as 0. With only an inch mark it stays null.
    if (feetMark == nullptr && std::strchr(text, '"') == nullptr)
        feetMark = text + std::strlen(text) - 1;
    double feet = 0, sign = 1;
    const char* inches = text;
    if (feetMark != nullptr) {
        feet = std::atof(text);
        // The sign is the text's, so minus zero feet keeps it.
        sign = *SkipBlanks(text) == '-' ? -1 : 1;
        inches = feetMark + 1;
    }
    inches = SkipBlanks(inches);
    feet += std::atof(inches) * sign / 12;
    const char* plus = std::strchr(text, '+');
    if (plus != nullptr) {
        const char* slash = std::strchr(plus, '/');
        const double divisor = slash != nullptr ? std::atof(slash + 1) : 0;
        if (divisor != 0) {
            // Without a feet mark the sign was read as part of the inches, so the fraction takes
            // it from there: -6+1/2" is minus six and a half inches.
            const double fractionSign = feetMark != nullptr ? sign : (*inches == '-' ? -1 : 1);
            feet += fractionSign * std::atof(plus + 1) / divisor / 12;
        }
    } else if (feetMark == nullptr) {
        // A plain fraction of an inch: for 1/2" the text was read as 1 inch, which is halved here.
        const char* slash = std::strchr(text, '/');
        const double divisor = slash != nullptr ? std::atof(slash + 1) : 0;
        if (divisor != 0)
            feet /= divisor;
    }
    return feet;
}

// Blanks split the two lengths, so neither may contain one. An output without a word keeps the
// value the caller gave it.
void cadParseTwoFeetInches(const char* text, double& first, double& second) {
    tWords words(text);
    std::string word;
    if (words.Next(" \t", word))
        first = cadParseFeetInches(word.c_str());
    if (words.Next(" \t", word))
        second = cadParseFeetInches(word.c_str());
}

std::string cadFormatDistanceText(tDrawingDocument& engine, double distance) {
    if (Setting(engine, AngleTextLayout::kUnits) == kUnitsFeetInches)
        return cadFormatValuePrecise(engine, distance);
    // The format drops trailing zeros, so 2.50 is shown as 2.5.
    return Printf("%.15lg", RoundTo(distance, Setting(engine, AngleTextLayout::kDistanceDecimals)));
}
