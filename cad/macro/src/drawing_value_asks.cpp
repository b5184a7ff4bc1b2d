// The questions whose answers are read and shown in the drawing's own forms:
// coordinate pairs, angles and bearings, distances.

#include <algorithm>
#include <cstdio>
#include <string>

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
        if (PromptInput(question.c_str(), text) == 0 && !IsBlank(text))
            cadParseTwoFeetInches(text.c_str(), a, b);
        return;
    }
    const int decimals = engine != nullptr ? Setting(*engine, AngleTextLayout::kDistanceDecimals) : 6;
    const auto shown = [decimals](double value) {
        char text[400];
        std::snprintf(text, sizeof text, "%.*f", std::clamp(decimals, 0, 15), value);
        return std::string(text);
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
    if (PromptInput(question.c_str(), text) != 0)
        return;
    // A comma parts the two values as it does on the command line ("110,10").
    std::replace(text.begin(), text.end(), ',', ' ');
    std::sscanf(text.c_str(), "%lf %lf", &a, &b);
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
