// The dialogue verbs that show, wait and set: MESS, BEEP, WAIT, PAUSE, SETCUR,
// CURMODE, SETPROMPT, SETHELP, SETWAITCURSOR, SETMACVAR and SETMACRODUMP,
// and the typed-ahead words the dialogue verbs read raw.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cad/base/cad_library.h"
#include "cad/base/cad_log.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/input/tangent_snaps.h"
#include "cad/macro/compiled_run.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_dialogue_verbs.h"
#include "cad/macro/macro_run_error.h"
#include "cad/macro/next_token.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/record_types.h"
#include "macro_dialogue_scope.h"

namespace {

constexpr int kLongestMessage = 149;
constexpr double kLongestWaitSeconds = 300;
constexpr int kLongestSnapAnswer = 9;
constexpr int kLongestSetName = 79;
constexpr int kLongestSetValue = 3999;
constexpr const char* kDumpProgressTitle = "Loading Macro Dump File...";

tCursor CursorOf(tCadEngine& engine) {
    return tCursor(engine.GetPrototype(kRecCursor));
}

std::int32_t cadMessage(tCadEngine& engine) {
    std::string text;
    engine.Commands().Prompts().AskString("", text, kLongestMessage);
    // Shown as written: the text is never a format.
    cadInfoBox("%s", text.c_str());
    return 0;
}

std::int32_t cadBeepVerb(tCadEngine& engine) {
    std::int16_t tone = 0, length = 0;
    engine.Commands().Prompts().AskTwoShorts("", tone, length);
    cadBeep(tone, length);
    return 0;
}

std::int32_t cadWait(tCadEngine& engine) {
    double seconds = 0;
    engine.Commands().Prompts().AskDouble("", seconds);
    if (const int milliseconds = macWaitMilliseconds(seconds); milliseconds > 0)
        cadPumpMessages(milliseconds);
    return 0;
}

std::int32_t cadPause(tCadEngine& engine) {
    std::int16_t count = 0;
    engine.Commands().Prompts().AskShort("", count);
    // An unsigned count: -1 pauses 65535 milliseconds.
    cadPumpMessages(static_cast<std::uint16_t>(count));
    return 0;
}

std::int32_t cadSetCursorPosition(tCadEngine& engine) {
    tCursor cursor = CursorOf(engine);
    double x = cursor.X(), y = cursor.Y();
    engine.DrawingToWorld(x, y);
    engine.Commands().Prompts().AskTwoDoubles("", x, y);
    engine.WorldToDrawing(x, y);
    cursor.SetPosition(x, y);
    return 0;
}

std::int32_t cadCursorMode(tCadEngine& engine) {
    tCursor cursor = CursorOf(engine);
    const char previous = cursor.SnapLetter();
    std::string answer(1, previous);
    if (engine.Commands().Prompts().AskString("Enter snap mode", answer, kLongestSnapAnswer) == 0 &&
        !answer.empty()) {
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(answer[0])));
        cursor.SetSnapLetter(letter);
        if ((letter == 'P' || letter == 'T') && !cadSnapState().Validate(letter))
            cursor.SetSnapLetter('F');
    }
    if (tCadView* view = cadViewOf(engine))
        view->Input().UpdateCursorShape();
    return static_cast<unsigned char>(previous);
}

std::int32_t cadSetPrompt(tCadEngine& engine) {
    std::string text;
    tMacroPrompts& prompts = engine.Commands().Prompts();
    prompts.AskString("Enter new prompt", text, kLongestMessage);
    prompts.SetPrompt(text.c_str());
    return 0;
}

std::int32_t cadSetHelp(tCadEngine& engine) {
    std::string text;
    tMacroPrompts& prompts = engine.Commands().Prompts();
    prompts.AskString("Enter new help", text, kLongestMessage);
    prompts.SetHelpText(text.c_str());
    return 0;
}

std::int32_t cadSetWaitCursorVerb(tCadEngine& engine) {
    std::int32_t on = 0;
    engine.Commands().Prompts().AskInt("Set Wait cursor?", on);
    cadSetWaitCursor(on != 0);
    return 0;
}

// The name and value always come from the typed-ahead text, also while a
// compiled macro runs: a command line reaching the window sets its variable.
std::int32_t cadSetMacroVariable(tCadEngine& /*engine*/) {
    tMacroState& state = cadMacroState();
    if (!state.TextActive || state.TextPos == nullptr)
        return 0;
    char name[kLongestSetName + 1] = {};
    std::string value(kLongestSetValue + 1, '\0');
    std::int16_t quoted = 0;
    const char* rest = cadNextToken(state.TextPos, name, sizeof name, &quoted);
    if (rest != nullptr)
        rest = cadNextToken(rest, value.data(), static_cast<int>(value.size()), &quoted);
    state.TextPos = rest != nullptr ? rest : state.TextPos + std::strlen(state.TextPos);
    value.resize(std::strlen(value.c_str()));
    if (name[0] == '\0')
        return 0;
    if (state.CompiledRunning)
        macSetVariableByName(name, value.c_str());
    else if (std::strchr(name, '$') != nullptr)
        macSetStringVar(name, value.c_str());
    else
        macSetNumericVar(name, std::atof(value.c_str()));
    return 0;
}

std::int32_t cadSetMacroDump(tCadEngine& engine) {
    tMacroRunPosition& position = macRunPosition();
    const std::int16_t previous = position.dump ? 1 : 0;
    std::int16_t dump = previous;
    engine.Commands().Prompts().AskShort("Is this a macro Dump ?", dump);
    position.dump = dump != 0;
    cadSetProgress(0, 0, position.dump ? kDumpProgressTitle : nullptr);
    return previous;
}

const tVerbRegistration kDialogueVerbs{
    {"MESS", cadMessage},
    {"BEEP", cadBeepVerb},
    {"WAIT", cadWait},
    {"PAUSE", cadPause},
    {"SETCUR", cadSetCursorPosition},
    {"CURMODE", cadCursorMode},
    {"SETPROMPT", cadSetPrompt},
    {"SETHELP", cadSetHelp},
    {"SETWAITCURSOR", cadSetWaitCursorVerb},
    {"SETMACVAR", cadSetMacroVariable},
    {"SETMACRODUMP", cadSetMacroDump},
};

}  // namespace

int macWaitMilliseconds(double seconds) {
    if (!(seconds > 0))
        return 0;
    return static_cast<int>(std::min(seconds, kLongestWaitSeconds) * 1000.0);
}

bool macTypedAheadAnswers() {
    const tMacroState& state = cadMacroState();
    return state.TypedAheadLeft() || (state.TextActive && state.MacroLineVerb);
}

std::string macTakeTypedWord(int limit) {
    tMacroState& state = cadMacroState();
    if (!state.TypedAheadLeft())
        return {};
    std::string word(static_cast<std::size_t>(limit) + 1, '\0');
    std::int16_t quoted = 0;
    const char* rest = cadNextToken(state.TextPos, word.data(), limit + 1, &quoted);
    state.TextPos = rest != nullptr ? rest : state.TextPos + std::strlen(state.TextPos);
    word.resize(std::strlen(word.c_str()));
    return word;
}
