// The questions whose answers are read and shown in the drawing's own forms:
// coordinate pairs, angles and bearings, distances.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "cad/base/cad_library.h"
#include "cad/base/compiled_operands.h"
#include "cad/base/macro_state.h"
#include "cad/base/round_to_decimals.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/macro_prompts.h"
#include "cad/store/angle_text.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/value_format.h"

namespace {

// The drawing-defaults field that puts northings first on surveyor drawings.
constexpr std::int32_t kNorthEastOrder = 24;

std::int16_t Setting(tCadEngine& engine, std::int32_t offset) {
    return cadGet<std::int16_t>(engine.GetDrawingState().GetDrawingDefaults(), offset);
}

bool FeetAndInches(tCadEngine* engine) {
    return engine != nullptr && Setting(*engine, AngleTextLayout::kUnits) == kUnitsFeetInches;
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

// One value of a typed point: a decimal number with a point whatever the
// desktop's locale, text after it ignored; false for no finite number.
bool ReadPointValue(std::string_view text, double& value) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return false;
    text.remove_prefix(first);
    if (text.size() > 1 && text[0] == '+' && text[1] != '-')
        text.remove_prefix(1);
    double read = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), read);
    if (result.ec != std::errc() || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

// The two values of a typed point, parted by a comma as on the command line
// ("110,10"; ",5" gives the second alone) or else by blanks; a value not
// given keeps its default.
void ReadPointText(const std::string& text, double& a, double& b) {
    std::string_view rest = text;
    const bool commas = rest.find(',') != std::string_view::npos;
    double* values[] = {&a, &b};
    for (double* value : values) {
        if (!commas)
            rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(" \t")));
        const std::size_t end = commas ? rest.find(',') : rest.find_first_of(" \t");
        ReadPointValue(rest.substr(0, end), *value);
        if (end == std::string_view::npos)
            return;
        rest.remove_prefix(end + 1);
    }
}

std::string AngleQuestion(tCadEngine& engine, const char* prompt, bool bearing) {
    const int format = std::clamp<int>(Setting(engine, AngleTextLayout::kAngleFormat), 0, 5);
    const char* hint = !bearing && format == kAngleQuadrant ? "d.mm.ss" : kCadAngleUnits[format];
    std::string question = std::string(prompt) + " in form " + hint;
    if (bearing && format >= kAngleDotted && format <= kAngleQuadrant)
        question += "  ( Use spaces or decimals between degrees,minutes,seconds)";
    return question;
}

}  // namespace

void tMacroPrompts::AskPoint(const char* prompt, double& first, double& second) {
    tCadEngine* engine = Engine();
    const bool surveyor = engine != nullptr && Setting(*engine, DrawingDefaultsLayout::kOriginSwitch) == 0;
    const bool northFirst = surveyor && Setting(*engine, kNorthEastOrder) == 1;
    double& a = northFirst ? second : first;
    double& b = northFirst ? first : second;
    const std::string question = std::string(prompt) + (northFirst ? " (Northing Easting)"
                                                        : surveyor ? " (Easting Northing)"
                                                                   : "");

    tMacroState& state = cadMacroState();
    if (tCompiledOperands* macro = state.CompiledRunning ? state.CompiledOperands : nullptr) {
        double x = 0, y = 0;
        if (macro->ReadNumber(x) == 0 && macro->ReadNumber(y) == 0) {
            a = x;
            b = y;
            return;
        }
    }
    if (FeetAndInches(engine)) {
        std::string text = cadFormatDistanceText(*engine, a) + "  " + cadFormatDistanceText(*engine, b);
        if (PromptInput(question.c_str(), text) != 0 || IsBlank(text))
            return;
        // Feet and inches are never written with a comma: it parts the two.
        std::replace(text.begin(), text.end(), ',', ' ');
        cadParseTwoFeetInches(text.c_str(), a, b);
        return;
    }
    const int decimals = engine != nullptr ? Setting(*engine, AngleTextLayout::kDistanceDecimals) : 6;
    // Written with a point whatever the locale, as the answer is read.
    const auto shown = [decimals](double value) {
        char text[400];
        const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed,
                                           std::clamp(decimals, 0, 15));
        return std::string(text, written.ec == std::errc() ? written.ptr : text);
    };
    if (state.TypedAheadLeft() || (state.TextActive && state.MacroLineVerb)) {
        double* values[] = {&a, &b};
        for (int i = 0; i < 2; ++i) {
            std::string text = shown(*values[i]);
            PromptInput(i == 0 ? question.c_str() : prompt, text);
            double value = 0;
            if (!IsBlank(text) && Evaluate(text, value))
                *values[i] = value;
        }
        return;
    }
    std::string text = shown(a) + " " + shown(b);
    if (PromptInput(question.c_str(), text) == 0)
        ReadPointText(text, a, b);
}

void tMacroPrompts::AskAngle(const char* prompt, double& degrees, bool bearing) {
    tCadEngine* engine = Engine();
    if (engine == nullptr) {
        AskDouble(prompt, degrees);
        return;
    }
    const auto parse = [engine, bearing](const std::string& text) {
        return bearing ? cadParseBearing(*engine, text.c_str()) : cadParseAngle(*engine, text.c_str());
    };
    tMacroState& state = cadMacroState();
    if (tCompiledOperands* macro = state.CompiledRunning ? state.CompiledOperands : nullptr) {
        // A text is read in the drawing's angle format, any other operand as a number.
        if (macro->NextIsText()) {
            std::string text;
            if (macro->ReadString(text) == 0)
                degrees = parse(text);
        } else if (!macro->TakeKeepDefault()) {
            macro->ReadNumber(degrees);
        }
        return;
    }
    std::string text =
        bearing ? cadFormatBearing(*engine, degrees, 0) : cadFormatAngle(*engine, degrees, 0, true);
    if (PromptInput(AngleQuestion(*engine, prompt, bearing).c_str(), text) == 0 && !IsBlank(text))
        degrees = parse(text);
}

int tMacroPrompts::AskDistanceResult(const char* prompt, double& distance) {
    tCadEngine* engine = Engine();
    if (!FeetAndInches(engine)) {
        if (engine != nullptr)
            distance = cadRoundToDecimals(distance, Setting(*engine, AngleTextLayout::kDistanceDecimals));
        return AskDoubleResult(prompt, distance);
    }
    if (ReadMacroNumbers(&distance, 1) != tMacroAnswer::None)
        return 1;
    std::string text = cadFormatDistanceText(*engine, distance);
    const int result = PromptInput(prompt, text);
    if (result == 0 && !IsBlank(text))
        distance = cadParseFeetInches(text.c_str());
    return result;
}

void tMacroPrompts::AskDistance(const char* prompt, double& distance) {
    AskDistanceResult(prompt, distance);
}

void tMacroPrompts::AskTwoDistances(const char* prompt, double& first, double& second) {
    tCadEngine* engine = Engine();
    if (!FeetAndInches(engine)) {
        if (engine != nullptr) {
            const int decimals = Setting(*engine, AngleTextLayout::kDistanceDecimals);
            first = cadRoundToDecimals(first, decimals);
            second = cadRoundToDecimals(second, decimals);
        }
        AskTwoDoubles(prompt, first, second);
        return;
    }
    double values[2] = {first, second};
    if (ReadMacroNumbers(values, 2) == tMacroAnswer::None) {
        std::string text =
            cadFormatDistanceText(*engine, first) + "  " + cadFormatDistanceText(*engine, second);
        if (PromptInput(prompt, text) != 0 || IsBlank(text))
            return;
        cadParseTwoFeetInches(text.c_str(), values[0], values[1]);
    }
    first = values[0];
    second = values[1];
}
