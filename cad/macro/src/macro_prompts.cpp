#include "cad/macro/macro_prompts.h"
#include "cad/engine/cad_engine.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "cad/base/compiled_operands.h"
#include "cad/base/macro_state.h"
#include "cad/input/cad_view.h"
#include "cad/input/point_sets.h"

namespace {

// Whether the typed-ahead text answers now: words are left, or a text-macro
// line's verb runs (its prompts keep their defaults once the line is used up).
bool TypedAheadAnswers(const tMacroState& state) {
    return state.TypedAheadLeft() || (state.TextActive && state.MacroLineVerb);
}

tCompiledOperands* RunningMacro(const tMacroState& state) {
    return state.CompiledRunning ? state.CompiledOperands : nullptr;
}

}  // namespace

tMacroPrompts::tMacroPrompts() {
    SetExpressionEvaluator(nullptr);
}

void tMacroPrompts::SetExpressionEvaluator(tExpressionEvaluator evaluator) {
    if (evaluator) {
        m_evaluate = std::move(evaluator);
        return;
    }
    m_evaluate = [](const char* text, double& value) {
        while (*text == ' ')
            ++text;
        char* end = nullptr;
        value = std::strtod(text, &end);
        if (end != text) {
            while (*end == ' ')
                ++end;
            if (*end == '\0')
                return true;
        }
        return macGetNumericVar(text, value) == 0;
    };
}

bool tMacroPrompts::Evaluate(const std::string& text, double& value) const {
    return m_evaluate(text.c_str(), value);
}

int tMacroPrompts::PromptInput(const char* prompt, std::string& text) {
    tMacroState& state = cadMacroState();
    if (tCompiledOperands* macro = RunningMacro(state)) {
        if (macro->ReadString(text) == 0)
            return 0;
    } else if (TypedAheadAnswers(state)) {
        NextTypedAhead(text);
        return 0;
    }
    return m_user->AskString(prompt, text, 255) == 0 ? 0 : -1;
}

int tMacroPrompts::AskValues(const char* prompt, double* values, int count, bool integral) {
    tMacroState& state = cadMacroState();
    if (tCompiledOperands* macro = RunningMacro(state)) {
        bool answered = true;
        for (int i = 0; i < count && answered; ++i) {
            if (macro->TakeKeepDefault())
                continue;
            double value = 0;
            answered = macro->ReadNumber(value) == 0;
            if (answered)
                values[i] = integral ? std::trunc(value) : value;
        }
        if (answered)
            return 0;
    } else if (TypedAheadAnswers(state)) {
        // One answer per value, each an expression; '!' keeps the default.
        for (int i = 0; i < count; ++i) {
            std::string text = cadProposedNumber(values[i], integral);
            NextTypedAhead(text);
            double value = 0;
            if (Evaluate(text, value))
                values[i] = integral ? std::trunc(value) : value;
        }
        return 0;
    }
    return m_user->AskNumbers(prompt, values, count, integral);
}

int tMacroPrompts::AskInt(const char* prompt, std::int32_t& value) {
    double v = value;
    const int result = AskValues(prompt, &v, 1, true);
    value = cadCutTo<std::int32_t>(v);
    return result;
}

int tMacroPrompts::AskLong(const char* prompt, long& value) {
    double v = static_cast<double>(value);
    const int result = AskValues(prompt, &v, 1, true);
    value = cadCutTo<std::int32_t>(v);
    return result;
}

int tMacroPrompts::AskShort(const char* prompt, std::int16_t& value) {
    double v = value;
    const int result = AskValues(prompt, &v, 1, true);
    value = cadCutTo<std::int16_t>(v);
    return result;
}

int tMacroPrompts::AskDouble(const char* prompt, double& value) {
    return AskValues(prompt, &value, 1, false);
}

int tMacroPrompts::AskFloat(const char* prompt, float& value) {
    double v = value;
    const int result = AskValues(prompt, &v, 1, false);
    value = static_cast<float>(v);
    return result;
}

int tMacroPrompts::AskTwoInts(const char* prompt, std::int32_t& a, std::int32_t& b) {
    double v[2] = {static_cast<double>(a), static_cast<double>(b)};
    const int result = AskValues(prompt, v, 2, true);
    a = cadCutTo<std::int32_t>(v[0]);
    b = cadCutTo<std::int32_t>(v[1]);
    return result;
}

int tMacroPrompts::AskThreeInts(const char* prompt, int& a, int& b, int& c) {
    double v[3] = {static_cast<double>(a), static_cast<double>(b), static_cast<double>(c)};
    const int result = AskValues(prompt, v, 3, true);
    a = cadCutTo<int>(v[0]);
    b = cadCutTo<int>(v[1]);
    c = cadCutTo<int>(v[2]);
    return result;
}

int tMacroPrompts::AskThreeShorts(const char* prompt, std::int16_t& a, std::int16_t& b, std::int16_t& c) {
    double v[3] = {static_cast<double>(a), static_cast<double>(b), static_cast<double>(c)};
    const int result = AskValues(prompt, v, 3, true);
    a = cadCutTo<std::int16_t>(v[0]);
    b = cadCutTo<std::int16_t>(v[1]);
    c = cadCutTo<std::int16_t>(v[2]);
    return result;
}

int tMacroPrompts::AskTwoDoubles(const char* prompt, double& a, double& b) {
    double v[2] = {a, b};
    const int result = AskValues(prompt, v, 2, false);
    a = v[0];
    b = v[1];
    return result;
}

int tMacroPrompts::AskYesNo(const char* prompt, int defaultYes) {
    tMacroState& state = cadMacroState();
    if (tCompiledOperands* macro = RunningMacro(state)) {
        bool yes = false;
        if (macro->ReadYesNo(yes) == 0)
            return yes ? 1 : 0;
    } else if (TypedAheadAnswers(state)) {
        std::string text = defaultYes ? "YES" : "NO";
        NextTypedAhead(text);
        return !text.empty() && (text[0] == 'Y' || text[0] == 'y') ? 1 : 0;
    }
    if (m_user == &m_dialogs)
        return m_dialogs.AskYesNo(prompt, defaultYes);
    return m_user->Confirm(prompt) ? 1 : 0;
}

int tMacroPrompts::AskMenu(const char* items) {
    tMacroState& state = cadMacroState();
    if (tCompiledOperands* macro = RunningMacro(state)) {
        double value = 0;
        if (macro->ReadNumber(value) == 0)
            return cadCutTo<int>(value);
    } else if (TypedAheadAnswers(state)) {
        // A number chooses the item; anything else answers with its first letter.
        std::string text;
        NextTypedAhead(text);
        if (text.empty())
            return -1;
        char* end = nullptr;
        const long number = std::strtol(text.c_str(), &end, 10);
        return *end == '\0' ? static_cast<int>(number) : static_cast<unsigned char>(text[0]);
    }
    return m_user->AskMenu(items);
}

int tMacroPrompts::AskString(const char* prompt, std::string& text, int maxLength) {
    const int result = PromptInput(prompt, text);
    if (result == 0 && maxLength >= 0 && text.size() > static_cast<std::size_t>(maxLength))
        text.resize(static_cast<std::size_t>(maxLength));
    return result;
}

int tMacroPrompts::GetPolygon(const char* prompt, std::vector<tPolygonPoint>& polygon) {
    // The engine's own entry reads a running macro's or typed-ahead points, or
    // the cursor of its window; only the rest goes to the user prompts.
    const tMacroState& state = cadMacroState();
    if (tCadEngine* engine = Engine()) {
        if (RunningMacro(state) != nullptr || TypedAheadAnswers(state) || cadViewOf(*engine) != nullptr)
            return cadGetPolygonPoints(*engine, prompt, polygon);
    }
    return m_user->GetPolygon(prompt, polygon);
}
