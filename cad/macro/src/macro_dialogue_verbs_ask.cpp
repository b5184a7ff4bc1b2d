// The dialogue verbs that ask the user in the middle of a macro: CUR (a point
// into variables) and ENTER (values of variables, their values the default).

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/macro/compiled_run.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_run_error.h"
#include "cad/macro/next_token.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/record_types.h"
#include "macro_dialogue_scope.h"

namespace {

constexpr int kLongestCurPrompt = 255;
constexpr int kLongestCurName = 31;
constexpr int kMostCurNames = 3;
constexpr int kLongestEnterText = 149;
constexpr int kLongestEnterName = 33;

// The point the user gives, in drawing units, and the point request's result:
// the window's point input, or two numbers for an engine without a window.
int AskUserPoint(tCadEngine& engine, const char* prompt, double& x, double& y) {
    tCursor cursor(engine.GetPrototype(kRecCursor));
    x = cursor.X();
    y = cursor.Y();
    if (tCadView* view = cadViewOf(engine))
        return view->Input().GetPoint(prompt, x, y);
    return engine.Commands().Prompts().AskTwoDoubles(prompt, x, y);
}

// Up to three names behind CUR's prompt, separated by blanks, tabs or commas.
std::vector<std::string> ReadCurNames() {
    tMacroState& state = cadMacroState();
    std::vector<std::string> names;
    if (!state.TypedAheadLeft())
        return names;
    const char* p = state.TextPos;
    auto separator = [](char c) { return c == ' ' || c == '\t' || c == ','; };
    while (static_cast<int>(names.size()) < kMostCurNames) {
        while (separator(*p))
            ++p;
        if (*p == '\0')
            break;
        const char* start = p;
        while (*p != '\0' && !separator(*p))
            ++p;
        names.emplace_back(start,
                           static_cast<std::size_t>(std::min<std::ptrdiff_t>(p - start, kLongestCurName)));
    }
    while (separator(*p))
        ++p;
    state.TextPos = p;
    return names;
}

// CUR in a compiled macro: the prompt, then x and y and the result into the
// numeric operands that follow, by the operand count.
std::int32_t CompiledCursorPoint(tCadEngine& engine) {
    // The prompt is read first: after the report no operand is read any more.
    std::string prompt;
    engine.Commands().Prompts().AskString("", prompt, kLongestCurPrompt);
    int count = macOperandCount();
    if (count != 1 && count != 3 && count != 4) {
        macRunError("Wrong arguments to CUR function");
        count = 1;
    }
    double x = 0, y = 0;
    int result = 0;
    {
        tUserAnswerScope user;
        result = AskUserPoint(engine, prompt.c_str(), x, y);
    }
    if (count >= 3) {
        engine.DrawingToWorld(x, y);
        macAssignNumber(x);
        macAssignNumber(y);
    }
    if (count == 4)
        macAssignNumber(result);
    return result;
}

std::int32_t cadCursorPoint(tCadEngine& engine) {
    if (cadMacroState().CompiledRunning)
        return CompiledCursorPoint(engine);
    if (!macTypedAheadAnswers())
        return -1;
    std::string prompt;
    engine.Commands().Prompts().AskString("", prompt, kLongestCurPrompt);
    const std::vector<std::string> names = ReadCurNames();
    double x = 0, y = 0;
    int result = 0;
    {
        tUserAnswerScope user;
        result = AskUserPoint(engine, prompt.c_str(), x, y);
    }
    if (names.size() >= 2) {
        engine.DrawingToWorld(x, y);
        macSetNumericVar(names[0].c_str(), x);
        macSetNumericVar(names[1].c_str(), y);
    }
    if (names.size() == 3)
        macSetNumericVar(names[2].c_str(), result);
    return result;
}

bool IsStringName(const std::string& name) {
    return name.find('$') != std::string::npos;
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The variables' current values as one answer: texts quoted when several
// are listed, numbers written short.
std::string EnterDefault(const std::vector<std::string>& names) {
    std::string answer;
    for (const std::string& name : names) {
        if (!answer.empty())
            answer += ' ';
        if (IsStringName(name)) {
            std::string text;
            macGetStringVar(name.c_str(), text);
            answer += names.size() > 1 ? "\"" + text + "\"" : text;
        } else {
            double value = 0;
            macGetNumericVar(name.c_str(), value);
            char number[64];
            std::snprintf(number, sizeof number, "%lg", value);
            answer += Trimmed(number);
        }
    }
    return answer;
}

std::int32_t cadEnterValues(tCadEngine& engine) {
    if (cadMacroState().CompiledRunning)
        return cadMacroEnter(engine);
    if (!macTypedAheadAnswers())
        return 0;
    tMacroPrompts& prompts = engine.Commands().Prompts();
    std::string prompt;
    prompts.NextTypedAhead(prompt);
    if (prompt.size() > kLongestEnterText)
        prompt.resize(kLongestEnterText);
    std::vector<std::string> names;
    while (cadMacroState().TypedAheadLeft()) {
        std::string name = macTakeTypedWord(kLongestEnterName);
        if (!name.empty())
            names.push_back(std::move(name));
    }
    std::string answer = EnterDefault(names);
    if (answer.size() > kLongestEnterText)
        answer.resize(kLongestEnterText);
    int result = 0;
    {
        tUserAnswerScope user;
        result = prompts.AskString(prompt.c_str(), answer, kLongestEnterText);
    }
    if (result != 0)
        engine.Commands().Host().CancelInput();
    const char* rest = answer.c_str();
    for (const std::string& name : names) {
        char field[kLongestEnterText + 1] = {};
        std::int16_t quoted = 0;
        if (rest != nullptr)
            rest = cadNextToken(rest, field, sizeof field, &quoted);
        if (!IsStringName(name))
            macSetNumericVar(name.c_str(), std::atof(field));
        else
            macSetStringVar(name.c_str(), names.size() == 1 ? answer.c_str() : field);
    }
    return static_cast<std::int32_t>(names.size());
}

const tVerbRegistration kAskVerbs{
    {"CUR", cadCursorPoint},
    {"ENTER", cadEnterValues},
};

}  // namespace
