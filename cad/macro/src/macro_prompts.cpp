/*
 * Answers a macro verb's questions from one of three sources: the operands of a running compiled
 * macro, typed-ahead text, or the user prompts behind m_user. Number questions pass through
 * AskValue or AskValues, which try the compiled operands first and otherwise offer the default as
 * text through PromptInput. The text that comes back is turned into numbers by the expression
 * evaluator or by plain parsing. The typed wrappers widen their values to double on the way in and
 * cut them back on the way out. Which source applies is decided anew for each question from the
 * shared cadMacroState().
 */
#include "cad/macro/macro_prompts.h"
#include "cad/engine/cad_engine.h"

#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "cad/base/compiled_operands.h"
#include "cad/base/macro_state.h"
#include "cad/base/real_text.h"
#include "cad/input/cad_view.h"
#include "cad/input/point_sets.h"

namespace {

// A compiled macro's string answers are cut to its string length.
constexpr std::size_t kMacroStringLength = 149;
// The longest text a question offers and takes back.
constexpr int kLongestAnswer = 3999;
constexpr int kByteAnswerLength = 80;

// Whether the typed-ahead text answers now: words are left, or a text-macro
// line's verb runs (its prompts keep their defaults once the line is used up).
bool TypedAheadAnswers(const tMacroState& state) {
    return state.TypedAheadLeft() || (state.TextActive && state.MacroLineVerb);
}

// Null means that no compiled macro answers; the operands pointer counts only while
// CompiledRunning is set.
tCompiledOperands* RunningMacro(const tMacroState& state) {
    return state.CompiledRunning ? state.CompiledOperands : nullptr;
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

// Whole numbers in order, blanks or commas between; those missing stay.
void ReadIntegers(const char* text, double* values, int count) {
    // Separators are skipped as a run, so an empty place between commas does not skip a value:
    // "5,,7" with a count of 3 sets the first two to 5 and 7 and leaves the third.
    for (int i = 0; i < count; ++i) {
        while (*text == ' ' || *text == '\t' || *text == ',')
            ++text;
        char* end = nullptr;
        const long value = std::strtol(text, &end, 10);
        // strtol leaves end at the start when it finds no digits. Stopping here keeps this value
        // and the later ones at their defaults.
        if (end == text)
            return;
        values[i] = static_cast<double>(value);
        text = end;
    }
}

void ReadReals(const char* text, double* values, int count) {
    // A count other than 2 is read as three reals, so the array must have room for three.
    if (count == 2)
        cadParseTwoReals(text, values[0], values[1]);
    else
        cadParseThreeReals(text, values[0], values[1], values[2]);
}

void ReadFloats(const char* text, double* values, int count) {
    float read[2] = {static_cast<float>(values[0]), static_cast<float>(values[1])};
    // sscanf returns -1 for empty text, so the loop below then copies nothing and the defaults
    // stay.
    const int n = std::sscanf(text, "%f %f", &read[0], &read[1]);
    for (int i = 0; i < n && i < count; ++i)
        values[i] = read[i];
}

}  // namespace

tMacroPrompts::tMacroPrompts() {
    // Installs the built-in evaluator, so m_evaluate can be called from construction on.
    SetExpressionEvaluator(nullptr);
}

void tMacroPrompts::SetExpressionEvaluator(tExpressionEvaluator evaluator) {
    if (evaluator) {
        m_evaluate = std::move(evaluator);
        return;
    }
    // The built-in evaluator takes text that is a number as a whole, apart from spaces around it,
    // and looks up anything else as a numeric variable. "12 " gives 12, while "12a" leaves an "a"
    // after the number and is looked up by name.
    m_evaluate = [](const char* text, double& value) {
        while (*text == ' ')
            ++text;
        char* end = nullptr;
        // This writes value even when the text is no number, so callers pass a scratch variable
        // and copy it only on success.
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

// On entry text holds the proposed default, on return the answer. A compiled macro whose string
// cannot be read falls through to the user, never to the typed-ahead text.
int tMacroPrompts::PromptInput(const char* prompt, std::string& text) {
    tMacroState& state = cadMacroState();
    if (tCompiledOperands* macro = RunningMacro(state)) {
        // A kept default counts as answered: text stays as the caller proposed it and the result
        // is 0.
        if (macro->TakeKeepDefault())
            return 0;
        std::string answer;
        if (macro->ReadString(answer) == 0) {
            text = answer.substr(0, kMacroStringLength);
            return 0;
        }
    } else if (TypedAheadAnswers(state)) {
        NextTypedAhead(text);
        return 0;
    }
    return m_user->AskString(prompt, text, kLongestAnswer);
}

// Returns None when no compiled macro runs or an operand cannot be read, and the caller then asks
// by text. Values read before the failure stay written and become the defaults of that question.
tMacroPrompts::tMacroAnswer tMacroPrompts::ReadMacroNumbers(double* values, int count) {
    tCompiledOperands* macro = RunningMacro(cadMacroState());
    if (macro == nullptr)
        return tMacroAnswer::None;
    bool kept = false;
    for (int i = 0; i < count; ++i) {
        if (macro->TakeKeepDefault()) {
            kept = true;
            continue;
        }
        double value = 0;
        if (macro->ReadNumber(value) != 0)
            return tMacroAnswer::None;
        values[i] = value;
    }
    // Kept is reported for a single value only; several values count as Read even if some kept
    // their defaults.
    return kept && count == 1 ? tMacroAnswer::Kept : tMacroAnswer::Read;
}

// value is both default and result. The macro argument tells the caller whether a compiled macro
// answered, which the return value alone does not show.
int tMacroPrompts::AskValue(const char* prompt, double& value, bool integral, tMacroAnswer& macro) {
    macro = ReadMacroNumbers(&value, 1);
    if (macro != tMacroAnswer::None)
        return 0;
    std::string text = cadProposedNumber(value, integral);
    const int result = PromptInput(prompt, text);
    if (result != 0 || IsBlank(text))
        return result;
    // While a text macro is active the answer may be an expression, and one that fails to evaluate
    // keeps the default. Otherwise it is parsed as a plain number: an integral "3.7" becomes 3.
    if (cadMacroState().TextActive) {
        double evaluated = 0;
        if (Evaluate(text, evaluated))
            value = evaluated;
    } else {
        value =
            integral ? static_cast<double>(std::strtol(text.c_str(), nullptr, 10)) : cadAtof(text.c_str());
    }
    return result;
}

int tMacroPrompts::AskValues(const char* prompt, double* values, int count, bool integral,
                             void (*reader)(const char* text, double* values, int count)) {
    if (ReadMacroNumbers(values, count) != tMacroAnswer::None)
        return 0;
    if (TypedAheadAnswers(cadMacroState())) {
        // One answer per value, each an expression; '!' keeps the default.
        for (int i = 0; i < count; ++i) {
            std::string text = cadProposedNumber(values[i], integral);
            PromptInput(prompt, text);
            double value = 0;
            if (!IsBlank(text) && Evaluate(text, value))
                values[i] = value;
        }
        return 0;
    }
    // All defaults go into one question, such as "1 2 3", and the reader splits the single answer
    // again.
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? " " : "") + cadProposedNumber(values[i], integral);
    const int result = PromptInput(prompt, text);
    if (result == 0)
        reader(text.c_str(), values, count);
    return result;
}

int tMacroPrompts::AskInt(const char* prompt, std::int32_t& value) {
    double v = value;
    tMacroAnswer macro;
    const int result = AskValue(prompt, v, true, macro);
    // This also runs when the question was cancelled; v then still holds the default.
    value = cadCutTo<std::int32_t>(v);
    return result;
}

int tMacroPrompts::AskLong(const char* prompt, long& value) {
    double v = static_cast<double>(value);
    tMacroAnswer macro;
    const int result = AskValue(prompt, v, true, macro);
    // The result is cut to 32 bits although long may be wider, which lets callers store it in
    // 32-bit record fields.
    value = cadCutTo<std::int32_t>(v);
    return result;
}

int tMacroPrompts::AskShort(const char* prompt, std::int16_t& value) {
    double v = value;
    tMacroAnswer macro;
    const int result = AskValue(prompt, v, true, macro);
    value = cadCutTo<std::int16_t>(v);
    return result;
}

void tMacroPrompts::AskByte(const char* prompt, std::uint8_t& value) {
    if (double v = value; ReadMacroNumbers(&v, 1) != tMacroAnswer::None) {
        value = cadCutTo<std::uint8_t>(v);
        return;
    }
    std::string text = std::to_string(value);
    if (AskString(prompt, text, kByteAnswerLength) != 0 || IsBlank(text))
        return;
    double v = 0;
    if (!cadMacroState().TextActive)
        value = cadCutTo<std::uint8_t>(static_cast<double>(std::strtol(text.c_str(), nullptr, 10)));
    else if (Evaluate(text, v))
        value = cadCutTo<std::uint8_t>(v);
}

// The return value reports only whether a compiled macro kept the default; a caller that needs the
// prompt's own result uses AskDoubleResult.
int tMacroPrompts::AskDouble(const char* prompt, double& value) {
    tMacroAnswer macro;
    AskValue(prompt, value, false, macro);
    return macro == tMacroAnswer::Kept ? kMacroCodeKeepDefault : 0;
}

// Returns 1 when a compiled macro answered, whether it gave a number or kept the default, and the
// prompt's result otherwise.
int tMacroPrompts::AskDoubleResult(const char* prompt, double& value) {
    tMacroAnswer macro;
    const int result = AskValue(prompt, value, false, macro);
    return macro != tMacroAnswer::None ? 1 : result;
}

int tMacroPrompts::AskFloat(const char* prompt, float& value) {
    double v = value;
    tMacroAnswer macro;
    const int result = AskValue(prompt, v, false, macro);
    value = static_cast<float>(v);
    return result;
}

template <typename T>
int tMacroPrompts::AskSeveral(const char* prompt, std::initializer_list<T*> values,
                              void (*reader)(const char* text, double* values, int count)) {
    // Three is the most values a caller may list; the loop below does not check it.
    double v[3] = {};
    int count = 0;
    for (T* value : values)
        v[count++] = static_cast<double>(*value);
    const int result = AskValues(prompt, v, count, std::is_integral_v<T>, reader);
    count = 0;
    for (T* value : values) {
        if constexpr (std::is_integral_v<T>)
            *value = cadCutTo<T>(v[count++]);
        else
            *value = static_cast<T>(v[count++]);
    }
    return result;
}

int tMacroPrompts::AskTwoInts(const char* prompt, std::int32_t& a, std::int32_t& b) {
    return AskSeveral(prompt, {&a, &b}, ReadIntegers);
}

int tMacroPrompts::AskTwoLongs(const char* prompt, std::int32_t& a, std::int32_t& b) {
    return AskSeveral(prompt, {&a, &b}, ReadIntegers);
}

int tMacroPrompts::AskTwoShorts(const char* prompt, std::int16_t& a, std::int16_t& b) {
    return AskSeveral(prompt, {&a, &b}, ReadIntegers);
}

int tMacroPrompts::AskThreeInts(const char* prompt, int& a, int& b, int& c) {
    return AskSeveral(prompt, {&a, &b, &c}, ReadIntegers);
}

int tMacroPrompts::AskThreeShorts(const char* prompt, std::int16_t& a, std::int16_t& b, std::int16_t& c) {
    return AskSeveral(prompt, {&a, &b, &c}, ReadIntegers);
}

int tMacroPrompts::AskTwoDoubles(const char* prompt, double& a, double& b) {
    return AskSeveral(prompt, {&a, &b}, ReadReals);
}

int tMacroPrompts::AskTwoFloats(const char* prompt, float& a, float& b) {
    return AskSeveral(prompt, {&a, &b}, ReadFloats);
}

int tMacroPrompts::AskThreeDoubles(const char* prompt, double& a, double& b, double& c) {
    return AskSeveral(prompt, {&a, &b, &c}, ReadReals);
}

// The limit also applies to a default that is accepted unchanged. A negative maxLength sets no
// limit, and a nonzero result leaves the text uncut by maxLength.
int tMacroPrompts::AskString(const char* prompt, std::string& text, int maxLength) {
    if (text.size() > static_cast<std::size_t>(kLongestAnswer))
        text.resize(kLongestAnswer);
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
