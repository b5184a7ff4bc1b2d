// Alignment labels from the user's template: {TOKEN} fields replaced by the
// element's values, numbers with {TOKEN.decimals} (3 by default).

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>
#include <string_view>

#include "cad/window/cad_window.h"
#include "core/survey_functions.h"
#include "database/points/database_app.h"
#include "database/site/site_road_details.h"

namespace {

// The label's characters, without the terminator.
constexpr std::size_t kLabelLength = 254;
// A field is cut to this before it is matched: the longest name, STRAIGHT_OUT, takes 12 and leaves
// 6 for the point and its decimals.
constexpr std::size_t kTokenLength = 18;

double Distance(double y1, double x1, double y2, double x2) {
    double distance = 0, direction = 0;
    coreSurvJoin(y1, x1, y2, x2, distance, direction);
    return distance;
}

// From the end of the previous curve to the start of this one; 0 at the first element, which has
// no previous one.
double StraightIn(const RoadHorEle& e) {
    const RoadHorEle* previous = e.PreviousElement();
    return previous ? Distance(previous->endY, previous->endX, e.startY, e.startX) : 0;
}

double StraightOut(const RoadHorEle& e) {
    const RoadHorEle* next = e.NextElement();
    return next ? Distance(e.endY, e.endX, next->startY, next->startX) : 0;
}

struct NumberToken {
    std::string_view name;
    double (*value)(const RoadHorEle&);
};

// The tokens matched on their name, before any decimals.
constexpr NumberToken kNumberTokens[] = {
    {"RADIUS", [](const RoadHorEle& e) { return std::fabs(e.radius); }},
    {"TR_IN", [](const RoadHorEle& e) { return std::fabs(e.entryTransition); }},
    {"TR_OUT", [](const RoadHorEle& e) { return std::fabs(e.exitTransition); }},
    {"CURVE_LEN",
     [](const RoadHorEle& e) {
         // The circular part alone: radius 100, deflection 0.5 and two transitions of 20 give 50 -
         // 20 = 30. The deflection is in radians and must be filled in first, as
         // SiteRoadElementBend does for elements between two others.
         return std::fabs(e.radius) * e.deflection -
                (std::fabs(e.entryTransition) + std::fabs(e.exitTransition)) / 2;
     }},
    {"TAN_IN", [](const RoadHorEle& e) { return std::fabs(e.tangent); }},
    // The tangent out is taken as the tangent in: the curve's start to its PI.
    {"TAN_OUT", [](const RoadHorEle& e) { return std::fabs(e.tangent); }},
    {"PI_Y", [](const RoadHorEle& e) { return e.piY; }},
    {"PI_X", [](const RoadHorEle& e) { return e.piX; }},
    {"CC_Y", [](const RoadHorEle& e) { return e.centreY; }},
    {"CC_X", [](const RoadHorEle& e) { return e.centreX; }},
    {"ECC_Y", [](const RoadHorEle& e) { return e.endY; }},
    {"ECC_X", [](const RoadHorEle& e) { return e.endX; }},
    {"BCC_Y", [](const RoadHorEle& e) { return e.startY; }},
    {"BCC_X", [](const RoadHorEle& e) { return e.startX; }},
    {"STRAIGHT_IN", StraightIn},
    {"STRAIGHT_OUT", StraightOut},
};

// The value of a token matched on its name, false for another name.
bool NumberOf(std::string_view name, const RoadHorEle& e, double& value) {
    for (const NumberToken& token : kNumberTokens)
        if (token.name == name) {
            value = token.value(e);
            return true;
        }
    return false;
}

// Degrees as the CAD window writes angles.
std::string AngleText(double degrees) {
    // Without a CAD window the angle is left empty and the rest of the label still comes out.
    CCadWindow* cad = dbfCadWindow();
    return cad ? cad->gsAngToMinSec(degrees, 0) : std::string();
}

// From packed D.MMSS to decimal degrees: 45.3000 is 45 degrees 30 minutes, so 45.5.
double DmsDegrees(double packed) {
    return coreDmsRad(packed) * 180 / std::numbers::pi;
}

// The value of a token matched whole, false for another token.
bool TextOf(std::string_view token, const RoadHorEle& e, std::string& text) {
    // The direction out of the bend is the next element's bearing in; the last element has none
    // and shows 0.
    const RoadHorEle* next = e.NextElement();
    if (token == "BACK_DIR")
        text = AngleText(DmsDegrees(e.bearingIn));
    else if (token == "FRONT_DIR")
        text = AngleText(next ? DmsDegrees(next->bearingIn) : 0);
    else if (token == "I")
        text = AngleText(e.deflection * 180 / std::numbers::pi);
    else if (token == "PI")
        text = e.name[0] == '*' ? e.name + 1 : e.name;
    else if (token == "CURVE_DIR")
        text = std::fabs(e.radius) <= 1e-12 ? "" : e.radius < -1e-12 ? "Left" : "Right";
    else
        return false;
    return true;
}

// Decimals past what a label holds are never seen.
int DecimalsOf(std::string_view text) {
    // Stays 0 when the text starts with no number, so "{RADIUS.}" and "{RADIUS.x}" both print
    // whole numbers.
    long long decimals = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), decimals);
    if (error == std::errc::result_out_of_range)
        return text.starts_with('-') ? 0 : static_cast<int>(kLabelLength);
    return static_cast<int>(std::clamp<long long>(decimals, 0, kLabelLength));
}

// Text tokens are tried first and must match whole, so they take no decimals: "{PI.2}" matches
// nothing. An unknown token comes back as its own text without the braces, which shows a misspelt
// name on the label.
std::string ValueOf(std::string_view token, const RoadHorEle& e) {
    std::string text;
    if (TextOf(token, e, text))
        return text;
    const std::size_t dot = token.find('.');
    double value = 0;
    if (!NumberOf(token.substr(0, dot), e, value))
        return std::string(token);
    // A radius of 250 gives "250.000" for {RADIUS} and "250.0" for {RADIUS.1}.
    const int decimals = dot == std::string_view::npos ? 3 : DecimalsOf(token.substr(dot + 1));
    // 309 digits of the largest double, its sign and point, and the decimals.
    char number[320 + kLabelLength];
    std::snprintf(number, sizeof number, "%.*lf", decimals, value);
    return number;
}

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

// The output must have room for kLabelLength characters and the terminator, 255 in all, as no size
// is passed. A null or blank template gives an empty label.
void dbfExpandRoadLabel(char* output, const char* labelTemplate, const RoadHorEle& element) {
    const std::string_view text = Trimmed(labelTemplate ? labelTemplate : "");
    std::string label;
    // Cuts a part to the room left; the label never exceeds kLabelLength, so the subtraction
    // cannot wrap below zero.
    const auto append = [&](std::string_view part) {
        label.append(part.substr(0, kLabelLength - label.size()));
    };
    for (std::size_t i = 0; i < text.size() && label.size() < kLabelLength;) {
        const char c = text[i];
        if (c != '{') {
            // A closing brace outside a field is dropped.
            if (c != '}')
                label += c;
            ++i;
            continue;
        }
        // A field left open runs to the end of the template: "R={RADIUS" still gives the radius,
        // and i then lies past the end, which stops the loop.
        const std::size_t close = std::min(text.find('}', i + 1), text.size());
        // Only the token is cut; i moves on from the closing brace, so the characters beyond the
        // cut are not printed.
        const std::string_view token = text.substr(i + 1, std::min(close - i - 1, kTokenLength));
        append(ValueOf(token, element));
        i = close + 1;
    }
    // Trimmed again because a field may expand to nothing: "{CURVE_DIR} bend" on an element of
    // radius 0 leaves a leading blank.
    const std::string_view result = Trimmed(label);
    std::memcpy(output, result.data(), result.size());
    output[result.size()] = '\0';
}
