// Reading one typed-ahead answer: words, quoted texts, string variables and the
// string functions (VAL$, VALUNIT$, VALANG$, CHR$, JOIN$, SUBSTR$ ...) written
// in the answers.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "cad/base/compiled_operands.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/next_token.h"
#include "cad/store/angle_text.h"
#include "cad/store/value_format.h"

namespace {

constexpr int kQuotedAnswerSize = 4000;
constexpr std::size_t kWordLimit = 149;
constexpr std::size_t kFunctionNameLimit = 49;
constexpr double kLargestFormatWidth = 149;

bool EndsWord(char c, bool inFunction) {
    return c == '\0' || c == ' ' || c == '\t' || c == ',' || (inFunction && c == ')');
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

// Quoted answers run to thousands of characters; trimming never cuts them.
std::string Trimmed(const std::string& text, bool left, bool right) {
    std::size_t first = 0;
    std::size_t last = text.size();
    if (left)
        while (first < last && std::isspace(static_cast<unsigned char>(text[first])))
            ++first;
    if (right)
        while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1])))
            --last;
    return text.substr(first, last - first);
}

// A value without a drawing's settings to format it by.
std::string FormatPlain(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

}  // namespace

const char* tMacroPrompts::NextTypedAhead(std::string& answer) {
    tMacroState& state = cadMacroState();
    const char*& pos = state.TextPos;
    if (pos == nullptr)
        pos = state.Text;
    const bool inFunction = m_answerNesting > 0;
    // Used-up text gives no answer: the default stays.
    if (*pos == '\0')
        return pos;

    std::string got;
    bool quoted = false;
    bool function = false;
    if (*pos == '"') {
        char token[kQuotedAnswerSize];
        std::int16_t isQuoted = 0;
        const char* rest = cadNextToken(pos, token, kQuotedAnswerSize, &isQuoted);
        got = token;
        pos = rest != nullptr ? rest : pos + std::strlen(pos);
        quoted = true;
    } else {
        const char* end = pos;
        while (!EndsWord(*end, inFunction))
            ++end;
        const std::string word(pos, std::min(static_cast<std::size_t>(end - pos), kWordLimit));
        const std::size_t dollar = word.find('$');
        got = word;
        if (dollar == std::string::npos || dollar > kFunctionNameLimit) {
            pos = end;
        } else {
            const std::string name = word.substr(0, dollar);
            pos += dollar + 1;
            if (*pos != '(') {
                macGetStringVar((name + "$").c_str(), got);
            } else {
                ++pos;
                function = ReadFunction(name, got);
                if (!function) {
                    got = word;
                    pos = end;
                }
            }
        }
    }
    // The blank or comma behind a word, or the ')' behind a function; a ')'
    // that ends an argument word is left to its function.
    if (!quoted && *pos != '\0' && (function || !(inFunction && *pos == ')')))
        ++pos;
    // A function that is itself an argument is followed by its separator.
    if (function && inFunction && *pos == ',')
        ++pos;
    if (got.empty() || got[0] != '!')
        answer = got;
    while (*pos == ' ' || *pos == '\t')
        ++pos;
    return pos;
}

std::string tMacroPrompts::ReadExpressionText(const char* stops, std::size_t limit) {
    const char*& pos = cadMacroState().TextPos;
    std::string text;
    while (*pos != '\0' && std::strchr(stops, *pos) == nullptr) {
        if (text.size() < limit)
            text += *pos;
        ++pos;
    }
    return text;
}

std::string tMacroPrompts::ReadNestedAnswer() {
    std::string text;
    PromptInput("", text);
    return text;
}

bool tMacroPrompts::ReadFunction(const std::string& name, std::string& answer) {
    static const char* const kFunctions[] = {"VAL",    "VALUNIT", "VALANG",   "VALANGREL",
                                             "CHR",    "JOIN",    "SUBSTR",   "STRUPR",
                                             "STRLWR", "TRIM",    "TRIMLEFT", "TRIMRIGHT"};
    if (std::none_of(std::begin(kFunctions), std::end(kFunctions),
                     [&name](const char* known) { return SameName(name, known); }))
        return false;
    if (m_answerNesting >= kMaxAnswerNesting) {
        cadErrorBox("String functions nested deeper than %d levels in a typed answer", kMaxAnswerNesting);
        return false;
    }
    ++m_answerNesting;
    const char*& pos = cadMacroState().TextPos;
    const auto passComma = [&pos] {
        if (*pos == ',')
            ++pos;
    };
    const auto value = [this](const std::string& text) {
        double v = 0;
        Evaluate(text, v);
        return v;
    };

    if (SameName(name, "VAL")) {
        const double number = value(ReadExpressionText(",", kWordLimit));
        passComma();
        double width = value(ReadExpressionText(",", kWordLimit));
        passComma();
        double precision = value(ReadExpressionText(")", kWordLimit));
        // Out-of-range widths would make an answer longer than any prompt takes.
        width = std::clamp(std::trunc(width), 0.0, kLargestFormatWidth);
        precision = std::clamp(std::trunc(precision), 0.0, kLargestFormatWidth);
        char text[512];
        std::snprintf(text, sizeof text, "%*.*lf", static_cast<int>(width), static_cast<int>(precision),
                      number);
        answer = text;
    } else if (SameName(name, "VALUNIT") || SameName(name, "VALANG") || SameName(name, "VALANGREL")) {
        const double number = value(ReadExpressionText(",)", kWordLimit));
        if (m_engine == nullptr)
            answer = FormatPlain(number);
        else if (SameName(name, "VALUNIT"))
            answer = cadFormatDimensionValue(*m_engine, number);
        else if (SameName(name, "VALANG"))
            answer = cadFormatBearing(*m_engine, number, 0);
        else
            answer = cadFormatAngle(*m_engine, number, 0, true);
    } else if (SameName(name, "CHR")) {
        const double code = value(ReadExpressionText(",)", kWordLimit));
        const char c = static_cast<char>(static_cast<int>(std::fmod(std::trunc(code), 256.0)));
        answer = c != '\0' ? std::string(1, c) : std::string();
    } else if (SameName(name, "JOIN")) {
        answer = ReadNestedAnswer();
        answer += ReadNestedAnswer();
    } else if (SameName(name, "SUBSTR")) {
        const std::string text = ReadNestedAnswer();
        std::int32_t start = 0;
        AskInt("", start);
        const double endValue = value(ReadExpressionText(")", kFunctionNameLimit));
        answer.clear();
        if (start >= 0 && static_cast<std::size_t>(start) < text.size()) {
            const double last = std::clamp(std::trunc(endValue), static_cast<double>(start),
                                           static_cast<double>(text.size() - 1));
            answer = text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(last) - start + 1);
        }
    } else if (SameName(name, "STRUPR") || SameName(name, "STRLWR")) {
        answer = ReadNestedAnswer();
        const bool upper = SameName(name, "STRUPR");
        for (char& c : answer)
            c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                        : std::tolower(static_cast<unsigned char>(c)));
    } else {
        answer = Trimmed(ReadNestedAnswer(), !SameName(name, "TRIMRIGHT"), !SameName(name, "TRIMLEFT"));
    }
    --m_answerNesting;
    return true;
}

bool tMacroPrompts::AnswersMessage() {
    tMacroState& state = cadMacroState();
    if (state.CompiledRunning && state.CompiledOperands != nullptr)
        return state.CompiledOperands->TakeMessageAnswer();
    if (!state.TypedAheadLeft())
        return false;
    const char* next = state.TextPos;
    while (*next == ' ' || *next == '\t')
        ++next;
    if (*next != '!')
        return false;
    // Only the '!' and the blanks behind it answer the box.
    ++next;
    while (*next == ' ' || *next == '\t')
        ++next;
    state.TextPos = next;
    return true;
}
